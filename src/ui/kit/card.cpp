/*
 * Sets up a padded vertical stack and paints the rounded wash behind it, through a static function
 * that other views can call with their own painter.
 */
#include "ui/kit/card.h"

#include "ui/kit/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

Card::Card(QWidget* parent) : QFrame(parent), content_(new QVBoxLayout(this))
{
    content_->setContentsMargins(12, 12, 12, 12);
    content_->setSpacing(8);
    content_->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    // Maximum keeps the card from growing beyond its content's height when the surrounding layout
    // has room to spare.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void Card::paintBackground(QPainter& painter, const QRectF& rect, const QPalette& palette, qreal alpha)
{
    QPainterPath path;
    path.addRoundedRect(rect, 12, 12);
    // Callers go on drawing with the same painter, so the render hint must not leak out.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Theme::wash(palette, alpha));
    painter.restore();
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBackground(p, QRectF(rect()), palette());
}
