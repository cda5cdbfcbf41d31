/*
 * Shows the library's place groups in a grid that fills the whole view. The constructor hands over
 * the groups of that moment; later changes pass through a coalescer that sets them again.
 */
#include "ui/folder/placesview.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/folder/groupsgrid.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/sectionviews.h"

#include <QVBoxLayout>

namespace {

// The engines are taken from the argument when a view is made, so nothing is captured here.
const SectionViews::Registration registration(Section::places, [](const Engines& e, Section, QWidget* parent) {
    return new PlacesView(e.library, e.thumbs, parent);
});

}  // namespace

PlacesView::PlacesView(Library& lib, ThumbCache& thumbs, QWidget* parent)
    : QWidget(parent),
      grid_(new GroupsGrid(Section::places, lib.placeGroups(), l10n::t("Konum bilgisi (GPS) olan fotoğraf yok."),
                           l10n::t("Yer adları uygulamanın içindeki şehir listesinden bulunur; konumlar internete "
                                   "gönderilmez."),
                           {}, lib, thumbs))
{
    setObjectName(QStringLiteral("places"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(grid_);
    // The lambda refers to the library itself, not to a copy. The coalescer is a child of the
    // view, so it cannot outlast grid_.
    auto* coalescer = new RefreshCoalescer([this, &lib] { grid_->setGroups(lib.placeGroups()); }, this);
    connect(&lib, &Library::placeGroupsChanged, coalescer, &RefreshCoalescer::schedule);
}
