/*
 * Checks the badge's proportions as numbers, then paints one into an image and reads single pixels
 * back.
 */
#include "ui/kit/iconbadge.h"

#include "ui/kit/theme.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(IconBadge, geometryScalesWithTheSize)
{
    // The font is half the size and the radius 0.28 of it: 36 gives 18 and 10.08.
    struct Case {
        qreal size, font, radius;
    } cases[] = {{20, 10, 5.6}, {36, 18, 10.08}, {34, 17, 9.52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const IconBadge::Geometry g = IconBadge::geometry(c.size);
        EXPECT_DOUBLE_EQ(g.fontSize, c.font);
        EXPECT_NEAR(g.radius, c.radius, 1e-9);
    }
}

TEST(IconBadge, whiteSymbolOnAGradientSquareWithRoundCorners)
{
    const QColor navy = Theme::color(PaletteColor::navy);
    QImage img(36, 36, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&img);
        IconBadge::paint(p, QRectF(0, 0, 36, 36), QStringLiteral("moon"), navy);
    }
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "corner not rounded";
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
               std::abs(a.blue() - b.blue()) <= 3;
    };
    // The gradient runs from a lighter tint at the top to the tint itself at the bottom. Column 18
    // is the middle, clear of the round corners.
    EXPECT_TRUE(near(img.pixelColor(18, 0), navy.lighter(112)));
    EXPECT_TRUE(near(img.pixelColor(18, 35), navy));
    int white = 0;
    // Counts pure white alone, so the blended pixels at the symbol's edges are left out.
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 36; ++x)
            white += img.pixelColor(x, y).rgb() == qRgb(255, 255, 255);
    EXPECT_GT(white, 20);
}
