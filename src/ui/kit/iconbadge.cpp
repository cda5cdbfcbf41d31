#include "ui/kit/iconbadge.h"

#include "ui/kit/symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

IconBadge::Geometry IconBadge::geometry(qreal size)
{
    const qreal font = 0.5 * size;
    // A symbol set at a font size fills about 1.2 × that size, as the glyphs of a symbol font do;
    // our 24-unit drawings keep a 2-unit margin inside that square.
    return {font, 0.28 * size, 1.2 * font};
}

void IconBadge::paint(QPainter& painter, const QRectF& rect, const QString& symbol, const QColor& color)
{
    const Geometry g = geometry(rect.width());
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, color.lighter(112));
    fill.setColorAt(1, color);
    QPainterPath square;
    square.addRoundedRect(rect, g.radius, g.radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(square, fill);
    painter.restore();
    // The symbol's square gets the parity of the badge's, so it sits on whole pixels in the middle.
    int edge = qRound(g.symbol);
    if ((qRound(rect.width()) - edge) % 2 != 0)
        edge += 1;
    const QRectF box(rect.center().x() - edge / 2.0, rect.center().y() - edge / 2.0, edge, edge);
    Symbols::paint(painter, box, symbol, Qt::white, painter.layoutDirection());
}

IconBadge::IconBadge(const QString& symbol, const QColor& color, int size, QWidget* parent)
    : QWidget(parent), symbol_(symbol), color_(color)
{
    setFixedSize(size, size);
}

void IconBadge::setSymbol(const QString& symbol, const QColor& color)
{
    symbol_ = symbol;
    color_ = color;
    update();
}

void IconBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paint(p, QRectF(rect()), symbol_, color_);
}
