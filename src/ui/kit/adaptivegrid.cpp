/*
 * Places items in equal columns, row by row. doLayout() is the one walk over the items:
 * heightForWidth() runs it without moving anything and keeps the last result, while setGeometry()
 * runs it to place them. Items that report themselves empty, such as hidden widgets, are skipped,
 * so the following ones close the gap. Adding or taking an item goes through invalidate(), which
 * drops the kept height.
 */
#include "ui/kit/adaptivegrid.h"

#include <QWidget>

#include <algorithm>

AdaptiveGrid::AdaptiveGrid(int minColumnWidth, int columnSpacing, int rowSpacing, QWidget* parent)
    : QLayout(parent), minColumnWidth_(std::max(1, minColumnWidth)), columnSpacing_(std::max(0, columnSpacing)),
      rowSpacing_(std::max(0, rowSpacing))
{
    setContentsMargins(0, 0, 0, 0);
}

AdaptiveGrid::~AdaptiveGrid()
{
    // The layout owns its items, and takeAt() hands each one over until it returns null. Deleting
    // a widget's item does not delete the widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

int AdaptiveGrid::columnsFor(int width, int minColumnWidth, int spacing)
{
    // One spacing is added to the width because n columns have only n - 1 gaps. With a minimum of
    // 160 and spacing 12, width 504 gives 516 / 172 = 3 columns, and 503 gives 2.
    return std::max(1, (width + spacing) / std::max(1, minColumnWidth + spacing));
}

void AdaptiveGrid::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

QLayoutItem* AdaptiveGrid::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* AdaptiveGrid::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

void AdaptiveGrid::invalidate()
{
    cachedWidth_ = -1;
    QLayout::invalidate();
}

QList<QLayoutItem*> AdaptiveGrid::visibleItems() const
{
    QList<QLayoutItem*> out;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            out.append(item);
    return out;
}

int AdaptiveGrid::heightForWidth(int width) const
{
    if (width != cachedWidth_) {
        cachedHeight_ = doLayout(QRect(0, 0, width, 0), false);
        cachedWidth_ = width;
    }
    return cachedHeight_;
}

QSize AdaptiveGrid::sizeHint() const
{
    const QMargins m = contentsMargins();
    // The preferred width is that of two columns at most, or one for fewer than two visible items;
    // at 160 and 12 that is 332 plus margins.
    const int n = std::max<qsizetype>(1, std::min<qsizetype>(visibleItems().size(), 2));
    const int width = int(n) * minColumnWidth_ + int(n - 1) * columnSpacing_ + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

QSize AdaptiveGrid::minimumSize() const
{
    const QMargins m = contentsMargins();
    int width = 0;
    for (QLayoutItem* item : visibleItems())
        width = std::max(width, item->minimumSize().width());
    // Only the margins count as minimum height, since the real height depends on the width and
    // comes from heightForWidth().
    return QSize(width + m.left() + m.right(), m.top() + m.bottom());
}

void AdaptiveGrid::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    columns_ = columnsFor(rect.marginsRemoved(contentsMargins()).width(), minColumnWidth_, columnSpacing_);
    doLayout(rect, true);
}

int AdaptiveGrid::doLayout(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int cols = columnsFor(area.width(), minColumnWidth_, columnSpacing_);
    const QList<QLayoutItem*> items = visibleItems();
    // Equal columns; the pixels left over go one each to the first columns.
    const int free = std::max(0, area.width() - (cols - 1) * columnSpacing_);
    // For an area of 500 with 3 columns and spacing 12, free is 476: the widths are 159, 159 and
    // 158, the left edges 0, 171 and 342, and the last column ends exactly at 500.
    const auto columnLeft = [&](int c) { return c * (free / cols) + std::min(c, free % cols) + c * columnSpacing_; };
    const auto columnWidth = [&](int c) { return free / cols + (c < free % cols ? 1 : 0); };
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;

    int y = area.top();
    for (qsizetype start = 0; start < items.size(); start += cols) {
        const qsizetype end = std::min<qsizetype>(items.size(), start + cols);
        int rowHeight = 0;
        for (qsizetype i = start; i < end; ++i) {
            QLayoutItem* item = items[i];
            const int w = columnWidth(int(i - start));
            const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
            rowHeight = std::max(rowHeight, h);
        }
        // Placing needs a second pass, because a cell gets the height of the whole row, known only
        // once its items are measured.
        if (apply) {
            for (qsizetype i = start; i < end; ++i) {
                const int c = int(i - start);
                QRect cell(area.left() + columnLeft(c), y, columnWidth(c), rowHeight);
                // Mirrors the cell within the area, so the first column lands at the right edge.
                if (rtl)
                    cell.moveLeft(area.left() + area.right() - cell.right());
                items[i]->setGeometry(cell);
            }
        }
        y += rowHeight;
        if (end < items.size())
            y += rowSpacing_;
    }
    const QMargins m = contentsMargins();
    return y - area.top() + m.top() + m.bottom();
}
