#pragma once

#include "core/library/mediagroup.h"
#include "core/library/plan.h"
#include "core/library/section.h"
#include "core/media/analysis.h"
#include "core/media/mediaitem.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

class Journal;
namespace prompts {
class Prompts;
}
namespace settings {
class Store;
}
namespace work {
class CancelFlag;
class TaskGuard;
}

// The cover face of a person group (keyed by the group's id: several persons can start in one
// group photo).
struct FaceCover {
    qint64 item = 0;
    QRectF box;  // normalised, origin lower left
    friend bool operator==(const FaceCover&, const FaceCover&) = default;
};

// The folder-mode engine: sources, the scanned items, every result of the folder passes, the marks,
// the pending plan, the last operation, the organise and rename settings and the running job's
// status. One shared instance for the application; tests construct their own with a settings store,
// prompts, a journal and file services of their choice. Every field is read and written on the UI
// thread; background work gets copies and posts its results back. Each field notifies through
// xChanged when an assignment changes it (analysis, faceCovers and plan notify on every
// assignment); settings fields are written to the store on every assignment.
class Library : public QObject {
    Q_OBJECT
    // --- the stored fields as properties, for generic readers such as the test mode ---
    Q_PROPERTY(QStringList sources READ sources WRITE setSources NOTIFY sourcesChanged)
    Q_PROPERTY(QList<MediaItem> items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QHash<qint64, qint64> byID READ byID WRITE setByID NOTIFY byIDChanged)
    Q_PROPERTY(Section section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(std::optional<QString> busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(std::optional<QString> message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(bool cancelled READ cancelled WRITE setCancelled NOTIFY cancelledChanged)
    Q_PROPERTY(QList<MediaGroup> exactGroups READ exactGroups WRITE setExactGroups NOTIFY exactGroupsChanged)
    Q_PROPERTY(QList<MediaGroup> similarGroups READ similarGroups WRITE setSimilarGroups NOTIFY similarGroupsChanged)
    Q_PROPERTY(QList<qint64> blurry READ blurry WRITE setBlurry NOTIFY blurryChanged)
    Q_PROPERTY(QList<qint64> dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(QList<qint64> screenshots READ screenshots WRITE setScreenshots NOTIFY screenshotsChanged)
    Q_PROPERTY(QList<qint64> documents READ documents WRITE setDocuments NOTIFY documentsChanged)
    Q_PROPERTY(QList<MediaGroup> faceGroups READ faceGroups WRITE setFaceGroups NOTIFY faceGroupsChanged)
    Q_PROPERTY(QList<MediaGroup> placeGroups READ placeGroups WRITE setPlaceGroups NOTIFY placeGroupsChanged)
    Q_PROPERTY(QHash<qint64, Analysis> analysis READ analysis WRITE setAnalysis NOTIFY analysisChanged)
    Q_PROPERTY(bool didSimilar READ didSimilar WRITE setDidSimilar NOTIFY didSimilarChanged)
    Q_PROPERTY(bool didQuality READ didQuality WRITE setDidQuality NOTIFY didQualityChanged)
    Q_PROPERTY(bool didFaces READ didFaces WRITE setDidFaces NOTIFY didFacesChanged)
    Q_PROPERTY(bool didPlaces READ didPlaces WRITE setDidPlaces NOTIFY didPlacesChanged)
    Q_PROPERTY(QHash<QUuid, FaceCover> faceCovers READ faceCovers WRITE setFaceCovers NOTIFY faceCoversChanged)
    Q_PROPERTY(QSet<qint64> marked READ marked WRITE setMarked NOTIFY markedChanged)
    Q_PROPERTY(std::optional<Plan> plan READ plan WRITE setPlan NOTIFY planChanged)
    Q_PROPERTY(std::optional<Operation> lastOp READ lastOp WRITE setLastOp NOTIFY lastOpChanged)
    Q_PROPERTY(std::optional<QDateTime> scanDate READ scanDate WRITE setScanDate NOTIFY scanDateChanged)
    Q_PROPERTY(bool orgCopy READ orgCopy WRITE setOrgCopy NOTIFY orgCopyChanged)
    Q_PROPERTY(OrganizeFormat orgFormat READ orgFormat WRITE setOrgFormat NOTIFY orgFormatChanged)
    Q_PROPERTY(std::optional<QString> orgDest READ orgDest WRITE setOrgDest NOTIFY orgDestChanged)
    Q_PROPERTY(bool orgVideosApart READ orgVideosApart WRITE setOrgVideosApart NOTIFY orgVideosApartChanged)
    Q_PROPERTY(QString renameTemplate READ renameTemplate WRITE setRenameTemplate NOTIFY renameTemplateChanged)
    Q_PROPERTY(qint64 similarity READ similarity WRITE setSimilarity NOTIFY similarityChanged)
    Q_PROPERTY(bool writing READ writing NOTIFY writingChanged)
public:
    enum class Job { similar, quality, faces };

    // The file services the engine calls; tests replace single members.
    struct Io {
        std::function<QStringList(const QStringList& roots)> listFiles;
        std::function<std::optional<MediaItem>(const QString& path, qint64 id)> read;
        std::function<std::optional<QString>(const QString& path, std::optional<qint64> limit)> sha256;
        std::function<QImage(const QString& path, MediaKind kind, int maxPixel)> thumbnail;
        std::function<Analysis(const QImage&, bool isVideo, bool wantPrint, bool wantQuality, bool wantFaces)> analyze;
        std::function<bool(const QString& path)> isInsidePhotosLibrary;
        // --- quality, persons and places (library_builders.cpp) ---
        std::function<QString(double lat, double lon)> placeName;  // the name a place group is titled by
        // Whether face prints can be made (the face print model is there); empty counts as yes.
        std::function<bool()> facePrintsAvailable;
        static Io standard();
    };

    static Library& shared();
    Library(settings::Store& store, prompts::Prompts* prompts, Journal* journal, Io io = Io::standard(),
            QObject* parent = nullptr);
    ~Library() override;

    const Io& io() const { return io_; }
    Io& io() { return io_; }
    settings::Store& store() const { return store_; }
    // The journal given, else the shared one, loaded when first asked for: not at start-up.
    Journal& journal() const;
    // The prompts this engine asks with (the injected ones, else the installed ones); views that ask
    // the user for a folder go through the same, so a test or the view lab scripts both.
    prompts::Prompts& prompts() const { return ask(); }

    // --- stored fields (in order) ---
    const QStringList& sources() const { return sources_; }
    void setSources(const QStringList& v);
    const QList<MediaItem>& items() const { return items_; }
    void setItems(const QList<MediaItem>& v);
    const QHash<qint64, qint64>& byID() const { return byID_; }
    void setByID(const QHash<qint64, qint64>& v);
    Section section() const { return section_; }
    void setSection(Section v);
    const std::optional<QString>& busy() const { return busy_; }
    void setBusy(const std::optional<QString>& v);
    double progress() const { return progress_; }
    void setProgress(double v);
    const std::optional<QString>& message() const { return message_; }
    void setMessage(const std::optional<QString>& v);
    bool cancelled() const { return cancelled_; }
    void setCancelled(bool v);
    const QList<MediaGroup>& exactGroups() const { return exactGroups_; }
    void setExactGroups(const QList<MediaGroup>& v);
    const QList<MediaGroup>& similarGroups() const { return similarGroups_; }
    void setSimilarGroups(const QList<MediaGroup>& v);
    const QList<qint64>& blurry() const { return blurry_; }
    void setBlurry(const QList<qint64>& v);
    const QList<qint64>& dark() const { return dark_; }
    void setDark(const QList<qint64>& v);
    const QList<qint64>& screenshots() const { return screenshots_; }
    void setScreenshots(const QList<qint64>& v);
    const QList<qint64>& documents() const { return documents_; }
    void setDocuments(const QList<qint64>& v);
    const QList<MediaGroup>& faceGroups() const { return faceGroups_; }
    void setFaceGroups(const QList<MediaGroup>& v);
    const QList<MediaGroup>& placeGroups() const { return placeGroups_; }
    void setPlaceGroups(const QList<MediaGroup>& v);
    const QHash<qint64, Analysis>& analysis() const { return analysis_; }
    void setAnalysis(const QHash<qint64, Analysis>& v);
    bool didSimilar() const { return didSimilar_; }
    void setDidSimilar(bool v);
    bool didQuality() const { return didQuality_; }
    void setDidQuality(bool v);
    bool didFaces() const { return didFaces_; }
    void setDidFaces(bool v);
    bool didPlaces() const { return didPlaces_; }
    void setDidPlaces(bool v);
    const QHash<QUuid, FaceCover>& faceCovers() const { return faceCovers_; }
    void setFaceCovers(const QHash<QUuid, FaceCover>& v);
    const QSet<qint64>& marked() const { return marked_; }
    void setMarked(const QSet<qint64>& v);
    const std::optional<Plan>& plan() const { return plan_; }
    void setPlan(const std::optional<Plan>& v);
    const std::optional<Operation>& lastOp() const { return lastOp_; }
    void setLastOp(const std::optional<Operation>& v);
    const std::optional<QDateTime>& scanDate() const { return scanDate_; }
    void setScanDate(const std::optional<QDateTime>& v);
    bool orgCopy() const { return orgCopy_; }
    void setOrgCopy(bool v);
    OrganizeFormat orgFormat() const { return orgFormat_; }
    void setOrgFormat(OrganizeFormat v);
    const std::optional<QString>& orgDest() const { return orgDest_; }
    void setOrgDest(const std::optional<QString>& v);
    bool orgVideosApart() const { return orgVideosApart_; }
    void setOrgVideosApart(bool v);
    const QString& renameTemplate() const { return renameTemplate_; }
    void setRenameTemplate(const QString& v);
    qint64 similarity() const { return similarity_; }
    void setSimilarity(qint64 v);

    // True from the start of an apply or undo until just before its finished signal, its journal
    // entry written: quitting before then would cut the file work short or lose its record.
    bool writing() const { return writing_; }

    // The atomic mirror of `cancelled` that workers read.
    bool cancelRequested() const;
    // Asks the running scans and jobs to stop at their next unit of work and waits until every
    // background task of this engine has ended (apply and undo run to their end). Their posts to the
    // UI thread are still queued; the caller quits without running them. UI thread; blocks.
    void stopTasks();
    // How long a flashed message stays (5 s; tests shorten it).
    void setFlashDelay(int ms) { flashDelayMs_ = ms; }

    // --- sources and state (library_state.cpp) ---
    void chooseSource();
    void addSources(const QStringList& paths);
    void removeSource(const QString& path);
    void saveSources();
    void reset();
    void flash(const QString& text);
    std::optional<MediaItem> item(qint64 id) const;
    QList<MediaItem> photos() const;
    qint64 videoCount() const;
    std::optional<std::pair<QDateTime, QDateTime>> dateRange() const;
    qint64 count(DateSource s) const;
    qint64 exactWaste() const;

    // --- scan (library_scan.cpp) and exact copies (library_exact.cpp) ---
    void scan();
    struct KeeperRank {
        int marker = 0;
        qint64 length = 0;
        QDateTime fileCreated;
        friend auto operator<=>(const KeeperRank&, const KeeperRank&) = default;
    };
    static KeeperRank keeperRank(const MediaItem& item);
    static const QStringList& copyMarkers();
    // What one exact search read, for the benchmark: files per stage (first look at 4 KiB, head of
    // 64 KiB, whole file) and the thread time spent on them.
    struct ExactStats {
        qint64 looks = 0, heads = 0, wholes = 0;
        qint64 lookNs = 0, headNs = 0, wholeNs = 0;
    };
    // With Analyzer::sha256 as the hasher (Io::standard's) the search reads the files itself and
    // takes a cheap look at their first 4 KiB before the head digest; any other hasher is asked for
    // heads and wholes only. Either way the keys are the digests of the first 64 KiB and of the
    // whole content. Runs the reads on a pool of its own; progress is called on the calling thread.
    static QList<MediaGroup> findExact(const QList<MediaItem>& items, const std::function<void(double)>& progress,
                                       const std::function<std::optional<QString>(const QString&, std::optional<qint64>)>& sha256,
                                       ExactStats* stats = nullptr);

    // --- analysis jobs and similar shots (library_analysis.cpp, library_similar.cpp) ---
    void run(Job job);
    void buildSimilar();
    MediaItem bestOf(const QList<MediaItem>& members) const;
    QString explainBest(qint64 id) const;
    static float similarThreshold(qint64 level);
    // The merge of a fresh analysis with an older one (the job worker's rule).
    static Analysis merged(Analysis fresh, const std::optional<Analysis>& old);

    // --- quality classes, persons and places (library_builders.cpp) ---
    static const QSet<QString>& screenSizes();
    void buildQuality();
    bool isScreenshot(const MediaItem& item) const;
    // The text-line rule of the document class: text boxes over a tenth of the image or 12 lines.
    // The pure forms serve the Photos engine's records too.
    static bool readsAsDocument(double coverage, qint64 lines);
    static bool readsAsDocument(const Analysis& a);
    // The dark class: a dim mean grey whose histogram reaches 95 % early.
    static bool looksDark(double brightness, double tail);
    double blurThreshold() const;
    // The face distance below which two faces are one person: "yuzEsik", 0.62 when absent or not a number.
    float faceThreshold() const;
    void buildFaces();
    void renameFace(const MediaGroup& group, const QString& name);
    void buildPlaces();
    QList<qint64> ids(Section s) const;

    // --- plans (library_plans.cpp, library_rename.cpp) ---
    QString folderPath(const MediaItem& item) const;
    // The same in a given time zone: callers placing many files look the user's zone up once.
    QString folderPath(const MediaItem& item, const QTimeZone& zone) const;
    // The organise and the rename plan are made by a background planning task: the call sets busy
    // ("Plan hazırlanıyor…") and returns; the plan is set, then busy cleared, on a later turn of the
    // event loop. Neither starts while busy is set; while one runs, the other planners do nothing.
    void makeOrganizePlan();
    void makeTrashPlan(const QList<qint64>& ids, const QString& title);
    void makeMovePlanInto(const QList<qint64>& ids, const QString& folderName, bool copy, const QString& title);
    void makeMovePlanTo(const QList<qint64>& ids, const QString& folder, bool copy, const QString& title);
    static QString renamed(const MediaItem& item, const QString& templ, qint64 index);
    // The same in a given time zone: callers naming many files look the user's zone up once.
    static QString renamed(const MediaItem& item, const QString& templ, qint64 index, const QTimeZone& zone);
    void makeRenamePlan();

    // --- applying and undoing (library_apply.cpp) ---
    void apply(const Plan& plan);
    void undo(const Operation& op);

Q_SIGNALS:
    void sourcesChanged();
    void itemsChanged();
    void byIDChanged();
    void sectionChanged();
    void busyChanged();
    void progressChanged();
    void messageChanged();
    void cancelledChanged();
    void exactGroupsChanged();
    void similarGroupsChanged();
    void blurryChanged();
    void darkChanged();
    void screenshotsChanged();
    void documentsChanged();
    void faceGroupsChanged();
    void placeGroupsChanged();
    void analysisChanged();
    void didSimilarChanged();
    void didQualityChanged();
    void didFacesChanged();
    void didPlacesChanged();
    void faceCoversChanged();
    void markedChanged();
    void planChanged();
    void lastOpChanged();
    void scanDateChanged();
    void orgCopyChanged();
    void orgFormatChanged();
    void orgDestChanged();
    void orgVideosApartChanged();
    void renameTemplateChanged();
    void similarityChanged();
    void writingChanged();
    // Events: a scan, job, apply or undo has ended (after its last state change).
    void scanFinished();
    void jobFinished();
    void applyFinished();
    void undoFinished();

private:
    prompts::Prompts& ask() const;  // the injected prompts, else the installed ones
    void setWriting(bool v);
    void absorb(const Operation& op);
    // Adds to the plan what its steps' files are now (size and time from the scan, the twin of an
    // exact copy), for the steps that have no check yet (library_apply.cpp).
    void addChecks(Plan& plan) const;
    void rebuildByID();
    // The item of an id in `items`, or null; item() without the copy.
    const MediaItem* find(qint64 id) const;

    // --- the analysis job (library_analysis.cpp, library_similar.cpp) ---
    // The sets buildSimilar joins from these items, analyses and exact groups at a level: indices
    // into `items`, ascending, only sets of two and more. Pure, so a job can call it off the UI thread.
    static QList<QList<qsizetype>> similarSets(const QList<MediaItem>& items, const QHash<qint64, Analysis>& analysis,
                                               const QList<MediaGroup>& exactGroups, qint64 level);

    settings::Store& store_;
    prompts::Prompts* prompts_;
    Journal* journal_;
    Io io_;
    std::unique_ptr<work::CancelFlag> cancelFlag_;
    // Background tasks of this engine; the destructor stops them and waits, so no task outlives it.
    std::unique_ptr<work::TaskGuard> tasks_;
    void background(std::function<void()> task);
    void endFailedTask();

    QStringList sources_;
    QList<MediaItem> items_;
    QHash<qint64, qint64> byID_;
    Section section_ = Section::overview;
    std::optional<QString> busy_;
    double progress_ = 0;
    std::optional<QString> message_;
    bool cancelled_ = false;
    QList<MediaGroup> exactGroups_;
    QList<MediaGroup> similarGroups_;
    QList<qint64> blurry_;
    QList<qint64> dark_;
    QList<qint64> screenshots_;
    QList<qint64> documents_;
    QList<MediaGroup> faceGroups_;
    QList<MediaGroup> placeGroups_;
    QHash<qint64, Analysis> analysis_;
    bool didSimilar_ = false;
    bool didQuality_ = false;
    bool didFaces_ = false;
    bool didPlaces_ = false;
    QHash<QUuid, FaceCover> faceCovers_;
    QSet<qint64> marked_;
    std::optional<Plan> plan_;
    std::optional<Operation> lastOp_;
    std::optional<QDateTime> scanDate_;
    bool orgCopy_ = false;
    OrganizeFormat orgFormat_ = OrganizeFormat::yearMonth;
    std::optional<QString> orgDest_;
    bool orgVideosApart_ = false;
    QString renameTemplate_;
    qint64 similarity_ = 1;
    bool writing_ = false;
    int flashDelayMs_ = 5000;
    // A planning task runs: the other planners wait for it (library_plans.cpp).
    bool planning_ = false;
    // Sets busy and runs build on the pool; its plan (none when it threw) is set on the UI thread.
    void planInBackground(std::function<Plan()> build);
    // Counts the changes of `sources`; a scan publishes only while it still has the number it
    // started with (library_scan.cpp). Read by the scan task, written on the UI thread.
    std::atomic<quint64> sourcesGeneration_{0};
    void endStaleScan();
};
