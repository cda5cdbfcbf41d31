#include "core/grouping/grouping.h"

#include "core/media/analyzer.h"
#include "platform/clock.h"
#include "platform/parallel.h"
#include "platform/work.h"

#include <QLocale>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace Grouping {

namespace {

constexpr qsizetype kParallelFrom = 256;
constexpr qsizetype kRowsPerChunk = 64;

// Pair tests get a pool of their own, apart from the analysis pools, so a rebuild asked for while
// a job runs does not wait for the job.
QThreadPool& pairPool()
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

}  // namespace

QString dateTitle(const QDateTime& date)
{
    const QLocale locale;
    const QDateTime local = date.toTimeZone(sysclock::timeZone());
    return locale.toString(local.date(), QStringLiteral("d MMM yyyy")) + QStringLiteral(" ") +
           locale.toString(local.time(), QLocale::ShortFormat);
}

QList<QList<qsizetype>> windowedSets(qsizetype n, qsizetype window, const PairTest& joins)
{
    if (n < 2 || window < 1)
        return {};
    const qsizetype w = std::min(window, n - 1);
    auto rowEnd = [&](qsizetype i) { return std::min(i + 1 + w, n); };

    // The outcome of every pair of a chunk of rows, one bit each in pair order: a few MB even when
    // every pair joins. Chunks are taken from a shared counter, so a slow row holds up only its
    // own chunk while the other threads go on.
    const qsizetype chunks = (n + kRowsPerChunk - 1) / kRowsPerChunk;
    std::vector<std::vector<bool>> found(static_cast<size_t>(chunks));
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype k = next++; k < chunks; k = next++) {
            std::vector<bool>& out = found[size_t(k)];
            const qsizetype to = std::min(n, (k + 1) * kRowsPerChunk);
            for (qsizetype i = k * kRowsPerChunk; i < to; ++i)
                for (qsizetype j = i + 1, end = rowEnd(i); j < end; ++j)
                    out.push_back(joins(i, j));
        }
    };
    const int threads = n >= kParallelFrom ? int(std::min<qsizetype>(chunks, pairPool().maxThreadCount())) : 1;
    if (threads <= 1)
        work();
    else
        work::runOn(pairPool(), threads, work);

    // The joins in the order one pass makes them.
    std::vector<qsizetype> parent(static_cast<size_t>(n));
    for (qsizetype k = 0; k < n; ++k)
        parent[size_t(k)] = k;
    for (qsizetype k = 0; k < chunks; ++k) {
        const std::vector<bool>& bits = found[size_t(k)];
        size_t bit = 0;
        const qsizetype to = std::min(n, (k + 1) * kRowsPerChunk);
        for (qsizetype i = k * kRowsPerChunk; i < to; ++i)
            for (qsizetype j = i + 1, end = rowEnd(i); j < end; ++j)
                if (bits[bit++]) {
                    const qsizetype ri = findRoot(parent, i), rj = findRoot(parent, j);
                    if (ri != rj)
                        parent[size_t(ri)] = rj;
                }
        found[size_t(k)] = {};
    }

    // Sets in the order of their first members, whatever the roots.
    std::vector<qsizetype> slot(static_cast<size_t>(n), -1);
    QList<QList<qsizetype>> all;
    for (qsizetype s = 0; s < n; ++s) {
        qsizetype& at = slot[size_t(findRoot(parent, s))];
        if (at < 0) {
            at = all.size();
            all.emplace_back();
        }
        all[at] << s;
    }
    QList<QList<qsizetype>> sets;
    for (QList<qsizetype>& members : all)
        if (members.size() >= 2)
            sets << std::move(members);
    return sets;
}

QList<QList<qsizetype>> faceClusters(const QList<QVector<float>>& prints, float threshold)
{
    QList<QList<qsizetype>> clusters;
    for (qsizetype e = 0; e < prints.size(); ++e) {
        const QVector<float>& p = prints[e];
        qsizetype best = -1;
        float bestD = std::numeric_limits<float>::infinity();
        for (qsizetype c = 0; c < clusters.size(); ++c) {
            const QList<qsizetype>& members = clusters[c];
            const qsizetype n = std::min(kComparedMembers, members.size());
            for (qsizetype i = 0; i < n; ++i) {
                const float d = Analyzer::distance(p, prints[members[i]]);
                if (d < bestD) {
                    bestD = d;
                    best = c;
                }
            }
        }
        if (best >= 0 && bestD < threshold)
            clusters[best] << e;
        else
            clusters.append(QList<qsizetype>{e});
    }
    return clusters;
}

}  // namespace Grouping
