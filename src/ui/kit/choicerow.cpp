/*
 * Keeps a row of buttons in step with one current index, using the button's position as its id in
 * an exclusive group. User clicks arrive through the group and are reported by chosen(), while
 * setCurrent() only updates the state.
 */
#include "ui/kit/choicerow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>

ChoiceRow::ChoiceRow(int spacing, QWidget* parent) : QWidget(parent), row_(new QHBoxLayout(this)), group_(new QButtonGroup(this))
{
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(spacing);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, &ChoiceRow::handleClicked);
    // Renames the choices when the row is named after they were added; addChoice() covers the
    // opposite order.
    connect(this, &QObject::objectNameChanged, this, &ChoiceRow::nameChoices);
}

int ChoiceRow::count() const
{
    return int(group_->buttons().size());
}

QAbstractButton* ChoiceRow::choice(int index) const
{
    return group_->button(index);
}

void ChoiceRow::addChoice(QAbstractButton* button, int stretch)
{
    // The count before adding is the next free id, so ids run from 0 without gaps, as choice() and
    // nameChoices() expect.
    const int index = count();
    button->setCheckable(true);
    group_->addButton(button, index);
    row_->addWidget(button, stretch);
    nameChoices();
}

void ChoiceRow::setCurrent(int index)
{
    current_ = index >= 0 && index < count() ? index : -1;
    if (current_ >= 0) {
        group_->button(current_)->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group keeps one button checked; lift that for "none".
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    for (QAbstractButton* b : group_->buttons())
        b->update();
}

void ChoiceRow::handleClicked(int index)
{
    // The group has already checked the clicked button by now, so current_ is what still tells a
    // repeated click from a change.
    if (index == current_)
        return;
    setCurrent(index);
    Q_EMIT chosen(index);
}

void ChoiceRow::nameChoices()
{
    if (objectName().isEmpty())
        return;
    for (int i = 0; i < count(); ++i)
        group_->button(i)->setObjectName(objectName() + QLatin1Char('.') + QString::number(i));
}
