/*
 * With a minimum scale of 1.0 the font never shrinks, so text that is too wide is elided straight
 * away.
 */
#include "ui/kit/elidedlabel.h"

ElidedLabel::ElidedLabel(QWidget* parent) : FitLabel(1.0, parent)
{
    setElideMode(Qt::ElideMiddle);
}
