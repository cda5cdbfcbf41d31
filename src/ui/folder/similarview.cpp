/*
 * Shows the groups of similar photos behind a gate, which gets makeContent() as a callback for the
 * real page. Until that has run, the content pointers are null and refresh() only reports the
 * job's state to the gate. Afterwards refresh() copies the library's state into all the controls,
 * while the controls write to the library and leave the display to the signals that follow. A new
 * control therefore needs its pointer set in makeContent() and its state set in refresh().
 */
#include "ui/folder/similarview.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/folder/grouplistview.h"
#include "ui/folder/groupviews.h"
#include "ui/kit/emptyview.h"
#include "ui/kit/gate.h"
#include "ui/kit/header.h"
#include "ui/kit/markbar.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/segmentedcontrol.h"
#include "ui/sectionviews.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kLevelWidth = 300;

const SectionViews::Registration registration(Section::similar, [](const Engines& e, Section, QWidget* parent) {
    return new SimilarView(e.library, e.thumbs, parent);
});

}  // namespace

SimilarView::SimilarView(Library& lib, ThumbCache& cache, QWidget* parent) : QWidget(parent), lib_(lib), cache_(cache)
{
    setObjectName(QStringLiteral("similar"));
    // The start action captures the library itself by reference, so it stays usable after the
    // constructor returns.
    gate_ = new Gate(
        Section::similar, lib.didSimilar(), [&lib] { lib.run(Library::Job::similar); }, l10n::t("Benzerleri Bul"),
        explanation(), [this] { return makeContent(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gate_);

    auto* coalescer = new RefreshCoalescer([this] { refresh(); }, this);
    // One run of the job may raise several of these signals; they share a coalescer because
    // refresh() reads everything anew, whichever signal came.
    for (auto signal : {&Library::didSimilarChanged, &Library::similarGroupsChanged, &Library::similarityChanged,
                        &Library::itemsChanged, &Library::byIDChanged, &Library::analysisChanged, &Library::sectionChanged})
        connect(&lib, signal, coalescer, &RefreshCoalescer::schedule);
    // Sets the initial state without waiting for a signal.
    refresh();
}

QString SimilarView::explanation()
{
    return l10n::t("Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları bulur. Her grupta en "
                   "keskin, gözleri açık kare önerilir.");
}

QWidget* SimilarView::makeContent()
{
    // The widgets made here without a parent get one when a layout or the stack takes them in.
    auto* content = new QWidget;
    header_ = new Header(Section::similar);

    level_ = new SegmentedControl({l10n::t("Çok benzer"), l10n::t("Normal"), l10n::t("Gevşek")});
    level_->setObjectName(QStringLiteral("similar.level"));
    level_->setAccessibleName(l10n::t("Benzerlik"));
    level_->setFixedWidth(kLevelWidth);
    // The segment's index is the similarity value itself, in the order of the labels above: the
    // middle one sets 1.
    connect(level_, &SegmentedControl::chosen, &lib_, [this](int index) { lib_.setSimilarity(index); });

    markButton_ = new QPushButton(l10n::t("En İyiler Dışındakileri İşaretle"));
    markButton_->setObjectName(QStringLiteral("similar.markAllButBest"));
    // The groups are fetched at the click, so the marking works on the current ones and not on
    // those present when the button was built.
    connect(markButton_, &QPushButton::clicked, &lib_,
            [this] { groupviews::markAllButBest(lib_, lib_.similarGroups()); });

    auto* controls = new QWidget;
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(22, 0, 22, 0);
    row->addWidget(level_);
    row->addStretch(1);
    row->addWidget(markButton_);
    controls->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    empty_ = new EmptyView(l10n::t("Benzer fotoğraf bulunmadı."));
    empty_->setObjectName(QStringLiteral("similar.empty"));
    list_ = new GroupListView(lib_, cache_, {}, true);
    list_->setObjectName(QStringLiteral("similar.list"));
    pages_ = new QStackedWidget;
    pages_->addWidget(empty_);
    pages_->addWidget(list_);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(groupviews::headerBox(header_));
    column->addWidget(controls);
    column->addSpacing(8);
    // The stretch gives the pages all the spare height; the controls above keep theirs.
    column->addWidget(pages_, 1);
    column->addWidget(new MarkBar(lib_, nullptr, l10n::t("Benzer kareleri Çöp Kutusu'na taşı")));
    return content;
}

void SimilarView::refresh()
{
    // Comes before the null check, so the gate learns of the job's state even while there is no
    // content.
    gate_->setDone(lib_.didSimilar());
    if (!header_)
        return;
    const QList<MediaGroup>& groups = lib_.similarGroups();
    header_->setSubtitle(l10n::t("%lld grup", {qint64(groups.size())}));
    {
        // Keeps the picker silent while the library's value is put in, so that no choice travels
        // back to setSimilarity().
        const QSignalBlocker block(level_);
        // A stored value outside the three segments is shown as the nearest one, 5 as 2 and -1 as
        // 0; the library's own value is not changed.
        level_->setCurrent(int(std::clamp<qint64>(lib_.similarity(), 0, 2)));
    }
    markButton_->setEnabled(!groups.isEmpty());
    // The cast gives both branches a common type, as the two view pointers do not convert to each
    // other.
    pages_->setCurrentWidget(groups.isEmpty() ? static_cast<QWidget*>(empty_) : list_);
    // Passed on even when empty, so the hidden list does not keep groups that are gone.
    list_->setGroups(groups);
    // Done on every refresh, since the cause may be a change to the items or the analysis that
    // leaves the groups as they were.
    list_->rebindAll();
}
