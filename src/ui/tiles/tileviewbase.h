#pragma once

#include "ui/tiles/tilemodelbase.h"

#include <QListView>
#include <QPointer>

#include <functional>

class QMenu;
class RefreshCoalescer;
class TileDelegate;

// What the tile grid and the tile strip share: a QListView of tiles of one side over a
// TileModelBase, in cells of the view's choosing (the square centred in each), with no selection.
//
// - Each left release inside a tile's square (pressed in the same square) emits tileClicked and
//   toggles the row's mark through the model (nothing when the model has no marks), so a double
//   click toggles twice; a release in the margin between squares and other buttons do nothing.
// - A context menu over a square comes from the menu factory (none without one, or in a margin); it
//   pops up without blocking and deletes itself when closed.
// - After each scroll, resize and layout, and when shown, the model is asked for the rows in view
//   plus the prefetch (wantedRows()); hidden, for none, so its loads are cancelled.
// - While a loading tile is in view the view subscribes to the shared spinner clock and repaints just
//   those tiles on each tick.
// The model is not owned. UI thread.
class TileViewBase : public QListView {
    Q_OBJECT
public:
    struct Range {
        int first = 0;
        int last = -1;
        bool empty() const { return first > last; }
        int count() const { return empty() ? 0 : last - first + 1; }
        friend bool operator==(const Range&, const Range&) = default;
    };
    using MenuFactory = std::function<QMenu*(int row, QWidget* parent)>;

    ~TileViewBase() override;

    void setTileModel(TileModelBase* model);
    TileModelBase* tileModel() const;
    int tileSide() const;
    void setMenuFactory(MenuFactory factory) { menu_ = std::move(factory); }

    // The rows with a tile at least partly in view; the rows the model was asked for.
    Range shownRows() const;
    Range wantedRows() const;
    // The loading tiles in view: what the spinner clock repaints.
    QList<int> spinningRows() const;
    // The row's square in viewport coordinates; the row whose square holds the point, else -1.
    QRect squareRect(int row) const;
    int rowAtSquare(const QPoint& viewportPos) const;

Q_SIGNALS:
    void tileClicked(int row);

protected:
    TileViewBase(int side, QWidget* parent);

    TileDelegate* tileDelegate() const { return delegate_; }
    // The rows in view by the view's geometry; how many rows either side are asked for as well.
    virtual Range visibleRows() const = 0;
    virtual int prefetch() const = 0;
    // Asks the model for what is in view now.
    void refreshWanted();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void handleTilesChanged(int first, int last);
    void followSpinners();
    void handleTick();

    TileDelegate* delegate_;
    QPointer<TileModelBase> model_;
    MenuFactory menu_;
    RefreshCoalescer* spinnerCheck_;
    QMetaObject::Connection modelWatch_;
    int pressedRow_ = -1;
};
