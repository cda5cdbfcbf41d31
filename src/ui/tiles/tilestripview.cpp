/*
 * Lays tiles out in a single unwrapped row and works out which of them are in view from where the
 * first one stands. That range feeds the base class, which clamps it and asks the model for it.
 * Wheel events either move the hidden horizontal scroll bar or go to the nearest enclosing scroll
 * area.
 */
#include "ui/tiles/tilestripview.h"

#include "ui/tiles/tiledelegate.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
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

namespace {

// Plain division rounds towards zero; this rounds down, so floorDiv(-1, 108) is -1 and not 0.
int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int ceilDiv(int a, int b)
{
    return -floorDiv(-a, b);
}

}  // namespace

TileViewBase::Range TileStripView::visibleRows() const
{
    if (!model() || model()->rowCount() == 0)
        return {};
    // From where the first tile stands: the tiles follow it rightwards, or leftwards right to left.
    const int w = tileSide() + spacing_;
    // One visible pixel of a cell is enough. With cells of 108, a viewport 300 wide and the first
    // tile at -108, the result is ceilDiv(1, 108) = 1 to floorDiv(407, 108) = 3.
    const int right = viewport()->width() - 1;
    const QRect first = visualRect(model()->index(0, 0));
    if (!isRightToLeft())
        return {ceilDiv(-first.left() - w + 1, w), floorDiv(right - first.left(), w)};
    return {ceilDiv(first.right() - right - w + 1, w), floorDiv(first.right(), w)};
}

void TileStripView::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const int delta = angle.x() != 0 ? angle.x() : (event->modifiers() & Qt::ShiftModifier) ? angle.y() : 0;
    if (delta == 0) {
        // The list the strip stands in scrolls. Handed over rather than ignored: a wheel event made
        // by a program does not travel up to the parents by itself.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* list = qobject_cast<QAbstractScrollArea*>(w)) {
                QWidget* target = list->viewport();
                const QPointF at = target->mapFromGlobal(event->globalPosition());
                QWheelEvent handed(at, event->globalPosition(), event->pixelDelta(), angle, event->buttons(),
                                   event->modifiers(), event->phase(), event->inverted(), event->source());
                QCoreApplication::sendEvent(target, &handed);
                // Accepted here, so that the same event does not reach the parents a second time.
                event->accept();
                return;
            }
        }
        event->ignore();
        return;
    }
    QScrollBar* bar = horizontalScrollBar();
    const int step = (tileSide() + spacing_) / 2;
    // Multiplied before dividing, so small deltas still count: with a step of 54, a delta of 120
    // moves 54 pixels and one of 30 moves 13.
    bar->setValue(bar->value() - delta * step / 120);
    event->accept();
}
