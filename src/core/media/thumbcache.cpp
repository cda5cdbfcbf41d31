/*
 * Serves thumbnails from a least-recently-used store and makes the missing ones on a thread pool.
 * load() answers a hit, joins a decode under way or queues a new Job; the worker stores the image
 * and posts finishJob(), which hands it to each waiting load through finishLoad(). The mutex
 * guards the stored images alone. The jobs and loads tables have no lock and rely on being touched
 * from the UI thread only, while Job::state settles the race between a worker and cancel().
 */
#include "core/media/thumbcache.h"

#include "core/media/analyzer.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <list>

// One decode of one key, shared by the loads joined to it. The state moves queued → started on the
// worker that takes it, or queued → dropped on the UI thread when its last load is cancelled; the
// one compare-and-swap that wins decides.
struct ThumbCache::Job {
    enum State { queued, started, dropped };
    QString key;
    std::atomic<int> state{queued};
    QList<Ticket> loads;  // UI thread
};

// lru, index and bytes describe the same entries and change together under the mutex: each stored
// key has one list node and one index entry, and bytes is the sum of their sizes.
struct ThumbCache::Private {
    struct Entry {
        QString key;
        QImage image;
        qint64 bytes = 0;
    };
    // A load waiting for its completion: on a decode, or (job null) on a hit already found.
    struct Load {
        std::shared_ptr<Job> job;
        // Tells a load made without a context from one whose context has died, since guard is null
        // in both cases.
        bool guarded = false;
        QPointer<QObject> guard;
        std::function<void(const QImage&)> done;
    };

    int countLimit = 0;
    qint64 byteBudget = 0;

    mutable QMutex mutex;
    // Mutable because cached() is const yet moves its hit to the front.
    mutable std::list<Entry> lru;  // most recently used first
    // Holding iterators works because a std::list iterator stays valid until its own node is
    // erased, even when the node is moved.
    QHash<QString, std::list<Entry>::iterator> index;
    qint64 bytes = 0;

    Maker maker;
    QThreadPool pool;

    // UI thread only.
    QHash<QString, std::shared_ptr<Job>> jobs;  // the decodes queued or running, by key
    QHash<Ticket, Load> loads;
    Ticket lastTicket = 0;

    // Atomic because workers count decodes while stats() may read from another thread.
    std::atomic<qint64> requested{0};
    std::atomic<qint64> decoded{0};
    std::atomic<qint64> cancelled{0};
    std::atomic<qint64> coalesced{0};
    std::atomic<qint64> pending{0};

    // The caller holds the mutex. The node goes last because its size and key are still read from
    // it.
    void dropLocked(std::list<Entry>::iterator it)
    {
        bytes -= it->bytes;
        index.remove(it->key);
        lru.erase(it);
    }
};

ThumbCache& ThumbCache::shared()
{
    static ThumbCache c;
    return c;
}

ThumbCache::ThumbCache(int countLimit, qint64 byteBudget, QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->countLimit = countLimit;
    d->byteBudget = byteBudget;
    d->maker = [](const QString& path, MediaKind kind, int size) { return Analyzer::thumbnail(path, kind, size); };
    d->pool.setMaxThreadCount(6);
    // Completions are queued to this object, so it must live on the UI thread even when its first
    // use (say, a remove() from background work) happens elsewhere.
    if (auto* app = QCoreApplication::instance(); app && thread() != app->thread())
        moveToThread(app->thread());
}

ThumbCache::~ThumbCache()
{
    // Running workers use this object and d, so both must outlive them; clear() first, or the wait
    // would include the queued decodes.
    d->pool.clear();
    d->pool.waitForDone();
}

ThumbCache::Ticket ThumbCache::load(const QString& key, MediaKind kind, int size, QObject* ctx,
                                    std::function<void(const QImage&)> done)
{
    ++d->requested;
    ++d->pending;
    const Ticket ticket = ++d->lastTicket;
    Private::Load load{nullptr, ctx != nullptr, QPointer<QObject>(ctx), std::move(done)};

    if (auto hit = cached(key)) {
        d->loads.insert(ticket, std::move(load));
        // The lambda keeps its own image, so the completion still gets it if the entry is evicted
        // meanwhile. Queuing means done never runs inside load().
        QMetaObject::invokeMethod(
            this, [this, ticket, image = *hit] { finishLoad(ticket, image); }, Qt::QueuedConnection);
        return ticket;
    }
    // The joined decode keeps the kind and size of the load that started it. A job stays listed
    // until finishJob(), so a load arriving just after the worker ends is still served.
    if (const auto running = d->jobs.constFind(key); running != d->jobs.cend()) {
        ++d->coalesced;
        load.job = *running;
        load.job->loads << ticket;
        d->loads.insert(ticket, std::move(load));
        return ticket;
    }

    auto job = std::make_shared<Job>();
    job->key = key;
    job->loads << ticket;
    load.job = job;
    d->loads.insert(ticket, std::move(load));
    d->jobs.insert(key, job);
    d->pool.start([this, job, kind, size, maker = d->maker] {
        int expected = Job::queued;
        if (!job->state.compare_exchange_strong(expected, Job::started))
            return;  // every load of it was cancelled
        QImage image;
        try {
            // An exception must not leave a pool thread; it becomes a null image, which is
            // delivered but not stored.
            image = maker(job->key, kind, size);
        } catch (...) {
            image = QImage();
        }
        ++d->decoded;
        if (!image.isNull())
            store(job->key, image);
        QMetaObject::invokeMethod(
            this, [this, job, image] { finishJob(job, image); }, Qt::QueuedConnection);
    });
    return ticket;
}

void ThumbCache::cancel(Ticket ticket)
{
    const auto it = d->loads.find(ticket);
    if (it == d->loads.end())
        return;
    // Copied first, because erasing the load destroys its pointer to the job.
    const std::shared_ptr<Job> job = it->job;
    d->loads.erase(it);
    --d->pending;
    ++d->cancelled;
    // A hit has no job; its queued finishLoad() will find the ticket gone and do nothing.
    if (!job)
        return;
    job->loads.removeOne(ticket);
    int expected = Job::queued;
    // If the exchange succeeds, the worker later sees dropped and returns at once. If the worker
    // was first, the job stays listed and a new load of the key can join it.
    if (job->loads.isEmpty() && job->state.compare_exchange_strong(expected, Job::dropped))
        d->jobs.remove(job->key);
}

void ThumbCache::finishJob(const std::shared_ptr<Job>& job, const QImage& image)
{
    // Unlisted before the completions run, so a done that loads the same key again does not join
    // this finished job.
    if (const auto it = d->jobs.constFind(job->key); it != d->jobs.cend() && *it == job)
        d->jobs.erase(it);
    for (Ticket t : std::as_const(job->loads))
        finishLoad(t, image);
}

void ThumbCache::finishLoad(Ticket ticket, const QImage& image)
{
    const auto it = d->loads.find(ticket);
    if (it == d->loads.end())
        return;  // cancelled
    // Taken out of the table before done is called, because done may call load() or cancel() and
    // change the table.
    const Private::Load load = std::move(*it);
    d->loads.erase(it);
    --d->pending;
    // A load whose context is gone leaves pending but is not counted as cancelled.
    if (load.guarded && !load.guard)
        return;
    if (load.done)
        load.done(image);
}

void ThumbCache::store(const QString& key, const QImage& image)
{
    const qint64 cost = image.sizeInBytes();
    QMutexLocker lock(&d->mutex);
    // An older image of the key goes first, even if the new one is then refused for its size.
    if (auto it = d->index.find(key); it != d->index.end())
        d->dropLocked(it.value());
    if (cost > d->byteBudget || d->countLimit <= 0)
        return;  // larger than the whole budget: not worth evicting everything for
    d->lru.push_front(Private::Entry{key, image, cost});
    d->index.insert(key, d->lru.begin());
    d->bytes += cost;
    // With a limit of 2 and B, A stored, adding C gives C, B, A and drops A. The new entry itself
    // survives, as it fits the budget alone.
    while (!d->lru.empty() && (int(d->lru.size()) > d->countLimit || d->bytes > d->byteBudget))
        d->dropLocked(std::prev(d->lru.end()));
}

std::optional<QImage> ThumbCache::cached(const QString& key) const
{
    QMutexLocker lock(&d->mutex);
    const auto it = d->index.constFind(key);
    if (it == d->index.constEnd())
        return std::nullopt;
    // Relinks the node without copying it, so the iterator in index stays good.
    d->lru.splice(d->lru.begin(), d->lru, it.value());
    return it.value()->image;
}

// Affects the stored image only: a decode of the key that is queued or running still stores its
// result afterwards.
void ThumbCache::remove(const QString& key)
{
    QMutexLocker lock(&d->mutex);
    if (auto it = d->index.find(key); it != d->index.end())
        d->dropLocked(it.value());
}

void ThumbCache::clear()
{
    QMutexLocker lock(&d->mutex);
    d->lru.clear();
    d->index.clear();
    d->bytes = 0;
}

int ThumbCache::count() const
{
    QMutexLocker lock(&d->mutex);
    return int(d->index.size());
}

qint64 ThumbCache::bytes() const
{
    QMutexLocker lock(&d->mutex);
    return d->bytes;
}

ThumbCache::Stats ThumbCache::stats() const
{
    // The counters are read one by one, so under load they may belong to slightly different
    // moments.
    Stats s;
    s.requested = d->requested;
    s.decoded = d->decoded;
    s.cancelled = d->cancelled;
    s.coalesced = d->coalesced;
    s.pending = d->pending;
    return s;
}

// maker is not covered by the mutex, so call this on the thread that calls load().
void ThumbCache::setMaker(Maker maker)
{
    d->maker = std::move(maker);
}

ThumbCache::Maker ThumbCache::maker() const
{
    return d->maker;
}
