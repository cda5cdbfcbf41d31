#pragma once

#include <QString>

// Data (file names, person names, plan and group titles, messages) is shown verbatim, never read as
// markup or as a mnemonic. Qt guesses rich text for labels and tooltips that look like it, so a file
// named "<b>x</b>&y.jpg" would show a bold "x". Labels of data are PlainLabel (plainlabel.h).

// A tooltip showing the text as it is: the text in its rich-text form (Qt::convertFromPlainText).
// Escaping alone is not enough: escaped text without tags is not taken for rich text, and shows
// "&lt;" literally. Line breaks stay line breaks; an empty text gives no tooltip.
QString plainTip(const QString& text);

// A menu entry made from data: "&" doubled, so it neither underlines nor disappears.
QString menuText(const QString& text);
