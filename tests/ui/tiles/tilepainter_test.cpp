#include "ui/tiles/tilepainter.h"

#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kSide = 128;
const QColor kPicture(40, 90, 200);
const QColor kBackground(255, 255, 255);

QImage paintTile(const TileFace& face, Qt::LayoutDirection direction = Qt::LeftToRight,
                 const QPalette& palette = QApplication::palette())
{
    QImage canvas(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(kBackground);
    QPainter p(&canvas);
    TilePainter::paint(p, QRectF(0, 0, kSide, kSide), face, palette, direction, 0);
    return canvas;
}

TileFace pictureFace(const TileLook& look)
{
    TileFace f;
    f.look = look;
    f.picture = TileFace::Picture::image;
    f.image = QImage(360, 240, QImage::Format_RGB32);
    f.image.fill(kPicture);
    return f;
}

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor mix(QColor over, QColor under, qreal alpha)
{
    return QColor::fromRgbF(float(over.redF() * alpha + under.redF() * (1 - alpha)),
                            float(over.greenF() * alpha + under.greenF() * (1 - alpha)),
                            float(over.blueF() * alpha + under.blueF() * (1 - alpha)));
}

// How many pixels of the area differ from the colour by more than a little.
int differing(const QImage& img, const QRect& area, QColor colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += distance(img.pixelColor(x, y), colour) > 24;
    return n;
}

}  // namespace

// One grab of a best and marked tile: the frame is green (at the dimming), the picture dimmed, the
// trash mark leading and "EN İYİ" trailing.
TEST(TilePainter, BestAndMarkedTile)
{
    const QImage img = paintTile(pictureFace(tileLook(true, true, false, false)));
    const QColor frame = img.pixelColor(1, kSide / 2);
    EXPECT_LT(distance(frame, mix(Theme::color(PaletteColor::green), kBackground, 0.55)), 12) << frame.name().toStdString();
    const QColor middle = img.pixelColor(kSide / 2, kSide / 2);
    EXPECT_LT(distance(middle, mix(kPicture, kBackground, 0.55)), 8) << middle.name().toStdString();
    // The corner outside the rounded path is left alone, and its edge is antialiased.
    EXPECT_EQ(img.pixelColor(0, 0), kBackground);
    // The red trash in the leading corner, the green capsule in the trailing one.
    EXPECT_GT(differing(img, QRect(8, 8, 16, 16), mix(kPicture, kBackground, 0.55)), 40);
    const QColor red = Theme::color(PaletteColor::red);
    auto reddish = [&](const QImage& i, int left) {
        int n = 0;
        for (int y = 6; y < 26; ++y)
            for (int x = left; x < left + 20; ++x)
                n += distance(i.pixelColor(x, y), red) < 30;
        return n;
    };
    EXPECT_GT(reddish(img, 6), 60);
    const QColor green = Theme::color(PaletteColor::green);
    int greenish = 0;
    for (int x = kSide - 40; x < kSide - 6; ++x)
        greenish += distance(img.pixelColor(x, 10), green) < 30;
    EXPECT_GT(greenish, 8);

    // Right to left the indicator stands on the right.
    const QImage rtl = paintTile(pictureFace(tileLook(true, true, false, false)), Qt::RightToLeft);
    EXPECT_GT(reddish(rtl, kSide - 26), 60);
    EXPECT_EQ(reddish(rtl, 6), 0);
}

TEST(TilePainter, PlainFrameAndFullPicture)
{
    const QImage img = paintTile(pictureFace(tileLook(false, false, false, false)));
    EXPECT_LT(distance(img.pixelColor(kSide / 2, kSide / 2), kPicture), 4);
    // The hairline: the picture under WindowText at 0.08.
    const QColor edge = img.pixelColor(0, kSide / 2);
    EXPECT_LT(distance(edge, mix(QApplication::palette().color(QPalette::WindowText), kPicture, 0.08)), 16);
}

// The placeholder: a spinner while loading, the static glyph when none can be made; a video's play
// sign and a badge over a picture.
TEST(TilePainter, PlaceholderSpinnerGlyphPlaySignAndBadge)
{
    TileFace loading;
    loading.look = tileLook(false, std::nullopt, false, false);
    TileFace none = loading;
    none.picture = TileFace::Picture::none;
    const QImage spinning = paintTile(loading), glyph = paintTile(none);
    const QRect middle(kSide / 2 - 12, kSide / 2 - 12, 24, 24);
    const QColor wash = mix(QApplication::palette().color(QPalette::WindowText), kBackground, 0.06);
    EXPECT_GT(differing(spinning, middle, wash), 10);
    EXPECT_GT(differing(glyph, middle, wash), 10);
    EXPECT_NE(spinning, glyph);
    // The glyph stays the same from tick to tick; the spinner turns.
    QImage turned(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    turned.fill(kBackground);
    {
        QPainter p(&turned);
        TilePainter::paint(p, QRectF(0, 0, kSide, kSide), loading, QApplication::palette(), Qt::LeftToRight, 90);
    }
    EXPECT_NE(turned, spinning);

    TileFace video = pictureFace(tileLook(false, std::nullopt, true, false));
    video.badge = QStringLiteral("2,4 MB");
    const QImage v = paintTile(video);
    EXPECT_GT(differing(v, middle, kPicture), 100);  // the white play sign
    EXPECT_GT(differing(v, QRect(6, kSide - 22, 30, 16), kPicture), 40);  // the badge, bottom-leading
    EXPECT_EQ(differing(v, QRect(kSide - 36, kSide - 22, 30, 16), kPicture), 0);
}

// The glyphs carry a soft shadow beyond the symbol's own pixels.
TEST(TilePainter, GlyphsHaveTheirShadow)
{
    const int size = TilePainter::kGlyphSize;
    const QPixmap pm = TilePainter::glyph(QStringLiteral("circle"), Qt::white, size, 1.0);
    ASSERT_EQ(pm.size(), QSize(size + 2 * TilePainter::kGlyphMargin, size + 2 * TilePainter::kGlyphMargin));
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage symbol = Symbols::pixmap(QStringLiteral("circle"), Qt::white, size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    int shadowOnly = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int sx = x - TilePainter::kGlyphMargin, sy = y - TilePainter::kGlyphMargin;
            const bool inSymbol = sx >= 0 && sy >= 0 && sx < size && sy < size && qAlpha(symbol.pixel(sx, sy)) > 0;
            if (!inSymbol && qAlpha(img.pixel(x, y)) > 0) {
                ++shadowOnly;
                EXPECT_LT(qRed(img.pixel(x, y)), 30);  // dark, not the symbol's white
                EXPECT_LE(qAlpha(img.pixel(x, y)), 0.33 * 255 + 1);
            }
        }
    EXPECT_GT(shadowOnly, 20);
}
