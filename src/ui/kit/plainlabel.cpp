/*
 * Replaces QLabel's size hint and painting for plain text. Both size methods cap the width at the
 * label's maximum, so the height is measured at the width where the text really wraps.
 */
#include "ui/kit/plainlabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Set before the text, so that even the first one is not examined for rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void PlainLabel::setTone(Theme::Tone tone)
{
    tone_ = tone;
    update();
}

QSize PlainLabel::sizeHint() const
{
    if (!wordWrap() || maximumWidth() >= QWIDGETSIZE_MAX)
        return QLabel::sizeHint();
    const QMargins m = contentsMargins();
    // With a maximum of 460 and no margins, a text 200 wide asks for 201 and stays on one line;
    // one 900 wide asks for 460 and the height of its wrapped lines.
    const int oneLine = fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 1;
    const int width = std::min(maximumWidth(), oneLine);
    return {width, heightForWidth(width)};
}

int PlainLabel::heightForWidth(int width) const
{
    return QLabel::heightForWidth(std::min(width, maximumWidth()));
}

void PlainLabel::paintEvent(QPaintEvent*)
{
    // What QLabel draws for plain text, in the tone's colour and without a mnemonic.
    QPainter p(this);
    p.setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Theme::foreground(palette(), tone_));
    // The side comes from the widget's layout direction, while the painter has the text's
    // direction; AlignAbsolute keeps the side from being mirrored a second time.
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::AlignAbsolute;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&p, contentsRect(), flags, pal, isEnabled(), text(), QPalette::WindowText);
}
