#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

// How a thumbnail tile looks for its facts, worked out apart from any painting so every tile (folder
// items, photo-library assets) follows one table:
//
//   best  marked  frame               picture  indicator             play sign  heart
//   yes   any     green, 3 px         dimmed when marked             video      favourite
//   no    yes     red, 3 px           0.55     red trash             video      favourite
//   no    no      WindowText 0.08, 1  1        white circle          video      favourite
//   no    none    WindowText 0.08, 1  1        none                  video      favourite
//
// `marked` none means the tile takes no part in marking. The best frame wins over the marked one;
// the dimming follows `marked` alone. Pure.
struct TileLook {
    enum class Frame { best, marked, plain };
    enum class Indicator { none, trash, circle };

    Frame frame = Frame::plain;
    qreal frameWidth = 1;
    qreal opacity = 1;  // of the picture layer (image or placeholder, with its frame)
    Indicator indicator = Indicator::none;
    bool bestTag = false;  // "EN İYİ"
    bool playSign = false;
    bool heart = false;

    friend bool operator==(const TileLook&, const TileLook&) = default;
};

TileLook tileLook(bool best, std::optional<bool> marked, bool video, bool favorite);

namespace tilelook {

// The frame's colour: Theme green, Theme red, or the palette's WindowText at 0.08.
QColor frameColor(TileLook::Frame frame, const QPalette& palette);
// The indicator's symbol name and colour ("trash.circle.fill" in Theme red, "circle" in white); an
// empty name for none.
QString indicatorSymbol(TileLook::Indicator indicator);
QColor indicatorColor(TileLook::Indicator indicator);

}  // namespace tilelook
