/*
 * Paints one symbol and repaints after each change of symbol, colour or tone. A fixed colour,
 * while set, wins over the tone.
 */
#include "ui/kit/symbolview.h"

#include "ui/kit/symbols.h"

#include <QPainter>

SymbolView::SymbolView(const QString& symbol, int size, QWidget* parent) : QWidget(parent), symbol_(symbol)
{
    setFixedSize(size, size);
}

void SymbolView::setSymbol(const QString& symbol)
{
    symbol_ = symbol;
    update();
}

void SymbolView::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void SymbolView::setTone(Theme::Tone tone)
{
    // Without the reset, a colour set earlier would go on hiding the tone.
    color_.reset();
    tone_ = tone;
    update();
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Symbols::paint(p, QRectF(rect()), symbol_, color_.value_or(Theme::foreground(palette(), tone_)), layoutDirection());
}
