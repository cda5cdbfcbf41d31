#include "ui/kit/plainlabel.h"

#include <QPainter>
#include <QStyle>

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void PlainLabel::setTone(Theme::Tone tone)
{
    tone_ = tone;
    update();
}

void PlainLabel::paintEvent(QPaintEvent*)
{
    // What QLabel draws for plain text, in the tone's colour and without a mnemonic.
    QPainter p(this);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Theme::foreground(palette(), tone_));
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&p, contentsRect(), flags, pal, isEnabled(), text(), QPalette::WindowText);
}
