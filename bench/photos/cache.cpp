// The analysis cache file on a library's worth of records: ours against plain file I/O of the same
// bytes in the same run, the memory a save takes above the map, what a save costs the UI thread,
// and how often a long job's throttled saves write the file.
#include "modes.h"

#include "../support/procstatus.h"

#include "core/photos/cachefile.h"
#include "core/photos/cachesaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace benchphotos {

namespace {

using benchsupport::resetPeak;
using benchsupport::seconds;
using benchsupport::statusKb;

// Loads one sample into a map that the whole run shares, then measures in a fixed order: the
// memory of a first save, writes, reads, the hand-over to CacheSaver, and a simulated job under
// SaveThrottle. The first save leaves the file whose size later figures are divided by, and the
// write rounds leave the same path filled for the reads. Each measure prints one JSON line; the
// plain lines at the end set the figures beside their goals, and a missed goal does not change the
// exit code.
constexpr int kRuns = 5;

// Fixed notation with a dot whatever the locale, as JSON needs. The result is a temporary, so its
// constData() is good only within the printf call that uses it.
QByteArray num(double v, int digits = 3)
{
    return QByteArray::number(v, 'f', digits);
}

// Both times are in seconds; a ratio above 1 means ours is slower, so 0.03 against 0.02 prints
// 1.500.
void ratioLine(const char* measure, qint64 records, double ours, double reference)
{
    std::printf("{\"measure\":\"%s\",\"records\":%lld,\"ours\":%s,\"reference\":%s,\"ratio\":%s}\n", measure,
                (long long)records, num(ours, 5).constData(), num(reference, 5).constData(),
                num(ours / reference).constData());
}

}  // namespace

int cache(const QString& file)
{
    const PCacheMap map = cachefile::load(file);
    if (map.isEmpty()) {
        std::fprintf(stderr, "no records in %s (make it with fova-dev pcache sample N FILE)\n", qPrintable(file));
        return 1;
    }
    const qint64 records = map.size();
    // Beside the sample, so both sides write to the same file system.
    QTemporaryDir dir(QFileInfo(file).absolutePath() + QStringLiteral("/fova-bench-cache-XXXXXX"));
    const QString ours = dir.filePath(QStringLiteral("ours.plist"));
    const QString reference = dir.filePath(QStringLiteral("reference.plist"));

    // Peak memory first, before the reference's bytes grow the heap.
    const qint64 rssMap = statusKb("VmRSS:");
    // VmHWM keeps the highest resident size reached so far, and loading the sample may have pushed
    // it above the map's own size. Without the reset that older peak would be charged to the save,
    // so the output also tells whether the reset worked.
    const bool reset = resetPeak();
    if (!cachefile::save(ours, map)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ours));
        return 1;
    }
    const qint64 peak = statusKb("VmHWM:");
    const qint64 fileBytes = QFileInfo(ours).size();
    std::printf("{\"measure\":\"savePeakRss\",\"records\":%lld,\"fileMb\":%s,\"mapRssMb\":%s,\"aboveMapMb\":%s,"
                "\"peakReset\":%s}\n",
                (long long)records, num(double(fileBytes) / 1048576.0, 1).constData(),
                num(double(rssMap) / 1024.0, 1).constData(), num(double(peak - rssMap) / 1024.0, 1).constData(),
                reset ? "true" : "false");

    double oursWrite = 1e30, refWrite = 1e30;
    {
        // Encoded once, outside the timing: the reference pays for the file write alone, while
        // ours encodes again in every round.
        const QByteArray bytes = cachefile::encode(map);
        for (int i = 0; i < kRuns; ++i) {
            oursWrite = std::min(oursWrite, seconds([&] { cachefile::save(ours, map); }));
            // Commit runs only after a full write; otherwise QSaveFile drops its temporary file
            // and the target stays as it was.
            refWrite = std::min(refWrite, seconds([&] {
                                    QSaveFile f(reference);
                                    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size())
                                        f.commit();
                                }));
        }
    }
    ratioLine("encodeAndWrite", records, oursWrite, refWrite);
    QFile::remove(reference);

    // Freeing what was read is not part of either side.
    double oursRead = 1e30, refRead = 1e30;
    {
        PCacheMap got;
        QByteArray raw;
        for (int i = 0; i < kRuns; ++i) {
            got = {};
            oursRead = std::min(oursRead, seconds([&] { got = cachefile::load(ours); }));
            // Checked in every round, so a short read cannot pass as a fast one.
            if (got.size() != records) {
                std::fprintf(stderr, "read back %lld of %lld records\n", (long long)got.size(), (long long)records);
                return 1;
            }
            got = {};
            raw = {};
            refRead = std::min(refRead, seconds([&] {
                                   QFile f(ours);
                                   if (f.open(QIODevice::ReadOnly))
                                       raw = f.readAll();
                               }));
        }
    }
    ratioLine("readAndDecode", records, oursRead, refRead);

    // What saveCache() costs the UI thread: handing over the map.
    double snapshot = 0;
    {
        CacheSaver saver(ours);
        // The longest hand-over is kept, not the best as in the other measures, because a single
        // slow one is what the UI thread would feel.
        for (int i = 0; i < kRuns; ++i)
            snapshot = std::max(snapshot, seconds([&] { saver.save(map); }));
        // Outside the timed calls, so what the saver still has to finish is not counted as
        // hand-over.
        saver.waitIdle();
    }
    std::printf("{\"measure\":\"snapshot\",\"records\":%lld,\"maxMs\":%s}\n", (long long)records,
                num(snapshot * 1000.0, 4).constData());

    // A job over every record: batches of 200 merged evenly over 20 minutes of an injected clock.
    const qint64 batches = (records + 199) / 200;
    auto now = std::chrono::steady_clock::time_point();
    // The throttle's clock reads this variable by reference, so assigning to it below is what
    // makes time pass; no real waiting happens.
    SaveThrottle throttle([&] { return now; });
    PCacheMap cache;
    auto it = map.cbegin();
    qint64 writes = 0;
    double written = 0;
    for (qint64 b = 0; b < batches; ++b) {
        // The iterator carries on from batch to batch; with 401 records the batches take 200, 200
        // and 1.
        for (int k = 0; k < 200 && it != map.cend(); ++k, ++it)
            cache.insert(it.key(), it.value());
        // Multiplying before dividing keeps the integer steps even: 3 batches end at 400,000,
        // 800,000 and 1,200,000 ms, and the last one always lands on the full 20 minutes.
        now = std::chrono::steady_clock::time_point(std::chrono::milliseconds(1'200'000 * (b + 1) / batches));
        // Nothing is written to disk here; encoding the records merged so far gives the bytes such
        // a write would take.
        if (throttle.batchMerged()) {
            ++writes;
            written += double(cachefile::encode(cache).size());
        }
    }
    // The closing save holds every record, so it adds exactly one final size, taken from the first
    // save's file.
    ++writes;  // the completion
    written += double(fileBytes);
    std::printf("{\"measure\":\"throttle\",\"batches\":%lld,\"writes\":%lld,\"unthrottledWrites\":%lld,"
                "\"bytesOverFinalSize\":%s}\n",
                (long long)batches, (long long)writes, (long long)(batches + 1),
                num(written / double(fileBytes), 2).constData());

    std::printf("peak RSS of a save above the map (goal <= 64 MB): %s MB\n",
                num(double(peak - rssMap) / 1024.0, 1).constData());
    std::printf("ratio encode and write / QSaveFile write of the same bytes (goal <= 1.5): %s\n",
                num(oursWrite / refWrite).constData());
    std::printf("ratio read and decode / reading the file (goal <= 2.5): %s\n", num(oursRead / refRead).constData());
    std::printf("snapshot on the calling thread (goal <= 1 ms): %s ms\n", num(snapshot * 1000.0, 4).constData());
    std::printf("throttled job: %lld writes (goal <= 22, unthrottled %lld), %s x the final size (goal <= 22)\n",
                (long long)writes, (long long)(batches + 1), num(written / double(fileBytes), 2).constData());
    return 0;
}

}  // namespace benchphotos
