// fova-bench-images: the photo library's image managers against the folder thumbnail cache and
// the plain decoder on the same files, for images.sh. One JSON line per run.
//   --make LIBRARY COUNT FILE…   a library of COUNT photo assets whose originals are hard links to
//                                the files in turn (one file system), and the consent record that
//                                lets Fova read it (XDG_CONFIG_HOME)
//   --thumbcache LIBRARY         ThumbCache::load(path, photo, 320) of every original, timed to the
//                                last completion
//   --async LIBRARY              asynchronous 320 × 320 aspect-fill requests of every asset through
//                                one caching manager (256 MiB), timed to the last handler
//   --decode LIBRARY THREADS     imagedecode::decode(path, 512) of every original on THREADS threads
//   --sync LIBRARY THREADS       synchronous 512 × 512 aspect-fit requests on THREADS threads
// The library opened (gated by the consent record), the assets fetched and the paths read before
// the clock starts. peakRssMb is the process's high-water mark.
#include "core/media/thumbcache.h"
#include "platform/imagedecode.h"
#include "platform/photolib/cachingimagemanager.h"
#include "platform/photolib/fixture.h"
#include "platform/photolib/photolibrary.h"
#include "platform/photolib/writetransaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using photolib::PhotoLibrary;

// Finds the line of the high-water mark and takes its first word: "VmHWM:   5120 kB" loses its
// six-character label, is trimmed, split at the space and gives 5120. Returns -1 when the file
// cannot be opened or has no such line.
qint64 peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The process's CPU time so far, milliseconds: a second measure of the work that other load on the
// machine sways less than the wall clock.
double cpuMs()
{
    // RUSAGE_SELF adds up all threads of the process, so on several threads the CPU time can
    // exceed the wall time. User and system time are summed: 1 s and 250,000 µs make 1250 ms.
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// Wall and CPU milliseconds since it was made.
struct Clock {
    QElapsedTimer wall;
    // Set by its initializer, before the constructor's body starts the wall clock, so the cost of
    // this first reading is not in the wall time.
    double cpu0 = cpuMs();
    Clock() { wall.start(); }
    // Only reads the two clocks and stops neither, so call it as soon as the measured work ends,
    // before the rest of the JSON is put together.
    QJsonObject figures() const
    {
        return {{"ms", double(wall.nsecsElapsed()) / 1e6}, {"cpuMs", cpuMs() - cpu0}};
    }
};

// Adds the peak to a copy of the caller's figures. The peak covers the whole life of the process,
// with the opening of the library, and not just the timed part.
void report(QJsonObject o)
{
    o.insert(QStringLiteral("peakRssMb"), double(peakRssKb()) / 1024.0);
    std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
}

int fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

// The upright size, as the catalogue records it.
QSize uprightSize(const QString& path)
{
    // The reader gives the size as stored, even with the automatic transform on, so a quarter turn
    // has to be applied by hand. The Rotate90 bit is set in each transformation that swaps the
    // sides, 270 degrees and the mirrored turns included: 4032 × 3024 becomes 3024 × 4032.
    QImageReader r(path);
    r.setAutoTransform(true);
    QSize s = r.size();
    if (r.transformation() & QImageIOHandler::TransformationRotate90)
        s.transpose();
    return s;
}

int make(const QString& folder, int count, const QStringList& files)
{
    // A COUNT that is not a number arrives here as 0 and is turned away too.
    if (count <= 0 || files.isEmpty())
        return fail(QStringLiteral("--make LIBRARY COUNT FILE…"));
    // Measured once per file and not once per asset, since many assets share a file.
    QList<QSize> sizes;
    for (const QString& f : files)
        sizes << uprightSize(f);
    QJsonArray assets;
    for (int i = 0; i < count; ++i) {
        // The files are taken in turn: with 3 files and 5 assets the indices are 0, 1, 2, 0, 1.
        // The linking loop below must use the same rule, or an asset would carry the size of
        // another file.
        const qsizetype k = i % files.size();
        assets.append(QJsonObject{{"name", QStringLiteral("p%1.jpg").arg(i, 5, 10, QLatin1Char('0'))},
                                  {"width", sizes.at(k).width()},
                                  {"height", sizes.at(k).height()},
                                  {"size", QFileInfo(files.at(k)).size()},
                                  {"content", "none"}});
    }
    const photolib::fixture::Result r = photolib::fixture::build(folder, QJsonObject{{"assets", assets}});
    if (!r.ok())
        return fail(r.error);
    // Opened without a consent record, because the record is written only at the end of this
    // function.
    PhotoLibrary library({folder});
    const QString root = QFileInfo(folder).canonicalFilePath();
    int i = 0;
    for (const photolib::Asset& a : library.fetchAssets()) {
        const QString target = root + QLatin1Char('/') +
                               photolib::detail::resourceRelativePath(a.localIdentifier, 0, QStringLiteral("jpg"));
        // The folders on the way to the original must exist, as link() creates none.
        QDir().mkpath(QFileInfo(target).path());
        // The rows come back in the order of the description.
        const QString source = files.at(i++ % files.size());
        // A hard link takes no room for the data and shares the page cache with its source. It
        // fails across file systems and when the target is already there, and either ends the run.
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
            return fail(QStringLiteral("cannot link %1 to %2").arg(source, target));
    }
    // Written last, so a build or a link that failed does not get as far as granting access.
    // decide() hands back an error text, or nothing when it worked.
    photolib::Consent consent(photolib::Consent::defaultRecordFile());
    if (const auto e = consent.decide(folder, {photolib::AccessLevel::readWrite, photolib::AccessLevel::addOnly}, 3))
        return fail(*e);
    report({{"mode", "make"}, {"assets", i}});
    return 0;
}

// Does all the untimed preparation for the four measures. The library is declared before the lists
// because the constructor's body fills them from it. A main resource whose file is not found adds
// an empty path, while an asset without a main resource adds none, so there can be fewer paths
// than assets.
struct Opened {
    explicit Opened(const QString& folder) : library(PhotoLibrary::Config{folder, photolib::Consent::defaultRecordFile()})
    {
        for (const photolib::Asset& a : library.fetchAssets()) {
            assets << a;
            if (const photolib::AssetResource* r = photolib::mainResource(a.resources))
                paths << library.resourceFile(*r).value_or(QString());
        }
    }
    PhotoLibrary library;
    QList<photolib::Asset> assets;
    QStringList paths;
};

int thumbCache(const QString& folder)
{
    Opened o(folder);
    // With nothing to load no completion would ever come, and the event loop below would not end.
    if (o.paths.isEmpty())
        return fail(QStringLiteral("no assets: is the consent record there?"));
    ThumbCache cache;
    // Plain integers, so this counts on the completions running on the thread of the event loop
    // and not on several threads at once.
    int left = int(o.paths.size());
    int failed = 0;
    const Clock clock;
    for (const QString& p : std::as_const(o.paths))
        cache.load(p, MediaKind::photo, 320, nullptr, [&](const QImage& image) {
            failed += image.isNull();
            if (--left == 0)
                QCoreApplication::quit();
        });
    QCoreApplication::exec();
    // Read directly after the last completion ended the loop, so the building of the report is not
    // timed.
    QJsonObject r = clock.figures();
    r.insert("mode", "thumbcache");
    r.insert("images", o.paths.size());
    r.insert("failed", failed);
    report(r);
    return 0;
}

// This thread blocks on a condition variable and runs no event loop, so the handlers have to come
// on other threads. That is why the failures are atomic and the count of open requests is kept
// under the mutex.
int async(const QString& folder)
{
    Opened o(folder);
    if (o.assets.isEmpty())
        return fail(QStringLiteral("no assets: is the consent record there?"));
    // Made before the clock starts, so setting up the manager is not part of the figure.
    photolib::CachingImageManager manager(o.library);
    std::mutex m;
    std::condition_variable cv;
    int left = int(o.assets.size());
    std::atomic<int> failed{0};
    photolib::ImageRequestOptions options;
    options.deliveryMode = photolib::DeliveryMode::Opportunistic;
    options.resizeMode = photolib::ResizeMode::Fast;
    const Clock clock;
    for (const photolib::Asset& a : std::as_const(o.assets))
        manager.requestImage(a, {320, 320}, photolib::ContentMode::AspectFill, options,
                             [&](const QImage& image, const photolib::ImageResultInfo&) {
                                 failed += image.isNull();
                                 std::lock_guard g(m);
                                 // Notified with the mutex still held: the waiting function cannot
                                 // go on, and destroy the mutex and the condition variable, until
                                 // this handler has let go of them.
                                 if (--left == 0)
                                     cv.notify_all();
                             });
    {
        std::unique_lock g(m);
        // The condition is checked before the first wait, so handlers that all ran before this
        // point are not missed. It also sends a spurious wake-up back to waiting.
        cv.wait(g, [&] { return left == 0; });
    }
    QJsonObject r = clock.figures();
    const auto s = manager.stats();
    r.insert("mode", "async");
    r.insert("images", o.assets.size());
    r.insert("failed", failed.load());
    r.insert("decoded", s.decoded);
    // Bytes to MiB: 268,435,456 bytes give 256.
    r.insert("cachePeakMb", double(s.peakBytes) / 1048576.0);
    r.insert("cacheLimitMb", double(manager.cacheLimitBytes()) / 1048576.0);
    report(r);
    return 0;
}

// Runs job(i) for every index on `threads` threads; the clock's figures.
QJsonObject onThreads(int threads, int count, const std::function<bool(int)>& job, int* failed)
{
    std::atomic<int> next{0};
    std::atomic<int> bad{0};
    // Started before the threads are made, so making them counts in the figures.
    const Clock clock;
    std::vector<std::thread> pool;
    for (int k = 0; k < threads; ++k)
        pool.emplace_back([&] {
            // Taking the next index is one atomic step, so no two threads get the same one. A job
            // that returns false adds 1 to the failures.
            for (int i = next++; i < count; i = next++)
                bad += !job(i);
        });
    // The threads work on this function's locals by reference, so all must end before it returns.
    // The figures read after this therefore run to the end of the slowest thread.
    for (std::thread& th : pool)
        th.join();
    *failed = bad;
    return clock.figures();
}

int decodeAll(const QString& folder, int threads)
{
    // The paths are complete before the threads start and are only read from then on, so they need
    // no lock.
    Opened o(folder);
    if (o.paths.isEmpty())
        return fail(QStringLiteral("no assets: is the consent record there?"));
    int failed = 0;
    QJsonObject r = onThreads(threads, int(o.paths.size()),
                              [&](int i) { return !imagedecode::decode(o.paths.at(i), 512).isNull(); }, &failed);
    r.insert("mode", "decode");
    r.insert("images", o.paths.size());
    r.insert("failed", failed);
    r.insert("threads", threads);
    report(r);
    return 0;
}

int syncAll(const QString& folder, int threads)
{
    Opened o(folder);
    if (o.assets.isEmpty())
        return fail(QStringLiteral("no assets: is the consent record there?"));
    // One manager serves all threads, so the figure includes whatever they cost each other inside
    // it, and the cache figures below are of all requests together.
    photolib::CachingImageManager manager(o.library);
    photolib::ImageRequestOptions options;
    options.synchronous = true;
    options.deliveryMode = photolib::DeliveryMode::HighQualityFormat;
    options.resizeMode = photolib::ResizeMode::Fast;
    int failed = 0;
    QJsonObject r = onThreads(
        threads, int(o.assets.size()),
        [&](int i) {
            // A synchronous request has run its handler by the time the call returns. Only then
            // may the handler write to this local and the next line read it. A handler that is not
            // run counts as a failure.
            bool ok = false;
            manager.requestImage(o.assets.at(i), {512, 512}, photolib::ContentMode::AspectFit, options,
                                 [&](const QImage& image, const photolib::ImageResultInfo&) { ok = !image.isNull(); });
            return ok;
        },
        &failed);
    const auto s = manager.stats();
    r.insert("mode", "sync");
    r.insert("images", o.assets.size());
    r.insert("failed", failed);
    r.insert("threads", threads);
    r.insert("cachePeakMb", double(s.peakBytes) / 1048576.0);
    r.insert("cacheLimitMb", double(manager.cacheLimitBytes()) / 1048576.0);
    report(r);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the caller is kept. The default must be in place before the application
    // object is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    const QString folder = args.value(1);
    // Four arguments at least: the mode, the folder, the count and one file. The files are all
    // those from the fourth on.
    if (mode == QLatin1String("--make") && args.size() >= 4)
        return make(folder, args.at(2).toInt(), args.mid(3));
    if (mode == QLatin1String("--thumbcache") && args.size() == 2)
        return thumbCache(folder);
    if (mode == QLatin1String("--async") && args.size() == 2)
        return async(folder);
    // Text that is not a number gives 0, which is raised to 1; with no thread at all nothing would
    // be decoded.
    if (mode == QLatin1String("--decode") && args.size() == 3)
        return decodeAll(folder, std::max(1, args.at(2).toInt()));
    if (mode == QLatin1String("--sync") && args.size() == 3)
        return syncAll(folder, std::max(1, args.at(2).toInt()));
    // Reached for an unknown mode and also for a known one with the wrong number of arguments.
    return fail(QStringLiteral("usage: fova-bench-images --make LIBRARY COUNT FILE… | --thumbcache LIBRARY | "
                               "--async LIBRARY | --decode LIBRARY THREADS | --sync LIBRARY THREADS"));
}
