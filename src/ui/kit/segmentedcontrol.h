#pragma once

#include "ui/kit/choicerow.h"

#include <QStringList>

// A segmented picker (a similarity level, a layout): equal segments on one rounded track, the current
// one raised. Give it a width (the row stretches its segments to it). Labels are fixed texts.
class SegmentedControl : public ChoiceRow {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& labels, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
