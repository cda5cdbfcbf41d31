/*
 * Lets the style draw the button without its text, then draws the text itself in the direction of
 * its own characters.
 */
#include "ui/kit/directedbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextOption>

DirectedButton::DirectedButton(const QString& text, int padding, QWidget* parent)
    : QPushButton(text, parent), padding_(padding)
{
    // Keeps the button from becoming a dialog's default for the Enter key just by having focus.
    setAutoDefault(false);
}

QSize DirectedButton::sizeHint() const
{
    return QPushButton::sizeHint() + QSize(2 * padding_, 0);
}

void DirectedButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only this option's copy is cleared; text() stays intact for the drawing below and for the
    // size hint.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    QTextOption layout(Qt::AlignCenter);
    layout.setTextDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setWrapMode(QTextOption::NoWrap);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(QRectF(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this)), text(), layout);
}
