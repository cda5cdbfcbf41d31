#pragma once

#include "ui/kit/choicerow.h"

#include <QColor>

// A row of chips (switching between related sections): capsule buttons, 11.5 px, spacing 6. The
// current chip is semibold in its own tint, the others regular and grey; both on a wash of that
// colour. Texts are the caller's (counts included) and are shown verbatim.
class ChipRow : public ChoiceRow {
    Q_OBJECT
public:
    explicit ChipRow(QWidget* parent = nullptr);

    void addChip(const QString& text, const QColor& tint);
    void setChipText(int index, const QString& text);
    // The colour the chip is drawn in now: its tint when current, else grey.
    QColor chipColor(int index) const;
    // The colour its text is drawn in: chipColor(), lifted towards the text colour where that
    // colour would be lost on a dark window.
    QColor chipTextColor(int index) const;
};
