/*
 * Shows a long model through a few row widgets that are placed, bound and reused as the list
 * moves. Scrolling, resizing and changes to the top-level rows end in relayout(), which compares
 * the rows near the viewport with live_, reuses freed widgets before calling the factory, and
 * binds those that changed row. Where the row count, row height or viewport changes, updateRange()
 * runs first, because relayout() reads the scroll offset. Both hold inLayout_, so scroll events
 * and model signals raised meanwhile start no nested pass.
 */
#include "ui/kit/recyclinglist.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <limits>

// The height is at least 1 because the row arithmetic divides by it.
RecyclingList::RecyclingList(int rowHeight, Factory factory, Binder binder, QWidget* parent)
    : QAbstractScrollArea(parent), rowHeight_(std::max(1, rowHeight)), factory_(std::move(factory)),
      binder_(std::move(binder))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // A row's child that gains focus does not tell the list, so the application-wide signal is
    // watched and filtered in the handler.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { handleFocusChanged(now); });
    updateRange();
}

RecyclingList::~RecyclingList() = default;

void RecyclingList::setModel(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& c : std::as_const(modelConnections_))
        disconnect(c);
    modelConnections_.clear();
    model_ = model;
    if (model) {
        auto changed = [this] { handleModelChanged(); };
        // Only top-level rows are shown; changes under other parents do not move them.
        auto atRoot = [this](const QModelIndex& parent) {
            if (!parent.isValid())
                handleModelChanged();
        };
        // When destroyed arrives, the QPointer model_ already reads null, so rowCount() is 0 and
        // the pass puts away all the row widgets.
        modelConnections_ << connect(model, &QAbstractItemModel::modelReset, this, changed)
                          << connect(model, &QAbstractItemModel::layoutChanged, this, changed)
                          << connect(model, &QAbstractItemModel::rowsInserted, this, atRoot)
                          << connect(model, &QAbstractItemModel::rowsRemoved, this, atRoot)
                          << connect(model, &QAbstractItemModel::rowsMoved, this, changed)
                          << connect(model, &QAbstractItemModel::dataChanged, this, &RecyclingList::handleDataChanged)
                          << connect(model, &QObject::destroyed, this, changed);
    }
    handleModelChanged();
}

void RecyclingList::setRowHeight(int height)
{
    height = std::max(1, height);
    if (height == rowHeight_)
        return;
    rowHeight_ = height;
    handleModelChanged();
}

int RecyclingList::rowCount() const
{
    return model_ ? model_->rowCount() : 0;
}

int RecyclingList::firstVisibleRow() const
{
    const int count = rowCount();
    if (count == 0 || viewport()->height() <= 0)
        return -1;
    return std::min(count - 1, verticalScrollBar()->value() / rowHeight_);
}

// With 40 px rows, offset 50 and a 100 px viewport over 10 rows, first is 1, bottom 150 and the
// last row 149 / 40 = 3, so 3 rows. Taking bottom - 1 leaves out a row that only begins at the
// lower edge.
int RecyclingList::visibleRowCount() const
{
    const int first = firstVisibleRow();
    if (first < 0)
        return 0;
    const qint64 offset = verticalScrollBar()->value();
    const qint64 bottom = std::min<qint64>(offset + viewport()->height(), qint64(rowCount()) * rowHeight_);
    return int((bottom - 1) / rowHeight_) - first + 1;
}

void RecyclingList::scrollToRow(int row)
{
    verticalScrollBar()->setValue(row * rowHeight_);
}

// A row above the view goes to its top, one below to its bottom: with 40 px rows and a 100 px
// viewport at offset 0, row 3 ends at 160, so the offset becomes 60.
void RecyclingList::ensureRowVisible(int row)
{
    QScrollBar* bar = verticalScrollBar();
    const int top = row * rowHeight_;
    if (top < bar->value())
        bar->setValue(top);
    else if (top + rowHeight_ > bar->value() + viewport()->height())
        bar->setValue(top + rowHeight_ - viewport()->height());
}

QWidget* RecyclingList::rowWidget(int row) const
{
    for (const Live& l : live_)
        if (l.row == row)
            return l.widget;
    return nullptr;
}

void RecyclingList::rebindAll()
{
    relayout(true);
}

void RecyclingList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A taller viewport shortens the range and may pull the offset back, so the range is settled
    // before the rows are placed.
    updateRange();
    relayout(false);
}

void RecyclingList::scrollContentsBy(int, int)
{
    // The rows are placed anew instead of scrolling the viewport's pixels: widgets change rows.
    relayout(false);
}

void RecyclingList::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
    // The scroll bar clamps each value to its range, so no key needs a check at the ends.
    case Qt::Key_Up: bar->setValue(bar->value() - rowHeight_); break;
    case Qt::Key_Down: bar->setValue(bar->value() + rowHeight_); break;
    case Qt::Key_PageUp: bar->setValue(bar->value() - bar->pageStep()); break;
    case Qt::Key_PageDown: bar->setValue(bar->value() + bar->pageStep()); break;
    case Qt::Key_Home: bar->setValue(bar->minimum()); break;
    case Qt::Key_End: bar->setValue(bar->maximum()); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

bool RecyclingList::focusNextPrevChild(bool next)
{
    // The focus chain follows the order the widgets were made in, not the rows they show now.
    QWidget* current = QApplication::focusWidget();
    if (current && viewport()->isAncestorOf(current)) {
        // live_ ascends by row, so a chain gathered from it runs in row order.
        QList<QWidget*> chain;
        for (const Live& l : std::as_const(live_)) {
            if (!l.widget)
                continue;
            QList<QWidget*> parts = l.widget->findChildren<QWidget*>();
            parts.prepend(l.widget);
            for (QWidget* w : std::as_const(parts)) {
                if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(this) && w->isEnabled())
                    chain << w;
            }
        }
        const qsizetype at = chain.indexOf(current);
        const qsizetype to = at + (next ? 1 : -1);
        // At either end of the chain the base class takes over. Before that, focus can enter the
        // extra row beyond the viewport; handleFocusChanged() then scrolls to it, and the new pass
        // binds the row after it.
        if (at >= 0 && to >= 0 && to < chain.size()) {
            chain.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// Everything is rebound because a row number may now stand for other data: after row 0 is removed,
// the widget at row 0 must show the former row 1.
void RecyclingList::handleModelChanged()
{
    updateRange();
    relayout(true);
}

void RecyclingList::handleDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (topLeft.parent().isValid() || inLayout_)
        return;
    // Keeps relayout() out while binders run, so live_ is not replaced under this loop, and a
    // binder that writes to the model does not come back here.
    inLayout_ = true;
    for (const Live& l : std::as_const(live_))
        if (l.widget && l.row >= topLeft.row() && l.row <= bottomRight.row())
            bind(l.widget, l.row);
    inLayout_ = false;
}

void RecyclingList::handleFocusChanged(QWidget* now)
{
    if (!now || !viewport()->isAncestorOf(now))
        return;
    for (const Live& l : std::as_const(live_)) {
        if (l.widget && (l.widget == now || l.widget->isAncestorOf(now))) {
            // Scrolling can run relayout(), which replaces live_, so the loop has to end right
            // after this call.
            ensureRowVisible(l.row);
            return;
        }
    }
}

void RecyclingList::updateRange()
{
    // The range change may move the value, which calls scrollContentsBy: the caller lays out after.
    const bool outer = !inLayout_;
    // Only the outermost holder clears the flag; a call made during a pass must leave it set for
    // that pass.
    inLayout_ = true;
    QScrollBar* bar = verticalScrollBar();
    const qint64 content = qint64(rowCount()) * rowHeight_;
    const int page = std::max(1, viewport()->height());
    // Ten 40 px rows in a 100 px viewport give 0 to 300. The product is 64-bit because many rows
    // can exceed an int, and the clamp brings it back to what the scroll bar holds.
    bar->setRange(0, int(std::clamp<qint64>(content - page, 0, std::numeric_limits<int>::max())));
    bar->setPageStep(page);
    bar->setSingleStep(std::max(1, rowHeight_ / 3));
    if (outer)
        inLayout_ = false;
}

void RecyclingList::relayout(bool rebind)
{
    if (inLayout_)
        return;
    inLayout_ = true;
    const int count = rowCount();
    const int offset = verticalScrollBar()->value();
    const int height = viewport()->height(), width = viewport()->width();
    // This empty range stands when there are no rows or no height; every live widget then falls
    // outside it and becomes spare.
    int first = 0, last = -1;
    if (count > 0 && height > 0) {
        // With 40 px rows, offset 50, a 100 px viewport and 10 rows, rows 1 to 3 are visible and
        // rows 0 to 4 get widgets.
        first = std::max(0, offset / rowHeight_ - 1);
        last = std::min(count - 1, (offset + height - 1) / rowHeight_ + 1);
    }

    // The hidden widget goes in first and takeLast() takes from the end, so widgets that just left
    // the range are reused before it.
    QList<QWidget*> spare;
    if (spare_)
        spare << spare_;
    spare_ = nullptr;
    QList<Live> kept;
    for (const Live& l : std::as_const(live_)) {
        if (!l.widget)
            continue;
        if (l.row < first || l.row > last)
            spare << l.widget;
        else
            kept << l;
    }
    QList<Live> next;
    next.reserve(last - first + 1);
    qsizetype k = 0;
    for (int row = first; row <= last; ++row) {
        // kept and row both ascend, so k only moves forward and one walk matches them all.
        while (k < kept.size() && kept.at(k).row < row)
            ++k;
        QWidget* w = nullptr;
        bool moved = false;
        if (k < kept.size() && kept.at(k).row == row) {
            w = kept.at(k).widget;
        } else {
            moved = true;
            w = spare.isEmpty() ? factory_(viewport()) : spare.takeLast();
        }
        w->setGeometry(0, row * rowHeight_ - offset, width, rowHeight_);
        if (moved || rebind)
            bind(w, row);
        // Shown only after binding, so a new or spare widget does not appear empty or with an
        // earlier row's content.
        if (w->isHidden())
            w->show();
        next << Live{row, w};
    }
    live_ = next;

    // The number of rows needed changes by one as the offset crosses row edges: one hidden widget is
    // kept for that, so scrolling neither makes nor deletes widgets. A row's own handler may be
    // running (a button that removed its row): the others are hidden now and deleted later.
    for (QWidget* w : std::as_const(spare)) {
        // The list takes the focus before the widget is hidden; otherwise Qt would pass it on
        // elsewhere and the scroll keys would stop working here.
        if (w->isAncestorOf(QApplication::focusWidget()))
            setFocus(Qt::OtherFocusReason);
        w->hide();
        if (!spare_)
            spare_ = w;
        else
            w->deleteLater();
    }
    inLayout_ = false;
}

void RecyclingList::bind(QWidget* widget, int row)
{
    if (model_ && binder_)
        binder_(widget, model_->index(row, 0));
}
