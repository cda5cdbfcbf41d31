/*
 * Supplies the capsule buttons for a ChoiceRow, which handles selection and signals. A chip
 * derives its look from its checked state while painting, so changing the current choice needs no
 * colour to be set, and the colour queries return what painting uses for an enabled chip.
 */
#include "ui/kit/chiprow.h"

#include "ui/kit/theme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHeight = 24;

class Chip : public QAbstractButton {
public:
    Chip(const QString& text, const QColor& tint) : tint_(tint)
    {
        setText(text);
        setFixedHeight(kHeight);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }

    QColor colour() const { return isChecked() ? tint_ : Theme::color(PaletteColor::gray); }

    // A deep tint (navy) is lost on a dark window: its text is then drawn halfway to the window's
    // text colour, so it still reads as its colour.
    QColor textColour() const
    {
        const QColor c = colour();
        const QColor window = palette().color(QPalette::Window);
        // Lifting applies only on a window darker than 0.5, when the colour is less than 0.3
        // lighter than it. On a window of 0.15, a tint of 0.25 stays below 0.45 and is mixed; a
        // red of 0.1 with a text red of 0.9 becomes 0.5.
        if (window.lightnessF() >= 0.5 || c.lightnessF() >= window.lightnessF() + 0.3)
            return c;
        const QColor text = palette().color(QPalette::WindowText);
        return QColor::fromRgbF((c.redF() + text.redF()) / 2, (c.greenF() + text.greenF()) / 2,
                                (c.blueF() + text.blueF()) / 2);
    }

    QSize sizeHint() const override
    {
        // Measured semibold, so a chip keeps its width when it becomes current.
        const QFontMetrics fm(chipFont(true));
        return {fm.horizontalAdvance(text()) + 24, kHeight};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = colour();
        QColor fill = c;
        fill.setAlphaF(isDown() ? 0.26f : 0.15f);
        QPainterPath path;
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Half the height as radius makes the ends full semicircles.
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        p.fillPath(path, fill);
        p.setFont(chipFont(isChecked()));
        p.setPen(isEnabled() ? textColour() : Theme::tertiary(palette()));
        // The direction comes from the text, not the window, so a count or punctuation keeps its
        // place in a mirrored layout.
        p.setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }

private:
    static QFont chipFont(bool current) { return Theme::font(11.5, current ? QFont::DemiBold : QFont::Normal); }

    QColor tint_;
};

}  // namespace

ChipRow::ChipRow(QWidget* parent) : ChoiceRow(6, parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChipRow::addChip(const QString& text, const QColor& tint)
{
    // Created without a parent; adding it to the row's layout gives it one.
    addChoice(new Chip(text, tint));
}

void ChipRow::setChipText(int index, const QString& text)
{
    if (QAbstractButton* b = choice(index)) {
        b->setText(text);
        b->updateGeometry();
    }
}

QColor ChipRow::chipColor(int index) const
{
    // The cast holds because addChip() adds nothing but Chips. An unknown index gives null,
    // answered with an invalid colour.
    const auto* chip = static_cast<const Chip*>(choice(index));
    return chip ? chip->colour() : QColor();
}

QColor ChipRow::chipTextColor(int index) const
{
    const auto* chip = static_cast<const Chip*>(choice(index));
    return chip ? chip->textColour() : QColor();
}
