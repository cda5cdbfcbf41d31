/*
 * Supplies fixed colours by name, the application font at a given size, and foreground colours
 * taken from a palette. The tones start from the palette's WindowText, and wash() is where their
 * alpha is set. Nothing is cached, so a view that asks while painting gets the colours of its
 * current palette.
 */
#include "ui/kit/theme.h"

#include <QApplication>

namespace Theme {

QColor color(PaletteColor c)
{
    switch (c) {
    case PaletteColor::blue: return QColor::fromRgbF(0.17f, 0.47f, 0.98f);
    case PaletteColor::navy: return QColor::fromRgbF(0.07f, 0.15f, 0.34f);
    case PaletteColor::turquoise: return QColor::fromRgbF(0.09f, 0.78f, 0.80f);
    case PaletteColor::teal: return QColor::fromRgbF(0.02f, 0.56f, 0.66f);
    case PaletteColor::green: return QColor::fromRgbF(0.19f, 0.78f, 0.46f);
    case PaletteColor::orange: return QColor::fromRgbF(1.00f, 0.58f, 0.19f);
    case PaletteColor::red: return QColor::fromRgbF(0.95f, 0.29f, 0.33f);
    case PaletteColor::amber: return QColor::fromRgbF(0.98f, 0.71f, 0.16f);
    case PaletteColor::purple: return QColor::fromRgbF(0.55f, 0.38f, 0.95f);
    case PaletteColor::pink: return QColor::fromRgbF(0.96f, 0.36f, 0.62f);
    case PaletteColor::gray: return QColor(0x8E, 0x8E, 0x93);
    }
    return QColor(0x8E, 0x8E, 0x93);
}

QFont font(qreal px, QFont::Weight weight)
{
    QFont f = QApplication::font();
    // 13 px becomes 9.75 points. Points are used because Qt's pixel size takes whole numbers only.
    f.setPointSizeF(px * 72.0 / 96.0);
    f.setWeight(weight);
    return f;
}

QColor wash(const QPalette& palette, qreal alpha)
{
    QColor c = palette.color(QPalette::WindowText);
    // Replaces whatever alpha the palette colour had; it does not multiply with it.
    c.setAlphaF(float(alpha));
    return c;
}

QColor secondary(const QPalette& palette)
{
    return wash(palette, 0.5);
}

QColor tertiary(const QPalette& palette)
{
    return wash(palette, 0.26);
}

QColor foreground(const QPalette& palette, Tone tone)
{
    switch (tone) {
    case Tone::primary: return palette.color(QPalette::WindowText);
    case Tone::secondary: return secondary(palette);
    case Tone::tertiary: return tertiary(palette);
    }
    return palette.color(QPalette::WindowText);
}

}  // namespace Theme
