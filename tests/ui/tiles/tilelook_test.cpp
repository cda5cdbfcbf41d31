#include "ui/tiles/tilelook.h"

#include "ui/kit/theme.h"

#include <QApplication>

#include <gtest/gtest.h>

TEST(TileLook, TheTableOfFramesDimmingAndMarks)
{
    using F = TileLook::Frame;
    using I = TileLook::Indicator;
    struct Case {
        const char* name;
        bool best;
        std::optional<bool> marked;
        bool video;
        F frame;
        qreal width;
        qreal opacity;
        I indicator;
        bool play;
    } cases[] = {
        {"best and marked", true, true, false, F::best, 3, 0.55, I::trash, false},
        {"marked", false, true, false, F::marked, 3, 0.55, I::trash, false},
        {"a video, not marked", false, false, true, F::plain, 1, 1, I::circle, true},
        {"no marks", false, std::nullopt, false, F::plain, 1, 1, I::none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TileLook look = tileLook(c.best, c.marked, c.video, false);
        EXPECT_EQ(look.frame, c.frame);
        EXPECT_DOUBLE_EQ(look.frameWidth, c.width);
        EXPECT_DOUBLE_EQ(look.opacity, c.opacity);
        EXPECT_EQ(look.indicator, c.indicator);
        EXPECT_EQ(look.playSign, c.play);
        EXPECT_EQ(look.bestTag, c.best);
        EXPECT_FALSE(look.heart);
    }
    EXPECT_TRUE(tileLook(false, std::nullopt, true, true).heart);

    const QPalette palette = QApplication::palette();
    EXPECT_EQ(tilelook::frameColor(F::best, palette), Theme::color(PaletteColor::green));
    EXPECT_EQ(tilelook::frameColor(F::marked, palette), Theme::color(PaletteColor::red));
    EXPECT_EQ(tilelook::frameColor(F::plain, palette), Theme::wash(palette, 0.08));
    EXPECT_EQ(tilelook::indicatorSymbol(I::trash), QStringLiteral("trash.circle.fill"));
    EXPECT_EQ(tilelook::indicatorColor(I::trash), Theme::color(PaletteColor::red));
    EXPECT_EQ(tilelook::indicatorSymbol(I::circle), QStringLiteral("circle"));
    EXPECT_EQ(tilelook::indicatorColor(I::circle), QColor(Qt::white));
    EXPECT_TRUE(tilelook::indicatorSymbol(I::none).isEmpty());
}
