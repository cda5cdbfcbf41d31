#include "ui/folder/stepdelegate.h"

#include "ui/folder/planstepsmodel.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/theme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kPaddingX = 6;
constexpr int kPaddingY = 4;
constexpr int kLineGap = 1;
constexpr qreal kNotePx = 10;

QFont noteFont()
{
    return Theme::font(kNotePx);
}

// The text on one line as wide as `width` at most, cut where `mode` says.
QString elided(const QString& text, const QFont& font, int width, Qt::TextElideMode mode)
{
    return QFontMetrics(font).elidedText(oneLine(text), mode, width);
}

}  // namespace

StepDelegate::StepDelegate(bool twoLines, QObject* parent) : QStyledItemDelegate(parent), twoLines_(twoLines) {}

int StepDelegate::rowHeight(const QFont& font) const
{
    int h = QFontMetrics(font).height() + 2 * kPaddingY;
    if (twoLines_)
        h += kLineGap + QFontMetrics(noteFont()).height();
    return h;
}

QSize StepDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), rowHeight(option.font)};
}

void StepDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // A review list: the current cell gets no focus frame.
    opt.state &= ~QStyle::State_HasFocus;
    const QString text = opt.text;
    // The background, selection and focus as the style draws them; the text is ours.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool selected = opt.state & QStyle::State_Selected;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor ink = selected                          ? opt.palette.color(QPalette::HighlightedText)
                       : foreground.canConvert<QColor>() ? foreground.value<QColor>()
                                                         : opt.palette.color(QPalette::Text);
    const QVariant noteValue = index.data(PlanStepsModel::NoteRole);
    const QString note = noteValue.toString();
    const bool hasNote = noteValue.isValid() && !note.isEmpty();

    const QRect box = opt.rect.adjusted(kPaddingX, 0, -kPaddingX, 0);
    const int width = std::max(0, box.width());
    const QFontMetrics fm(opt.font);
    const QFontMetrics noteFm(noteFont());
    const int height = fm.height() + (hasNote ? kLineGap + noteFm.height() : 0);
    const int top = box.top() + (box.height() - height) / 2;

    painter->save();
    painter->setClipRect(opt.rect);
    painter->setFont(opt.font);
    painter->setPen(ink);
    // Each line is drawn in a box a little taller than the font says, with the same centre: the text
    // is clipped to its box, and a small font's underscore reaches below its descent.
    const auto line = [&](int y, int h) { return QRectF(box.left(), y - kLineGap, width, h + 2 * kLineGap); };
    drawTextLine(*painter, line(top, fm.height()), elided(text, opt.font, width, Qt::ElideLeft), opt.direction);
    if (hasNote) {
        painter->setFont(noteFont());
        painter->setPen(selected ? ink : Theme::color(PaletteColor::orange));
        drawTextLine(*painter, line(top + fm.height() + kLineGap, noteFm.height()),
                     elided(note, noteFont(), width, Qt::ElideRight), opt.direction);
    }
    painter->restore();
}
