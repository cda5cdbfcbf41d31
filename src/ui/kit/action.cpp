/*
 * Draws a section card and sizes it from one shared calculation: layoutFor() turns a width into
 * rectangles for badge, texts and chevron plus the wrapped detail lines. heightForWidth() takes
 * just the height from it, and paintEvent() runs it again at the real width, so the space asked
 * for and the drawing agree. Nothing is cached, so setDetail() has only to request a new geometry
 * and a repaint.
 */
#include "ui/kit/action.h"

#include "platform/l10n.h"
#include "ui/kit/card.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kPad = 12;
constexpr int kGap = 12;
constexpr int kBadge = 32;
constexpr int kChevron = 14;
constexpr int kMinHeight = 70;

QFont titleFont()
{
    return Theme::font(13, QFont::DemiBold);
}

QFont detailFont()
{
    return Theme::font(11.5);
}

// The text broken into at most maxLines lines of the width; the last one is elided when more is left.
QStringList wrapped(const QString& text, const QFont& font, qreal width, int maxLines)
{
    QStringList lines;
    if (text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text, not just what would fit, so eliding
        // can tell whether something is left over. With maxLines 2 this is reached once one line
        // is stored. simplified() folds line breaks and runs of spaces into single spaces first.
        if (lines.size() == maxLines - 1) {
            const QString rest = text.mid(line.textStart()).simplified();
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}
}  // namespace

// The rectangles are left to right and belong to a card exactly `height` high; paintEvent() shifts
// and mirrors them for the real widget.
struct Action::Layout {
    QRect badge;
    QRect texts;
    QRect chevron;
    QStringList detail;
    int textHeight = 0;
    int height = 0;
};

Action::Action(Section section, const QString& detail, QWidget* parent)
    : QAbstractButton(parent), section_(section), title_(title(section)), detail_(detail)
{
    // Tab reaches the card but a mouse click does not focus it, so clicking leaves no focus ring
    // behind.
    setFocusPolicy(Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The title is painted by hand and never set as the button's text(), so assistive tools get it
    // from here.
    setAccessibleName(title_);
    setAccessibleDescription(detail_);
}

QString Action::title(Section section)
{
    if (section == Section::blurry || section == Section::pBlurry)
        return l10n::t("Kötü fotoğraflar");
    return section::title(section);
}

void Action::setDetail(const QString& detail)
{
    if (detail == detail_)
        return;
    detail_ = detail;
    setAccessibleDescription(detail_);
    // A new detail can wrap to a different number of lines and so change the height for the same
    // width.
    updateGeometry();
    update();
}

Action::Layout Action::layoutFor(int width) const
{
    Layout l;
    const QFontMetricsF title(titleFont());
    const QFontMetricsF detail(detailFont());
    const int textLeft = kPad + kBadge + kGap;
    // At width 300 the texts start at 56 and get 300 - 56 - 12 - 14 - 12 = 206; a card too narrow
    // for its fixed parts gets 0, for which wrapped() returns no lines.
    const int textWidth = std::max(0, width - textLeft - kGap - kChevron - kPad);
    l.detail = wrapped(detail_, detailFont(), textWidth, 2);
    l.textHeight = int(std::ceil(title.height()));
    if (!l.detail.isEmpty())
        l.textHeight += 2 + int(std::ceil(detail.lineSpacing() * l.detail.size()));
    // The minimum of 70 holds until the texts are higher than 46; texts of 52 give 24 + 52 = 76.
    l.height = std::max(kMinHeight, 2 * kPad + std::max(kBadge, l.textHeight));
    const int mid = l.height / 2;
    l.badge = QRect(kPad, mid - kBadge / 2, kBadge, kBadge);
    l.texts = QRect(textLeft, mid - l.textHeight / 2, textWidth, l.textHeight);
    l.chevron = QRect(width - kPad - kChevron, mid - kChevron / 2, kChevron, kChevron);
    return l;
}

QSize Action::sizeHint() const
{
    // The fixed parts take 94, so the hint is at least 254 wide. Only the title can widen it; the
    // detail wraps instead.
    const int width = 2 * kPad + kBadge + 2 * kGap + kChevron +
                      int(std::ceil(std::max(QFontMetricsF(titleFont()).horizontalAdvance(title_), 160.0)));
    return QSize(width, heightForWidth(width));
}

QSize Action::minimumSizeHint() const
{
    const int width = 2 * kPad + kBadge + 2 * kGap + kChevron + 40;
    return QSize(width, kMinHeight);
}

int Action::heightForWidth(int width) const
{
    return layoutFor(width).height;
}

void Action::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    Card::paintBackground(p, QRectF(rect()), pal, isDown() ? 0.10 : 0.05);

    const Layout l = layoutFor(width());
    const Qt::LayoutDirection dir = layoutDirection();
    // Rectangles are laid out left to right and mirrored for a right-to-left layout.
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(dir, rect(), r); };
    // The card is as high as its place; the content is centred in it.
    const int shift = (height() - l.height) / 2;

    IconBadge::paint(p, QRectF(visual(l.badge.translated(0, shift))), section::symbol(section_),
                     Theme::color(section::color(section_)));
    Symbols::paint(p, QRectF(visual(l.chevron.translated(0, shift))), QStringLiteral("chevron.forward"),
                   Theme::tertiary(pal), dir);

    const QRect texts = visual(l.texts.translated(0, shift));
    const QFontMetricsF title(titleFont());
    p.setFont(titleFont());
    p.setPen(pal.color(QPalette::WindowText));
    drawTextLine(p, QRectF(texts.left(), texts.top(), texts.width(), std::ceil(title.height())),
                 title.elidedText(title_, Qt::ElideRight, texts.width()), dir);
    p.setFont(detailFont());
    p.setPen(Theme::secondary(pal));
    const QFontMetricsF detail(detailFont());
    // The gap of 2 and the rounded-up title height repeat the sums in layoutFor(); change them
    // together or the detail leaves its measured place.
    qreal y = texts.top() + std::ceil(title.height()) + 2;
    for (const QString& line : l.detail) {
        drawTextLine(p, QRectF(texts.left(), y, texts.width(), detail.height()), line, dir);
        y += detail.lineSpacing();
    }

    if (hasFocus()) {
        QPen pen(pal.color(QPalette::Highlight), 2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing);
        // Half of the 2 px pen falls on each side of the path, so an inset of 1 keeps the ring
        // inside the widget. Radius 11 follows the background's 12 at that inset.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 11, 11);
    }
}
