/*
 * Checks the labels that make text fit a given width on one line. The fitting label first lowers
 * its font scale down to a floor and elides what still does not fit, while the eliding label keeps
 * its size and drops the middle. Results are read back through scale() and shownText() after a
 * resize.
 */
#include "ui/kit/elidedlabel.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/stat.h"
#include "ui/kit/theme.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

TEST(FitLabel, aLongStatValueShrinksThenElidesOnOneLine)
{
    // Forty digits are too wide for 120 pixels even at the smallest scale, so the value has to do
    // both: shrink to 0.6 and elide.
    Stat stat(QString(40, QLatin1Char('8')), QStringLiteral("fotoğraf ve video dosyası toplamda"), QStringLiteral("photo"),
              Theme::color(PaletteColor::blue));
    stat.show();
    const int tall = stat.height();
    stat.resize(120, stat.sizeHint().height());
    FitLabel* value = stat.valueLabel();
    FitLabel* label = stat.labelLabel();
    EXPECT_DOUBLE_EQ(value->scale(), 0.6);
    EXPECT_TRUE(value->shownText().endsWith(QStringLiteral("…")));
    EXPECT_GE(label->scale(), 0.8);
    EXPECT_EQ(value->height(), value->sizeHint().height());
    EXPECT_EQ(stat.height(), tall) << "a shrunk value must keep its line";
}

TEST(FitLabel, shrinksOnlyAsFarAsNeeded)
{
    FitLabel label(0.6);
    label.setFont(Theme::font(20, QFont::Bold));
    label.setText(QStringLiteral("12.345"));
    const qreal full = QFontMetricsF(label.font()).horizontalAdvance(label.text());
    // With a little room to spare the scale stays 1. At 85 % of the width it must end between 0.6
    // and 0.85, and at a tenth it stops at the floor of 0.6.
    struct Case {
        qreal width;
        qreal lo, hi;
    } cases[] = {{full + 2, 1.0, 1.0}, {full * 0.85, 0.6, 0.85}, {full * 0.1, 0.6, 0.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // int() drops the fraction, so the 2 spare pixels of the first case keep it from falling
        // below the full width.
        label.resize(int(c.width), label.sizeHint().height());
        EXPECT_GE(label.scale(), c.lo);
        EXPECT_LE(label.scale(), c.hi);
        // True for the first case alone; the others may be elided, so their text is not compared.
        if (c.lo > 0.6) {
            EXPECT_EQ(label.shownText(), label.text());
        }
    }
    // A line break in data does not make a second line.
    label.setText(QStringLiteral("a\nb"));
    EXPECT_EQ(label.text(), QStringLiteral("a b"));
}

TEST(ElidedLabel, keepsBothEnds)
{
    ElidedLabel label;
    label.setText(QStringLiteral("IMG_20261202_101500_çok_uzun_bir_dosya_adı_burada.jpeg"));
    label.resize(150, label.sizeHint().height());
    const QString shown = label.shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("IMG"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".jpeg"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("…")));
    EXPECT_DOUBLE_EQ(label.scale(), 1.0);
}
