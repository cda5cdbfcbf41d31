// The Photos analysis jobs over the configured photo library, for jobs.sh: an untimed scan, the
// stored analysis forgotten, then one job timed from run() to its end.
#include "modes.h"

#include "core/photos/photosstore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// Scans the shared store, clears its cache, runs the named job and compares the results with the
// number of candidates. The scan and the job are both awaited through waitFor, which runs a local
// event loop until the given signal quits it. The busy() check comes first because work that has
// already ended would not signal again, and the loop would never return.
template <class Signal>
void waitFor(PhotosStore& s, Signal signal)
{
    if (!s.busy())
        return;
    QEventLoop loop;
    QObject::connect(&s, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int benchphotos::job(const QString& name)
{
    const std::pair<const char*, PhotosStore::Job> jobs[] = {{"similar", PhotosStore::Job::similar},
                                                             {"quality", PhotosStore::Job::quality}};
    const auto it = std::find_if(std::begin(jobs), std::end(jobs), [&](const auto& j) { return name == QLatin1String(j.first); });
    if (it == std::end(jobs)) {
        std::fprintf(stderr, "unknown job %s\n", qPrintable(name));
        return 2;
    }
    PhotosStore& s = PhotosStore::shared();
    s.scan();
    waitFor(s, &PhotosStore::scanFinished);
    if (s.items().isEmpty()) {
        std::fprintf(stderr, "no assets: is a library chosen and access granted?\n");
        return 1;
    }
    s.clearCache();
    // Counted after the clearing and before the run, as the target that the finished records are
    // held against.
    const qint64 count = s.candidates(it->second).size();
    QElapsedTimer t;
    t.start();
    s.run(it->second);
    waitFor(s, &PhotosStore::jobFinished);
    // Read before the counting and the wait for cache writes, so neither is in the job's time.
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    qint64 done = 0;
    // A record counts only if it holds this job's own result: a print for similar, a quality for
    // the other.
    for (const PCache& r : s.cache())
        done += (it->second == PhotosStore::Job::similar ? r.print.has_value() : r.quality) ? 1 : 0;
    s.waitForCacheWrites();
    std::printf("{\"measure\":\"%sJob\",\"photos\":%lld,\"done\":%lld,\"seconds\":%.4f,\"threads\":%d}\n", it->first,
                (long long)count, (long long)done, seconds, QThread::idealThreadCount());
    // One photo without a result is enough to fail: 999 of 1,000 returns 1.
    return done == count ? 0 : 1;
}
