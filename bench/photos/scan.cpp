// The library scan of the Photos engine on a 100,000-asset catalogue without a cache file, timed
// from scan() to scanFinished, against a prepared SELECT of the columns the fetch reads, stepped
// in the same process; the resident growth the first scan leaves per asset; and the longest the
// UI thread spent in the scan's publish.
#include "modes.h"

#include "../support/catalogquery.h"
#include "../support/procstatus.h"
#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/photos/photosstore.h"
#include "platform/photolib/fixture.h"
#include "platform/photolib/photolibrary.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <random>

namespace benchphotos {

namespace {

constexpr int kAssets = 100000;
constexpr int kRuns = 3;

// A phone's library: names of cameras, messengers, screenshots and downloads, a tenth videos, a
// few favourites and bursts, nearly every asset dated and many with a position.
QJsonArray assets()
{
    std::mt19937_64 rng(20261231);
    const char* names[] = {"IMG_%1.HEIC", "IMG-20230101-WA%1.jpg", "Screenshot %1.png", "download (%1).png",
                           "PXL_%1.jpg", "%1.jpg"};
    QJsonArray out;
    for (int i = 0; i < kAssets; ++i) {
        const bool video = rng() % 10 == 0;
        QJsonObject a{{QStringLiteral("name"), video ? QStringLiteral("VID_%1.mov").arg(i)
                                                     : QString::fromLatin1(names[rng() % 6]).arg(i, 6, 10, QLatin1Char('0'))},
                      {QStringLiteral("content"), QStringLiteral("none")},
                      {QStringLiteral("size"), qint64(500000 + rng() % 4000000)},
                      {QStringLiteral("width"), 4032},
                      {QStringLiteral("height"), 3024}};
        if (video)
            a.insert(QStringLiteral("kind"), QStringLiteral("video")), a.insert(QStringLiteral("duration"), 12.5);
        if (rng() % 50 != 0) {
            const QString d = QDateTime::fromSecsSinceEpoch(1400000000 + qint64(rng() % 315360000), Qt::UTC).toString(Qt::ISODate);
            a.insert(QStringLiteral("created"), d);
            a.insert(QStringLiteral("modified"), d);
        }
        if (rng() % 3 != 0)
            a.insert(QStringLiteral("lat"), 36.0 + double(rng() % 6000) / 1000.0), a.insert(QStringLiteral("lon"), 29.0);
        if (rng() % 20 == 0)
            a.insert(QStringLiteral("favorite"), true);
        if (rng() % 25 == 0)
            a.insert(QStringLiteral("burst"), QStringLiteral("B%1").arg(i / 8));
        out.append(a);
    }
    return out;
}

// The publish is the last queued call to the engine before scanFinished (the progress posts all
// come before it): its time is from the start of that call to the signal.
class PublishTimer : public QObject {
public:
    explicit PublishTimer(QObject* target) : target_(target) {}
    double longestMs = 0;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == target_ && e->type() == QEvent::MetaCall)
            lastCall_.start();
        return false;
    }
    void finished() { longestMs = std::max(longestMs, double(lastCall_.nsecsElapsed()) / 1e6); }

private:
    QObject* target_;
    QElapsedTimer lastCall_;
};

}  // namespace

int scan()
{
    QTemporaryDir work;
    const QString dir = work.filePath(QStringLiteral("B.photoslibrary"));
    const photolib::fixture::Result made = photolib::fixture::build(dir, QJsonObject{{QStringLiteral("assets"), assets()}});
    if (!made.ok()) {
        std::fprintf(stderr, "%s\n", made.error.toUtf8().constData());
        return 1;
    }

    settings::Store store(work.filePath(QStringLiteral("ayarlar.json")));
    Journal journal(work.filePath(QStringLiteral("gunluk")));
    Library lib(store, nullptr, &journal);
    photolib::PhotoLibrary photos({dir});
    PhotosStore::Options options;
    options.cacheFile = work.filePath(QStringLiteral("yok.plist"));  // never written: no save runs
    PhotosStore engine(store, lib, photos, options);
    if (photos.openError() || photos.fetchAssets().count() != kAssets)
        return 1;

    PublishTimer timer(&engine);
    QCoreApplication::instance()->installEventFilter(&timer);
    const auto runScan = [&] {
        QEventLoop loop;
        QObject::connect(&engine, &PhotosStore::scanFinished, &loop, [&] {
            timer.finished();
            loop.quit();
        });
        engine.scan();
        loop.exec();
    };

    malloc_trim(0);
    const qint64 rssBefore = benchsupport::statusKb("VmRSS:");
    const double first = benchsupport::seconds(runScan);
    malloc_trim(0);
    const qint64 rssAfter = benchsupport::statusKb("VmRSS:");
    const qsizetype items = engine.items().size();

    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(dir + QStringLiteral("/katalog.sqlite"));
    const QByteArray sql = QByteArray("SELECT ") + benchsupport::kAssetColumns +
                           " FROM asset a LEFT JOIN resource r ON r.asset_pk = a.pk"
                           " WHERE a.trashed_date IS NULL AND a.hidden = 0 ORDER BY a.creation_date, a.pk";
    sqlite3_stmt* all = nullptr;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, sql.constData(), -1, &all, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 1;
    }
    qint64 sink = benchsupport::stepAll(all);
    double ours = first, reference = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        reference = std::min(reference, benchsupport::seconds([&] { sink += benchsupport::stepAll(all); }));
        ours = std::min(ours, benchsupport::seconds(runScan));
    }
    sqlite3_finalize(all);
    sqlite3_close(db);
    QCoreApplication::instance()->removeEventFilter(&timer);

    std::printf("{\"measure\":\"scan\",\"assets\":%d,\"items\":%lld,\"ours\":%.4f,\"reference\":%.4f,\"ratio\":%.3f,"
                "\"rssBeforeKb\":%lld,\"rssAfterKb\":%lld,\"bytesPerAsset\":%.0f,\"publishMs\":%.1f,\"check\":%lld}\n",
                kAssets, (long long)items, ours, reference, ours / reference, (long long)rssBefore, (long long)rssAfter,
                double(rssAfter - rssBefore) * 1024.0 / double(kAssets), timer.longestMs, (long long)(sink % 1000));
    return 0;
}

}  // namespace benchphotos
