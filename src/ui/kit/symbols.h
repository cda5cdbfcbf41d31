#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The design's symbol names, drawn by us as one-colour SVGs on a 24-unit grid in the resource
// ":/symbols/<name>.svg" (src/ui/resources/symbols/). A symbol is tinted at paint time; pixmaps are
// cached per name, colour, size, device pixel ratio and direction. No icon theme is read. An unknown
// name draws a neutral rounded square and is logged once. UI thread only.
//
// Adding a symbol: draw src/ui/resources/symbols/<name>.svg and add its row to the table in
// symbols.cpp (the resource picks every SVG of that folder up by itself).
namespace Symbols {

// Every drawn name, in table order.
QStringList names();
bool has(const QString& name);
// Whether the symbol points along the reading direction and is mirrored right to left.
bool mirrors(const QString& name);

// The tinted symbol in a square of size × size logical pixels.
QPixmap pixmap(const QString& name, const QColor& color, int size, qreal dpr,
               Qt::LayoutDirection direction = Qt::LeftToRight);
// Draws the tinted symbol centred in rect (its shorter edge), at the painter's device pixel ratio.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color,
           Qt::LayoutDirection direction = Qt::LeftToRight);

// The symbol as a button's icon at size × size, in the palette's button text colour (its disabled
// colour for a disabled button), at one and two device pixels per logical pixel. Make it anew when
// the palette or the direction changes.
QIcon icon(const QString& name, const QPalette& palette, int size, Qt::LayoutDirection direction = Qt::LeftToRight);

// The application icon (":/io.nuv.Fova.svg", installed from data/io.nuv.Fova.svg).
QIcon applicationIcon();

}  // namespace Symbols
