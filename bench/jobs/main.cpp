// fova-bench-jobs: one timed measure over the photos of a folder, for run.sh.
//   fova-bench-jobs DIR --decode   every photo decoded to 768 px, on all cores
//   fova-bench-jobs DIR --similar  the folder engine's similar job (after an untimed scan)
//   fova-bench-jobs DIR --quality  the folder engine's quality job (after an untimed scan)
#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/media/analyzer.h"
#include "core/media/scanner.h"
#include "platform/settings.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cstdio>

namespace {

void report(const char* what, qint64 count, double seconds, qint64 done)
{
    // The seconds go through QString::number, which writes a decimal point in any locale. printf's
    // own %f follows the C locale and could write a comma, which would break the JSON.
    std::printf("{\"measure\":\"%s\",\"photos\":%lld,\"done\":%lld,\"seconds\":%s,\"threads\":%d}\n", what,
                (long long)count, (long long)done, QString::number(seconds, 'f', 4).toUtf8().constData(),
                QThread::idealThreadCount());
}

// Blocks the caller while the library works, yet keeps its event loop turning so that the signal
// can be delivered. Call it right after starting the work, on the thread that owns the
// application.
template <class Signal>
void waitFor(Library& lib, Signal signal)
{
    // Work that is already over sends no further signal, so the loop below would never end.
    if (!lib.busy())
        return;
    QEventLoop loop;
    QObject::connect(&lib, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, whose constructor picks the platform plugin.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: fova-bench-jobs DIR --decode|--similar|--quality\n");
        return 2;
    }
    const QString root = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString mode = QString::fromLocal8Bit(argv[2]);
    QElapsedTimer t;

    if (mode == QStringLiteral("--decode")) {
        QStringList photos;
        for (const QString& f : Scanner::files({root}))
            if (mediakind::ofPath(f) == MediaKind::photo)
                photos << f;
        QThreadPool pool;
        pool.setMaxThreadCount(QThread::idealThreadCount());
        // One shared counter deals out the photos, so no photo is decoded twice and a slow one
        // holds up only its own thread. Each worker stops at its first index past the end: 10
        // photos and 4 workers leave the counter at 14.
        std::atomic<qint64> next{0}, decoded{0};
        t.start();
        for (int k = 0; k < pool.maxThreadCount(); ++k) {
            pool.start([&] {
                for (qint64 i = next++; i < photos.size(); i = next++)
                    if (!Analyzer::thumbnail(photos.at(i), MediaKind::photo, 768).isNull())
                        ++decoded;
            });
        }
        // The workers hold references to the list and both counters, so nothing may be read or
        // left behind before they have ended.
        pool.waitForDone();
        report("decode768", photos.size(), double(t.nsecsElapsed()) / 1e9, decoded.load());
        return photos.isEmpty() ? 1 : 0;
    }

    // Settings and journal live in a folder that goes away with the run, so no run starts from the
    // state of an earlier one. Declared first, it is removed only after the library, journal and
    // store are gone.
    QTemporaryDir tmp;
    settings::Store store(tmp.filePath(QStringLiteral("ayarlar.json")));
    Journal journal(tmp.filePath(QStringLiteral("Gunluk")));
    Library lib(store, nullptr, &journal);
    lib.setSources({root});
    // The clock is started again after this scan, so listing and reading the folder are not in the
    // job's figure.
    lib.scan();
    waitFor(lib, &Library::scanFinished);
    const qint64 count = lib.photos().size();
    const bool quality = mode == QStringLiteral("--quality");
    t.start();
    lib.run(quality ? Library::Job::quality : Library::Job::similar);
    waitFor(lib, &Library::jobFinished);
    qint64 printed = 0;
    // Counts what the job left behind: a quality mark for the quality job, a print for the similar
    // one. A photo that got neither shows as a gap between "photos" and "done".
    for (const Analysis& a : lib.analysis())
        printed += (quality ? a.didQuality : a.print.has_value()) ? 1 : 0;
    report(quality ? "qualityJob" : "similarJob", count, double(t.nsecsElapsed()) / 1e9, printed);
    // How many photos the face pass had to see (members of similar groups at the current level).
    qint64 grouped = 0;
    for (const MediaGroup& g : lib.similarGroups())
        grouped += g.items.size();
    // Goes to stderr, so that stdout holds just the one JSON line.
    std::fprintf(stderr, "similar groups: %lld, photos in them: %lld\n", (long long)lib.similarGroups().size(),
                 (long long)grouped);
    return count == 0 ? 1 : 0;
}
