#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>

#include <functional>

class QAbstractItemModel;

// A vertical list of rows of one height over the top-level rows of a model (column 0), for lists of
// cards and rows that need real widgets (buttons, menus) but may be long: only the rows that
// intersect the viewport, plus one above and one below (so Tab can move into the next row), are
// widgets. No row ever gets a widget of its own; a widget shows whatever row it is bound to now.
//
// Contract:
// - The factory makes an unbound row widget as a child of the given parent (the viewport); the
//   list owns it. The binder fills a widget with a row (its texts, its objectNames, the data its
//   buttons act on). A widget is rebound whenever the row it shows changes: on scroll and resize
//   when it moves to another row, and on every model change (reset, rows inserted, removed or
//   moved, layout change; dataChanged rebinds the rows in range). A widget must not keep a model
//   index or row number past its next binding.
// - The scroll offset is in pixels. A change in the row count keeps it, clamped to the new range.
// - The model is not owned; a deleted model counts as an empty one.
// - The binder may run while a row's own handler is on the stack (a button that removes its row):
//   widgets no longer needed are hidden (one is kept for reuse) and deleted later, never at once.
// - Keys: Up and Down scroll by a row, Page Up and Page Down by a page, Home and End to the ends;
//   the wheel scrolls as the scroll bar does. Tab and Backtab go through the rows in row order
//   (whichever widget shows a row), and focus moving into a row scrolls that row into view.
// UI thread only.
class RecyclingList : public QAbstractScrollArea {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;
    using Binder = std::function<void(QWidget* widget, const QModelIndex& index)>;

    RecyclingList(int rowHeight, Factory factory, Binder binder, QWidget* parent = nullptr);
    ~RecyclingList() override;

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return model_; }

    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int height);
    int rowCount() const;

    // The first row that intersects the viewport; -1 when there is none.
    int firstVisibleRow() const;
    // How many rows intersect the viewport now.
    int visibleRowCount() const;
    // Puts the row at the top of the viewport, as far as the scroll range allows.
    void scrollToRow(int row);
    // Scrolls as little as needed to show the whole row.
    void ensureRowVisible(int row);

    // The widget bound to the row, or null when the row has none now (tests, the view lab).
    QWidget* rowWidget(int row) const;
    // How many widgets are bound now: at most visibleRowCount() + 2.
    int liveWidgetCount() const { return int(live_.size()); }
    // Calls the binder for every bound row again: state outside the model that the rows show changed.
    void rebindAll();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Live {
        int row;
        QPointer<QWidget> widget;
    };

    void handleModelChanged();
    void handleDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void handleFocusChanged(QWidget* now);
    void updateRange();
    // Places the rows for the current offset; rebinds every widget when `rebind` is set, else only
    // those that move to another row.
    void relayout(bool rebind);
    void bind(QWidget* widget, int row);

    int rowHeight_;
    Factory factory_;
    Binder binder_;
    QPointer<QAbstractItemModel> model_;
    QList<QMetaObject::Connection> modelConnections_;
    QList<Live> live_;           // by row, ascending
    QPointer<QWidget> spare_;    // one hidden, unbound widget for the next row needed
    bool inLayout_ = false;
};
