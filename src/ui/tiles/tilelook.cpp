/*
 * Turns a tile's facts into drawing decisions in one step, then maps those decisions to colours
 * and symbol names. Nothing is kept between calls, so equal facts give equal looks.
 */
#include "ui/tiles/tilelook.h"

#include "ui/kit/theme.h"

TileLook tileLook(bool best, std::optional<bool> marked, bool video, bool favorite)
{
    TileLook look;
    // No mark state counts as unmarked for frame and dimming; only the indicator below tells none
    // from false.
    const bool isMarked = marked.value_or(false);
    if (best)
        look.frame = TileLook::Frame::best;
    else if (isMarked)
        look.frame = TileLook::Frame::marked;
    // Read from the frame chosen just above, so a tile both best and marked gets 3 px in green and
    // is still dimmed.
    look.frameWidth = look.frame == TileLook::Frame::plain ? 1 : 3;
    look.opacity = isMarked ? 0.55 : 1;
    if (marked)
        look.indicator = *marked ? TileLook::Indicator::trash : TileLook::Indicator::circle;
    look.bestTag = best;
    look.playSign = video;
    look.heart = favorite;
    return look;
}

namespace tilelook {

QColor frameColor(TileLook::Frame frame, const QPalette& palette)
{
    switch (frame) {
    case TileLook::Frame::best: return Theme::color(PaletteColor::green);
    case TileLook::Frame::marked: return Theme::color(PaletteColor::red);
    case TileLook::Frame::plain: return Theme::wash(palette, 0.08);
    }
    // Reached only by a value outside the enumerators.
    return Theme::wash(palette, 0.08);
}

QString indicatorSymbol(TileLook::Indicator indicator)
{
    switch (indicator) {
    case TileLook::Indicator::trash: return QStringLiteral("trash.circle.fill");
    case TileLook::Indicator::circle: return QStringLiteral("circle");
    case TileLook::Indicator::none: break;
    }
    return {};
}

QColor indicatorColor(TileLook::Indicator indicator)
{
    return indicator == TileLook::Indicator::trash ? Theme::color(PaletteColor::red) : QColor(Qt::white);
}

}  // namespace tilelook
