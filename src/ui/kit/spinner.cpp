/*
 * Steps an angle on a timer and repaints the arc at it. Hiding stops the timer but keeps the
 * angle, so the mark resumes where it stood.
 */
#include "ui/kit/spinner.h"

#include "ui/kit/theme.h"

#include <QPainter>

namespace {
constexpr int kEdge = 16;
constexpr int kStep = 30;      // degrees per tick
// A turn takes 360 / 30 = 12 ticks of 80 ms, 960 ms.
constexpr int kIntervalMs = 80;  // about one turn a second
}  // namespace

Spinner::Spinner(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kEdge, kEdge);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + kStep) % 360;
        update();
    });
}

void Spinner::paintArc(QPainter& p, const QRectF& edge, const QColor& color, int angle)
{
    // Saved and restored because other views pass in their own painter and go on using its pen and
    // brush.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt's angles run counter-clockwise, in 1/16°.
    p.drawArc(edge.adjusted(2, 2, -2, -2), -angle * 16, 270 * 16);
    p.restore();
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintArc(p, QRectF(rect()), Theme::secondary(palette()), angle_);
}

void Spinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    timer_.start();
}

void Spinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    timer_.stop();
}
