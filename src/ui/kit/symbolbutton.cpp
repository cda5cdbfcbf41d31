/*
 * Splits the painting with the style: the style draws the bevel and the focus frame, and the code
 * between them lays out symbol and text as one centred block. The constructor gives the base class
 * a transparent icon for measuring alone, so the button's size already counts the room the symbol
 * needs. Painting reads the symbol's edge back from that icon size, which keeps measuring and
 * drawing in step.
 */
#include "ui/kit/symbolbutton.h"

#include "ui/kit/symbols.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kGap = 4;  // the style's own spacing between icon and text

}  // namespace

SymbolButton::SymbolButton(const QString& symbol, const QString& text, int symbolSize, QWidget* parent)
    : QPushButton(text, parent), symbol_(symbol)
{
    setIconSize(QSize(symbolSize, symbolSize));
    // An icon of that size, so the style measures the button as it would with one; never drawn.
    QPixmap room(symbolSize, symbolSize);
    room.fill(Qt::transparent);
    setIcon(QIcon(room));
    // Push buttons in a dialog are auto-default, and Enter would trigger this one while it has
    // focus.
    setAutoDefault(false);
}

void SymbolButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFontMetrics fm(font());
    const int symbol = iconSize().width();
    // The text gives way, never the symbol: contents 100 wide with a 14 px symbol leave it 100 -
    // 14 - 4 = 82 px.
    const QString shown = fm.elidedText(text(), Qt::ElideRight, std::max(0, contents.width() - symbol - kGap));
    const int block = symbol + kGap + fm.horizontalAdvance(shown);
    const int left = contents.left() + (contents.width() - block) / 2;
    // Positions are worked out left to right and then mirrored within rect(): right to left in a
    // 120 px button, a 14 px symbol at x 20 moves to 120 - 20 - 14 = 86.
    const QRect symbolRect = QStyle::visualRect(
        layoutDirection(), rect(), QRect(left, contents.center().y() - symbol / 2 + 1, symbol, symbol));
    const QRect textRect = QStyle::visualRect(
        layoutDirection(), rect(), QRect(left + symbol + kGap, contents.top(), block - symbol - kGap, contents.height()));

    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor ink = palette().color(group, QPalette::ButtonText);
    Symbols::paint(p, symbolRect, symbol_, ink, layoutDirection());
    p.setPen(ink);
    p.setLayoutDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, shown);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // The two option types are siblings, so only the common base part (state, palette,
        // direction, rect) is copied; the rect is then replaced.
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
