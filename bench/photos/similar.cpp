// The Photos engine's similar groups against the folder engine's over the same prints and dates:
// the time per pair tested, as each compares the neighbours of its own window.
#include "modes.h"

#include "../support/nearprints.h"

#include "core/grouping/grouping.h"
#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/photos/photosstore.h"
#include "platform/photolib/photolibrary.h"
#include "platform/settings.h"
#include "platform/vision/featureprint.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace benchphotos {

namespace {

// Passes per engine. The fastest is kept, because other load on the machine can only lengthen a
// pass.
constexpr int kRuns = 3;

// The pairs the engine with window `window` tests over n candidates.
qint64 pairs(qint64 n, qsizetype window)
{
    const qint64 w = Grouping::windowFor(n, window);
    qint64 total = 0;
    // Each candidate is paired only with those after it, so no pair counts twice and the last ones
    // have fewer than w partners: n = 5 and w = 2 give 2 + 2 + 2 + 1 + 0 = 7.
    for (qint64 i = 0; i < n; ++i)
        total += std::min(w, n - 1 - i);
    return total;
}

}  // namespace

int similar(qint64 n)
{
    // Falls back to 128 floats when the vision layer reports no print length, so the benchmark
    // still has vectors to compare.
    const int dim = vision::featurePrintLength() > 0 ? vision::featurePrintLength() : 128;
    QTemporaryDir tmp;
    settings::Store store(tmp.filePath(QStringLiteral("ayarlar.json")));
    Journal journal(tmp.filePath(QStringLiteral("Gunluk")));
    Library lib(store, nullptr, &journal);
    // The engine never opens it: its items and cache are set directly.
    photolib::PhotoLibrary photos(photolib::PhotoLibrary::Config{tmp.filePath(QStringLiteral("lib"))});
    PhotosStore engine(store, lib, photos, PhotosStore::Options{});

    // Photos 30 s apart in runs of 5 near copies.
    benchsupport::NearPrints prints(dim);
    const QDateTime base(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc());
    QList<MediaItem> items;
    QHash<qint64, Analysis> analysis;
    QHash<qint64, qint64> byID;
    QList<PItem> pitems;
    PhotosStore::Cache cache;
    QHash<QString, qint64> byPID;
    for (qint64 i = 0; i < n; ++i) {
        // Drawn once per photo and given to both engines: a second call for the same i would
        // advance the generator and return a different print.
        const QVector<float> p = prints.next(i);
        const QDateTime date = base.addSecs(i * 30).toUTC();
        // Runs from 10 to 106 and repeats after 97 photos, so the five copies of one scene all
        // differ in sharpness.
        const double sharp = 10 + double(i % 97);

        MediaItem m;
        m.id = i;
        m.url = QStringLiteral("/archive/IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
        m.size = 3000000 + i;
        m.date = date;
        m.dateSource = DateSource::filename;
        m.width = 4000;
        m.height = 3000;
        m.fileCreated = date;
        items << m;
        byID.insert(i, i);
        Analysis a;
        a.print = p;
        a.sharpness = sharp;
        analysis.insert(i, a);

        PItem q;
        // This string keys both byPID and the cache, while the folder engine is keyed by the
        // number i. In both, the index value is the position in the item list.
        q.id = QStringLiteral("%1/L0/001").arg(i);
        q.date = date;
        q.modified = double(date.toSecsSinceEpoch());
        q.width = 4000;
        q.height = 3000;
        q.filename = QStringLiteral("IMG_%1.HEIC").arg(i, 6, 10, QLatin1Char('0'));
        q.fileSize = 3000000 + i;
        pitems << q;
        byPID.insert(q.id, i);
        PCache r;
        // The record carries the same modification stamp as its item, so the two agree as they
        // would for an unchanged photo.
        r.mod = q.modified;
        r.print = pcache::pack(p);
        r.sharp = sharp;
        cache.insert(q.id, r);
    }
    // Both engines get their finished inputs here, before any timer starts, so no scan or analysis
    // enters the measure.
    lib.setItems(items);
    lib.setByID(byID);
    lib.setAnalysis(analysis);
    engine.setItems(pitems);
    engine.setByID(byPID);
    engine.setCache(cache);

    // Starting at the largest value lets the first pass replace it without a special case.
    qint64 photosNs = std::numeric_limits<qint64>::max(), folderNs = std::numeric_limits<qint64>::max();
    QElapsedTimer t;
    // Alternating, so that both see the same machine.
    for (int run = 0; run < kRuns; ++run) {
        t.start();
        engine.buildSimilar();
        photosNs = std::min(photosNs, t.nsecsElapsed());
        t.start();
        lib.buildSimilar();
        folderNs = std::min(folderNs, t.nsecsElapsed());
    }
    // The engines use different window constants, so their raw times may cover different numbers
    // of pairs. Dividing each time by its own count makes them comparable.
    const qint64 photosPairs = pairs(n, Grouping::kPhotosSimilarWindow), folderPairs = pairs(n, Grouping::kFolderSimilarWindow);
    const double photosPer = double(photosNs) / double(photosPairs), folderPer = double(folderNs) / double(folderPairs);
    // A ratio above 1 means the Photos engine spends longer on a pair than the folder engine. The
    // group counts are those left by the last pass.
    std::printf("{\"measure\":\"similar\",\"items\":%lld,\"printLength\":%d,\"photosPairs\":%lld,\"folderPairs\":%lld,"
                "\"photosMs\":%.1f,\"folderMs\":%.1f,\"photosNsPerPair\":%.2f,\"folderNsPerPair\":%.2f,"
                "\"ratio\":%.3f,\"photosGroups\":%lld,\"folderGroups\":%lld}\n",
                (long long)n, dim, (long long)photosPairs, (long long)folderPairs, double(photosNs) / 1e6,
                double(folderNs) / 1e6, photosPer, folderPer, photosPer / folderPer,
                (long long)engine.similarGroups().size(), (long long)lib.similarGroups().size());
    return 0;
}

}  // namespace benchphotos
