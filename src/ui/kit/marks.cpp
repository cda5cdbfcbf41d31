/*
 * Flips one id in a copy of the marks, then assigns the whole set back.
 */
#include "ui/kit/marks.h"

#include "core/library/library.h"

void toggleMark(Library& lib, qint64 id)
{
    QSet<qint64> marks = lib.marked();
    if (!marks.remove(id))
        marks.insert(id);
    lib.setMarked(marks);
}
