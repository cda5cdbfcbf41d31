#pragma once

#include "core/photos/albumrule.h"
#include "core/photos/cachesaver.h"
#include "core/photos/orderedids.h"
#include "core/photos/pcache.h"
#include "core/photos/pgroup.h"
#include "core/photos/photoplans.h"
#include "core/photos/pitem.h"
#include "platform/photolib/asset.h"
#include "platform/photolib/changeobserver.h"
#include "platform/photolib/consent.h"
#include "platform/photolib/fetchresult.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct Analysis;
class Library;
class QTimer;
enum class Section;
namespace photolib {
class ImageManager;
class PhotoLibrary;
}
namespace settings {
class Store;
}
namespace work {
class CancelFlag;
class TaskGuard;
}

// The Photos-mode engine: the access right to the photo library, the assets of the last scan,
// every result of the Photos passes, the marks, the pending plans, the analysis records, the album
// rule settings and the change observation of automatic filing. One shared instance for the
// application; tests construct their own over a settings store, the folder engine and a library.
// Every field is read and written on the UI thread; background work gets copies and posts its
// results back. Each field notifies through xChanged when an assignment changes it (cache,
// deletePlan and albumPlan notify on every assignment; a NaN progress always notifies); the
// settings fields are written to the store on every assignment.
class PhotosStore : public QObject, public photolib::ChangeObserver {
    Q_OBJECT
    Q_PROPERTY(photolib::AuthorizationStatus status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QList<PItem> items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QHash<QString, qint64> byID READ byID WRITE setByID NOTIFY byIDChanged)
    Q_PROPERTY(std::optional<QString> busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool cancelled READ cancelled WRITE setCancelled NOTIFY cancelledChanged)
    Q_PROPERTY(bool scanned READ scanned WRITE setScanned NOTIFY scannedChanged)
    Q_PROPERTY(qint64 analyzedCount READ analyzedCount WRITE setAnalyzedCount NOTIFY analyzedCountChanged)
    Q_PROPERTY(QList<PGroup> exactGroups READ exactGroups WRITE setExactGroups NOTIFY exactGroupsChanged)
    Q_PROPERTY(QList<PGroup> similarGroups READ similarGroups WRITE setSimilarGroups NOTIFY similarGroupsChanged)
    Q_PROPERTY(QList<PGroup> videoGroups READ videoGroups WRITE setVideoGroups NOTIFY videoGroupsChanged)
    Q_PROPERTY(QStringList blurry READ blurry WRITE setBlurry NOTIFY blurryChanged)
    Q_PROPERTY(QStringList dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(QStringList screenshots READ screenshots WRITE setScreenshots NOTIFY screenshotsChanged)
    Q_PROPERTY(QStringList documents READ documents WRITE setDocuments NOTIFY documentsChanged)
    Q_PROPERTY(QList<PGroup> faceGroups READ faceGroups WRITE setFaceGroups NOTIFY faceGroupsChanged)
    Q_PROPERTY(bool didSimilar READ didSimilar WRITE setDidSimilar NOTIFY didSimilarChanged)
    Q_PROPERTY(bool didVideos READ didVideos WRITE setDidVideos NOTIFY didVideosChanged)
    Q_PROPERTY(bool didQuality READ didQuality WRITE setDidQuality NOTIFY didQualityChanged)
    Q_PROPERTY(QSet<QString> marked READ marked WRITE setMarked NOTIFY markedChanged)
    Q_PROPERTY(std::optional<DeletePlan> deletePlan READ deletePlan WRITE setDeletePlan NOTIFY deletePlanChanged)
    Q_PROPERTY(std::optional<AlbumPlan> albumPlan READ albumPlan WRITE setAlbumPlan NOTIFY albumPlanChanged)
    Q_PROPERTY(QHash<QString, PCache> cache READ cache WRITE setCache NOTIFY cacheChanged)
    Q_PROPERTY(bool ruleDate READ ruleDate WRITE setRuleDate NOTIFY ruleDateChanged)
    Q_PROPERTY(bool ruleSource READ ruleSource WRITE setRuleSource NOTIFY ruleSourceChanged)
    Q_PROPERTY(bool rulePlace READ rulePlace WRITE setRulePlace NOTIFY rulePlaceChanged)
    Q_PROPERTY(bool rulePeople READ rulePeople WRITE setRulePeople NOTIFY rulePeopleChanged)
    Q_PROPERTY(bool ruleTypes READ ruleTypes WRITE setRuleTypes NOTIFY ruleTypesChanged)
    Q_PROPERTY(QList<AlbumRule> rules READ rules WRITE setRules NOTIFY rulesChanged)
    Q_PROPERTY(bool autoMode READ autoMode WRITE setAutoMode NOTIFY autoModeChanged)
    Q_PROPERTY(bool autoOnBattery READ autoOnBattery WRITE setAutoOnBattery NOTIFY autoOnBatteryChanged)
    Q_PROPERTY(std::optional<QString> lastAuto READ lastAuto WRITE setLastAuto NOTIFY lastAutoChanged)
    Q_PROPERTY(bool registered READ registered WRITE setRegistered NOTIFY registeredChanged)
    Q_PROPERTY(std::optional<photolib::FetchResult<photolib::Asset>> watch READ watch WRITE setWatch NOTIFY watchChanged)
    Q_PROPERTY(OrderedIds pending READ pending WRITE setPending NOTIFY pendingChanged)
    Q_PROPERTY(std::optional<quint64> debounce READ debounce WRITE setDebounce NOTIFY debounceChanged)
public:
    using Cache = QHash<QString, PCache>;
    using AssetResult = photolib::FetchResult<photolib::Asset>;

    // What the engine takes from its surroundings besides the settings, the folder engine and the
    // library; tests give their own.
    struct Options {
        QString cacheFile;  // the analysis cache file
        std::chrono::milliseconds autoDelay = std::chrono::seconds(30);  // the wait after the last change
        QString powerSupplyDir = QStringLiteral("/sys/class/power_supply");
        std::function<std::chrono::steady_clock::time_point()> clock = [] { return std::chrono::steady_clock::now(); };
        // The image analysis of the jobs; empty: the analyser's own. Called on worker threads, under
        // the face pass the job chose (Analyzer::currentFacePass).
        using Analyse = std::function<Analysis(const QImage&, bool isVideo, bool wantPrint, bool wantQuality, bool wantFaces)>;
        Analyse analyze = {};
        // Tests only: called on the scan's thread once the library has been read.
        std::function<void()> scanRead = {};
    };

    // The application's engine over the shared settings, folder engine and photo library, made on
    // first use and kept until the process ends.
    static PhotosStore& shared();
    PhotosStore(settings::Store& store, Library& library, photolib::PhotoLibrary& photos, Options options,
                QObject* parent = nullptr);
    ~PhotosStore() override;

    settings::Store& store() const { return store_; }
    Library& library() const { return library_; }
    photolib::PhotoLibrary& photoLibrary() const { return photos_; }
    const Options& options() const { return options_; }

    // --- stored fields (in order) ---
    photolib::AuthorizationStatus status() const { return status_; }
    void setStatus(photolib::AuthorizationStatus v);
    const QList<PItem>& items() const { return items_; }
    void setItems(const QList<PItem>& v);
    const QHash<QString, qint64>& byID() const { return byID_; }
    void setByID(const QHash<QString, qint64>& v);
    const std::optional<QString>& busy() const { return busy_; }
    void setBusy(const std::optional<QString>& v);
    double progress() const { return progress_; }
    void setProgress(double v);
    bool cancelled() const { return cancelled_; }
    void setCancelled(bool v);
    bool scanned() const { return scanned_; }
    void setScanned(bool v);
    qint64 analyzedCount() const { return analyzedCount_; }
    void setAnalyzedCount(qint64 v);
    const QList<PGroup>& exactGroups() const { return exactGroups_; }
    void setExactGroups(const QList<PGroup>& v);
    const QList<PGroup>& similarGroups() const { return similarGroups_; }
    void setSimilarGroups(const QList<PGroup>& v);
    const QList<PGroup>& videoGroups() const { return videoGroups_; }
    void setVideoGroups(const QList<PGroup>& v);
    const QStringList& blurry() const { return blurry_; }
    void setBlurry(const QStringList& v);
    const QStringList& dark() const { return dark_; }
    void setDark(const QStringList& v);
    const QStringList& screenshots() const { return screenshots_; }
    void setScreenshots(const QStringList& v);
    const QStringList& documents() const { return documents_; }
    void setDocuments(const QStringList& v);
    const QList<PGroup>& faceGroups() const { return faceGroups_; }
    void setFaceGroups(const QList<PGroup>& v);
    bool didSimilar() const { return didSimilar_; }
    void setDidSimilar(bool v);
    bool didVideos() const { return didVideos_; }
    void setDidVideos(bool v);
    bool didQuality() const { return didQuality_; }
    void setDidQuality(bool v);
    const QSet<QString>& marked() const { return marked_; }
    void setMarked(const QSet<QString>& v);
    const std::optional<DeletePlan>& deletePlan() const { return deletePlan_; }
    void setDeletePlan(const std::optional<DeletePlan>& v);
    const std::optional<AlbumPlan>& albumPlan() const { return albumPlan_; }
    void setAlbumPlan(const std::optional<AlbumPlan>& v);
    const Cache& cache() const { return cache_; }
    void setCache(const Cache& v);
    bool ruleDate() const { return ruleDate_; }
    void setRuleDate(bool v);
    bool ruleSource() const { return ruleSource_; }
    void setRuleSource(bool v);
    bool rulePlace() const { return rulePlace_; }
    void setRulePlace(bool v);
    bool rulePeople() const { return rulePeople_; }
    void setRulePeople(bool v);
    bool ruleTypes() const { return ruleTypes_; }
    void setRuleTypes(bool v);
    const QList<AlbumRule>& rules() const { return rules_; }
    void setRules(const QList<AlbumRule>& v);
    bool autoMode() const { return autoMode_; }
    void setAutoMode(bool v);  // writes the setting, then updateObserver(), also for an equal value
    bool autoOnBattery() const { return autoOnBattery_; }
    void setAutoOnBattery(bool v);
    const std::optional<QString>& lastAuto() const { return lastAuto_; }
    void setLastAuto(const std::optional<QString>& v);
    bool registered() const { return registered_; }
    void setRegistered(bool v);
    const std::optional<AssetResult>& watch() const { return watch_; }
    void setWatch(const std::optional<AssetResult>& v);
    // The assets inserted since the last automatic filing, in the order the changes brought them.
    const OrderedIds& pending() const { return pending_; }
    void setPending(const OrderedIds& v);
    // The wait of automatic filing that is live, by its number; none when no wait runs.
    const std::optional<quint64>& debounce() const { return debounce_; }
    void setDebounce(const std::optional<quint64>& v);

    // The atomic mirror of `cancelled` that workers read.
    bool cancelRequested() const;
    // Asks the running work to stop and waits until every background task of this engine has
    // ended. UI thread; blocks.
    void stopTasks();

    // --- state and access (photos_state.cpp) ---
    std::optional<PItem> item(const QString& id) const;
    qint64 photoCount() const;
    qint64 videoCount() const;
    // The bytes that deleting every copy but the best of each identical group would free.
    qint64 exactWaste() const;
    // Asks for read-write access; the answer lands in `status` on the UI thread, then a granted
    // right scans, and the test-mode snapshot is written either way.
    void requestAccess();
    // Registers with the library while automatic mode is on and access granted, else unregisters.
    void updateObserver();

    // --- scan (photos_scan.cpp) ---
    // Reads the library in the background and publishes its assets, the analysis records that
    // still match them and what those records rebuild; ends with scanFinished. Does nothing
    // without access or while busy. UI thread.
    void scan();
    // One asset as the engine sees it. Any thread; reads only the asset and its resources.
    static PItem makeItem(const photolib::Asset& asset);

    // --- groups and classes, rebuilt from `items` and `cache` ---
    void buildExact();
    void buildSimilar();
    void buildVideos();
    void buildQuality();
    void buildFaces();

    // --- analysis cache (photos_cache.cpp) ---
    // "FotograflarOnbellek.plist" in "Fova" under the XDG data folder, the folder made on the way.
    // Any thread.
    static QString cacheURL();
    // Hands the current `cache` to the saver and returns at once (an O(1) copy; after a cancelled
    // scan, merged with the records it did not reach). UI thread.
    void saveCache();
    // Forgets all analysis, in memory and on disk. The file's removal lands after every earlier
    // save, so a cleared cache never comes back. UI thread.
    void clearCache();
    // Blocks until every save and removal asked for so far has landed (tests, tools).
    void waitForCacheWrites();

    // --- groups and quality (photos_groups.cpp, photos_quality.cpp) ---
    // The best photo of non-empty members: sharpness, pixels, favourite, open eyes and face quality.
    PItem bestOf(const QList<PItem>& members) const;
    // The identifiers a Photos quality section lists; empty for every other section.
    QStringList ids(Section section) const;

    // --- deletion (photos_delete.cpp) ---
    // Keeps the identifiers of known assets, in their order, and sets `deletePlan`; leaves it alone
    // when none is known. UI thread.
    void makeDeletePlan(const QStringList& ids, const QString& title);
    // Clears `deletePlan` and moves the plan's assets to the recently deleted ones in one change,
    // which the library confirms with the user; returns at once. The outcome arrives as a flashed
    // message; only success changes the engine's state. Nothing is written in test mode. UI thread.
    void applyDelete(const DeletePlan& plan);

    // --- album plans (photos_albums.cpp) ---
    // The standalone month names, January first, in the language the application runs in (the
    // installed interface language: Turkish while none is); made on first use and kept. Any thread.
    static const QStringList& monthNames();
    // The albums the items go into under the switches and the rules (with analysis: also the
    // similar groups, documents and persons), sorted by their "/"-joined path and title in code
    // point order of the NFC form; stable. Changes nothing. UI thread.
    QList<AlbumPlan::Entry> entries(const QList<PItem>& items, bool includeAnalysis) const;
    // Sets `albumPlan` to the entries of every item with analysis, also when there are none.
    void makeAlbumPlan();
    // Clears `albumPlan` and files the plan's entries in the background under `busy`, with progress;
    // the outcome is flashed. Nothing is written in test mode; nothing starts while other work is
    // busy. UI thread.
    void applyAlbums(const AlbumPlan& plan);

    // --- analysis jobs (photos_jobs.cpp) ---
    enum class Job { similar, videos, quality, faces };
    // Analyses the candidates of the job in the background under `busy`, in batches of 200 whose
    // records reach `cache` (and, throttled, the file) as each ends; then rebuilds the job's
    // results and ends with jobFinished. A similar job measures faces only on the photos that
    // land in a group. A cancel takes effect at the next batch. Does nothing while busy or before
    // the first scan. UI thread.
    void run(Job job);
    // The items `job` still has to do, in `items` order: the photos (the videos for `videos`) whose
    // record is missing or lacks the job's result. With "fotoAnalizSiniri" above 0, only that many
    // of them, the newest (the last in `items`). UI thread.
    QList<PItem> candidates(Job job) const;
    // A photo's record after the job analysed its picture. The face fields change in a faces job,
    // after the face pass of a similar job, and wherever faces were found, so a pass that skipped
    // faces keeps the measured ones. Any thread.
    static PCache analyzedRecord(Job job, PCache record, const Analysis& analysis);
    // A video's record after its frame prints (possibly none); an existing print stays. Any thread.
    static PCache withFramePrints(PCache record, const QList<QVector<float>>& prints);
    // The feature prints of a video's frames at 0.2, 0.5 and 0.8 of its duration, in that order;
    // when none gives one, the print of its still image; else none. Every frame read is bounded by
    // its budget, so nothing answers after the call has returned. Worker thread; blocks.
    static QList<QVector<float>> videoPrints(const photolib::Asset& asset, photolib::ImageManager& manager,
                                             QSize size);

    // --- automatic filing (photos_auto.cpp) ---
    // Called on the library's watcher thread, which asks the change for the details of `watch` (a
    // blocking re-fetch, kept off the UI thread). On the UI thread the details advance `watch`,
    // their inserted assets join `pending`, and while any are pending the wait of
    // Options::autoDelay starts again.
    void photoLibraryDidChange(const photolib::Change& change) override;
    // Files the pending assets, when the wait ends: nothing without automatic mode, in test mode or
    // (unless autoOnBattery) on battery, which `lastAuto` then says; otherwise the pending assets
    // still in the library go through the album entries without analysis, and the writer runs on
    // the engine's pool; `lastAuto` reports the run when it ends. `busy` is not touched. UI thread.
    void runAutoRules();

Q_SIGNALS:
    void statusChanged();
    void itemsChanged();
    void byIDChanged();
    void busyChanged();
    void progressChanged();
    void cancelledChanged();
    void scannedChanged();
    void analyzedCountChanged();
    void exactGroupsChanged();
    void similarGroupsChanged();
    void videoGroupsChanged();
    void blurryChanged();
    void darkChanged();
    void screenshotsChanged();
    void documentsChanged();
    void faceGroupsChanged();
    void didSimilarChanged();
    void didVideosChanged();
    void didQualityChanged();
    void markedChanged();
    void deletePlanChanged();
    void albumPlanChanged();
    void cacheChanged();
    void ruleDateChanged();
    void ruleSourceChanged();
    void rulePlaceChanged();
    void rulePeopleChanged();
    void ruleTypesChanged();
    void rulesChanged();
    void autoModeChanged();
    void autoOnBatteryChanged();
    void lastAutoChanged();
    void registeredChanged();
    void watchChanged();
    void pendingChanged();
    void debounceChanged();
    // Event: scan() was asked for.
    void scanRequested();
    // Event: a scan that started has ended, published or not.
    void scanFinished();
    // Event: an analysis job that started has ended, cancelled or not.
    void jobFinished();

private:
    // Runs the task on the background pool under this engine's guard.
    void background(std::function<void()> task);
    void writeBool(const char* key, bool v);
    // The user default "testModu": the engine then writes nothing to the photo library.
    bool testMode() const;
    // Drops deleted assets from items, byID, marks and the in-memory cache and rebuilds every built
    // list but the persons.
    void removeDeleted(const QStringList& gone);
    CacheSaver& saver();
    // The UI-thread half of photoLibraryDidChange; details read against a `watch` since replaced
    // are dropped.
    void handleLibraryChange(const photolib::FetchResultChangeDetails& details);
    // Runs f on the UI thread and waits for it; false when the engine stops meanwhile. Background.
    bool awaitOnUi(std::function<void()> f);
    // The sets buildSimilar joins: positions in `items` of photos with a print, none of them in
    // `exact`, ascending; only sets of two and more. Pure, so a job can call it off the UI thread.
    static QList<QList<qsizetype>> similarSets(const QList<PItem>& items, const Cache& cache,
                                               const QSet<QString>& exact, qint64 level);
    QSet<QString> exactIds() const;

    settings::Store& store_;
    Library& library_;
    photolib::PhotoLibrary& photos_;
    Options options_;
    std::unique_ptr<work::CancelFlag> cancelFlag_;
    std::unique_ptr<work::CancelFlag> stopping_;  // set while stopTasks waits: nothing awaits the UI thread
    std::unique_ptr<work::TaskGuard> tasks_;

    photolib::AuthorizationStatus status_ = photolib::AuthorizationStatus::notDetermined;
    QList<PItem> items_;
    QHash<QString, qint64> byID_;
    std::optional<QString> busy_;
    double progress_ = 0;
    bool cancelled_ = false;
    bool scanned_ = false;
    qint64 analyzedCount_ = 0;
    QList<PGroup> exactGroups_;
    QList<PGroup> similarGroups_;
    QList<PGroup> videoGroups_;
    QStringList blurry_;
    QStringList dark_;
    QStringList screenshots_;
    QStringList documents_;
    QList<PGroup> faceGroups_;
    bool didSimilar_ = false;
    bool didVideos_ = false;
    bool didQuality_ = false;
    QSet<QString> marked_;
    std::optional<DeletePlan> deletePlan_;
    std::optional<AlbumPlan> albumPlan_;
    Cache cache_;
    bool ruleDate_ = true;
    bool ruleSource_ = true;
    bool rulePlace_ = true;
    bool rulePeople_ = false;
    bool ruleTypes_ = true;
    QList<AlbumRule> rules_;
    bool autoMode_ = false;
    bool autoOnBattery_ = false;
    std::optional<QString> lastAuto_;
    bool registered_ = false;
    std::optional<AssetResult> watch_;
    OrderedIds pending_;
    std::optional<quint64> debounce_;
    QTimer* debounceTimer_ = nullptr;  // single-shot, on the UI thread; a child
    quint64 lastWait_ = 0;
    // What the watcher thread compares the next change with: `watch` as last assigned, advanced by
    // every change that thread has read since.
    QMutex watchLock_;
    std::optional<AssetResult> watchBase_;
    // The records of assets a cancelled scan did not reach: out of `cache` and `analyzedCount`,
    // yet written with every save until a scan completes, so a cancel never erases them.
    Cache unreached_;
    std::unique_ptr<CacheSaver> saver_;  // made on first use, so an engine that never saves has no thread
    // The assets deleted since the last scan began: that scan read the library before, and drops
    // them when it publishes.
    QSet<QString> deletedSinceScan_;
    // Moved on by clearCache: records a job or a scan took before then are not published.
    quint64 cacheGeneration_ = 0;
};
