/*
 * Fits one line of text into the widget's width, first by shrinking the font and then by eliding.
 * Setters and font changes only drop the cached measurements; fit() works them out again when the
 * widget paints or when scale() or shownText() asks. Two caches are kept apart because the fit
 * depends on the width while the full advance depends only on text and font, so a resize drops
 * just the first.
 */
#include "ui/kit/fitlabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include <algorithm>
#include <cmath>

QString oneLine(QString s)
{
    // Replaced one for one, so the length stays the same and "\r\n" turns into two blanks.
    for (QChar& c : s)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return s;
}

void drawTextLine(QPainter& painter, const QRectF& rect, const QString& text, Qt::LayoutDirection layout)
{
    // visualAlignment() settles the leading edge as an absolute left or right from the layout
    // direction, so the text direction set next cannot move the text to the other side.
    QTextOption option(QStyle::visualAlignment(layout, Qt::AlignLeading | Qt::AlignVCenter));
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(rect, text, option);
}

// The clamp keeps the smallest font size above zero and the floor no larger than full size.
FitLabel::FitLabel(qreal minScale, QWidget* parent) : QWidget(parent), minScale_(std::clamp(minScale, 0.1, 1.0))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void FitLabel::setText(const QString& text)
{
    // Compared after the line breaks are replaced, so "a\nb" following "a b" counts as no change
    // and costs no new layout.
    const QString line = oneLine(text);
    if (line == text_)
        return;
    text_ = line;
    refit();
    updateGeometry();
    update();
}

void FitLabel::setTone(Theme::Tone tone)
{
    tone_ = tone;
    update();
}

void FitLabel::setElideMode(Qt::TextElideMode mode)
{
    // Neither size hint depends on the elide mode, so no updateGeometry() is needed here.
    elide_ = mode;
    refit();
    update();
}

QFont FitLabel::scaledFont(qreal scale) const
{
    QFont f = font();
    if (scale < 1.0)
        f.setPointSizeF(f.pointSizeF() * scale);
    return f;
}

qreal FitLabel::scale() const
{
    fit();
    return scale_;
}

QString FitLabel::shownText() const
{
    fit();
    return shown_;
}

void FitLabel::refit()
{
    // Negative means not measured; 0 would not do, as it is the real advance of an empty text.
    fittedWidth_ = -1;
    fullAdvance_ = -1;
}

qreal FitLabel::fullAdvance() const
{
    if (fullAdvance_ < 0)
        fullAdvance_ = QFontMetricsF(font()).horizontalAdvance(text_);
    return fullAdvance_;
}

void FitLabel::fit() const
{
    const int width = contentsRect().width();
    if (width == fittedWidth_)
        return;
    fittedWidth_ = width;
    scale_ = 1.0;
    // Steps of 5 % down to the floor; the floor itself is always tried last.
    const auto advance = [this](qreal s) {
        return s >= 1.0 ? fullAdvance() : QFontMetricsF(scaledFont(s)).horizontalAdvance(text_);
    };
    // With minScale_ 0.82 this tries 1.0, 0.95, 0.90 and 0.85, then max(0.82, 0.80) = 0.82.
    // Reaching the floor ends the loop even when the text is still too wide.
    for (int step = 0;; ++step) {
        const qreal s = std::max(minScale_, 1.0 - 0.05 * step);
        if (advance(s) <= width || s <= minScale_) {
            scale_ = s;
            break;
        }
    }
    // Text can still be too wide only at the floor scale, and it is then elided with the metrics
    // of that smaller font.
    shown_ = advance(scale_) <= width
                 ? text_
                 : QFontMetricsF(scaledFont(scale_)).elidedText(text_, elide_, width, Qt::TextSingleLine);
}

QSize FitLabel::sizeHint() const
{
    const QFontMetricsF fm(font());
    const QMargins m = contentsMargins();
    // Rounded up because fit() compares the fractional advance with a whole width: an advance of
    // 100.3 needs 101, and at 100 the text would shrink or be elided.
    return QSize(int(std::ceil(fullAdvance())) + m.left() + m.right(),
                 int(std::ceil(fm.height())) + m.top() + m.bottom());
}

QSize FitLabel::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    const QFontMetricsF fm(scaledFont(minScale_));
    // Room for an ellipsis at the floor size.
    const int least = int(std::ceil(fm.horizontalAdvance(QStringLiteral("…"))));
    // A text narrower than the ellipsis asks for no more than its own width.
    return QSize(std::min(hint.width(), least), hint.height());
}

void FitLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Must come before scale_ and shown_ are read, since a resize or a setter leaves them stale.
    fit();
    p.setFont(scaledFont(scale_));
    p.setPen(Theme::foreground(palette(), tone_));
    drawTextLine(p, QRectF(contentsRect()), shown_, layoutDirection());
}

void FitLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fittedWidth_ = -1;  // the text's own advance stays what it was
}

void FitLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        refit();
        updateGeometry();
    }
}
