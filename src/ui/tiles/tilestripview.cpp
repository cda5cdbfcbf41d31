#include "ui/tiles/tilestripview.h"

#include "ui/tiles/tiledelegate.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

TileStripView::TileStripView(int side, int spacing, QWidget* parent) : TileViewBase(side, parent), spacing_(spacing)
{
    setObjectName(QStringLiteral("tiles.strip"));
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize cell(side + spacing, side);
    tileDelegate()->setCellSize(cell);
    setGridSize(cell);
    setFixedHeight(side);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

TileViewBase::Range TileStripView::visibleRows() const
{
    const int w = tileSide() + spacing_;
    const int left = horizontalOffset();
    const int right = left + viewport()->width() - 1;
    return {left / w, right / w};
}

void TileStripView::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const int delta = angle.x() != 0 ? angle.x() : (event->modifiers() & Qt::ShiftModifier) ? angle.y() : 0;
    if (delta == 0) {
        event->ignore();  // the enclosing list scrolls
        return;
    }
    QScrollBar* bar = horizontalScrollBar();
    const int step = (tileSide() + spacing_) / 2;
    bar->setValue(bar->value() - delta * step / 120);
    event->accept();
}
