/*
 * Builds padded rows for the header and the hint, and sets the library's marks in bulk. The
 * widgets are returned without a parent, for the caller to place.
 */
#include "ui/folder/groupviews.h"

#include "core/library/library.h"
#include "ui/kit/header.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace groupviews {

QWidget* headerBox(Header* header)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(22, 18, 22, 8);
    layout->addWidget(header);
    // Fixed vertically, so the box keeps its own height and spare space goes to its neighbours.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return box;
}

QWidget* hintRow(const QString& hint, QWidget* button)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(22, 0, 22, 0);
    layout->setSpacing(10);
    auto* label = new PlainLabel(hint);
    label->setFont(Theme::font(11.5));
    label->setTone(Theme::Tone::secondary);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return row;
}

void markAllButBest(Library& lib, const QList<MediaGroup>& groups)
{
    const QList<qint64> ids = idsExceptBest(groups);
    // An id found in two groups enters the set once; without groups the set is empty.
    lib.setMarked(QSet<qint64>(ids.cbegin(), ids.cend()));
}

}  // namespace groupviews
