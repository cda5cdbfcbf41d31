/*
 * Builds a fixed dark palette from literal colours, so it does not depend on the desktop's theme.
 * Surfaces step in brightness around the window colour: input fields are darker than it and
 * buttons lighter, with the bevel roles running from Light down to Shadow.
 */
#include "support/palettes.h"

namespace fovatest {

QPalette darkPalette()
{
    const QColor window(50, 50, 52);
    const QColor base(36, 36, 38);
    const QColor text(236, 236, 236);
    const QColor dim(128, 128, 130);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(44, 44, 46));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dim);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(60, 60, 62));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 82));
    p.setColor(QPalette::Midlight, QColor(68, 68, 70));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(30, 30, 32));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Highlight, QColor(42, 120, 250));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(90, 160, 255));
    p.setColor(QPalette::LinkVisited, QColor(170, 140, 255));
    // Must follow the calls above: setColor without a group writes the active, inactive and
    // disabled groups alike, and would overwrite these dimmed disabled texts.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    return p;
}

}  // namespace fovatest
