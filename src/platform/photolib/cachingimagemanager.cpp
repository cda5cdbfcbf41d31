/*
 * Makes pictures ahead of need and puts limits and counters on the cache that holds them. A start
 * pins each key and queues a Prefetch; a pool task later takes it off the queue and hands it to
 * obtain. A stop unpins the key and marks a waiting Prefetch dropped, which its task sees when it
 * runs. Pins, queue and dropped flags change only under the engine's lock.
 */
#include "platform/photolib/cachingimagemanager.h"

#include "platform/photolib/imageengine.h"

namespace photolib {

namespace detail {

void ImageEngine::startCaching(const QList<Asset>& assets, QSize target, ContentMode mode, ResizeMode resize)
{
    if (!cache || target.width() <= 0 || target.height() <= 0)
        return;
    QList<std::shared_ptr<Prefetch>> fresh;
    {
        std::lock_guard g(lock);
        for (const Asset& a : assets) {
            const ImageKey key = keyFor(a, target, mode);
            // Pinned before the duplicate check, so a key already cached, in flight or queued
            // still counts this call. An asset listed twice is pinned twice but queued once.
            cache->pin(key);
            if (cache->contains(key) || flights.contains(key) || queued.contains(key))
                continue;
            auto item = std::make_shared<Prefetch>(Prefetch{a, key, resize});
            queued.insert(key, item);
            fresh << item;
        }
    }
    for (const std::shared_ptr<Prefetch>& item : fresh)
        prefetchPool.start([this, item] {
            {
                std::lock_guard g(lock);
                // Tested before the removal below: after a stop and a new start, the key in the
                // queue belongs to a newer Prefetch, which this dropped one must not take out.
                if (item->dropped)
                    return;
                queued.remove(item->key);
            }
            // An overlapping request is already making this picture: nothing to add.
            obtain(item->asset, item->key, item->resize, false);
        });
}

void ImageEngine::stopCaching(const QList<Asset>& assets, QSize target, ContentMode mode)
{
    if (!cache)
        return;
    std::lock_guard g(lock);
    for (const Asset& a : assets) {
        const ImageKey key = keyFor(a, target, mode);
        if (!cache->unpin(key))
            continue;
        if (const std::shared_ptr<Prefetch> item = queued.take(key))
            item->dropped = true;
    }
}

void ImageEngine::stopCachingAll()
{
    if (!cache)
        return;
    std::lock_guard g(lock);
    cache->unpinAll();
    for (const std::shared_ptr<Prefetch>& item : std::as_const(queued))
        item->dropped = true;
    // The pool still runs the dropped tasks; each holds its own reference to its Prefetch, so
    // emptying the queue does not free it under them.
    queued.clear();
}

}  // namespace detail

namespace {
constexpr qint64 kDefaultLimit = 256ll * 1024 * 1024;
}

CachingImageManager::CachingImageManager(const PhotoLibrary& library)
    : ImageManager(std::make_shared<detail::ImageEngine>(library, kDefaultLimit))
{
}

CachingImageManager::~CachingImageManager() = default;

void CachingImageManager::setCacheLimitBytes(qint64 bytes)
{
    // Declared before the guard, so it is destroyed after the unlock and the pictures let go are
    // freed without holding up other threads.
    std::vector<QImage> released;
    std::lock_guard g(engine().lock);
    engine().cache->setLimit(bytes);
    released = engine().cache->takeReleased();
}

qint64 CachingImageManager::cacheLimitBytes() const
{
    std::lock_guard g(engine().lock);
    return engine().cache->limit();
}

void CachingImageManager::startCachingImages(const QList<Asset>& assets, QSize targetSize, ContentMode contentMode,
                                             const ImageRequestOptions& options)
{
    engine().startCaching(assets, targetSize, contentMode, options.resizeMode);
}

// The options play no part, since the key is built without the resize mode.
void CachingImageManager::stopCachingImages(const QList<Asset>& assets, QSize targetSize, ContentMode contentMode,
                                            const ImageRequestOptions& /*options*/)
{
    engine().stopCaching(assets, targetSize, contentMode);
}

void CachingImageManager::stopCachingImagesForAllAssets()
{
    engine().stopCachingAll();
}

CachingImageManager::Stats CachingImageManager::stats() const
{
    detail::ImageEngine& e = engine();
    // One lock spans all the reads, so the numbers belong to the same moment.
    std::lock_guard g(e.lock);
    Stats s;
    s.decoded = e.decoded;
    s.bytes = e.cache->bytes();
    s.peakBytes = e.cache->peakBytes();
    s.entries = e.cache->count();
    s.pinned = e.cache->pinnedCount();
    s.queued = int(e.queued.size());
    return s;
}

}  // namespace photolib
