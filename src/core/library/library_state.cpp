/*
 * Keeps the library's state and its settings, and starts and ends the background work that fills
 * it. Most setters store the value and signal a change only when fields::assign returns true;
 * those for user choices write to the settings store first. A change of sources goes through
 * setSources, which moves on the generation number that a running scan compares with its own, then
 * saveSources, then a scan or a reset. Tasks run under one task guard, and shutdown raises the
 * cancel flag before it waits for them.
 */
#include "core/library/library.h"

#include "core/library/fields.h"
#include "core/library/journal.h"
#include "core/media/analyzer.h"
#include "core/media/places.h"
#include "core/media/scanner.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/settings.h"
#include "platform/work.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>


namespace {
using ByIdMap = QHash<qint64, qint64>;

// Saved values are found by these exact texts: changing one makes the value stored under the old
// text unreachable, and the default takes over.
constexpr auto kSources = "kaynaklar";
constexpr auto kOrgCopy = "klasorKopyala";
constexpr auto kOrgFormat = "klasorBicim";
constexpr auto kOrgDest = "klasorHedef";
constexpr auto kOrgVideos = "klasorVideo";
constexpr auto kRenameTemplate = "adSablon";
constexpr auto kSimilarity = "benzerlik";

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

}  // namespace

// ByIdMap exists for this list: the comma in QHash<qint64, qint64> would split the macro argument
// in two.
FOVA_FIELD_SETTER(Library, const QList<MediaItem>&, items, Items)
FOVA_FIELD_SETTER(Library, const ByIdMap&, byID, ByID)
FOVA_FIELD_SETTER(Library, const std::optional<QString>&, busy, Busy)
FOVA_FIELD_SETTER(Library, double, progress, Progress)
FOVA_FIELD_SETTER(Library, const std::optional<QString>&, message, Message)
FOVA_FIELD_SETTER(Library, const QList<MediaGroup>&, exactGroups, ExactGroups)
FOVA_FIELD_SETTER(Library, const QList<MediaGroup>&, similarGroups, SimilarGroups)
FOVA_FIELD_SETTER(Library, const QList<qint64>&, blurry, Blurry)
FOVA_FIELD_SETTER(Library, const QList<qint64>&, dark, Dark)
FOVA_FIELD_SETTER(Library, const QList<qint64>&, screenshots, Screenshots)
FOVA_FIELD_SETTER(Library, const QList<qint64>&, documents, Documents)
FOVA_FIELD_SETTER(Library, const QList<MediaGroup>&, faceGroups, FaceGroups)
FOVA_FIELD_SETTER(Library, const QList<MediaGroup>&, placeGroups, PlaceGroups)
FOVA_FIELD_SETTER(Library, bool, didSimilar, DidSimilar)
FOVA_FIELD_SETTER(Library, bool, didQuality, DidQuality)
FOVA_FIELD_SETTER(Library, bool, didFaces, DidFaces)
FOVA_FIELD_SETTER(Library, bool, didPlaces, DidPlaces)
FOVA_FIELD_SETTER(Library, const QSet<qint64>&, marked, Marked)
FOVA_FIELD_SETTER(Library, const std::optional<Operation>&, lastOp, LastOp)
FOVA_FIELD_SETTER(Library, const std::optional<QDateTime>&, scanDate, ScanDate)

Library& Library::shared()
{
    // Held by pointer, so static destruction at exit does not run the destructor. The null prompts
    // and journal make ask() and journal() fall back to the shared ones at each call.
    static Library* lib = new Library(settings::Store::shared(), nullptr, nullptr);
    return *lib;
}

Library::Library(settings::Store& store, prompts::Prompts* prompts, Journal* journal, Io io, QObject* parent)
    : QObject(parent),
      store_(store),
      prompts_(prompts),
      journal_(journal),
      io_(std::move(io)),
      cancelFlag_(std::make_unique<work::CancelFlag>()),
      tasks_(std::make_unique<work::TaskGuard>())
{
    orgCopy_ = store_.boolReading(key(kOrgCopy));
    // A stored text that fromRaw does not know counts as no choice and gives yearMonth.
    orgFormat_ = organizeformat::fromRaw(store_.text(key(kOrgFormat)).value_or(QString())).value_or(OrganizeFormat::yearMonth);
    orgDest_ = store_.text(key(kOrgDest));
    orgVideosApart_ = store_.boolValue(key(kOrgVideos)).value_or(false);
    renameTemplate_ = store_.text(key(kRenameTemplate)).value_or(QStringLiteral("{Y}-{M}-{D}_{h}-{m}-{s}"));
    // Level 1 means a print distance of 0.5 in similarThreshold. The stored number is not clamped
    // here but there: a stored 7 stays 7 and acts as level 2, 0.62.
    similarity_ = store_.intValue(key(kSimilarity)).value_or(1);

    // Folders that are not there now are left out in memory only. The stored list keeps them until
    // the next saveSources, so a disk unplugged at this start can be back at the next one.
    QStringList kept;
    for (const QString& p : store_.textArray(key(kSources)).value_or(QStringList())) {
        const QString r = paths::resolved(p);
        if (paths::exists(r))
            kept << r;
    }
    sources_ = kept;
}

void Library::background(std::function<void()> task)
{
    tasks_->run(this, std::move(task), [this] { endFailedTask(); });
}

void Library::endFailedTask()
{
    // The failed task never reached its own closing post. A busy text left standing would make
    // every later scan() return at once.
    setBusy(std::nullopt);
    setWriting(false);
    flash(l10n::t("Beklenmeyen bir hata oldu; iş yarıda kaldı."));
}

Library::~Library()
{
    // Their posts to this object are dropped once it is gone.
    stopTasks();
}

void Library::stopTasks()
{
    // Scans and jobs stop at their next unit of work; apply and undo run to their end.
    cancelFlag_->set(true);
    // Tasks capture this and read its members from other threads, so the object has to outlive
    // them. The flag is raised first, or this would wait for a whole scan.
    tasks_->waitIdle();
}

Library::Io Library::Io::standard()
{
    // These functions are the library's way to the disk and the analyzer, and can be replaced one
    // by one. A replacement for read must bear parallel calls: a scan runs up to 12 at once.
    Io io;
    io.listFiles = [](const QStringList& roots) { return Scanner::files(roots); };
    io.read = [](const QString& path, qint64 id) { return Scanner::read(path, id); };
    io.sha256 = Analyzer::sha256;  // the exact search knows it and reads the files itself
    io.thumbnail = [](const QString& path, MediaKind kind, int maxPixel) { return Analyzer::thumbnail(path, kind, maxPixel); };
    io.analyze = [](const QImage& img, bool isVideo, bool p, bool q, bool f) { return Analyzer::analyze(img, isVideo, p, q, f); };
    io.isInsidePhotosLibrary = [](const QString& path) { return Scanner::isInsidePhotosLibrary(path); };
    io.placeName = [](double lat, double lon) { return Places::name(lat, lon); };
    io.facePrintsAvailable = [] { return Analyzer::facePrintsAvailable(); };
    return io;
}

Journal& Library::journal() const
{
    return journal_ ? *journal_ : Journal::shared();
}

prompts::Prompts& Library::ask() const
{
    return prompts_ ? *prompts_ : prompts::current();
}

void Library::setSources(const QStringList& v)
{
    // An equal list returns before the generation moves, so a running scan of the same folders
    // stays valid.
    if (!fields::assign(sources_, v))
        return;
    ++sourcesGeneration_;  // a scan under way no longer scans the sources
    Q_EMIT sourcesChanged();
}

void Library::setSection(Section v)
{
    if (section_ == v)
        return;
    section_ = v;
    Q_EMIT sectionChanged();
}

void Library::setWriting(bool v)
{
    if (fields::assign(writing_, v))
        Q_EMIT writingChanged();
}

void Library::setCancelled(bool v)
{
    // Set on every call, outside the comparison: stopTasks raises the flag without touching
    // cancelled_, so the two can differ. Tasks poll the flag; cancelled_ is the value that
    // signals.
    cancelFlag_->set(v);
    if (fields::assign(cancelled_, v))
        Q_EMIT cancelledChanged();
}

bool Library::cancelRequested() const
{
    return cancelFlag_->isSet();
}

void Library::setAnalysis(const QHash<qint64, Analysis>& v)
{
    analysis_ = v;
    Q_EMIT analysisChanged();
}

void Library::setFaceCovers(const QHash<QUuid, FaceCover>& v)
{
    faceCovers_ = v;
    Q_EMIT faceCoversChanged();
}

void Library::setPlan(const std::optional<Plan>& v)
{
    plan_ = v;
    // The checks go into the stored copy, not the caller's plan, and before the signal, so
    // listeners find them in place.
    if (plan_)
        addChecks(*plan_);  // the files as this plan sees them
    Q_EMIT planChanged();
}

void Library::setOrgCopy(bool v)
{
    store_.setBool(key(kOrgCopy), v);
    if (fields::assign(orgCopy_, v))
        Q_EMIT orgCopyChanged();
}

void Library::setOrgFormat(OrganizeFormat v)
{
    // Saved even when the value equals the current one: picking yearMonth while it is merely the
    // default still records it as a choice.
    store_.setText(key(kOrgFormat), organizeformat::rawValue(v));
    if (fields::assign(orgFormat_, v))
        Q_EMIT orgFormatChanged();
}

void Library::setOrgDest(const std::optional<QString>& v)
{
    // No destination removes the key, so the next start reads no value again instead of an empty
    // path.
    if (v)
        store_.setText(key(kOrgDest), *v);
    else
        store_.remove(key(kOrgDest));
    if (fields::assign(orgDest_, v))
        Q_EMIT orgDestChanged();
}

void Library::setOrgVideosApart(bool v)
{
    store_.setBool(key(kOrgVideos), v);
    if (fields::assign(orgVideosApart_, v))
        Q_EMIT orgVideosApartChanged();
}

void Library::setRenameTemplate(const QString& v)
{
    // Typed key by key: a burst of keys is one save.
    store_.setText(key(kRenameTemplate), v, settings::Store::Save::soon);
    if (fields::assign(renameTemplate_, v))
        Q_EMIT renameTemplateChanged();
}

void Library::setSimilarity(qint64 v)
{
    store_.setInt(key(kSimilarity), v);
    if (fields::assign(similarity_, v))
        Q_EMIT similarityChanged();
    // Groups already built follow the new level at once, from the prints in analysis_ and without
    // reading files. Before the first build there is nothing to redo.
    if (didSimilar_)
        buildSimilar();
}

void Library::chooseSource()
{
    prompts::FolderRequest req;
    req.message = l10n::t("Düzenlenecek fotoğraf klasörünü ya da diski seç");
    req.confirm = l10n::t("Seç");
    req.multiple = true;
    const QStringList chosen = ask().chooseFolders(req);
    if (chosen.isEmpty())
        return;
    addSources(chosen);
}

void Library::addSources(const QStringList& given)
{
    QStringList accepted;
    for (const QString& p : given) {
        if (!paths::isDirectory(p))
            continue;
        // The resolved form is what gets stored, so a folder and a link to it count as one source.
        const QString r = paths::resolved(p);
        // The resolved path is tested too: a link into a library must not slip through.
        if (io_.isInsidePhotosLibrary(p) || io_.isInsidePhotosLibrary(r)) {
            ask().alert(l10n::t("Fotoğraflar arşivine doğrudan dokunulmaz"),
                        l10n::t("Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da "
                                "silmez; arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o "
                                "klasörü seç."));
            continue;
        }
        accepted << r;
    }
    if (accepted.isEmpty())
        return;
    // Each new folder is a change of its own: two new ones move the generation by two. Scans only
    // test it for being different, so the size of the step does not matter.
    for (const QString& a : accepted) {
        if (!sources_.contains(a)) {
            QStringList next = sources_;
            next << a;
            setSources(next);
        }
    }
    saveSources();
    // During a running scan this returns at once because busy_ is set. That scan then finds the
    // generation changed and starts the fresh one through endStaleScan.
    scan();
}

void Library::removeSource(const QString& path)
{
    QStringList next = sources_;
    // Compares texts, so the path must be in the resolved form that sources_ holds.
    next.removeAll(path);
    setSources(next);
    saveSources();
    if (!sources_.isEmpty())
        scan();
    else
        reset();
}

void Library::saveSources()
{
    store_.setTextArray(key(kSources), sources_);
}

void Library::reset()
{
    // Each setter may signal on its own, so listeners can run while groups still hold ids of items
    // already gone; item() answers those with no value.
    setItems({});
    setByID({});
    setAnalysis({});
    setMarked({});
    setExactGroups({});
    setSimilarGroups({});
    setBlurry({});
    setDark({});
    setScreenshots({});
    setDocuments({});
    setFaceGroups({});
    setPlaceGroups({});
    setDidSimilar(false);
    setDidQuality(false);
    setDidFaces(false);
    setDidPlaces(false);
}

void Library::flash(const QString& text)
{
    setMessage(text);
    QTimer::singleShot(flashDelayMs_, Qt::PreciseTimer, this, [this, text] {
        // Only the text this timer was started for is cleared: if "B" replaces "A" before A's time
        // is up, A's timer leaves "B" standing.
        if (message_ && *message_ == text)
            setMessage(std::nullopt);
    });
}

std::optional<MediaItem> Library::item(qint64 id) const
{
    const auto it = byID_.constFind(id);
    // Between setItems and rebuildByID the map still describes the old list; the range test keeps
    // an index from a longer list from reading past the end.
    if (it == byID_.constEnd() || *it < 0 || *it >= items_.size())
        return std::nullopt;
    return items_.at(*it);
}

QList<MediaItem> Library::photos() const
{
    QList<MediaItem> out;
    for (const MediaItem& m : items_)
        if (m.kind != MediaKind::video)
            out << m;
    return out;
}

qint64 Library::videoCount() const
{
    qint64 n = 0;
    for (const MediaItem& m : items_)
        n += m.kind == MediaKind::video ? 1 : 0;
    return n;
}

std::optional<std::pair<QDateTime, QDateTime>> Library::dateRange() const
{
    if (items_.isEmpty())
        return std::nullopt;
    QDateTime lo = items_.first().date, hi = lo;
    for (const MediaItem& m : items_) {
        if (m.date < lo)
            lo = m.date;
        if (m.date > hi)
            hi = m.date;
    }
    return std::make_pair(lo, hi);
}

qint64 Library::count(DateSource s) const
{
    qint64 n = 0;
    for (const MediaItem& m : items_)
        n += m.dateSource == s ? 1 : 0;
    return n;
}

qint64 Library::exactWaste() const
{
    qint64 total = 0;
    for (const MediaGroup& g : exactGroups_) {
        if (g.items.size() < 2)
            continue;
        // Counting starts at 1 because the first member is the copy that stays: three copies of 4
        // MB waste 8 MB. Ids no longer in the library add nothing.
        for (qsizetype i = 1; i < g.items.size(); ++i)
            if (auto m = item(g.items.at(i)))
                total += m->size;
    }
    return total;
}

void Library::rebuildByID()
{
    // Ids are scan positions, but the list is sorted by date, so id 5 may sit at index 0. Call
    // this after every change of items_ that moves or removes entries.
    QHash<qint64, qint64> map;
    map.reserve(items_.size());
    for (qsizetype i = 0; i < items_.size(); ++i)
        map.insert(items_.at(i).id, i);
    setByID(map);
}
