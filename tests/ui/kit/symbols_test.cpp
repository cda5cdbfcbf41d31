/*
 * Checks the symbol table against the SVG files in the resources, and the pixmaps drawn from it:
 * their size, ink, tint, mirroring and pixel density. Most tests render a symbol to an image and
 * count or compare pixels, with the two helpers above the tests measuring how much is painted and
 * whether it touches the border.
 */
#include "ui/kit/symbols.h"

#include "core/library/section.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Counts pixels with alpha above 200, so the faint pixels that antialiasing leaves along a stroke
// do not pass for ink.
int opaquePixels(const QPixmap& pm)
{
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 200;
    return n;
}

// Pixels painted on the outermost ring: a stroke that ran off the grid would show there.
int edgePixels(const QPixmap& pm)
{
    // One index runs along all four sides, which needs a square image. A painted corner counts
    // twice, which does not matter where the result is compared with 0.
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int i = 0; i < img.width(); ++i) {
        n += qAlpha(img.pixel(i, 0)) > 0;
        n += qAlpha(img.pixel(i, img.height() - 1)) > 0;
        n += qAlpha(img.pixel(0, i)) > 0;
        n += qAlpha(img.pixel(img.width() - 1, i)) > 0;
    }
    return n;
}

}  // namespace

TEST(Symbols, tableAndResourceAgree)
{
    QSet<QString> files;
    // Cuts the four characters of ".svg", so "trash.svg" becomes "trash" and can be compared with
    // the table's names.
    for (const QString& f : QDir(QStringLiteral(":/symbols")).entryList({QStringLiteral("*.svg")}))
        files.insert(f.chopped(4));
    const QStringList names = Symbols::names();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), files);
    // A set drops duplicates, so the comparison above would not notice a repeated name. The sizes
    // differ if there is one.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name appears twice";
}

// 20 px as rows and toolbars draw them, 12 px as the symbol of a 20 px badge (heavier strokes). At
// 12 px the outer ring of pixels legitimately holds the edge of a stroke, so only 20 px checks it.
TEST(Symbols, everyNameRendersInsideItsSquareAt20And12px)
{
    QStringList names = Symbols::names();
    // Names that must exist whatever else the table holds. The agreement test alone would still
    // pass if a name vanished from the table and the resources together.
    const QStringList required = {
        "folder.badge.plus", "arrow.clockwise", "plus.circle", "folder", "externaldrive", "internaldrive",
        "xmark.circle.fill", "tray.and.arrow.down", "arrow.down.circle", "trash", "lock.shield", "wifi.slash",
        "chevron.forward", "photo", "video", "globe", "gearshape", "arrow.triangle.2.circlepath", "checkmark.circle",
        "trash.circle.fill", "circle", "play.circle.fill", "heart.fill"};
    for (const QString& n : required)
        EXPECT_TRUE(Symbols::has(n)) << n.toStdString();
    for (Section s : section::all())
        EXPECT_TRUE(Symbols::has(section::symbol(s))) << section::symbol(s).toStdString();
    for (const QString& name : names) {
        for (int size : {20, 12}) {
            SCOPED_TRACE(testing::Message() << name.toStdString() << " at " << size);
            const QPixmap pm = Symbols::pixmap(name, Qt::black, size, 1.0);
            ASSERT_EQ(pm.size(), QSize(size, size));
            // The least ink grows with the size: more than 10 solid pixels at 20 px and more than
            // 6 at 12 px. An empty pixmap fails.
            EXPECT_GT(opaquePixels(pm), size / 2);
            if (size == 20) {
                EXPECT_EQ(edgePixels(pm), 0);
            }
        }
    }
}

TEST(Symbols, tintIsTheColourAskedFor)
{
    const QImage img = Symbols::pixmap(QStringLiteral("plus.circle"), QColor(255, 0, 0), 24, 1.0).toImage();
    bool seen = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Only fully opaque pixels are compared, since the colour of a half-transparent edge
            // pixel can be off by rounding.
            if (c.alpha() == 255) {
                seen = true;
                EXPECT_EQ(c.rgb(), qRgb(255, 0, 0));
            }
        }
    // Without this an image with no opaque pixel would pass, as the loop would have compared
    // nothing.
    EXPECT_TRUE(seen);
}

TEST(Symbols, unknownNameGivesTheFallback)
{
    EXPECT_FALSE(Symbols::has(QStringLiteral("no.such.symbol")));
    const QPixmap pm = Symbols::pixmap(QStringLiteral("no.such.symbol"), Qt::black, 20, 1.0);
    ASSERT_FALSE(pm.isNull());
    // The fallback must be visible too, not just a transparent pixmap of the right size.
    EXPECT_GT(opaquePixels(pm), 20);
}

TEST(Symbols, chevronIsMirroredRightToLeft)
{
    const QString chevron = QStringLiteral("chevron.forward");
    const QImage ltr = Symbols::pixmap(chevron, Qt::black, 20, 1.0, Qt::LeftToRight).toImage();
    const QImage rtl = Symbols::pixmap(chevron, Qt::black, 20, 1.0, Qt::RightToLeft).toImage();
    // Rules out a chevron drawn the same both ways, which the mirror check alone would accept if
    // the image were symmetric.
    EXPECT_NE(ltr, rtl);
    EXPECT_EQ(ltr.mirrored(true, false), rtl);
    // Symbols without a direction stay as they are.
    const QImage folder = Symbols::pixmap(QStringLiteral("folder"), Qt::black, 20, 1.0).toImage();
    EXPECT_EQ(Symbols::pixmap(QStringLiteral("folder"), Qt::black, 20, 1.0, Qt::RightToLeft).toImage(), folder);
}

TEST(Symbols, highDensityPixmapHasTheDevicePixels)
{
    const QPixmap pm = Symbols::pixmap(QStringLiteral("trash"), Qt::black, 20, 2.0);
    // size() counts device pixels: 20 px at a ratio of 2.0 gives 40.
    EXPECT_EQ(pm.size(), QSize(40, 40));
    EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), 2.0);
}

TEST(Symbols, applicationIconLoads)
{
    const QIcon icon = Symbols::applicationIcon();
    EXPECT_FALSE(icon.pixmap(64, 64).isNull());
}
