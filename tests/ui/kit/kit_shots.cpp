/*
 * Draws one page with the kit's widgets on it and saves it as a picture in a light, a dark and a
 * right-to-left look. kitPage() builds the page from small helpers and gives it the height its
 * content needs at a fixed width. The test sets locale, palette and direction first and then
 * builds a new page for each look, because some texts are formatted while the page is being built.
 */
#include "support/shots.h"
#include "ui/kit/action.h"
#include "ui/kit/adaptivegrid.h"
#include "ui/kit/card.h"
#include "ui/kit/elidedlabel.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/formatters.h"
#include "ui/kit/header.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/spinner.h"
#include "ui/kit/stat.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every drawn symbol in the foreground colour, as toolbars and rows show them.
class SymbolRow : public QWidget {
public:
    // The 8 extra pixels are the 4 above and the 4 below each symbol.
    explicit SymbolRow(int size) : size_(size) { setFixedHeight(size + 8); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        int x = 0;
        for (const QString& name : Symbols::names()) {
            QRect r(x, 4, size_, size_);
            // Positions are counted from the left and mirrored here, so in a right-to-left layout
            // the first symbol stands at the right edge. The direction is also passed on to the
            // symbol's own drawing.
            Symbols::paint(p, QStyle::visualRect(layoutDirection(), rect(), r), name,
                           palette().color(QPalette::WindowText), layoutDirection());
            // At size 20 the symbols start at 0, 28, 56 and so on.
            x += size_ + 8;
        }
    }

private:
    int size_;
};


QWidget* sectionBadges(int size)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (Section s : section::all())
        layout->addWidget(new IconBadge(section::symbol(s), Theme::color(section::color(s)), size));
    // Takes the spare width, so the badges stay together at the start of the row.
    layout->addStretch(1);
    return row;
}

// The label has no parent yet. The caller has to add it to a layout, which hands it to the widget
// it belongs to.
FitLabel* line(const QString& text, qreal px, QFont::Weight weight = QFont::Normal,
               Theme::Tone tone = Theme::Tone::primary)
{
    auto* label = new FitLabel;
    label->setFont(Theme::font(px, weight));
    label->setTone(tone);
    label->setText(text);
    return label;
}

// Sizes and the date are formatted with the default locale during this call, so the locale must be
// set before it; changing it later leaves the texts as they are.
std::unique_ptr<QWidget> kitPage()
{
    auto page = std::make_unique<QWidget>();
    page->setAutoFillBackground(true);
    page->setBackgroundRole(QPalette::Window);
    // Installed on the page, so the widgets added to it become the page's children and are deleted
    // with it.
    auto* v = new QVBoxLayout(page.get());
    v->setContentsMargins(22, 18, 22, 22);
    v->setSpacing(14);

    v->addWidget(new Header(Section::exact, QStringLiteral("3 grup · fazlalıklar 48,2 MB yer kaplıyor")));
    v->addWidget(new Header(Section::history));

    v->addWidget(line(QStringLiteral("Bölüm rozetleri"), 13, QFont::DemiBold, Theme::Tone::secondary));
    v->addWidget(sectionBadges(20));
    v->addWidget(sectionBadges(36));
    v->addWidget(line(QStringLiteral("Semboller"), 13, QFont::DemiBold, Theme::Tone::secondary));
    v->addWidget(new SymbolRow(20));

    auto* card = new Card;
    card->content()->addWidget(line(QStringLiteral("Kart"), 13, QFont::DemiBold));
    card->content()->addWidget(line(QStringLiteral("Kenar boşluğu 12, satır arası 8, köşe yarıçapı 12."), 12,
                                    QFont::Normal, Theme::Tone::secondary));
    auto* busy = new QHBoxLayout;
    busy->setSpacing(8);
    busy->addWidget(new Spinner);
    // The stretch of 1 gives the text all the width the spinner leaves.
    busy->addWidget(line(QStringLiteral("Dosyalar taranıyor…"), 12), 1);
    card->content()->addLayout(busy);
    auto* name = new ElidedLabel;
    name->setFont(Theme::font(12));
    name->setText(QStringLiteral("/home/deniz/Resimler/2026/Aralık/IMG_20261202_101500_yılbaşı_hazırlığı_mutfakta_uzun_ad.jpeg"));
    // Keeps the label narrower than its long path, so the picture shows the elided form.
    name->setMaximumWidth(420);
    card->content()->addWidget(name);
    v->addWidget(card);

    // The margins leave 1040 - 44 = 996 pixels. Columns of at least 150 with gaps of 12 fit six
    // times, so the four stats share one row.
    auto* stats = new AdaptiveGrid(150, 12, 12);
    stats->addWidget(new Stat(QStringLiteral("12.480"), QStringLiteral("fotoğraf"), QStringLiteral("photo"),
                              Theme::color(PaletteColor::blue)));
    stats->addWidget(new Stat(QStringLiteral("318"), QStringLiteral("video"), QStringLiteral("video"),
                              Theme::color(PaletteColor::purple)));
    stats->addWidget(new Stat(formatters::fileSizeText(48'213'000'000), QStringLiteral("toplam boyut"),
                              QStringLiteral("internaldrive"), Theme::color(PaletteColor::teal)));
    // Far too long on purpose, to show how the value and its label shrink and elide.
    stats->addWidget(new Stat(QString(40, QLatin1Char('8')), QStringLiteral("çok uzun bir değer ve uzun bir etiket metni"),
                              QStringLiteral("calendar"), Theme::color(PaletteColor::orange)));
    v->addLayout(stats);

    // Four columns of 240 with three gaps of 12 need exactly 996, so the two cards sit side by
    // side and fill half the row.
    auto* actions = new AdaptiveGrid(240, 12, 12);
    actions->addWidget(new Action(Section::exact, QStringLiteral("3 grup · 48,2 MB boşa yer")));
    actions->addWidget(new Action(Section::blurry, QStringLiteral("Bulanık, çok karanlık, ekran görüntüsü ve belge "
                                                                  "fotoğraflarını ayrı ayrı listeler; işaretlediklerini çöpe atar")));
    v->addLayout(actions);

    v->addWidget(line(formatters::longDateText(QDate(2026, 12, 2)) + QStringLiteral(" · ") +
                          formatters::fileSizeText(1500),
                      11.5, QFont::Normal, Theme::Tone::tertiary));
    v->addStretch(1);
    // A layout whose height does not depend on its width answers -1, and then the size hint is
    // used instead.
    page->resize(1040, page->heightForWidth(1040) > 0 ? page->heightForWidth(1040) : page->sizeHint().height());
    return page;
}

}  // namespace

TEST(KitShots, lightDarkAndRightToLeft)
{
    FOVA_SHOTS_OR_SKIP();
    // The application's own language, whatever the machine's locale.
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Starts from the style's own palette, so the desktop's colours do not get into the picture.
    QPalette light = QApplication::style()->standardPalette();
    light.setColor(QPalette::Highlight, Theme::color(PaletteColor::blue));
    {
        // Declared before the page, so the page is built under this palette and destroyed before
        // it.
        fovatest::shots::ScopedPalette palette(light);
        auto page = kitPage();
        EXPECT_TRUE(fovatest::shots::save(*page, QStringLiteral("kit-light")));
    }
    {
        fovatest::shots::ScopedPalette palette(fovatest::shots::darkPalette());
        auto page = kitPage();
        EXPECT_TRUE(fovatest::shots::save(*page, QStringLiteral("kit-dark")));
    }
    {
        fovatest::shots::ScopedPalette palette(light);
        // Set for the whole application before the page is built, so every widget on it inherits
        // the direction.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        auto page = kitPage();
        EXPECT_TRUE(fovatest::shots::save(*page, QStringLiteral("kit-rtl")));
        // The saves are checked with EXPECT, which carries on after a failure; an ASSERT would
        // return early and leave later tests with a mirrored layout and the Turkish locale.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    QLocale::setDefault(machine);
}
