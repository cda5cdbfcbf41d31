#include "core/media/thumbcache.h"

#include "core/media/analyzer.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <list>

struct ThumbCache::Private {
    struct Entry {
        QString path;
        QImage image;
        qint64 bytes = 0;
    };

    int countLimit = 0;
    qint64 byteBudget = 0;

    mutable QMutex mutex;
    mutable std::list<Entry> lru;  // most recently used first
    QHash<QString, std::list<Entry>::iterator> index;
    qint64 bytes = 0;

    std::function<QImage(const QString&, MediaKind, int)> maker;
    QThreadPool pool;

    std::atomic<qint64> requested{0};
    std::atomic<qint64> decoded{0};
    std::atomic<qint64> pending{0};

    void dropLocked(std::list<Entry>::iterator it)
    {
        bytes -= it->bytes;
        index.remove(it->path);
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
    d->pool.clear();
    d->pool.waitForDone();
}

void ThumbCache::load(const QString& path, MediaKind kind, int size, QObject* ctx, std::function<void(const QImage&)> done)
{
    const bool guarded = ctx != nullptr;
    QPointer<QObject> guard(ctx);
    // Completions go through this object (which lives on the UI thread) and check the guard there:
    // ctx may die on the UI thread while a worker runs.
    ++d->requested;
    ++d->pending;
    auto deliver = [d = d.get(), guarded, guard, done = std::move(done)](const QImage& image) {
        --d->pending;
        if (guarded && !guard)
            return;
        if (done)
            done(image);
    };

    if (auto hit = cached(path)) {
        QMetaObject::invokeMethod(
            this, [deliver, image = *hit] { deliver(image); }, Qt::QueuedConnection);
        return;
    }
    auto maker = d->maker;
    d->pool.start([this, path, kind, size, maker = std::move(maker), deliver = std::move(deliver)] {
        QImage image;
        try {
            image = maker(path, kind, size);
        } catch (...) {
            image = QImage();
        }
        ++d->decoded;
        if (!image.isNull())
            store(path, image);
        QMetaObject::invokeMethod(
            this, [deliver, image] { deliver(image); }, Qt::QueuedConnection);
    });
}

void ThumbCache::store(const QString& path, const QImage& image)
{
    const qint64 cost = image.sizeInBytes();
    QMutexLocker lock(&d->mutex);
    if (auto it = d->index.find(path); it != d->index.end())
        d->dropLocked(it.value());
    if (cost > d->byteBudget || d->countLimit <= 0)
        return;  // larger than the whole budget: not worth evicting everything for
    d->lru.push_front(Private::Entry{path, image, cost});
    d->index.insert(path, d->lru.begin());
    d->bytes += cost;
    while (!d->lru.empty() && (int(d->lru.size()) > d->countLimit || d->bytes > d->byteBudget))
        d->dropLocked(std::prev(d->lru.end()));
}

std::optional<QImage> ThumbCache::cached(const QString& path) const
{
    QMutexLocker lock(&d->mutex);
    const auto it = d->index.constFind(path);
    if (it == d->index.constEnd())
        return std::nullopt;
    d->lru.splice(d->lru.begin(), d->lru, it.value());
    return it.value()->image;
}

void ThumbCache::remove(const QString& path)
{
    QMutexLocker lock(&d->mutex);
    if (auto it = d->index.find(path); it != d->index.end())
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
    Stats s;
    s.requested = d->requested;
    s.decoded = d->decoded;
    s.pending = d->pending;
    return s;
}

void ThumbCache::setMaker(std::function<QImage(const QString&, MediaKind, int)> maker)
{
    d->maker = std::move(maker);
}
