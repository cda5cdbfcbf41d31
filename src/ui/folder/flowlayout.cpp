/*
 * Wraps items into lines with a single walk, arrange(), which either measures or places.
 * heightForWidth() and setGeometry() both use it, so the height promised for a width is the height
 * the placing takes. Empty items, such as hidden widgets, are skipped in every measure and leave
 * no gap.
 */
#include "ui/folder/flowlayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(int spacing, int lineSpacing, QWidget* parent)
    : QLayout(parent), spacing_(spacing), lineSpacing_(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, not the widgets in them.
    qDeleteAll(items_);
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_ << item;
    invalidate();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // The taken item passes to the caller, who has to free it; a bad index changes nothing.
    if (index < 0 || index >= items_.size())
        return nullptr;
    invalidate();
    return items_.takeAt(index);
}

int FlowLayout::heightForWidth(int width) const
{
    // arrange() takes the margins off the width and returns the height of the lines alone, so top
    // and bottom are added back here.
    const QMargins m = contentsMargins();
    return arrange(QRect(0, 0, width, 0), false) + m.top() + m.bottom();
}

QSize FlowLayout::sizeHint() const
{
    // One line of everything.
    int width = 0, height = 0, shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        // Spacing goes before every shown item but the first: widths 50, 60 and 40 with spacing 8
        // make 166.
        width += s.width() + (shown++ ? spacing_ : 0);
        height = std::max(height, s.height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize FlowLayout::minimumSize() const
{
    // The widest item alone on its line.
    QSize least;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return least + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int x = 0, y = 0, lineHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        // An item wider than the area is narrowed to it instead of running past the edge.
        const QSize s = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        // With x at 0 nothing wraps, so a wide item opens no blank line. In a width of 100 with
        // spacing 8, items of 50 and 40 end at 98; a third of 30 would start at 106 and moves
        // down.
        if (x > 0 && x + s.width() > area.width()) {
            x = 0;
            y += lineHeight + lineSpacing_;
            lineHeight = 0;
        }
        if (apply) {
            // right() is the last pixel inside, hence the 1. In an area from 0 to 99, the item of
            // 40 at x = 58 lands at 100 - 58 - 40 = 2.
            const int left = rtl ? area.right() + 1 - x - s.width() : area.left() + x;
            item->setGeometry(QRect(QPoint(left, area.top() + y), s));
        }
        x += s.width() + spacing_;
        lineHeight = std::max(lineHeight, s.height());
    }
    return y + lineHeight;
}
