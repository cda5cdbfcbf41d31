/*
 * Paints one symbol in a colour settled at each repaint: the fixed colour if the mark was built
 * with one, otherwise the tone looked up in the palette of that moment.
 */
#include "ui/kit/symbolmark.h"

#include "ui/kit/symbols.h"

#include <QPainter>

SymbolMark::SymbolMark(const QString& symbol, const QColor& color, int size, QWidget* parent)
    : QWidget(parent), symbol_(symbol), color_(color)
{
    setFixedSize(size, size);
}

SymbolMark::SymbolMark(const QString& symbol, Theme::Tone tone, int size, QWidget* parent)
    : QWidget(parent), symbol_(symbol), tone_(tone)
{
    setFixedSize(size, size);
}

void SymbolMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Symbols::paint(p, QRectF(rect()), symbol_, color_.value_or(Theme::foreground(palette(), tone_)), layoutDirection());
}
