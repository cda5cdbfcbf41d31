#pragma once

#include "core/library/mediagroup.h"

#include <QList>

class Header;
class Library;
class QString;
class QWidget;

// Pieces the exact, similar and quality views share.
namespace groupviews {

// The header in its padding: 22 either side, 18 on top, 8 below.
QWidget* headerBox(Header* header);
// A row padded 22 either side: the hint (11.5 secondary, wrapped), a spacer, the button.
QWidget* hintRow(const QString& hint, QWidget* button);
// Replaces the marks with every member of the groups but each group's best, in one assignment.
void markAllButBest(Library& lib, const QList<MediaGroup>& groups);

}  // namespace groupviews
