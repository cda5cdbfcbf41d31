// fova-bench-photos: the Photos engine's pure passes against plain references in the same process.
//   fova-bench-photos --rules   eight enabled album rules (every field once, city twice) matched
//                               against 100,000 assets, against one Places::name per asset over the
//                               same assets; then the resident memory of 100,000 assets per asset
//   fova-bench-photos --cache FILE   the analysis cache file over the records of FILE (made by
//                               `fova-dev pcache sample N FILE`): see cache.cpp
//   fova-bench-photos --scan    the library scan of a 100,000-asset catalogue against a prepared
//                               SELECT of the same columns; its memory and UI-thread publish: see scan.cpp
//   fova-bench-photos --similar [N]   the similar groups over N >= 2 photos (50,000) per pair tested,
//                               against the folder engine's over the same prints and dates
//   fova-bench-photos --albums  the album plan and its writing into a 100,000-asset library, against
//                               place-name look-ups and prepared INSERTs: see albums.cpp
//   fova-bench-photos --job similar|quality   one analysis job over the configured library: see jobs.cpp
//   fova-bench-photos --auto    automatic filing of 1,000 photos imported in one change into a
//                               100,000-asset library, against the album writer alone: see auto.cpp
// Each time is the best of several runs, ours and the reference in turn, but --job's, which is one
// run (jobs.sh sets it beside the folder engine's); one JSON line per measure.
#include "modes.h"

#include "../support/procstatus.h"
#include "core/media/places.h"
#include "core/photos/albumrule.h"
#include "core/photos/pitem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <malloc.h>
#include <random>

namespace {

constexpr int kItems = 100000;
constexpr int kRuns = 5;

using benchsupport::statusKb;

// A library of a phone's life: dates over ten years, nine in ten with a position (every asset at a
// coordinate of its own), a few videos, favourites and bursts.
QList<PItem> makeItems()
{
    std::mt19937_64 rng(20260101);
    std::uniform_real_distribution<double> lat(36.0, 42.0), lon(26.0, 45.0), unit(0, 1);
    const qint64 start = QDateTime(QDate(2016, 1, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    QList<PItem> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        PItem p;
        p.id = QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithoutBraces).toUpper() +
               QStringLiteral("/L0/001");
        p.id.squeeze();  // as a scan keeps it: the text's own size, no growth room
        // A UTC date of Qt::UTC keeps its time inline; one made with a QTimeZone holds it on the heap.
        p.date = QDateTime::fromMSecsSinceEpoch(start + qint64(unit(rng) * 10 * 365 * 86400) * 1000, Qt::UTC);
        p.modified = double(p.date.toSecsSinceEpoch());
        p.isVideo = unit(rng) < 0.1;
        p.width = 4032;
        p.height = 3024;
        p.duration = p.isVideo ? 12.5 : 0;
        if (unit(rng) < 0.9) {
            p.lat = lat(rng);
            p.lon = lon(rng);
        }
        if (unit(rng) < 0.05)
            p.burst = QUuid::createUuidV5(QUuid(), QString::number(i / 10)).toString(QUuid::WithoutBraces);
        p.favorite = unit(rng) < 0.05;
        p.filename = (p.isVideo ? QStringLiteral("IMG_%1.MOV") : QStringLiteral("IMG_%1.HEIC")).arg(i % 10000, 4, 10, QLatin1Char('0'));
        p.filename.squeeze();
        p.fileSize = 2500000 + i;
        p.source = psource::all.at(size_t(i % 5));
        items.append(p);
    }
    return items;
}

QList<AlbumRule> makeRules()
{
    using F = AlbumRule::Field;
    const auto rule = [](std::initializer_list<std::pair<F, const char*>> conds) {
        AlbumRule r;
        r.album = QStringLiteral("Albüm");
        r.conds.clear();
        for (const auto& [f, v] : conds)
            r.conds.append(AlbumRule::Cond{QUuid::createUuid(), f, QString::fromUtf8(v)});
        return r;
    };
    return {rule({{F::city, "İstanbul"}}),
            rule({{F::city, "ankara"}, {F::source, "whats"}}),
            rule({{F::kind, "video"}}),
            rule({{F::year, "2024"}}),
            rule({{F::month, "3"}}),
            rule({{F::camera, "iPhone"}}),
            rule({{F::favorite, "evet"}}),
            rule({{F::filename, "img_1"}})};
}

template <class F>
qint64 timedNs(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed();
}

int rules()
{
    const QList<PItem> items = makeItems();
    const QList<AlbumRule> rules = makeRules();
    qint64 matched = 0, named = 0;
    qint64 oursNs = std::numeric_limits<qint64>::max(), refNs = std::numeric_limits<qint64>::max();
    // Alternating, so that both see the same machine.
    for (int run = 0; run < kRuns; ++run) {
        oursNs = std::min(oursNs, timedNs([&] {
                              RulePass pass;  // a pass's memo starts empty every run
                              matched = 0;
                              for (const PItem& item : items)
                                  for (const AlbumRule& r : rules)
                                      matched += r.matches(item, pass) ? 1 : 0;
                          }));
        refNs = std::min(refNs, timedNs([&] {
                             named = 0;
                             for (const PItem& item : items)
                                 if (item.lat && item.lon)
                                     named += Places::name(*item.lat, *item.lon).size();
                         }));
    }
    std::printf("{\"measure\":\"rules\",\"items\":%d,\"rules\":%lld,\"matches\":%lld,\"oursMs\":%.1f,"
                "\"placeNamesMs\":%.1f,\"ratio\":%.3f,\"check\":%lld}\n",
                kItems, (long long)rules.size(), (long long)matched, double(oursNs) / 1e6, double(refNs) / 1e6,
                double(oursNs) / double(refNs), (long long)named);
    return 0;
}

int memory()
{
    const qint64 before = statusKb("VmRSS:");
    const size_t heapBefore = mallinfo2().uordblks;
    const QList<PItem> items = makeItems();
    const size_t heapAfter = mallinfo2().uordblks;
    malloc_trim(0);  // the builder's freed temporaries are no part of the records
    const qint64 after = statusKb("VmRSS:");
    const double perItem = double(after - before) * 1024.0 / double(items.size());
    std::printf("{\"measure\":\"itemMemory\",\"items\":%lld,\"rssBeforeKb\":%lld,\"rssAfterKb\":%lld,"
                "\"bytesPerItem\":%.0f,\"heapBytesPerItem\":%.0f,\"sizeofPItem\":%zu}\n",
                (long long)items.size(), (long long)before, (long long)after, perItem,
                double(heapAfter - heapBefore) / double(items.size()), sizeof(PItem));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args == QStringList{QStringLiteral("--rules")}) {
        // Memory first, on a fresh heap.
        memory();
        return rules();
    }
    if (args == QStringList{QStringLiteral("--scan")})
        return benchphotos::scan();
    if (args == QStringList{QStringLiteral("--albums")})
        return benchphotos::albums();
    if (args == QStringList{QStringLiteral("--auto")})
        return benchphotos::autoFiling();
    if (args.size() == 2 && args[0] == QLatin1String("--cache"))
        return benchphotos::cache(args[1]);
    if (!args.isEmpty() && args.size() <= 2 && args[0] == QLatin1String("--similar")) {
        bool ok = true;
        const qint64 n = args.size() == 2 ? args[1].toLongLong(&ok) : 50000;
        if (ok && n >= 2)  // fewer make no pair to divide by
            return benchphotos::similar(n);
    }
    if (args.size() == 2 && args[0] == QLatin1String("--job"))
        return benchphotos::job(args[1]);
    std::fprintf(stderr, "usage: fova-bench-photos --rules | --cache FILE | --scan | --similar [N] | --albums | --job similar|quality | --auto\n");
    return 2;
}
