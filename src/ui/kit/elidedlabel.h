#pragma once

#include "ui/kit/fitlabel.h"

// One line of plain text at its full font, elided in the middle when it does not fit: file names
// and paths keep both their start and their end.
class ElidedLabel : public FitLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
};
