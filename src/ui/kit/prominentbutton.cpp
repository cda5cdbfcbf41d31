/*
 * Paints a push button entirely by itself, without the style. The size hint and paintEvent() both
 * build on the same font, padding() and symbolSize(), so a change to one measure reaches both.
 * Setters store their value and ask for a repaint; a new symbol also asks the layout for a new
 * width. Painting picks fill and ink from the button's state, then centres symbol and text as one
 * block.
 */
#include "ui/kit/prominentbutton.h"

#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <cmath>

namespace {

constexpr int kSymbolGap = 6;

}  // namespace

ProminentButton::ProminentButton(const QString& text, PaletteColor tint, Size size, QWidget* parent)
    : QPushButton(text, parent), tint_(tint), size_(size)
{
    setFont(size == Size::large ? Theme::font(13.5, QFont::Medium) : Theme::font(12.5, QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves; the underMouse() shade in paintEvent()
    // depends on it.
    setAttribute(Qt::WA_Hover);
    // The initializer has already stored the tint; this call is what sets the "tint" property.
    setTint(tint);
}

QString ProminentButton::tintName(PaletteColor tint)
{
    switch (tint) {
    case PaletteColor::blue: return QStringLiteral("blue");
    case PaletteColor::teal: return QStringLiteral("teal");
    case PaletteColor::orange: return QStringLiteral("orange");
    case PaletteColor::amber: return QStringLiteral("amber");
    case PaletteColor::purple: return QStringLiteral("purple");
    case PaletteColor::turquoise: return QStringLiteral("turquoise");
    case PaletteColor::green: return QStringLiteral("green");
    case PaletteColor::pink: return QStringLiteral("pink");
    case PaletteColor::red: return QStringLiteral("red");
    case PaletteColor::navy: return QStringLiteral("navy");
    case PaletteColor::gray: return QStringLiteral("gray");
    }
    // Reached only by a value no case names. The switch has no default, so compilers can warn
    // about an enumerator left out.
    return QStringLiteral("gray");
}

void ProminentButton::setTint(PaletteColor tint)
{
    tint_ = tint;
    setProperty("tint", tintName(tint));
    update();
}

void ProminentButton::setSymbol(const QString& symbol)
{
    symbol_ = symbol;
    updateGeometry();
    update();
}

int ProminentButton::padding() const
{
    return size_ == Size::large ? 18 : 12;
}

int ProminentButton::symbolSize() const
{
    return size_ == Size::large ? 16 : 14;
}

// A regular button whose text measures 50.3 px gets 51 + 2 * 12 = 75; a symbol adds 14 + 6, giving
// 95.
QSize ProminentButton::sizeHint() const
{
    // Rounded up: a text a fraction wider than its whole pixels would be elided when painted.
    int w = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 2 * padding();
    if (!symbol_.isEmpty())
        w += symbolSize() + kSymbolGap;
    return {w, size_ == Size::large ? 32 : 24};
}

QSize ProminentButton::minimumSizeHint() const
{
    return sizeHint();
}

void ProminentButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = size_ == Size::large ? 8 : 6;

    QColor fill = Theme::color(tint_);
    QColor ink = Qt::white;
    // Disabled is tested first, so a disabled button shows neither the pressed nor the hover
    // shade.
    if (!isEnabled()) {
        // Faded on the window, in both light and dark palettes.
        fill.setAlphaF(0.35f);
        ink.setAlphaF(0.75f);
    } else if (isDown()) {
        fill = fill.darker(118);
    } else if (underMouse()) {
        fill = fill.lighter(106);
    }
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, fill);
    if (hasFocus() && isEnabled()) {
        QColor ring = palette().color(QPalette::Highlight);
        ring.setAlphaF(0.55f);
        // The 2 px pen is centred on an outline 1 px inside the fill's edge, so the ring stays
        // within the fill; the radius shrinks by the same 1 px to keep the curves parallel.
        p.setPen(QPen(ring, 2));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }

    // Symbol and text as one block, centred; the symbol at the block's leading edge.
    const QFontMetrics fm(font());
    const int symbol = symbol_.isEmpty() ? 0 : symbolSize();
    const int gap = symbol ? kSymbolGap : 0;
    // What the text may take: 95 - 24 - 14 - 6 = 51 in the example of sizeHint(). It goes negative
    // on a very narrow button, hence the clamp below.
    const int available = width() - 2 * padding() - symbol - gap;
    const QString shown = fm.elidedText(text(), Qt::ElideRight, std::max(0, available));
    const int block = symbol + gap + fm.horizontalAdvance(shown);
    QRect content((width() - block) / 2, 0, block, height());
    QRect symbolRect(content.left(), (height() - symbol) / 2, symbol, symbol);
    QRect textRect(content.left() + symbol + gap, 0, content.width() - symbol - gap, height());
    // Both rectangles are worked out left to right and mirrored here: in a 95 px button a 14 px
    // symbol at x = 12 moves to x = 69.
    symbolRect = QStyle::visualRect(layoutDirection(), rect(), symbolRect);
    textRect = QStyle::visualRect(layoutDirection(), rect(), textRect);
    if (symbol)
        Symbols::paint(p, symbolRect, symbol_, ink, layoutDirection());
    p.setPen(ink);
    p.setFont(font());
    // The text reads in its own direction (a Turkish text in a right-to-left window too).
    p.setLayoutDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, shown);
}
