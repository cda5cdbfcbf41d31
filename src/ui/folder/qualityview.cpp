/*
 * Presents four photo sections through one view class, each instance bound to a single section.
 * The gate holds closures that start the job and build the content, so the widgets behind header_
 * may not exist yet when refresh() runs. Library signals pass through a coalescer into refresh(),
 * which reads the ids and counts afresh and keeps no copy of its own. The buttons and chips act on
 * the library and not on the widgets.
 */
#include "ui/folder/qualityview.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/folder/fileactions.h"
#include "ui/folder/groupviews.h"
#include "ui/kit/chiprow.h"
#include "ui/kit/emptyview.h"
#include "ui/kit/gate.h"
#include "ui/kit/header.h"
#include "ui/kit/markbar.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/symbolbutton.h"
#include "ui/kit/theme.h"
#include "ui/sectionviews.h"
#include "ui/tiles/foldertilemodel.h"
#include "ui/tiles/tilegridview.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTileSide = 132;
constexpr int kTileSpacing = 10;
constexpr int kGridPadding = 22;

// The grid with its padding around the tiles, inside the scroll bars.
class PaddedGrid : public TileGridView {
public:
    PaddedGrid() : TileGridView(kTileSide, kTileSpacing)
    {
        setViewportMargins(kGridPadding, kGridPadding, kGridPadding, kGridPadding);
    }
};

QWidget* makeView(const Engines& e, Section s, QWidget* parent)
{
    return new QualityView(s, e.library, e.thumbs, parent);
}

// These objects register at program start. One factory serves all four, since the section reaches
// it as an argument.
const SectionViews::Registration blurry(Section::blurry, makeView);
const SectionViews::Registration dark(Section::dark, makeView);
const SectionViews::Registration screenshots(Section::screenshots, makeView);
const SectionViews::Registration documents(Section::documents, makeView);

}  // namespace

QualityView::QualityView(Section section, Library& lib, ThumbCache& cache, QWidget* parent)
    : QWidget(parent), section_(section), lib_(lib), cache_(cache)
{
    setObjectName(QStringLiteral("quality"));
    // The job closure captures the library alone, while the content closure needs this view, whose
    // member pointers makeContent() fills.
    gate_ = new Gate(
        section, lib.didQuality(), [&lib] { lib.run(Library::Job::quality); }, l10n::t("Fotoğrafları Çözümle"),
        startExplanation(), [this] { return makeContent(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gate_);

    auto* coalescer = new RefreshCoalescer([this] { refresh(); }, this);
    // The braced list compiles only while all these signals have the same signature; one with
    // other parameters needs a connect of its own.
    for (auto signal : {&Library::didQualityChanged, &Library::blurryChanged, &Library::darkChanged,
                        &Library::screenshotsChanged, &Library::documentsChanged, &Library::itemsChanged,
                        &Library::byIDChanged})
        connect(&lib, signal, coalescer, &RefreshCoalescer::schedule);
    // Fills the view once by hand, as no signal may come for results the library already holds.
    refresh();
}

const QList<Section>& QualityView::sections()
{
    // A position in this list is also the chip's index, in makeContent(), in the chosen handler
    // and in refresh(). A new section needs a registration, a text in explain() and its change
    // signal in the constructor as well.
    static const QList<Section> all{Section::blurry, Section::dark, Section::screenshots, Section::documents};
    return all;
}

QString QualityView::explain(Section section)
{
    switch (section) {
    case Section::blurry: return l10n::t("Odak dışı ve titrek fotoğraflar");
    case Section::dark: return l10n::t("Cepte çekilmiş ya da neredeyse simsiyah kareler");
    case Section::screenshots: return l10n::t("Telefon ve bilgisayar ekran görüntüleri");
    // Documents has no case of its own, so any section without one gets this text too.
    default: return l10n::t("Fiş, belge, ekran ve tahta fotoğrafları");
    }
}

QString QualityView::startExplanation()
{
    return l10n::t("Bulanık, çok karanlık, ekran görüntüsü ve belge fotoğraflarını ayrı gruplara ayırır. Hiçbir "
                   "şey kendiliğinden silinmez.");
}

void QualityView::markAll()
{
    const QList<qint64> ids = lib_.ids(section_);
    // Starts from the present marks so that those made in other sections survive: marks {5, 9} and
    // section ids 9, 12 give {5, 9, 12}.
    QSet<qint64> marks = lib_.marked();
    marks.reserve(marks.size() + ids.size());
    for (qint64 id : ids)
        marks.insert(id);
    lib_.setMarked(marks);
}

QList<qint64> QualityView::idsToMove() const
{
    QList<qint64> ids;
    // Marks win as a whole and are not narrowed to this section: with marks {9, 4} and section ids
    // 1, 2 the result is 4, 9.
    if (!lib_.marked().isEmpty())
        ids = QList<qint64>(lib_.marked().cbegin(), lib_.marked().cend());
    else
        ids = lib_.ids(section_);
    // The marks are a set, whose order changes from run to run.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void QualityView::move()
{
    // Ids, name and title are fixed at the click, so marks changed before the queued call runs do
    // not alter the plan.
    const QList<qint64> ids = idsToMove();
    const QString name = section::title(section_);
    const QString title = l10n::t("“%@” klasörüne taşı", {name});
    // The library asks for the folder in a dialog of its own, which may outlive this view.
    Library* lib = &lib_;
    // The lambda captures the library pointer and not this view, and the library is also the
    // context object, so the call still works if the view is gone by then. Queueing lets the click
    // handler return before the dialog opens.
    QMetaObject::invokeMethod(
        lib, [lib, ids, name, title] { lib->makeMovePlanInto(ids, name, false, title); }, Qt::QueuedConnection);
}

QWidget* QualityView::makeContent()
{
    auto* content = new QWidget;
    header_ = new Header(section_);

    chips_ = new ChipRow;
    for (Section s : sections()) {
        chips_->addChip(section::title(s), Theme::color(section::color(s)));
        // count() - 1 is the chip added on the line above.
        chips_->choice(chips_->count() - 1)->setObjectName(QStringLiteral("quality.chip.") + section::rawValue(s));
    }
    // Selected before the signal is connected, so this first choice cannot reach the handler and
    // switch the library's section.
    chips_->setCurrent(int(sections().indexOf(section_)));
    // Another chip shows its section; the host builds that section's view.
    connect(chips_, &ChipRow::chosen, &lib_, [this](int index) { lib_.setSection(sections().at(index)); });

    markAll_ = new QPushButton(l10n::t("Tümünü İşaretle"));
    markAll_->setObjectName(QStringLiteral("quality.markAll"));
    connect(markAll_, &QPushButton::clicked, this, &QualityView::markAll);

    auto* controls = new QWidget;
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(22, 0, 22, 0);
    row->setSpacing(6);
    row->addWidget(chips_);
    row->addStretch(1);
    row->addWidget(markAll_);
    // The fixed height keeps the row of chips from taking space meant for the tiles.
    controls->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    empty_ = new EmptyView(l10n::t("Bu grupta fotoğraf yok."));
    empty_->setObjectName(QStringLiteral("quality.empty"));
    grid_ = new PaddedGrid;
    grid_->setObjectName(QStringLiteral("quality.grid"));
    tiles_ = new FolderTileModel(lib_, cache_, grid_);
    tiles_->setMarking(true);
    grid_->setTileModel(tiles_);
    FileActions::attach(*grid_, *tiles_);
    // Both pages stay alive in the stack; refresh() picks one by the section's count.
    pages_ = new QStackedWidget;
    pages_->addWidget(empty_);
    pages_->addWidget(grid_);

    move_ = new SymbolButton(QStringLiteral("folder"), l10n::t("Klasöre Taşı…"));
    move_->setObjectName(QStringLiteral("quality.move"));
    connect(move_, &QPushButton::clicked, this, &QualityView::move);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(groupviews::headerBox(header_));
    column->addWidget(controls);
    // The stretch of 1 gives spare height to the pages, while the header, the controls and the
    // mark bar keep theirs.
    column->addWidget(pages_, 1);
    column->addWidget(new MarkBar(lib_, move_, l10n::t("%@: Çöp Kutusu'na taşı", {section::title(section_)})));
    return content;
}

void QualityView::refresh()
{
    // The gate hears of the job first, so content built during this call is filled in the same
    // pass. A null header_ means makeContent() has not run, and none of the widgets used below
    // exist.
    gate_->setDone(lib_.didQuality());
    if (!header_)
        return;
    QList<qint64> ids;
    // An id without an entry in byID() gets no tile; the rest keep the library's order.
    for (qint64 id : lib_.ids(section_))
        if (lib_.byID().contains(id))
            ids << id;
    const qint64 count = lib_.ids(section_).size();
    header_->setSubtitle(l10n::t("%lld fotoğraf · %@", {count, explain(section_)}));
    // All four chips are recounted, since a change in another section shows here too.
    for (int i = 0; i < sections().size(); ++i) {
        const Section s = sections().at(i);
        chips_->setChipText(i, section::title(s) + QLatin1Char(' ') + QString::number(lib_.ids(s).size()));
    }
    markAll_->setEnabled(count > 0);
    move_->setEnabled(count > 0);
    // The cast gives both branches a common type, as the two page classes are different pointers.
    pages_->setCurrentWidget(count == 0 ? static_cast<QWidget*>(empty_) : grid_);
    // The model is touched only when the ids or their order differ, so a refresh that changes just
    // the counts does not reset the tiles.
    if (ids != tiles_->ids())
        tiles_->setIds(ids);
}
