/*
 * Shows the library's groups of identical files, or an empty page when there are none. A static
 * registration offers the view to SectionViews for the exact section. Four library signals
 * schedule one coalescer, whose refresh() reads the groups again and updates the subtitle, the
 * page and the list. The button goes the other way: it passes the groups to groupviews for
 * marking.
 */
#include "ui/folder/exactview.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "ui/engines.h"
#include "ui/folder/grouplistview.h"
#include "ui/folder/groupviews.h"
#include "ui/kit/emptyview.h"
#include "ui/kit/formatters.h"
#include "ui/kit/header.h"
#include "ui/kit/markbar.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/sectionviews.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Constructing this object at program start does the registering. Of the engines the view takes
// just the library and the thumbnails.
const SectionViews::Registration registration(Section::exact, [](const Engines& e, Section, QWidget* parent) {
    return new ExactView(e.library, e.thumbs, parent);
});

}  // namespace

ExactView::ExactView(Library& lib, ThumbCache& cache, QWidget* parent)
    : QWidget(parent), lib_(lib), header_(new Header(Section::exact)), pages_(new QStackedWidget),
      empty_(new EmptyView(l10n::t("Birebir kopya bulunmadı."))), content_(new QWidget)
{
    setObjectName(QStringLiteral("exact"));
    empty_->setObjectName(QStringLiteral("exact.empty"));

    auto* markRedundant = new QPushButton(l10n::t("Fazlalıkları İşaretle"));
    markRedundant->setObjectName(QStringLiteral("exact.markRedundant"));
    connect(markRedundant, &QPushButton::clicked, this, &ExactView::markRedundant);

    // The file name on every tile: the copies of a group differ only by where they are.
    list_ = new GroupListView(
        lib, cache,
        [&lib](qint64 id) {
            // byID() gives an index into items(). The two have change signals of their own, so the
            // index is checked before use: with 5 items, -1 and 5 both give an empty name, as an
            // unknown id does.
            const auto it = lib.byID().constFind(id);
            if (it == lib.byID().cend() || *it < 0 || *it >= lib.items().size())
                return QString();
            return paths::lastComponent(lib.items().at(*it).url);
        },
        true);
    list_->setObjectName(QStringLiteral("exact.list"));

    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(groupviews::hintRow(
        l10n::t("Her grupta biri (yeşil çerçeveli) kalır. Dosyalar bayt bayt aynıdır (SHA-256)."), markRedundant));
    column->addWidget(list_, 1);
    column->addWidget(new MarkBar(lib, nullptr, l10n::t("Birebir kopyaları Çöp Kutusu'na taşı")));

    pages_->addWidget(empty_);
    pages_->addWidget(content_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(groupviews::headerBox(header_));
    layout->addWidget(pages_, 1);

    auto* coalescer = new RefreshCoalescer([this] { refresh(); }, this);
    // One change in the library may send several of these signals; the coalescer turns them into
    // one refresh.
    for (auto signal : {&Library::exactGroupsChanged, &Library::itemsChanged, &Library::byIDChanged, &Library::sectionChanged})
        connect(&lib, signal, coalescer, &RefreshCoalescer::schedule);
    // Called directly, so the view has its content as soon as it is built.
    refresh();
}

QString ExactView::subtitle(const Library& lib)
{
    // Without groups the subtitle is empty rather than a count of zero.
    if (lib.exactGroups().isEmpty())
        return {};
    return l10n::t("%lld grup · fazlalıklar %@ yer kaplıyor",
                   {qint64(lib.exactGroups().size()), formatters::fileSizeText(lib.exactWaste())});
}

void ExactView::markRedundant()
{
    // Takes every group the library holds, not only those scrolled into sight.
    groupviews::markAllButBest(lib_, lib_.exactGroups());
}

void ExactView::refresh()
{
    header_->setSubtitle(subtitle(lib_));
    const bool any = !lib_.exactGroups().isEmpty();
    pages_->setCurrentWidget(any ? content_ : static_cast<QWidget*>(empty_));
    // Handed over when empty too, so the list behind the empty page is not left with earlier
    // groups.
    list_->setGroups(lib_.exactGroups());
    // The items or the section changed, not the groups: the cards show both.
    list_->rebindAll();
}
