#include "ui/tiles/tilegridview.h"

#include "ui/kit/adaptivegrid.h"
#include "ui/tiles/tiledelegate.h"

#include <QResizeEvent>
#include <QScrollBar>

TileGridView::TileGridView(int side, int spacing, QWidget* parent) : TileViewBase(side, parent), spacing_(spacing)
{
    setObjectName(QStringLiteral("tiles.grid"));
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateCells();
}

QSize TileGridView::cellSize() const
{
    return tileDelegate()->cellSize();
}

void TileGridView::updateCells()
{
    const int width = std::max(1, viewport()->width());
    columns_ = AdaptiveGrid::columnsFor(width, tileSide(), spacing_);
    // QListView wraps an item whose right edge would reach the viewport's last pixel column.
    const QSize cell(std::max(tileSide(), (width - 1) / columns_), tileSide() + spacing_);
    if (cell == tileDelegate()->cellSize() && gridSize() == cell)
        return;
    tileDelegate()->setCellSize(cell);
    setGridSize(cell);
    verticalScrollBar()->setSingleStep(cell.height() / 3);
}

TileViewBase::Range TileGridView::visibleRows() const
{
    const int h = cellSize().height();
    if (h <= 0)
        return {};
    const int top = verticalOffset();
    const int bottom = top + viewport()->height() - 1;
    return {top / h * columns_, (bottom / h + 1) * columns_ - 1};
}

void TileGridView::resizeEvent(QResizeEvent* event)
{
    TileViewBase::resizeEvent(event);
    updateCells();
}
