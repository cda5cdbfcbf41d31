#include "core/library/library.h"

#include "core/library/testhook.h"
#include "platform/clock.h"
#include "platform/fileid.h"
#include "platform/fileops.h"
#include "platform/fs.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/work.h"

#include <QCollator>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QThreadPool>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kReadsInFlight = 12;
constexpr qint64 kProgressEveryReads = 40;
constexpr qint64 kHeadBytes = 65536;

using Sha256 = std::function<std::optional<QString>(const QString&, std::optional<qint64>)>;

// The reads of a scan get threads of their own: they wait on the disk, and the engine pool must
// stay free for the scan task itself.
QThreadPool& readPool()
{
    static QThreadPool* p = work::newPool(kReadsInFlight);
    return *p;
}

// Hashing for the exact search, a few files at a time.
QThreadPool& hashPool()
{
    static QThreadPool* p = work::newPool(std::clamp(QThread::idealThreadCount(), 1, 8));
    return *p;
}

// Finished reads, handed from the read threads to the scan task in the order they end.
struct ReadResults {
    std::mutex lock;
    std::condition_variable ready;
    std::deque<std::optional<MediaItem>> done;
};

// Compares by Unicode code point (QString's operator< compares UTF-16 units, which puts
// supplementary characters before U+E000…U+FFFF).
bool codePointLess(const QString& a, const QString& b)
{
    // Moves the surrogates above U+E000…U+FFFF; order among surrogates already follows code points.
    auto fix = [](char16_t u) -> unsigned { return u >= 0xE000 ? u - 0x800u : u >= 0xD800 ? u + 0x2000u : u; };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = a.at(i).unicode(), cb = b.at(i).unicode();
        if (ca != cb)
            return fix(ca) < fix(cb);
    }
    return a.size() < b.size();
}

// Field by field, smaller first; an earlier file date ranks first.
bool rankLess(const Library::KeeperRank& a, const Library::KeeperRank& b)
{
    if (a.marker != b.marker)
        return a.marker < b.marker;
    if (a.length != b.length)
        return a.length < b.length;
    return a.fileCreated < b.fileCreated;
}

qint64 graphemeCount(const QString& s)
{
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    qint64 n = 0;
    while (f.toNextBoundary() != -1)
        ++n;
    return n;
}

QString keyOrUnique(const std::optional<QString>& digest)
{
    // A file that cannot be read matches nothing.
    return digest ? *digest : QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::optional<QString> safeHash(const Sha256& sha256, const QString& path, std::optional<qint64> limit)
{
    try {
        return sha256 ? sha256(path, limit) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// Splits the members (indices into items) by key, keeping the first-seen order of keys and the
// given order of members.
template <class KeyFn>
std::vector<std::vector<qsizetype>> splitBy(const std::vector<qsizetype>& members, KeyFn keyOf)
{
    QHash<QString, qsizetype> slot;
    std::vector<std::vector<qsizetype>> out;
    for (qsizetype m : members) {
        const QString k = keyOf(m);
        auto it = slot.constFind(k);
        if (it == slot.constEnd()) {
            it = slot.insert(k, qsizetype(out.size()));
            out.emplace_back();
        }
        out[size_t(*it)].push_back(m);
    }
    return out;
}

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

const QStringList& Library::copyMarkers()
{
    static const QStringList markers = {
        QStringLiteral("copy"),  QStringLiteral("kopya"),  QStringLiteral("kopyası"), QStringLiteral("(1)"),
        QStringLiteral("(2)"),   QStringLiteral("(3)"),    QStringLiteral(" 2."),     QStringLiteral("-1."),
        QStringLiteral("_1."),   QStringLiteral("копия"),  QStringLiteral("kopie"),   QStringLiteral("コピー"),
        QStringLiteral("副本"),  QStringLiteral("복사본"), QStringLiteral("نسخة"),
    };
    return markers;
}

Library::KeeperRank Library::keeperRank(const MediaItem& item)
{
    const QString name = text::folded(paths::lastComponent(item.url));
    int marker = 0;
    for (const QString& m : copyMarkers()) {
        if (name.contains(m)) {
            marker = 1;
            break;
        }
    }
    return {marker, graphemeCount(name), item.fileCreated};
}

QList<MediaGroup> Library::findExact(const QList<MediaItem>& items, const std::function<void(double)>& progress,
                                     const Sha256& sha256)
{
    // Size groups in first-seen order; members keep the given (date) order.
    QHash<qint64, qsizetype> sizeSlot;
    std::vector<std::vector<qsizetype>> bySize;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const qint64 size = items.at(i).size;
        if (size <= 0)
            continue;
        auto it = sizeSlot.constFind(size);
        if (it == sizeSlot.constEnd()) {
            it = sizeSlot.insert(size, qsizetype(bySize.size()));
            bySize.emplace_back();
        }
        bySize[size_t(*it)].push_back(i);
    }
    qint64 total = 0;
    for (const auto& g : bySize)
        if (g.size() >= 2)
            total += qint64(g.size());
    if (total == 0)
        total = 1;

    std::vector<const std::vector<qsizetype>*> candidates;
    for (const auto& g : bySize)
        if (g.size() >= 2)
            candidates.push_back(&g);

    // The groups of one size group; safe to run for several size groups at once.
    auto groupsOf = [&](const std::vector<qsizetype>& candidate) {
        QList<MediaGroup> out;
        const qint64 size = items.at(candidate.front()).size;
        const auto heads = splitBy(candidate, [&](qsizetype m) {
            return keyOrUnique(safeHash(sha256, items.at(m).url, kHeadBytes));
        });
        for (const auto& head : heads) {
            if (head.size() < 2)
                continue;
            // A file no longer than the head was hashed whole already, unless it has grown since
            // the scan read its size.
            const bool headIsWhole = size <= kHeadBytes && std::all_of(head.begin(), head.end(), [&](qsizetype m) {
                const auto now = fs::stat(items.at(m).url);
                return now && now->size == size;
            });
            const auto fulls = headIsWhole ? std::vector<std::vector<qsizetype>>{head}
                                           : splitBy(head, [&](qsizetype m) {
                                                 return keyOrUnique(safeHash(sha256, items.at(m).url, std::nullopt));
                                             });
            for (const auto& full : fulls) {
                if (full.size() < 2)
                    continue;
                // Two entries naming one file (nested sources, bind mounts, hard links) are no
                // copies of each other: keep the first of each file.
                std::vector<qsizetype> members;
                QSet<QString> seen;
                for (qsizetype m : full) {
                    const QString k = fileid::key(items.at(m).url);
                    if (!seen.contains(k)) {
                        seen.insert(k);
                        members.push_back(m);
                    }
                }
                if (members.size() < 2)
                    continue;
                qsizetype keeper = members.front();
                KeeperRank best = keeperRank(items.at(keeper));
                for (size_t k = 1; k < members.size(); ++k) {
                    const KeeperRank r = keeperRank(items.at(members[k]));
                    if (rankLess(r, best)) {
                        best = r;
                        keeper = members[k];
                    }
                }
                const MediaItem& kept = items.at(keeper);
                std::vector<qsizetype> others;
                for (qsizetype m : members)
                    if (items.at(m).id != kept.id)
                        others.push_back(m);
                std::stable_sort(others.begin(), others.end(), [&](qsizetype a, qsizetype b) {
                    return codePointLess(paths::lastComponent(items.at(a).url), paths::lastComponent(items.at(b).url));
                });
                MediaGroup g;
                g.title = paths::lastComponent(kept.url);
                g.items << kept.id;
                for (qsizetype m : others)
                    g.items << items.at(m).id;
                g.best = kept.id;
                out << g;
            }
        }
        return out;
    };

    // Size groups are independent: several are hashed at once, which keeps a fast disk busy. The
    // groups are collected in size-group order; progress is called on the calling thread only, once
    // per finished size group.
    std::vector<QList<MediaGroup>> perCandidate(candidates.size());
    const int threads = int(std::min<size_t>(candidates.size(), size_t(hashPool().maxThreadCount())));
    if (threads <= 1) {
        qint64 handled = 0;
        for (size_t c = 0; c < candidates.size(); ++c) {
            perCandidate[c] = groupsOf(*candidates[c]);
            handled += qint64(candidates[c]->size());
            if (progress)
                progress(double(handled) / double(total));
        }
    } else {
        // Shared with the hashing threads, which touch it once more after their last size group.
        struct Sync {
            std::mutex lock;
            std::condition_variable finishedOne;
            std::deque<qint64> finishedSizes;  // member counts of finished size groups, not yet reported
            std::atomic<size_t> next{0};
        };
        auto sync = std::make_shared<Sync>();
        for (int t = 0; t < threads; ++t) {
            hashPool().start([sync, count = candidates.size(), &candidates, &perCandidate, &groupsOf] {
                for (size_t c = sync->next++; c < count; c = sync->next++) {
                    perCandidate[c] = groupsOf(*candidates[c]);
                    {
                        std::lock_guard<std::mutex> g(sync->lock);
                        sync->finishedSizes.push_back(qint64(candidates[c]->size()));
                    }
                    sync->finishedOne.notify_one();
                }
            });
        }
        qint64 handled = 0;
        size_t reported = 0;
        std::unique_lock<std::mutex> g(sync->lock);
        while (reported < candidates.size()) {
            sync->finishedOne.wait(g, [&] { return !sync->finishedSizes.empty(); });
            while (!sync->finishedSizes.empty()) {
                handled += sync->finishedSizes.front();
                sync->finishedSizes.pop_front();
                ++reported;
                if (progress) {
                    g.unlock();
                    progress(double(handled) / double(total));
                    g.lock();
                }
            }
        }
    }
    QList<MediaGroup> result;
    for (QList<MediaGroup>& g : perCandidate)
        result << std::move(g);

    // Qt's collator for the C locale ignores the numeric mode: fall back to the root order there.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(result.begin(), result.end(),
                     [&](const MediaGroup& a, const MediaGroup& b) { return collator.compare(a.title, b.title) < 0; });
    return result;
}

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

        std::stable_sort(read.begin(), read.end(), [](const MediaItem& a, const MediaItem& b) { return a.date < b.date; });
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
