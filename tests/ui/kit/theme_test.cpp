/*
 * Pins the values Theme hands out: palette colours, font sizes and the foreground tones derived
 * from a palette.
 */
#include "ui/kit/theme.h"

#include <QFontInfo>

#include <gtest/gtest.h>

TEST(Theme, brandColoursAndTheGrey)
{
    EXPECT_EQ(Theme::color(PaletteColor::blue), QColor::fromRgbF(0.17f, 0.47f, 0.98f));
    EXPECT_EQ(Theme::color(PaletteColor::pink), QColor::fromRgbF(0.96f, 0.36f, 0.62f));
    EXPECT_EQ(Theme::color(PaletteColor::gray).name(), QStringLiteral("#8e8e93"));
    EXPECT_EQ(Theme::color(PaletteColor::blue).alphaF(), 1.0f);
}

TEST(Theme, fontSizesArePixelsAt96Dpi)
{
    // Pixels become points by 72 / 96, so 13 px is 13 * 0.75 = 9.75 points.
    struct Case {
        qreal px;
        qreal points;
    } cases[] = {{13, 9.75}, {12.5, 9.375}, {11.5, 8.625}, {20, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px);
        const QFont f = Theme::font(c.px, QFont::DemiBold);
        EXPECT_DOUBLE_EQ(f.pointSizeF(), c.points);
        EXPECT_EQ(f.weight(), QFont::DemiBold);
        EXPECT_EQ(f.family(), QFont(QStringLiteral("DejaVu Sans")).family());
    }
    // The way back: 9.75 points must resolve to 13 pixels, which holds on a screen of 96 dpi.
    EXPECT_EQ(QFontInfo(Theme::font(13)).pixelSize(), 13);
}

TEST(Theme, foregroundsFollowThePalette)
{
    QPalette dark;
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    const QColor sec = Theme::secondary(dark);
    // rgb() leaves the alpha out, so this compares the colour alone. The alpha is checked next,
    // with a tolerance for the rounding of its stored value.
    EXPECT_EQ(sec.rgb(), QColor(240, 240, 240).rgb());
    EXPECT_NEAR(sec.alphaF(), 0.5, 0.005);
    EXPECT_NEAR(Theme::tertiary(dark).alphaF(), 0.26, 0.005);
    EXPECT_NEAR(Theme::wash(dark, 0.05).alphaF(), 0.05, 0.005);
    EXPECT_EQ(Theme::foreground(dark, Theme::Tone::primary), QColor(240, 240, 240));
    EXPECT_EQ(Theme::foreground(dark, Theme::Tone::tertiary), Theme::tertiary(dark));
}
