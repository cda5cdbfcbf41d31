#pragma once

#include "core/library/plan.h"

#include <QWidget>

class FitLabel;
class IconBadge;
class QMenu;
class QPushButton;
class QToolButton;

// One row of the history list, made once and bound to one operation after another by the list
// (RecyclingList): the operation's badge (30: its symbol, grey when undone, teal otherwise), its
// title (13 semibold, struck through when undone) over the detail line (11.5 secondary), then
// "Geri Al" (only while not undone; disabled while a job runs) and the "…" menu with "Ayrıntıları
// Göster" and "Günlükten Kaldır". The row only asks, by its signals, each with a copy of the
// operation it shows when pressed; the view acts. Its parts are named "history.rowN.title",
// ".detail", ".undo" and ".menu" after the row N it shows. UI thread.
class HistoryRow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryRow(QWidget* parent = nullptr);

    // Shows the operation as row `row`; `busy`: a job runs.
    void bind(const Operation& op, int row, bool busy);
    const Operation& operation() const { return op_; }
    QMenu* menu() const { return menu_; }

    // The detail line: the date (abbreviated, short time), " · %lld dosya", then " · %lld sorun"
    // when steps failed and " · geri alındı" when undone.
    static QString detail(const Operation& op);

Q_SIGNALS:
    void undoRequested(const Operation& op);
    void detailsRequested(const Operation& op);
    void forgetRequested(const Operation& op);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateIcons();

    Operation op_;
    IconBadge* badge_;
    FitLabel* title_;
    FitLabel* detail_;
    QPushButton* undo_;
    QToolButton* more_;
    QMenu* menu_;
};
