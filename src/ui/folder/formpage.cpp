/*
 * Supplies the scrolling column of a form and the parts that go into it. A view adds its own parts
 * through column() and addSamples() and finishes with addPreviewRow(), whose stretch has to stay
 * last. The static makers return parts without a parent, which belong to the caller until a layout
 * or widget takes them. Two private widgets do their own painting, for the hairline and for button
 * text that keeps its own direction.
 */
#include "ui/folder/formpage.h"

#include "platform/l10n.h"
#include "ui/folder/samplerow.h"
#include "ui/kit/card.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/prominentbutton.h"
#include "ui/kit/theme.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// A one-pixel line in the outline wash, so it follows a dark palette.
class Hairline : public QFrame {
public:
    Hairline()
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The colour is worked out at each paint, so a changed palette needs no further handling.
        p.fillRect(rect(), Theme::wash(palette(), 0.1));
    }
};

// The style draws the frame and the focus; the text is drawn here, in its own direction.
class DirectedButton : public QPushButton {
public:
    DirectedButton(const QString& text, int padding) : QPushButton(text), padding_(padding) {}

    // The padding counts once for each side: 6 widens the button by 12.
    QSize sizeHint() const override { return QPushButton::sizeHint() + QSize(2 * padding_, 0); }
    // Equal to the hint, so a crowded layout does not squeeze the text, which is drawn without
    // wrapping or eliding.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // With the text left in, the style would draw it as well, under the text drawn below.
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        QTextOption layout(Qt::AlignCenter);
        layout.setTextDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setWrapMode(QTextOption::NoWrap);
        // Only enabled or disabled matters here; a button in an inactive window keeps the active
        // colour.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(QRectF(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this)), text(), layout);
    }

private:
    int padding_;
};

}  // namespace

FormPage::FormPage(QWidget* parent) : QScrollArea(parent), column_(nullptr)
{
    setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, so parts wrap to it and only the height can
    // overflow. With the horizontal bar off, a part that cannot shrink would be cut.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The window's background shows through: the page is no panel of its own.
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(22, 22, 22, 22);
    column_->setSpacing(16);
    // Comes after the layout is set, as QScrollArea needs to size the content; the scroll area
    // owns it from here.
    setWidget(content);
}

QList<SampleRow*> FormPage::addSamples(const QString& prefix, int count, const QString& targetPart,
                                       PaletteColor targetColor, Theme::Tone nameTone, bool withNote)
{
    auto* samples = card();
    samples->content()->addWidget(cardTitle(l10n::t("Örnek")));
    QList<SampleRow*> rows;
    for (int i = 0; i < count; ++i) {
        // Names count from 0: a prefix "x" gives "x0", "x1" and so on, in the order of the
        // returned list. The rows belong to the card, so the list only refers to them.
        auto* row = new SampleRow(prefix + QString::number(i), targetPart, targetColor, nameTone, withNote);
        row->hide();
        rows << row;
        samples->content()->addWidget(row);
    }
    column_->addWidget(samples);
    return rows;
}

ProminentButton* FormPage::addPreviewRow(const QString& objectName)
{
    auto* button = new ProminentButton(l10n::t("Önizle…"), PaletteColor::blue, ProminentButton::Size::large);
    button->setSymbol(QStringLiteral("eye"));
    button->setObjectName(objectName);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Pushes the button to the trailing edge, which is the left one in a right-to-left window.
    row->addStretch(1);
    row->addWidget(button);
    column_->addLayout(row);
    // Takes the height left over on a tall view. A part added after it would sit at the bottom of
    // the page.
    column_->addStretch(1);
    return button;
}

Card* FormPage::card()
{
    auto* c = new Card;
    // An aligned layout, or a height capped at the size hint, would keep a part that wraps to its
    // one-line height; the column's closing stretch takes any room to spare instead.
    c->content()->setAlignment({});
    c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return c;
}

FitLabel* FormPage::cardTitle(const QString& text)
{
    auto* title = new FitLabel;
    title->setFont(Theme::font(13, QFont::DemiBold));
    title->setText(text);
    return title;
}

QFrame* FormPage::divider()
{
    return new Hairline;
}

QPushButton* FormPage::button(const QString& text, int padding)
{
    return new DirectedButton(text, padding);
}

QFont FormPage::monospaced(qreal px)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Pixels at 96 dpi to points at 72 per inch: 13 px becomes 9.75 pt.
    f.setPointSizeF(px * 72.0 / 96.0);
    return f;
}
