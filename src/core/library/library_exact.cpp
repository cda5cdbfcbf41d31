#include "core/library/library.h"

#include "core/media/analyzer.h"
#include "platform/fileid.h"
#include "platform/fs.h"
#include "platform/hash.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/work.h"

#include <QCollator>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <queue>
#include <vector>

namespace {

constexpr qint64 kHeadBytes = 65536;
// Files whose first 4 KiB differ also differ in their first 64 KiB: a cheap first look spares most
// files of a size group the head digest.
constexpr qint64 kLookBytes = 4096;
// Reads are handed to the hashing threads in slices of about this many bytes (or files), so that a
// large size group spreads over all threads and small ones do not pay a hand-over per file.
constexpr qint64 kSliceBytes = 256 * 1024;
constexpr size_t kSliceFiles = 64;
// Finished size groups are reported to the caller in batches, or at least this often.
constexpr size_t kReportBatch = 64;
constexpr std::chrono::milliseconds kReportEvery{20};

using Sha256 = std::function<std::optional<QString>(const QString&, std::optional<qint64>)>;
using Key = std::optional<QByteArray>;  // none: the file could not be read and matches nothing

QThreadPool& hashPool()
{
    static QThreadPool* p = work::newPool(std::clamp(QThread::idealThreadCount(), 1, 8));
    return *p;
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

// The groups of two or more among the positions that share a key, in first-seen order of keys, each
// keeping the given order; a position without a key joins none.
std::vector<std::vector<qsizetype>> sharing(const std::vector<qsizetype>& positions, const std::vector<Key>& keys)
{
    QHash<QByteArray, qsizetype> slot;
    std::vector<std::vector<qsizetype>> all;
    for (qsizetype p : positions) {
        const Key& k = keys[size_t(p)];
        if (!k)
            continue;
        auto it = slot.constFind(*k);
        if (it == slot.constEnd()) {
            it = slot.insert(*k, qsizetype(all.size()));
            all.emplace_back();
        }
        all[size_t(*it)].push_back(p);
    }
    std::erase_if(all, [](const auto& g) { return g.size() < 2; });
    return all;
}

struct HeadKey {
    Key key;
    bool wholeFile = false;  // the key is also the whole file's
};

// How the search reads a file at each stage. Equal bytes give equal keys at every stage.
class Reader {
public:
    virtual ~Reader() = default;
    // Whether a file of this size gets the first look before its head is read.
    virtual bool looksFirst(qint64 size) const = 0;
    virtual Key look(const QString& path) const = 0;
    virtual HeadKey head(const QString& path, qint64 listedSize) const = 0;
    virtual Key whole(const QString& path) const = 0;
};

// The files on disk, read by the search itself: raw digests, and before the head a fingerprint of
// the first 4 KiB (equal bytes, equal fingerprints; a rare clash only costs a head read).
class FileReader final : public Reader {
public:
    bool looksFirst(qint64 size) const override { return size > kLookBytes; }
    Key look(const QString& path) const override
    {
        // Nothing read: unreadable, or emptied since the listing saw more than 4 KiB.
        const QByteArray first = fs::readHead(path, kLookBytes);
        if (first.isEmpty())
            return std::nullopt;
        const size_t h = qHash(first);
        return Key(QByteArray(reinterpret_cast<const char*>(&h), sizeof(h)));
    }
    HeadKey head(const QString& path, qint64) const override
    {
        const auto h = hashing::sha256Head(path, kHeadBytes);
        return h ? HeadKey{h->digest, h->wholeFile} : HeadKey{};
    }
    Key whole(const QString& path) const override { return hashing::sha256File(path); }
};

// A hasher handed in: asked for heads and wholes only, as it may not read files at all.
class HasherReader final : public Reader {
public:
    explicit HasherReader(Sha256 sha256) : sha256_(std::move(sha256)) {}
    bool looksFirst(qint64) const override { return false; }
    Key look(const QString&) const override { return std::nullopt; }
    HeadKey head(const QString& path, qint64 listedSize) const override
    {
        HeadKey h{ask(path, kHeadBytes)};
        // A file no longer than the head was hashed whole already, unless it has grown since the
        // scan read its size.
        if (h.key && listedSize <= kHeadBytes) {
            const auto now = fs::stat(path);
            h.wholeFile = now && now->size == listedSize;
        }
        return h;
    }
    Key whole(const QString& path) const override { return ask(path, std::nullopt); }

private:
    Key ask(const QString& path, std::optional<qint64> limit) const
    {
        try {
            const auto d = sha256_ ? sha256_(path, limit) : std::nullopt;
            return d ? Key(d->toUtf8()) : std::nullopt;
        } catch (...) {
            return std::nullopt;
        }
    }
    Sha256 sha256_;
};

bool isStandardHash(const Sha256& sha256)
{
    using Fn = std::optional<QString> (*)(const QString&, std::optional<qint64>);
    const Fn* f = sha256.target<Fn>();
    return f && *f == &Analyzer::sha256;
}

enum class Stage { start, look, head, whole, done };

// One size group on its way through the stages. Positions index `members`; a stage's reads fill
// distinct slots of the key vectors from several threads, and only the thread that finishes the
// stage's last slice reads them.
struct Candidate {
    std::vector<qsizetype> members;  // indices into the items, in their given order
    qint64 size = 0;
    Stage stage = Stage::start;
    std::vector<qsizetype> reading;  // positions read in the current stage
    std::vector<Key> looks, heads, fulls;
    std::vector<char> headIsWhole;
    std::vector<std::vector<qsizetype>> headGroups;
    std::atomic<int> slicesLeft{0};
    QList<MediaGroup> groups;
};

struct Slice {
    size_t candidate;
    size_t begin, end;  // into the candidate's `reading`
    // Earlier size groups first, so that they end early and progress moves on steadily.
    friend bool operator<(const Slice& a, const Slice& b) { return a.candidate > b.candidate; }
};

// The search's state, shared with the hashing threads.
struct Search {
    const QList<MediaItem>* items = nullptr;
    std::unique_ptr<Reader> reader;
    std::vector<std::unique_ptr<Candidate>> candidates;
    Library::ExactStats* stats = nullptr;
    std::atomic<qint64> readNs[3] = {};
    std::atomic<qint64> readCount[3] = {};

    std::mutex lock;
    std::condition_variable workReady, candidateDone;
    std::priority_queue<Slice> slices;
    std::deque<size_t> finished;  // candidates done, not yet reported
    size_t unfinished = 0;

    const MediaItem& item(const Candidate& c, qsizetype position) const
    {
        return items->at(c.members[size_t(position)]);
    }

    // Moves the candidate on until a stage has reads to hand out, or it is done: gives the slices
    // to queue. On a hashing thread a stage of one slice is read at once instead.
    std::vector<Slice> advance(size_t index, bool onWorker);
    void queue(const std::vector<Slice>& made);
    void readSlice(const Slice& s);
    void work();
    QList<MediaGroup> groupsOf(const Candidate& c) const;
};

std::vector<Slice> Search::advance(size_t index, bool onWorker)
{
    Candidate& c = *candidates[index];
    for (;;) {
        switch (c.stage) {
        case Stage::start:
            c.reading.resize(c.members.size());
            for (size_t p = 0; p < c.members.size(); ++p)
                c.reading[p] = qsizetype(p);
            c.heads.resize(c.members.size());
            c.headIsWhole.resize(c.members.size());
            if (reader->looksFirst(c.size)) {
                c.looks.resize(c.members.size());
                c.stage = Stage::look;
            } else {
                c.stage = Stage::head;
            }
            break;
        case Stage::look: {
            // Heads can only be equal where the first looks were. The members that share a look
            // keep their given order, so the head groups come out as they would without the look.
            std::vector<qsizetype> passing;
            for (const auto& g : sharing(c.reading, c.looks))
                passing.insert(passing.end(), g.begin(), g.end());
            std::sort(passing.begin(), passing.end());
            c.stage = Stage::head;
            c.reading = std::move(passing);
            break;
        }
        case Stage::head: {
            c.headGroups = sharing(c.reading, c.heads);
            c.fulls.resize(c.members.size());
            std::vector<qsizetype> rest;
            for (const auto& g : c.headGroups)
                for (qsizetype p : g) {
                    if (c.headIsWhole[size_t(p)])
                        c.fulls[size_t(p)] = c.heads[size_t(p)];
                    else
                        rest.push_back(p);
                }
            std::sort(rest.begin(), rest.end());
            c.stage = Stage::whole;
            c.reading = std::move(rest);
            break;
        }
        case Stage::whole:
            c.groups = groupsOf(c);
            c.stage = Stage::done;
            c.reading.clear();
            break;
        case Stage::done:
            break;
        }
        if (c.stage == Stage::done) {
            bool wake = false, last = false;
            {
                std::lock_guard<std::mutex> g(lock);
                finished.push_back(index);
                last = --unfinished == 0;
                wake = last || finished.size() >= kReportBatch;
            }
            if (wake)
                candidateDone.notify_one();
            if (last)
                workReady.notify_all();  // lets the idle threads go
            return {};
        }
        if (c.reading.empty())
            continue;

        // Slices by what the stage reads of each file.
        const qint64 perFile = c.stage == Stage::look   ? kLookBytes
                               : c.stage == Stage::head ? std::min(c.size, kHeadBytes)
                                                        : c.size;
        std::vector<Slice> made;
        size_t begin = 0;
        qint64 bytes = 0;
        for (size_t i = 0; i < c.reading.size(); ++i) {
            bytes += perFile;
            if (bytes >= kSliceBytes || i + 1 - begin >= kSliceFiles || i + 1 == c.reading.size()) {
                made.push_back({index, begin, i + 1});
                begin = i + 1;
                bytes = 0;
            }
        }
        if (made.size() == 1 && onWorker) {
            readSlice(made.front());
            continue;
        }
        c.slicesLeft.store(int(made.size()), std::memory_order_relaxed);
        return made;
    }
}

void Search::queue(const std::vector<Slice>& made)
{
    if (made.empty())
        return;
    {
        std::lock_guard<std::mutex> g(lock);
        for (const Slice& s : made)
            slices.push(s);
    }
    if (made.size() == 1)
        workReady.notify_one();
    else
        workReady.notify_all();
}

void Search::readSlice(const Slice& s)
{
    Candidate& c = *candidates[s.candidate];
    QElapsedTimer t;
    if (stats)
        t.start();
    for (size_t i = s.begin; i < s.end; ++i) {
        const size_t p = size_t(c.reading[i]);
        const MediaItem& m = item(c, qsizetype(p));
        switch (c.stage) {
        case Stage::look:
            c.looks[p] = reader->look(m.url);
            break;
        case Stage::head: {
            HeadKey h = reader->head(m.url, c.size);
            c.heads[p] = std::move(h.key);
            c.headIsWhole[p] = h.wholeFile;
            break;
        }
        case Stage::whole:
            c.fulls[p] = reader->whole(m.url);
            break;
        case Stage::start:
        case Stage::done:
            break;
        }
    }
    if (stats) {
        const int k = int(c.stage) - int(Stage::look);
        readNs[k] += t.nsecsElapsed();
        readCount[k] += qint64(s.end - s.begin);
    }
}

void Search::work()
{
    for (;;) {
        Slice s{};
        {
            std::unique_lock<std::mutex> g(lock);
            workReady.wait(g, [&] { return !slices.empty() || unfinished == 0; });
            if (slices.empty())
                return;
            s = slices.top();
            slices.pop();
        }
        readSlice(s);
        // The thread that ends a stage sees every other slice's keys.
        if (candidates[s.candidate]->slicesLeft.fetch_sub(1, std::memory_order_acq_rel) == 1)
            queue(advance(s.candidate, true));
    }
}

QList<MediaGroup> Search::groupsOf(const Candidate& c) const
{
    QList<MediaGroup> out;
    for (const auto& head : c.headGroups) {
        for (const auto& full : sharing(head, c.fulls)) {
            // Two entries naming one file (nested sources, bind mounts, hard links) are no copies of
            // each other: keep the first of each file.
            std::vector<const MediaItem*> members;
            QSet<QString> seen;
            for (qsizetype p : full) {
                const MediaItem& m = item(c, p);
                const QString k = fileid::key(m.url);
                if (!seen.contains(k)) {
                    seen.insert(k);
                    members.push_back(&m);
                }
            }
            if (members.size() < 2)
                continue;
            const MediaItem* kept = members.front();
            Library::KeeperRank best = Library::keeperRank(*kept);
            for (size_t k = 1; k < members.size(); ++k) {
                const Library::KeeperRank r = Library::keeperRank(*members[k]);
                if (rankLess(r, best)) {
                    best = r;
                    kept = members[k];
                }
            }
            std::vector<const MediaItem*> others;
            for (const MediaItem* m : members)
                if (m->id != kept->id)
                    others.push_back(m);
            std::stable_sort(others.begin(), others.end(), [](const MediaItem* a, const MediaItem* b) {
                return text::codePointLess(paths::lastComponent(a->url), paths::lastComponent(b->url));
            });
            MediaGroup g;
            g.title = paths::lastComponent(kept->url);
            g.items << kept->id;
            for (const MediaItem* m : others)
                g.items << m->id;
            g.best = kept->id;
            out << g;
        }
    }
    return out;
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
                                     const Sha256& sha256, ExactStats* stats)
{
    auto search = std::make_shared<Search>();
    search->items = &items;
    search->stats = stats;
    if (isStandardHash(sha256))
        search->reader = std::make_unique<FileReader>();
    else
        search->reader = std::make_unique<HasherReader>(sha256);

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
    for (auto& g : bySize) {
        if (g.size() < 2)
            continue;
        total += qint64(g.size());
        auto c = std::make_unique<Candidate>();
        c->size = items.at(g.front()).size;
        c->members = std::move(g);
        search->candidates.push_back(std::move(c));
    }
    if (total == 0)
        total = 1;

    // Every file of every size group is read on the hashing threads, a slice at a time; the calling
    // thread only reports progress, once per finished size group.
    const size_t n = search->candidates.size();
    search->unfinished = n;
    std::vector<Slice> first;
    for (size_t c = 0; c < n; ++c) {
        const auto made = search->advance(c, false);
        first.insert(first.end(), made.begin(), made.end());
    }
    search->queue(first);
    const int threads = int(std::min<qint64>(total, hashPool().maxThreadCount()));
    for (int t = 0; n > 0 && t < threads; ++t)
        hashPool().start([search] { search->work(); });

    qint64 handled = 0;
    size_t reported = 0;
    while (reported < n) {
        std::deque<size_t> done;
        {
            // Woken for a batch of finished size groups, or now and then for what there is.
            std::unique_lock<std::mutex> g(search->lock);
            search->candidateDone.wait_for(g, kReportEvery, [&] {
                return search->unfinished == 0 || search->finished.size() >= kReportBatch;
            });
            done.swap(search->finished);
        }
        for (size_t c : done) {
            handled += qint64(search->candidates[c]->members.size());
            ++reported;
            if (progress)
                progress(double(handled) / double(total));
        }
    }

    QList<MediaGroup> result;
    for (auto& c : search->candidates)
        result << std::move(c->groups);
    if (stats) {
        stats->looks = search->readCount[0];
        stats->heads = search->readCount[1];
        stats->wholes = search->readCount[2];
        stats->lookNs = search->readNs[0];
        stats->headNs = search->readNs[1];
        stats->wholeNs = search->readNs[2];
    }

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
