#pragma once

#include "core/library/section.h"

#include <QColor>
#include <QFont>
#include <QPalette>

// The frame's colours and fonts. The ten brand colours are fixed; every other colour comes from the
// palette it is asked with, so a dark platform palette gives a dark frame. Read on the UI thread.
namespace Theme {

// The brand colour of a palette slot; gray is the platform's neutral grey (#8E8E93).
QColor color(PaletteColor c);

// The application font at px × 72 / 96 points, so a size given in pixels at 96 dpi keeps its
// fractions (12.5, 11.5) and 13 is 13 px there.
QFont font(qreal px, QFont::Weight weight = QFont::Normal);

// Foreground styles: WindowText at alpha 0.5 and 0.26.
QColor secondary(const QPalette& palette);
QColor tertiary(const QPalette& palette);
// WindowText at the given alpha: card backgrounds 0.05, outlines 0.08.
QColor wash(const QPalette& palette, qreal alpha);

// The three foreground styles by name, for views that paint their own text.
enum class Tone { primary, secondary, tertiary };
QColor foreground(const QPalette& palette, Tone tone);

}  // namespace Theme
