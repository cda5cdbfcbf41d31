#include "core/library/library.h"

#include "platform/work.h"

#include "core/media/analyzer.h"
#include "platform/clock.h"
#include "platform/l10n.h"
#include "platform/parallel.h"

#include <QLocale>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype kFullCompareLimit = 3000;
constexpr qsizetype kWindow = 200;
constexpr double kQuickJoinSeconds = 2.0;
constexpr double kNearSeconds = 10.0;
// The "same picture" band of the print: re-encodes and resized copies of one picture print closer
// than this (calibration maximum 0.128).
constexpr float kSamePicture = 0.15f;
constexpr qsizetype kParallelFrom = 256;
constexpr qsizetype kRowsPerChunk = 64;

// Pair tests of large libraries; apart from the analysis pool, so a level change during a job does
// not wait for the job.
QThreadPool& similarPool()
{
    static QThreadPool* p = work::newPool(QThread::idealThreadCount());
    return *p;
}

qsizetype findRoot(std::vector<qsizetype>& parent, qsizetype x)
{
    while (parent[size_t(x)] != x) {
        parent[size_t(x)] = parent[size_t(parent[size_t(x)])];
        x = parent[size_t(x)];
    }
    return x;
}

// Abbreviated date with a short time, in the user's locale and time zone.
QString groupTitle(const QDateTime& date)
{
    const QLocale locale;
    const QDateTime local = date.toTimeZone(sysclock::timeZone());
    return locale.toString(local.date(), QStringLiteral("d MMM yyyy")) + QStringLiteral(" ") +
           locale.toString(local.time(), QLocale::ShortFormat);
}

}  // namespace

float Library::similarThreshold(qint64 level)
{
    static const float t[] = {0.38f, 0.5f, 0.62f};
    return t[level < 0 ? 0 : level > 2 ? 2 : level];
}

QList<QList<qsizetype>> Library::similarSets(const QList<MediaItem>& items, const QHash<qint64, Analysis>& analysis,
                                             const QList<MediaGroup>& exactGroups, qint64 level)
{
    struct Candidate {
        const MediaItem* item;
        const QVector<float>* print;
        qint64 ms;
        qsizetype index;
        bool capture;   // the date came from the picture (EXIF, video, name), not from the file
        bool document;  // its text pass ran and it reads as a document
    };
    std::vector<Candidate> c;
    c.reserve(size_t(items.size()));
    for (qsizetype k = 0; k < items.size(); ++k) {
        const MediaItem& m = items.at(k);
        if (m.kind == MediaKind::video)
            continue;
        const auto it = analysis.constFind(m.id);
        if (it != analysis.constEnd() && it->print)
            c.push_back({&m, &*it->print, m.date.toMSecsSinceEpoch(), k, m.dateSource != DateSource::file,
                         it->didQuality && readsAsDocument(*it)});
    }
    const qsizetype n = qsizetype(c.size());

    // Exact-copy membership per candidate; groups are disjoint, but a list keeps this safe if not.
    QHash<qint64, QList<int>> exactOf;
    for (int g = 0; g < exactGroups.size(); ++g)
        for (qint64 id : exactGroups.at(g).items)
            exactOf[id] << g;
    std::vector<const QList<int>*> exact(size_t(n), nullptr);
    for (qsizetype i = 0; i < n; ++i) {
        const auto it = exactOf.constFind(c[size_t(i)].item->id);
        if (it != exactOf.constEnd())
            exact[size_t(i)] = &*it;
    }
    auto sameExactGroup = [&](qsizetype i, qsizetype j) {
        const QList<int>* a = exact[size_t(i)];
        const QList<int>* b = exact[size_t(j)];
        if (!a || !b)
            return false;
        for (int g : *a)
            if (b->contains(g))
                return true;
        return false;
    };

    const float base = similarThreshold(level);
    const float near = base * 1.3f;
    const qsizetype w = n > kFullCompareLimit ? kWindow : n;

    std::vector<qsizetype> parent(static_cast<size_t>(n));
    for (qsizetype k = 0; k < n; ++k)
        parent[size_t(k)] = k;
    auto join = [&](qsizetype i, qsizetype j) {
        const qsizetype ri = findRoot(parent, i), rj = findRoot(parent, j);
        if (ri != rj)
            parent[size_t(ri)] = rj;
    };

    // Whether the pair (i, j) joins; pure, so rows can be tested on several threads.
    auto joins = [&](qsizetype i, qsizetype j) {
        const Candidate& a = c[size_t(i)];
        const Candidate& b = c[size_t(j)];
        if (sameExactGroup(i, j))
            return false;
        const double dt = double(std::abs(b.ms - a.ms)) / 1000.0;
        const bool bothCaptured = a.capture && b.capture;
        if (a.document || b.document) {
            // Pages photographed alike (one table, one light, one angle) print as close as a burst
            // of one page does: the print sees the page, not its text. So documents join only as
            // copies of one picture, and only when their capture dates make them one burst. One
            // document is enough: the text test misses some photos of a page that others of it pass.
            return bothCaptured && dt <= kQuickJoinSeconds && Analyzer::distance(*a.print, *b.print) < kSamePicture;
        }
        if (dt <= kQuickJoinSeconds && a.item->dateSource == DateSource::exif && b.item->dateSource == DateSource::exif &&
            a.item->camera == b.item->camera && a.item->width == b.item->width && a.item->height == b.item->height)
            return true;
        // Files copied together share their file dates: only capture dates tell that two shots
        // were taken moments apart.
        return Analyzer::distance(*a.print, *b.print) < (dt <= kNearSeconds && bothCaptured ? near : base);
    };
    // One bit per pair of rows [from, to), in pair order (a few MB even when every pair joins).
    auto rowRange = [&](qsizetype k) {
        return std::make_pair(k * kRowsPerChunk, std::min(n, (k + 1) * kRowsPerChunk));
    };
    auto testRows = [&](qsizetype from, qsizetype to, std::vector<bool>& out) {
        for (qsizetype i = from; i < to; ++i) {
            const qsizetype end = std::min(i + 1 + w, n);
            for (qsizetype j = i + 1; j < end; ++j)
                out.push_back(joins(i, j));
        }
    };

    // Large libraries test their pairs on all cores; the joins are then made in the order a single
    // pass makes them, so the groups never depend on the threads.
    const qsizetype chunks = (n + kRowsPerChunk - 1) / kRowsPerChunk;
    std::vector<std::vector<bool>> found(static_cast<size_t>(chunks));
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype k = next++; k < chunks; k = next++) {
            const auto [from, to] = rowRange(k);
            testRows(from, to, found[size_t(k)]);
        }
    };
    const int threads = n >= kParallelFrom ? int(std::min<qsizetype>(chunks, similarPool().maxThreadCount())) : 1;
    if (threads <= 1)
        work();
    else
        work::runOn(similarPool(), threads, work);
    for (qsizetype k = 0; k < chunks; ++k) {
        const auto [from, to] = rowRange(k);
        size_t bit = 0;
        for (qsizetype i = from; i < to; ++i) {
            const qsizetype end = std::min(i + 1 + w, n);
            for (qsizetype j = i + 1; j < end; ++j)
                if (found[size_t(k)][bit++])
                    join(i, j);
        }
    }

    std::map<qsizetype, QList<qsizetype>> lists;
    for (qsizetype s = 0; s < n; ++s)
        lists[findRoot(parent, s)].push_back(c[size_t(s)].index);
    QList<QList<qsizetype>> sets;
    for (auto& [root, members] : lists)
        if (members.size() >= 2)
            sets << std::move(members);
    return sets;
}

void Library::buildSimilar()
{
    struct Built {
        MediaGroup group;
        qint64 ms = 0;
    };
    std::vector<Built> built;
    for (const QList<qsizetype>& members : similarSets(items_, analysis_, exactGroups_, similarity_)) {
        QList<MediaItem> ms;
        ms.reserve(members.size());
        for (qsizetype k : members)
            ms << items_.at(k);
        const MediaItem b = bestOf(ms);
        MediaGroup g;
        g.items << b.id;
        for (const MediaItem& m : ms)
            if (m.id != b.id)
                g.items << m.id;
        g.best = b.id;
        g.title = groupTitle(b.date);
        g.detail = l10n::t("%lld benzer kare", {qint64(ms.size())});
        built.push_back({g, 0});
    }
    // Ordered by the date of each group's first item as the library holds it now.
    for (Built& x : built) {
        const auto m = item(x.group.items.first());
        x.ms = m ? m->date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    }
    std::stable_sort(built.begin(), built.end(), [](const Built& a, const Built& b) { return a.ms < b.ms; });
    QList<MediaGroup> groups;
    groups.reserve(qsizetype(built.size()));
    for (Built& x : built)
        groups << std::move(x.group);
    setSimilarGroups(groups);
    setDidSimilar(true);
}

MediaItem Library::bestOf(const QList<MediaItem>& members) const
{
    if (members.isEmpty())
        return {};
    double maxSharp = 0;
    bool anyEntry = false;
    for (const MediaItem& m : members) {
        const auto it = analysis_.constFind(m.id);
        if (it == analysis_.constEnd())
            continue;
        maxSharp = anyEntry ? std::max(maxSharp, it->sharpness) : it->sharpness;
        anyEntry = true;
    }
    if (!anyEntry)
        maxSharp = 1.0;
    maxSharp = std::max(maxSharp, 1.0);
    double maxPix = 0;
    for (const MediaItem& m : members)
        maxPix = std::max(maxPix, double(m.width) * double(m.height));
    maxPix = std::max(maxPix, 1.0);

    auto score = [&](const MediaItem& m) {
        const auto it = analysis_.constFind(m.id);
        const double sharp = it == analysis_.constEnd() ? 0.0 : it->sharpness;
        double s = 0.55 * sharp / maxSharp + 0.1 * (double(m.width) * double(m.height)) / maxPix;
        if (it == analysis_.constEnd() || it->faces.isEmpty())
            return s + 0.3;
        qint64 known = 0, open = 0, withQuality = 0;
        float qualitySum = 0;
        for (const FaceInfo& f : it->faces) {
            if (f.eyesOpen) {
                ++known;
                open += *f.eyesOpen ? 1 : 0;
            }
            if (f.quality) {
                ++withQuality;
                qualitySum += *f.quality;
            }
        }
        if (known > 0)
            s += 0.25 * double(open) / double(known);
        if (withQuality > 0)
            s += 0.1 * double(qualitySum / float(withQuality));
        return s;
    };

    qsizetype best = 0;
    double bestScore = score(members.first());
    for (qsizetype i = 1; i < members.size(); ++i) {
        const double s = score(members.at(i));
        if (s > bestScore) {
            bestScore = s;
            best = i;
        }
    }
    return members.at(best);
}

QString Library::explainBest(qint64 id) const
{
    const auto it = analysis_.constFind(id);
    if (it == analysis_.constEnd())
        return {};
    QStringList parts{l10n::t("en keskin")};
    bool known = false, allOpen = true;
    for (const FaceInfo& f : it->faces) {
        if (!f.eyesOpen)
            continue;
        known = true;
        allOpen = allOpen && *f.eyesOpen;
    }
    if (known && allOpen)
        parts << l10n::t("gözler açık");
    return parts.join(QStringLiteral(" · "));
}
