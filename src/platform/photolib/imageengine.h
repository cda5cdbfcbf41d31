#pragma once

#include "platform/photolib/imagecache.h"
#include "platform/photolib/imagemanager.h"

#include <QHash>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The work behind both image managers. Layer-internal.
namespace photolib::detail {

struct ImageEngine {
    // `cacheLimit` 0: no cache, no prefetch.
    ImageEngine(const PhotoLibrary& library, qint64 cacheLimit);
    // Drops the queued requests and prefetches and waits for those running.
    ~ImageEngine();

    struct Outcome {
        QImage image;
        std::optional<Error> error;
    };

    // A picture for the key: from the cache, from an overlapping decode of the same key (waited
    // for; with `join` false the call gives up instead and gives nothing), or decoded here.
    Outcome obtain(const Asset& asset, const ImageKey& key, ResizeMode resize, bool join = true);
    // Decodes without looking at the cache.
    Outcome produce(const Asset& asset, QSize target, ContentMode mode, ResizeMode resize);

    ImageRequestId request(const Asset& asset, QSize target, ContentMode mode, const ImageRequestOptions& options,
                           ImageHandler handler);
    void cancel(ImageRequestId id);

    void startCaching(const QList<Asset>& assets, QSize target, ContentMode mode, ResizeMode resize);
    void stopCaching(const QList<Asset>& assets, QSize target, ContentMode mode);
    void stopCachingAll();

    QImage decode(const QString& path, ImageManager::SourceKind kind, int maxPixel, double seconds);

    const PhotoLibrary& library;
    const QStringList rawExtensions;

    std::mutex lock;  // the flights, the cache and the prefetch queue
    std::condition_variable flightLanded;
    struct Flight {
        bool done = false;
        Outcome outcome;
    };
    QHash<ImageKey, std::shared_ptr<Flight>> flights;
    std::unique_ptr<ImageCache> cache;

    struct Prefetch {
        Asset asset;
        ImageKey key;
        ResizeMode resize = ResizeMode::Fast;
        bool dropped = false;  // under `lock`
    };
    QHash<ImageKey, std::shared_ptr<Prefetch>> queued;

    struct Pending {
        ImageRequestId id = kInvalidImageRequestId;
        Asset asset;
        ImageKey key;
        ResizeMode resize = ResizeMode::Fast;
        ImageHandler handler;
        std::mutex running;  // held while the handler runs
        std::atomic<bool> cancelled{false};
        std::atomic<std::thread::id> runner{};
    };
    void run(const std::shared_ptr<Pending>& p);
    std::mutex requestsLock;
    QHash<ImageRequestId, std::shared_ptr<Pending>> requests;
    std::atomic<quint32> nextId{0};

    std::mutex decoderLock;
    ImageManager::Decoder decoder;  // empty: the platform's readers
    std::atomic<qint64> decoded{0};

    QThreadPool pool;          // request handlers
    QThreadPool prefetchPool;  // prefetches
};

}  // namespace photolib::detail
