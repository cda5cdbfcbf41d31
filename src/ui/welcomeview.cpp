/*
 * Builds the welcome page as one centred column: icon, title, introduction, drop box with its two
 * buttons, and a row of privacy points. The small widgets it needs are defined here and paint
 * themselves, mirroring symbol and text for right-to-left layouts. A registration object at
 * namespace scope hands SectionViews the function that creates the page. A click travels from the
 * button to a queued call on the Library, so nothing of the page is needed once the engine starts
 * to work.
 */
#include "ui/welcomeview.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/prominentbutton.h"
#include "ui/kit/symbols.h"
#include "ui/kit/symbolmark.h"
#include "ui/kit/theme.h"
#include "ui/sectionviews.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kIcon = 96;
// The widest the introduction and the drop box get; the title may take the box padding as well,
// 520 + 2 × 28 = 576.
constexpr int kTextWidth = 520;
constexpr int kBoxPadding = 28;
constexpr qreal kBoxRadius = 18;
constexpr qreal kBoxPen = 1.5;
constexpr qreal kDash = 6;  // and gaps of 5, in points along the outline
constexpr qreal kGap = 5;
constexpr int kButtonHeight = 32;
// Padding, symbol and gap take 2 × 16 + 16 + 6 = 54 pixels of a button; the rest is for its text.
constexpr int kButtonPadding = 16;
constexpr int kButtonSymbol = 16;
constexpr int kButtonGap = 6;

class AppIcon : public QWidget {
public:
    AppIcon() { setFixedSize(kIcon, kIcon); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Symbols::applicationIcon().paint(&p, rect());
    }
};

// The drop box: its content on a rounded rectangle outlined inside its edge by a dashed teal line.
class DropBox : public QWidget {
public:
    DropBox()
    {
        setObjectName(QStringLiteral("welcome.dropBox"));
        setMaximumWidth(kTextWidth);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Asks for the full width whatever the content needs, while the height comes from the layout
    // inside. With the Preferred policy the box can still shrink in a narrow window.
    QSize sizeHint() const override { return {kTextWidth, QWidget::sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so half its width, 0.75, is kept free on each side;
        // otherwise the outer half of the line would be cut off at the widget's edge.
        const qreal inset = kBoxPen / 2;
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kBoxRadius, kBoxRadius);
        QColor ink = Theme::color(PaletteColor::teal);
        ink.setAlphaF(0.5f);
        // Flat caps keep the dashes at their length. Square ones would add half a pen width at
        // both ends, 1.5 in all, and shorten each gap from 5 to 3.5.
        QPen pen(ink, kBoxPen, Qt::CustomDashLine, Qt::FlatCap);
        // Qt counts dashes in pen widths. The pattern is stretched a little so that a whole number of
        // dashes goes round, and the outline closes without a short dash or a long gap.
        const qreal period = kDash + kGap;
        const qreal length = outline.length();
        // An outline 1500 long holds 136.4 periods of 11, rounded to 136, so each becomes 11.03
        // and fit is about 1.003; the dash is then 4.01 pen widths and the gap 3.34. At least one
        // period is assumed, because a very short outline would round to 0 and be divided by it.
        const qreal fit = length > 0 ? length / std::max(1.0, std::round(length / period)) / period : 1.0;
        pen.setDashPattern({kDash * fit / kBoxPen, kGap * fit / kBoxPen});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }
};

// A bordered button in the platform's default style: the style's bevel, with a symbol and the text
// centred on it in the button text's colour.
class SymbolButton : public QPushButton {
public:
    SymbolButton(const QString& text, const QString& symbol) : QPushButton(text), symbol_(symbol)
    {
        setFont(Theme::font(13.5, QFont::Medium));
        setFixedHeight(kButtonHeight);
        setAutoDefault(false);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Measured from the button's own font and text, because the symbol is not a QIcon that
    // QPushButton would count. A text of 80 pixels gives 54 + 80 = 134. The minimum is the same,
    // so a layout that respects it does not cut the text.
    QSize sizeHint() const override
    {
        const int text = QFontMetrics(font()).horizontalAdvance(this->text());
        return {2 * kButtonPadding + kButtonSymbol + kButtonGap + text, kButtonHeight};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionButton bevel;
        initStyleOption(&bevel);
        // The style is left with the button's state only; symbol and text are drawn below, and
        // would otherwise risk showing twice.
        bevel.text.clear();
        bevel.icon = QIcon();
        style()->drawControl(QStyle::CE_PushButtonBevel, &bevel, &p, this);

        const QFontMetrics fm(font());
        // Shortened only when the button is narrower than its hint. Below 54 pixels the room would
        // turn negative, hence the 0.
        const QString shown = fm.elidedText(text(), Qt::ElideRight,
                                            std::max(0, width() - 2 * kButtonPadding - kButtonSymbol - kButtonGap));
        const int block = kButtonSymbol + kButtonGap + fm.horizontalAdvance(shown);
        // Symbol and text are centred as one block. At the hinted width of 134 with a text of 80,
        // the block is 102 wide and starts at 16, which is just the padding.
        const int left = (width() - block) / 2;
        const QRect symbol(left, (height() - kButtonSymbol) / 2, kButtonSymbol, kButtonSymbol);
        const QRect label(left + kButtonSymbol + kButtonGap, 0, block - kButtonSymbol - kButtonGap, height());
        // The active colours are used in an inactive window too; only disabling the button changes
        // the ink.
        const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        const Qt::LayoutDirection dir = layoutDirection();
        // Both rectangles are worked out left to right and mirrored here within the button, so
        // right to left the symbol stands to the right of the text.
        Symbols::paint(p, QRectF(QStyle::visualRect(dir, rect(), symbol)), symbol_, ink, dir);
        p.setPen(ink);
        drawTextLine(p, QRectF(QStyle::visualRect(dir, rect(), label)), shown, dir);
    }

private:
    QString symbol_;
};

// One privacy point: its symbol and text in the secondary style.
QWidget* privacyPoint(const QString& symbol, const QString& text)
{
    // Created without a parent; it gets one when the row it is put in joins the page's layout.
    auto* point = new QWidget;
    auto* mark = new SymbolMark(symbol, Theme::Tone::secondary, 14);
    auto* label = new PlainLabel(text);
    label->setFont(Theme::font(11.5));
    label->setTone(Theme::Tone::secondary);
    auto* row = new QHBoxLayout(point);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(mark, 0, Qt::AlignVCenter);
    row->addWidget(label, 0, Qt::AlignVCenter);
    return point;
}

// Constructing this object is what makes the page known to SectionViews. The section is ignored,
// so the page is the same for each, and of the engines only the library is used.
const SectionViews::WelcomeRegistration registration([](const Engines& engines, Section, QWidget* parent) {
    return new WelcomeView(engines.library, parent);
});

}  // namespace

WelcomeView::WelcomeView(Library& lib, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("welcome"));

    auto* title = new PlainLabel(l10n::t("Fotoğraf arşivini düzene sok"));
    title->setFont(Theme::font(26, QFont::Bold));
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    title->setMaximumWidth(kTextWidth + 2 * kBoxPadding);

    auto* intro = new PlainLabel(
        l10n::t("Telefondan, WhatsApp'tan ve kameradan biriken fotoğraf ve videoları tarihe göre klasörle; "
                "kopyaları, bulanıkları ve ekran görüntülerini ayıkla. Her adımı önce görürsün, istersen geri "
                "alırsın."));
    intro->setFont(Theme::font(13));
    intro->setTone(Theme::Tone::secondary);
    intro->setAlignment(Qt::AlignHCenter);
    intro->setWordWrap(true);
    intro->setMaximumWidth(kTextWidth);

    auto* box = new DropBox;
    auto* tray = new SymbolMark(QStringLiteral("tray.and.arrow.down"), Theme::color(PaletteColor::teal), 36);
    auto* invite = new PlainLabel(l10n::t("Bir klasörü ya da diski buraya sürükle"));
    invite->setFont(Theme::font(14, QFont::DemiBold));
    invite->setAlignment(Qt::AlignHCenter);
    invite->setWordWrap(true);
    auto* choose = new ProminentButton(l10n::t("Klasör Seç…"), PaletteColor::blue, ProminentButton::Size::large);
    choose->setObjectName(QStringLiteral("welcome.choose"));
    choose->setSymbol(QStringLiteral("folder"));
    // Kept for the accessor only; the widget tree owns both buttons, so the pointers hold as long
    // as the view does.
    choose_ = choose;
    auto* downloads = new SymbolButton(l10n::t("İndirilenler"), QStringLiteral("arrow.down.circle"));
    downloads->setObjectName(QStringLiteral("welcome.downloads"));
    downloads_ = downloads;
    // Queued on the engine: the panel and the engine's alerts run loops of their own, and the view
    // goes as soon as a folder is added.
    connect(choose, &QAbstractButton::clicked, &lib, [&lib] {
        // The library is the context of both the connection and the queued call, so a call still
        // waiting is dropped if the library is destroyed first. The lambda holds no pointer to the
        // view.
        QMetaObject::invokeMethod(&lib, [&lib] { lib.chooseSource(); }, Qt::QueuedConnection);
    });
    connect(downloads, &QAbstractButton::clicked, &lib, [&lib] {
        // The folder is looked up when the queued call runs; downloadsFolder() is static, so this
        // works without the view.
        QMetaObject::invokeMethod(&lib, [&lib] { lib.addSources({downloadsFolder()}); }, Qt::QueuedConnection);
    });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(choose);
    buttons->addWidget(downloads);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
    boxColumn->setSpacing(10);
    boxColumn->addWidget(tray, 0, Qt::AlignHCenter);
    boxColumn->addWidget(invite);
    boxColumn->addLayout(buttons);
    // Centres the row at its own width; without the alignment the layout would be given the whole
    // width of the box.
    boxColumn->setAlignment(buttons, Qt::AlignHCenter);

    // This row has no widget of its own yet: the points become children of the view when the
    // column takes the row in by addLayout().
    auto* privacy = new QHBoxLayout;
    privacy->setSpacing(18);
    privacy->addWidget(privacyPoint(QStringLiteral("trash"), l10n::t("Silinenler Çöp Kutusu'na gider")));
    privacy->addWidget(privacyPoint(QStringLiteral("lock.shield"), l10n::t("Fotoğraflar arşivine yalnızca izinle")));
    privacy->addWidget(privacyPoint(QStringLiteral("wifi.slash"), l10n::t("İnternete bir şey gönderilmez")));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(18);
    // This stretch and the equal one at the end share the spare height, which keeps the column in
    // the middle.
    column->addStretch(1);
    column->addWidget(new AppIcon, 0, Qt::AlignHCenter);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addWidget(intro, 0, Qt::AlignHCenter);
    column->addWidget(box, 0, Qt::AlignHCenter);
    column->addLayout(privacy);
    column->setAlignment(privacy, Qt::AlignHCenter);
    column->addStretch(1);
}

QString WelcomeView::downloadsFolder()
{
    // The path is not checked: Qt may name a folder that does not exist, or return an empty string
    // when it cannot determine one.
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QAbstractButton* WelcomeView::chooseButton() const
{
    return choose_;
}

QAbstractButton* WelcomeView::downloadsButton() const
{
    return downloads_;
}
