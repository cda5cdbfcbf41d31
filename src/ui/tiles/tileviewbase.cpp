/*
 * Ties a list view to three things that depend on which rows are in view: the rows the model is
 * asked to load, the subscription to the spinner clock, and the squares repainted. Scrolling,
 * layout and showing lead to refreshWanted(), which takes shownRows(), passes it on to the model
 * with the prefetch added, and then settles the subscription. Changes reported by the model
 * repaint only what is in view. Mouse and menu events are first mapped to a row through its
 * square, so the margins of a cell do not react.
 */
#include "ui/tiles/tileviewbase.h"

#include "ui/kit/refreshcoalescer.h"
#include "ui/tiles/tiledelegate.h"
#include "ui/tiles/tilemodelbase.h"
#include "ui/tiles/tilespinner.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

TileViewBase::TileViewBase(int side, QWidget* parent)
    : QListView(parent), delegate_(new TileDelegate(side, this)),
      spinnerCheck_(new RefreshCoalescer([this] { followSpinners(); }, this))
{
    setItemDelegate(delegate_);
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setLayoutMode(QListView::SinglePass);
    setDragEnabled(false);
    setMouseTracking(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The tiles stand on the window, as the rest of a page does.
    viewport()->setBackgroundRole(QPalette::Window);
    setBackgroundRole(QPalette::Window);
    // Connected for the view's whole life; handleTick() drops the ticks that come while the view
    // is not subscribed.
    connect(&TileSpinnerClock::shared(), &TileSpinnerClock::ticked, this, &TileViewBase::handleTick);
}

TileViewBase::~TileViewBase()
{
    // Done by hand and not through refreshWanted(), which would call the pure virtual
    // visibleRows() when the derived part is already gone.
    TileSpinnerClock::shared().unsubscribe(this);
    if (model_)
        model_->want(0, -1);
}

void TileViewBase::setTileModel(TileModelBase* model)
{
    if (model_ == model)
        return;
    if (model_) {
        // The old model is released first: it is no longer listened to, and no rows stay wanted
        // from it.
        disconnect(modelWatch_);
        model_->want(0, -1);
    }
    // Set before setModel(), so that a layout it sets off already asks the new model.
    model_ = model;
    setModel(model);
    if (model_)
        modelWatch_ = connect(model_, &TileModelBase::tilesChanged, this, &TileViewBase::handleTilesChanged);
    refreshWanted();
}

TileModelBase* TileViewBase::tileModel() const
{
    return model_;
}

int TileViewBase::tileSide() const
{
    return delegate_->side();
}

TileViewBase::Range TileViewBase::shownRows() const
{
    if (!model_ || !isVisible())
        return {};
    // visibleRows() goes by geometry alone and may reach past either end of the model, so it is
    // clamped here. A hidden view or a missing model gives the empty range 0 to -1, over which the
    // callers' loops do nothing.
    Range r = visibleRows();
    r.first = std::max(r.first, 0);
    r.last = std::min(r.last, model_->rowCount() - 1);
    return r;
}

TileViewBase::Range TileViewBase::wantedRows() const
{
    return model_ ? Range{model_->wantedFirst(), model_->wantedLast()} : Range{};
}

QList<int> TileViewBase::spinningRows() const
{
    QList<int> out;
    const Range shown = shownRows();
    for (int r = shown.first; r <= shown.last; ++r)
        if (model_->loading(r))
            out << r;
    return out;
}

QRect TileViewBase::squareRect(int row) const
{
    if (!model_ || row < 0 || row >= model_->rowCount())
        return {};
    return TileDelegate::squareIn(visualRect(model_->index(row)), tileSide());
}

int TileViewBase::rowAtSquare(const QPoint& viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid() || !squareRect(index.row()).contains(viewportPos))
        return -1;
    return index.row();
}

void TileViewBase::refreshWanted()
{
    if (!model_)
        return;
    const Range shown = shownRows();
    if (shown.empty()) {
        model_->want(0, -1);
    } else {
        // Rows 5 to 9 in view with a prefetch of 2 become want(3, 11, 5, 9). The outer range is
        // not clamped here, so at the top it can start below 0.
        const int extra = prefetch();
        model_->want(shown.first - extra, shown.last + extra, shown.first, shown.last);
    }
    followSpinners();
}

void TileViewBase::handleTilesChanged(int first, int last)
{
    // Cut down to the rows in view: a change of 3 to 9 with 5 to 7 shown leaves 5 to 7 and
    // repaints the viewport, while a single row left repaints just its square. With nothing in
    // common, first ends up above last and nothing is painted.
    const Range shown = shownRows();
    first = std::max(first, shown.first);
    last = std::min(last, shown.last);
    if (first == last)
        viewport()->update(squareRect(first));
    else if (first < last)
        viewport()->update();
    // Scheduled even when nothing was repainted; the check itself goes through all the rows in
    // view.
    spinnerCheck_->schedule();
}

void TileViewBase::followSpinners()
{
    TileSpinnerClock& clock = TileSpinnerClock::shared();
    if (spinningRows().isEmpty())
        clock.unsubscribe(this);
    else
        clock.subscribe(this);
}

void TileViewBase::handleTick()
{
    if (!TileSpinnerClock::shared().subscribed(this))
        return;
    const QList<int> rows = spinningRows();
    for (int r : rows)
        viewport()->update(squareRect(r));
    // The last spinner is gone, so the view leaves the clock by itself, without waiting for a
    // scroll or a change.
    if (rows.isEmpty())
        TileSpinnerClock::shared().unsubscribe(this);
}

void TileViewBase::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed meanwhile sets -1 and so calls off a click begun with the left one.
    pressedRow_ = event->button() == Qt::LeftButton ? rowAtSquare(event->position().toPoint()) : -1;
    QListView::mousePressEvent(event);
}

void TileViewBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click; its release toggles again. No activation, no editing.
    pressedRow_ = event->button() == Qt::LeftButton ? rowAtSquare(event->position().toPoint()) : -1;
    event->accept();
}

void TileViewBase::mouseReleaseEvent(QMouseEvent* event)
{
    // Taken and cleared before anything else runs, so one press can give one click at most.
    const int pressed = pressedRow_;
    pressedRow_ = -1;
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || pressed < 0 || rowAtSquare(event->position().toPoint()) != pressed)
        return;
    Q_EMIT tileClicked(pressed);
    // Checked after the signal, since a handler may have taken the model away.
    if (model_)
        model_->toggle(pressed);
}

void TileViewBase::contextMenuEvent(QContextMenuEvent* event)
{
    const int row = rowAtSquare(event->pos());
    if (row < 0 || !menu_) {
        event->ignore();
        return;
    }
    QMenu* menu = menu_(row, this);
    if (!menu) {
        // A factory may return null for a row without a menu; the event then goes on to the
        // parent, as it does in a margin.
        event->ignore();
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void TileViewBase::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    refreshWanted();
}

void TileViewBase::updateGeometries()
{
    QListView::updateGeometries();
    refreshWanted();
}

void TileViewBase::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    refreshWanted();
}

void TileViewBase::hideEvent(QHideEvent* event)
{
    QListView::hideEvent(event);
    if (model_)
        model_->want(0, -1);
    TileSpinnerClock::shared().unsubscribe(this);
}
