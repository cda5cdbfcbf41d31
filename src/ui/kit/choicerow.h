#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

// A row of mutually exclusive choices, each a checkable button; the current one is checked. A click
// on another choice makes it current and emits chosen(index); a click on the current one does
// nothing. setCurrent() changes the row without a signal, so a view can follow its engine (under a
// QSignalBlocker, as every view does). The choices are named "<row's objectName>.<index>", so tests
// and the view lab find them. SegmentedControl and ChipRow are the two looks. UI thread.
class ChoiceRow : public QWidget {
    Q_OBJECT
public:
    int count() const;
    int current() const { return current_; }
    void setCurrent(int index);  // -1: none
    QAbstractButton* choice(int index) const;

Q_SIGNALS:
    void chosen(int index);

protected:
    ChoiceRow(int spacing, QWidget* parent);
    // Appends a choice (owned by the row from then on).
    void addChoice(QAbstractButton* button, int stretch = 0);

private:
    void handleClicked(int index);
    void nameChoices();

    QHBoxLayout* row_;
    QButtonGroup* group_;
    int current_ = -1;
};
