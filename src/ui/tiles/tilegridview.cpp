#include "ui/tiles/tilegridview.h"

#include "ui/kit/adaptivegrid.h"
#include "ui/tiles/tiledelegate.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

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
    // QListView lays a wrapping row out in the largest viewport less the vertical scroll bar, shown
    // or not, and wraps an item that would reach the last pixel column of that.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int width = std::max(1, maximumViewportSize().width() - bar - 1);
    columns_ = AdaptiveGrid::columnsFor(width, tileSide(), spacing_);
    const QSize cell(std::max(tileSide(), width / columns_), tileSide() + spacing_);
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
