#pragma once

#include <QWidget>

class FitLabel;
class ProminentButton;
class QPushButton;
class RefreshCoalescer;

// The bar at the bottom of a result view that counts the marked files and turns them into a plan, in
// a row padded 18/10 with spacing 10 on the bar background (a hairline on top):
// - the status ("markBar.status", 12 px, secondary, one line), then a flexible space;
// - an optional extra widget of the view (owned by the bar from then on);
// - "İşaretleri Kaldır" ("markBar.clear"), only while something is marked;
// - the red prominent trash button ("markBar.trash", symbol "trash"), disabled while nothing is
//   marked.
// The engine side is the subclass's: the count, the status text, clearing and the plan. A subclass
// calls refresh() once it is set up and scheduleRefresh() from its engine's change signals (one
// coalesced refresh per event-loop turn). Clearing refreshes at once. UI thread.
class MarkBarBase : public QWidget {
    Q_OBJECT
public:
    void refresh();

    FitLabel* status() const { return status_; }
    QPushButton* clearButton() const { return clear_; }
    ProminentButton* trashButton() const { return trash_; }

protected:
    MarkBarBase(const QString& trashText, QWidget* extra, QWidget* parent);
    ~MarkBarBase() override;

    virtual qint64 markedCount() const = 0;
    virtual QString statusText() const = 0;
    virtual void clearMarks() = 0;
    // Asks the engine for the plan; touches nothing of the bar afterwards (the plan's sheet may
    // replace the view).
    virtual void trashMarked() = 0;

    void scheduleRefresh();
    void paintEvent(QPaintEvent* event) override;

private:
    FitLabel* status_;
    QPushButton* clear_;
    ProminentButton* trash_;
    RefreshCoalescer* coalescer_;
};
