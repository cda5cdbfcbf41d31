// Automatic filing of 1,000 photos imported in one change into a 100,000-asset library: from the
// change's commit to the report of the run, less the wait, against AlbumWriter::apply alone on the
// same entries in a twin library (the same catalogue and the same import, no observer), the best of
// nine rounds each; the longest the UI thread spent on one change of the library (and the watcher
// thread on reading its details); and the resident growth over the run.
#include "modes.h"

#include "../support/librarytidy.h"
#include "../support/procstatus.h"
#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/photos/albumwriter.h"
#include "core/photos/assetfacts.h"
#include "core/photos/photosstore.h"
#include "platform/photolib/changeblock.h"
#include "platform/photolib/fixture.h"
#include "platform/photolib/photolibrary.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <mutex>
#include <random>
#include <thread>

namespace benchphotos {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kLibrary = 100000;
constexpr int kImported = 1000;
constexpr auto kWait = 100ms;
constexpr int kRounds = 9;

// The library: camera names over ten years, a tenth videos, two in three with a position.
QJsonObject library()
{
    std::mt19937_64 rng(20270101);
    QJsonArray assets;
    for (int i = 0; i < kLibrary; ++i) {
        const bool video = rng() % 10 == 0;
        const QString created =
            QDateTime::fromSecsSinceEpoch(1400000000 + qint64(rng() % 315360000), Qt::UTC).toString(Qt::ISODate);
        QJsonObject a{{QStringLiteral("name"), QString::fromLatin1(video ? "VID_%1.mov" : "IMG_%1.HEIC").arg(i, 6, 10, QLatin1Char('0'))},
                      {QStringLiteral("content"), QStringLiteral("none")},
                      {QStringLiteral("created"), created}};
        if (video)
            a.insert(QStringLiteral("kind"), QStringLiteral("video"));
        if (rng() % 3 != 0)
            a.insert(QStringLiteral("lat"), 36.0 + double(rng() % 6000) / 1000.0), a.insert(QStringLiteral("lon"), 29.0);
        assets.append(a);
    }
    return QJsonObject{{QStringLiteral("assets"), assets}};
}

// Small photos whose names carry their dates, spread over five years, as a camera card holds them.
QStringList writeImports(const QString& dir)
{
    QDir().mkpath(dir);
    std::mt19937_64 rng(20270102);
    QStringList files;
    QImage image(64, 48, QImage::Format_RGB32);
    for (int i = 0; i < kImported; ++i) {
        image.fill(QColor::fromRgb(quint32(rng())));
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1600000000 + qint64(rng() % 157680000), Qt::UTC);
        const QString file = dir + at.toString(QStringLiteral("/'IMG_'yyyyMMdd_HHmmss")) + QStringLiteral("_%1.jpg").arg(i);
        if (!image.save(file, "JPEG", 80))
            return {};
        files << file;
    }
    return files;
}

// The import as one change; the identifiers it made.
QStringList importBlock(photolib::ChangeBlock& b, const QStringList& files)
{
    QStringList ids;
    for (const QString& f : files) {
        photolib::AssetCreationRequest* r = b.creationRequestForAsset();
        r->addResource(photolib::ResourceType::photo, f);
        ids << r->placeholderForCreatedAsset().localIdentifier;
    }
    return ids;
}

// The engine with the watcher thread's share of each change timed: the details it reads. It also
// counts, on the UI thread, the changes whose handling is over there too.
class TimedStore : public PhotosStore {
public:
    using PhotosStore::PhotosStore;
    void photoLibraryDidChange(const photolib::Change& change) override
    {
        const Clock::time_point start = Clock::now();
        PhotosStore::photoLibraryDidChange(change);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        {
            std::lock_guard lock(m_);
            longestDetailsMs = std::max(longestDetailsMs, ms);
        }
        // Queued behind what the engine posted for the change.
        QMetaObject::invokeMethod(
            this,
            [this] {
                ++handledChanges;
                if (onHandled)
                    onHandled();
            },
            Qt::QueuedConnection);
    }
    int handledChanges = 0;           // UI thread
    std::function<void()> onHandled;  // UI thread
    double longestDetails()
    {
        std::lock_guard lock(m_);
        return longestDetailsMs;
    }

private:
    std::mutex m_;
    double longestDetailsMs = 0;
};

// The UI thread's work on each change: the calls queued to the application object (where the
// engine's change handling goes) are run inside the filter, timed one by one.
class UiTimer : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != QCoreApplication::instance() || e->type() != QEvent::MetaCall)
            return false;
        const Clock::time_point start = Clock::now();
        watched->event(e);
        longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++calls;
        return true;
    }
    double longestMs = 0;
    int calls = 0;
};

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int autoFiling()
{
    QTemporaryDir work;
    const QStringList files = writeImports(work.filePath(QStringLiteral("gelen")));
    if (files.size() != kImported) {
        std::fprintf(stderr, "cannot write the photos to import in %s\n", qPrintable(work.path()));
        return 1;
    }
    const QString ourDir = work.filePath(QStringLiteral("A.photoslibrary")), refDir = work.filePath(QStringLiteral("R.photoslibrary"));
    const QJsonObject spec = library();
    for (const QString& dir : {ourDir, refDir}) {
        const photolib::fixture::Result made = photolib::fixture::build(dir, spec);
        if (!made.ok()) {
            std::fprintf(stderr, "%s\n", made.error.toUtf8().constData());
            return 1;
        }
    }
    settings::Store store(work.filePath(QStringLiteral("ayarlar.json")));
    Journal journal(work.filePath(QStringLiteral("gunluk")));
    Library lib(store, nullptr, &journal);
    const auto config = [](const QString& dir) {
        photolib::PhotoLibrary::Config c{dir};
        AssetFacts::configure(c);
        return c;
    };
    PhotosStore::Options options;
    options.cacheFile = work.filePath(QStringLiteral("yok.plist"));
    options.autoDelay = kWait;
    options.powerSupplyDir = work.filePath(QStringLiteral("yok"));  // none: mains

    // Ours: the import lands while the engine watches.
    photolib::PhotoLibrary ourLib(config(ourDir));
    benchsupport::tidyBeforeMeasure(ourLib);
    TimedStore engine(store, lib, ourLib, options);
    engine.setAutoMode(true);
    if (!engine.registered()) {
        std::fprintf(stderr, "the engine did not register for the library's changes\n");
        return 1;
    }
    photolib::PhotoLibrary refLib(config(refDir));
    PhotosStore planner(store, lib, refLib, options);

    Clock::time_point handled, waited;
    QObject::connect(&engine, &PhotosStore::watchChanged, &engine, [&] { handled = Clock::now(); });
    QObject::connect(&engine, &PhotosStore::debounceChanged, &engine, [&] {
        if (!engine.debounce())
            waited = Clock::now();
    });
    UiTimer ui;
    QCoreApplication::instance()->installEventFilter(&ui);
    malloc_trim(0);
    const qint64 rssBefore = benchsupport::statusKb("VmRSS:");
    double ours = 1e30, reference = 1e30, toHandled = 0, toReport = 0;
    qsizetype entryCount = 0;
    qint64 added = 0;
    // Rounds of the same import, ours and the reference in turn; the first makes the albums, the
    // later ones only add to them, on both sides alike.
    for (int round = 0; round < kRounds; ++round) {
        // Ours: the import lands while the engine watches.
        std::atomic<Clock::rep> committed{0};
        const int changesBefore = engine.handledChanges;
        engine.setLastAuto(std::nullopt);
        ourLib.performChanges([&](photolib::ChangeBlock& b) { importBlock(b, files); },
                              [&](bool success, const std::optional<photolib::Error>& error) {
                                  committed = Clock::now().time_since_epoch().count();
                                  if (!success)
                                      std::fprintf(stderr, "import: %s\n", error ? error->description.toUtf8().constData() : "");
                              });
        QEventLoop filed;
        QObject::connect(&engine, &PhotosStore::lastAutoChanged, &filed, [&] {
            if (engine.lastAuto())
                filed.quit();
        });
        QTimer::singleShot(600s, &filed, &QEventLoop::quit);
        filed.exec();
        const Clock::time_point reported = Clock::now();
        if (!engine.lastAuto() || committed == 0) {
            std::fprintf(stderr, "round %d: %s\n", round + 1,
                         committed == 0 ? "the import did not commit within 600 s" : "no report of automatic filing within 600 s");
            return 1;
        }
        const Clock::time_point commit = Clock::time_point(Clock::duration(committed.load()));
        const double took = seconds(reported - commit - kWait);
        if (took < ours) {
            ours = took;
            toHandled = seconds(handled - commit);
            toReport = seconds(reported - waited);
        }
        // Two changes a round: the import, and the run's own commits, held into one after the
        // report. The round ends once both are handled, so no detail read falls in a later round.
        const auto bothHandled = [&] { return engine.handledChanges >= changesBefore + 2; };
        if (!bothHandled()) {
            QEventLoop settled;
            engine.onHandled = [&] {
                if (bothHandled())
                    settled.quit();
            };
            QTimer::singleShot(60s, &settled, &QEventLoop::quit);
            settled.exec();
            engine.onHandled = {};
        }
        if (!bothHandled()) {
            std::fprintf(stderr, "the change of the run's own albums was not handled within 60 s\n");
            return 1;
        }

        // The reference: the same import into the twin, its entries as the run makes them, and
        // the writer alone on them.
        std::thread([&] {
            QStringList ids;
            if (const auto failed = refLib.performChangesAndWait([&](photolib::ChangeBlock& b) { ids = importBlock(b, files); }))
                std::fprintf(stderr, "import: %s\n", failed->description.toUtf8().constData());
            QList<PItem> items;
            for (const photolib::Asset& a : refLib.fetchAssets(ids))
                items << PhotosStore::makeItem(a);
            const QList<AlbumPlan::Entry> entries = planner.entries(items, false);
            const Clock::time_point start = Clock::now();
            const AlbumWriter::Result written = AlbumWriter::apply(refLib, entries);
            reference = std::min(reference, seconds(Clock::now() - start));
            entryCount = entries.size();
            added = written.added;
        }).join();
    }
    QCoreApplication::instance()->removeEventFilter(&ui);
    malloc_trim(0);
    const qint64 rssAfter = benchsupport::statusKb("VmRSS:");

    std::printf("{\"measure\":\"auto\",\"assets\":%d,\"imported\":%d,\"rounds\":%d,\"entries\":%lld,\"added\":%lld,"
                "\"report\":\"%s\",\"ours\":%.3f,\"writer\":%.3f,\"ratio\":%.3f,\"uiChanges\":%d,\"uiLongestMs\":%.1f,"
                "\"detailsLongestMs\":%.1f,\"commitToHandled\":%.3f,\"waitToReport\":%.3f,"
                "\"rssBeforeKb\":%lld,\"rssAfterKb\":%lld,\"rssGrowthMb\":%.1f}\n",
                kLibrary, kImported, kRounds, (long long)entryCount, (long long)added, engine.lastAuto()->toUtf8().constData(),
                ours, reference, ours / reference, ui.calls, ui.longestMs, engine.longestDetails(), toHandled, toReport,
                (long long)rssBefore, (long long)rssAfter, double(rssAfter - rssBefore) / 1024.0);
    return 0;
}

}  // namespace benchphotos
