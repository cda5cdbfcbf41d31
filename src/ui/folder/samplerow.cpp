/*
 * Draws one sample line and places its parts by hand, with no QLayout. Size hints are cached: the
 * constructor measures every part once, setTexts() measures again only a part whose text changed,
 * and sizeHint() and placeParts() read nothing but the cache. Placement runs on a resize and on a
 * layout request, so a change that affects a part's size must update its cached hint too, or the
 * row is laid out with the old width.
 */
#include "ui/folder/samplerow.h"

#include "ui/folder/formpage.h"
#include "ui/kit/elidedlabel.h"
#include "ui/kit/symbols.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kArrowSize = 12;
constexpr int kSpacing = 6;

class Arrow : public QWidget {
public:
    explicit Arrow(QWidget* parent) : QWidget(parent) { setFixedSize(kArrowSize, kArrowSize); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The palette and direction are read at paint time, so a repaint picks up a change of
        // either.
        Symbols::paint(p, QRectF(rect()), QStringLiteral("arrow.forward"), Theme::tertiary(palette()),
                       layoutDirection());
    }
};

}  // namespace

SampleRow::SampleRow(const QString& prefix, const QString& targetPart, PaletteColor targetColor,
                     Theme::Tone nameTone, bool withNote, QWidget* parent)
    : QWidget(parent), name_(new ElidedLabel(this)), arrow_(new Arrow(this)), target_(new ElidedLabel(this))
{
    setObjectName(prefix);
    name_->setObjectName(prefix + QStringLiteral(".name"));
    name_->setFont(Theme::font(12));
    name_->setTone(nameTone);
    target_->setObjectName(prefix + QLatin1Char('.') + targetPart);
    target_->setFont(FormPage::monospaced(12));
    // A brand colour stays what it is in a dark palette; only this role is set, the rest inherits.
    QPalette pal = target_->palette();
    pal.setColor(QPalette::WindowText, Theme::color(targetColor));
    target_->setPalette(pal);
    if (withNote) {
        note_ = new FitLabel(1.0, this);
        note_->setObjectName(prefix + QStringLiteral(".note"));
        note_->setFont(Theme::font(10.5));
        note_->setTone(Theme::Tone::secondary);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Must follow the fonts and the creation of the note, since the hints depend on them. It also
    // covers a part whose first text equals the one it already has: setTexts() skips that part and
    // would never measure it.
    measure();
}

void SampleRow::setTexts(const QString& name, const QString& target, const QString& note)
{
    // Only what changed is measured again: measuring shapes the text.
    if (name != name_->text()) {
        name_->setText(name);
        nameHint_ = name_->sizeHint();
    }
    if (target != target_->text()) {
        target_->setText(target);
        targetHint_ = target_->sizeHint();
    }
    // A row built without a note has a null note_ and ignores the note argument.
    if (note_ && note != note_->text()) {
        note_->setText(note);
        noteHint_ = note_->sizeHint();
    }
}

void SampleRow::measure()
{
    nameHint_ = name_->sizeHint();
    targetHint_ = target_->sizeHint();
    noteHint_ = note_ ? note_->sizeHint() : QSize();
}

QSize SampleRow::sizeHint() const
{
    // With a name of 100 and a target of 140 the width is 100 + 6 + 12 + 6 + 140 = 264; a note of
    // 40 adds 46 and makes it 310.
    int width = nameHint_.width() + kSpacing + kArrowSize + kSpacing + targetHint_.width();
    int height = std::max({nameHint_.height(), kArrowSize, targetHint_.height()});
    if (note_) {
        width += kSpacing + noteHint_.width();
        height = std::max(height, noteHint_.height());
    }
    return {width, height};
}

QSize SampleRow::minimumSizeHint() const
{
    // Only the arrow's width is demanded, so long file names cannot force the page wider;
    // placeParts() copes with the shortage. The height is not reduced.
    return {kArrowSize, sizeHint().height()};
}

bool SampleRow::event(QEvent* event)
{
    // A part's new text asks its parent for a layout: the row's own, and no further up.
    if (event->type() == QEvent::LayoutRequest) {
        placeParts();
        return true;
    }
    return QWidget::event(event);
}

void SampleRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeParts();
}

void SampleRow::placeParts()
{
    const int w = width();
    const int h = height();
    // The note keeps its full width until the row is too narrow to hold it beside the arrow's 12
    // pixels, and never goes below zero.
    const int noteWidth = note_ ? std::min(noteHint_.width(), std::max(0, w - kArrowSize)) : 0;
    const int fixed = kSpacing + kArrowSize + kSpacing + (note_ ? kSpacing + noteWidth : 0);
    int nameWidth = nameHint_.width();
    int targetWidth = targetHint_.width();
    const int room = std::max(0, w - fixed);
    if (nameWidth + targetWidth > room) {
        // Short of room: both shrink in proportion to what they would take.
        const int total = std::max(1, nameWidth + targetWidth);
        // In a row 200 wide without a note, 24 are fixed and 176 are left: a name of 100 and a
        // target of 140 get 176 * 100 / 240 = 73 and 103. The target takes the remainder, so
        // rounding loses no pixel; the 64-bit product cannot overflow.
        nameWidth = int(qint64(room) * nameWidth / total);
        targetWidth = room - nameWidth;
    }
    const auto centred = [h](int x, int width, int height) { return QRect(x, (h - height) / 2, width, height); };
    const auto place = [this](QWidget* part, const QRect& r) {
        // Positions are worked out left to right and mirrored here: in a row 200 wide, an arrow at
        // x 79 moves to 109 in a right-to-left layout.
        part->setGeometry(QStyle::visualRect(layoutDirection(), rect(), r));
    };
    int x = 0;
    place(name_, centred(x, nameWidth, nameHint_.height()));
    x += nameWidth + kSpacing;
    place(arrow_, centred(x, kArrowSize, kArrowSize));
    x += kArrowSize + kSpacing;
    place(target_, centred(x, targetWidth, targetHint_.height()));
    // Anchored to the trailing edge rather than to x, so spare width falls between the target and
    // the note.
    if (note_)
        place(note_, centred(w - noteWidth, noteWidth, noteHint_.height()));
}
