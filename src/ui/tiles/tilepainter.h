#pragma once

#include "ui/tiles/tilelook.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// What one tile shows: its look (tilelook.h), its picture and its badge.
struct TileFace {
    // `loading`: asked for and not there yet (a spinner); `none`: no thumbnail can be made (the static
    // "photo" glyph, so a broken file does not look as if it were still loading).
    enum class Picture { image, loading, none };

    TileLook look;
    Picture picture = Picture::loading;
    QImage image;   // when `image`
    QString badge;  // shown verbatim bottom-leading; empty for none
};

// Paints tiles into a square: the picture layer (the image scaled to fill, or the placeholder with a
// spinner or the glyph) as an image brush on a rounded path of radius 9, so its edge is antialiased
// (a clip would not be), with its frame and the dimming; over it the play sign, the top row (the
// indicator leading, "EN İYİ" and the heart trailing, padded 6) and the badge bottom-leading. Leading
// follows the direction. The picture layers and the glyphs with their shadow are cached. UI thread.
namespace TilePainter {

constexpr qreal kCornerRadius = 9;
constexpr int kGlyphSize = 20;      // indicator and play sign ("system size 18")
constexpr int kHeartSize = 13;      // the heart ("system size 11")
constexpr int kSpinnerEdge = 16;
constexpr int kPlaceholderGlyph = 22;

void paint(QPainter& painter, const QRectF& square, const TileFace& face, const QPalette& palette,
           Qt::LayoutDirection direction, int spinnerAngle);

// The symbol tinted `color` over its shadow (black at 33 %, blurred 2 px, no offset), in a square of
// size + 2 × glyphMargin logical pixels with the symbol in the middle. Cached per name, colour, size
// and device pixel ratio.
constexpr int kGlyphMargin = 3;
QPixmap glyph(const QString& name, const QColor& color, int size, qreal dpr);

// The image scaled to fill an edge × edge square (centre kept, the rest cut off).
QImage filledSquare(const QImage& image, int edge);
// The picture layer of a tile of `side` logical pixels: its picture (or the placeholder's wash) on
// the rounded square with its frame, undimmed. Cached per picture, wash, frame, side and device pixel
// ratio (48 MB at most).
QPixmap layer(const TileFace& face, const QPalette& palette, qreal side, qreal dpr);
// The bytes those cached layers hold (what a measure of the views' own memory leaves out).
qint64 cachedBytes();

}  // namespace TilePainter
