#include "core/library/library.h"

#include "core/library/testhook.h"
#include "platform/clock.h"
#include "platform/fileops.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/work.h"

#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace {

constexpr int kReadsInFlight = 12;
constexpr qint64 kProgressEveryReads = 40;

// The reads of a scan get threads of their own: they wait on the disk, and the engine pool must
// stay free for the scan task itself.
QThreadPool& readPool()
{
    static QThreadPool* p = work::newPool(kReadsInFlight);
    return *p;
}

// Finished reads, handed from the read threads to the scan task in the order they end.
struct ReadResults {
    std::mutex lock;
    std::condition_variable ready;
    std::deque<std::optional<MediaItem>> done;
};

// What an interrupted run of ours left in the scanned folders: a case-only rename cut off between
// its two steps gets its final name (the listing then names the file by it), and our temporary
// files older than an hour go.
void tidyScannedFolders(const QStringList& roots, QStringList& files)
{
    QSet<QString> folders(roots.cbegin(), roots.cend());
    for (const QString& f : std::as_const(files))
        folders.insert(paths::parent(f));
    QHash<QString, QString> finished;
    for (const QString& folder : std::as_const(folders))
        finished.insert(fileops::tidy(folder).finished);
    if (finished.isEmpty())
        return;
    for (QString& f : files)
        f = finished.value(f, f);
}

}  // namespace

void Library::scan()
{
    if (busy_)
        return;
    const QStringList roots = sources_;
    reset();
    if (roots.isEmpty())
        return;
    setBusy(l10n::t("Dosyalar taranıyor…"));
    setProgress(0);
    setCancelled(false);

    const Io io = io_;
    const quint64 generation = sourcesGeneration_;
    background([this, roots, io, generation] {
        QStringList files;
        try {
            files = io.listFiles ? io.listFiles(roots) : QStringList();
        } catch (...) {
            files.clear();
        }
        tidyScannedFolders(roots, files);
        const qint64 n = files.size();
        work::post(this, [this, n] { setBusy(l10n::t("%lld dosya okunuyor…", {n})); });

        auto results = std::make_shared<ReadResults>();
        auto startRead = [&](qint64 pos) {
            readPool().start([results, read = io.read, path = files.at(pos), pos] {
                std::optional<MediaItem> item;
                try {
                    item = read ? read(path, pos) : std::nullopt;
                } catch (...) {
                    item.reset();
                }
                {
                    std::lock_guard<std::mutex> g(results->lock);
                    results->done.push_back(std::move(item));
                }
                results->ready.notify_one();
            });
        };
        auto takeOne = [&] {
            std::unique_lock<std::mutex> g(results->lock);
            results->ready.wait(g, [&] { return !results->done.empty(); });
            std::optional<MediaItem> r = std::move(results->done.front());
            results->done.pop_front();
            return r;
        };

        QList<MediaItem> read;
        qint64 next = 0, inFlight = 0, finished = 0;
        for (; next < n && next < kReadsInFlight; ++next, ++inFlight)
            startRead(next);
        bool stop = false;
        while (inFlight > 0 && !stop) {
            std::optional<MediaItem> r = takeOne();
            --inFlight;
            if (r)
                read << std::move(*r);
            ++finished;
            if (finished % kProgressEveryReads == 0) {
                const double p = 0.7 * double(finished) / double(std::max<qint64>(n, 1));
                work::post(this, [this, p] { setProgress(p); });
            }
            if (cancelRequested()) {
                stop = true;
            } else if (next < n) {
                startRead(next++);
                ++inFlight;
            }
        }
        // Reads still running after a cancel are waited for and dropped.
        for (; inFlight > 0; --inFlight)
            takeOne();

        // Reads end in any order: one date's items go by their scan position.
        std::sort(read.begin(), read.end(), [](const MediaItem& a, const MediaItem& b) {
            return a.date != b.date ? a.date < b.date : a.id < b.id;
        });
        if (sourcesGeneration_ != generation) {
            work::post(this, [this] { endStaleScan(); });
            return;
        }
        work::post(this, [this, read, generation] {
            if (sourcesGeneration_ != generation)
                return;  // the last post of this scan ends it
            setItems(read);
            rebuildByID();
            setScanDate(sysclock::now());
            setBusy(l10n::t("Birebir kopyalar aranıyor…"));
        });

        const QList<MediaGroup> groups = findExact(
            read, [this](double f) { work::post(this, [this, f] { setProgress(0.7 + 0.3 * f); }); }, io.sha256);

        work::post(this, [this, groups, generation] {
            if (sourcesGeneration_ != generation) {
                endStaleScan();
                return;
            }
            setExactGroups(groups);
            buildPlaces();
            setBusy(std::nullopt);
            setProgress(0);
            TestHook::dump();
            Q_EMIT scanFinished();
        });
    });
}

// A scan whose sources changed while it ran (one was removed or added): what it read is not
// published, since it may name files of a folder that is no source any more; the current sources
// are scanned afresh.
void Library::endStaleScan()
{
    setBusy(std::nullopt);
    setProgress(0);
    if (!sources_.isEmpty()) {
        scan();
        return;
    }
    reset();
    Q_EMIT scanFinished();
}
