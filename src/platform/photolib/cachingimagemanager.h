#pragma once

#include "platform/photolib/imagemanager.h"

#include <QList>

namespace photolib {

// An image manager that keeps the pictures it made in memory and can make them ahead of need.
//
// The cache is keyed by asset identifier, modification date, target size and content mode (so a
// changed asset is decoded afresh), holds at most cacheLimitBytes() of pixels and drops the least
// recently used picture first. Every request, a cached one included, checks access first.
//
// startCachingImages queues the assets' pictures on a pool of 2 threads of its own and pins them:
// a pinned picture is not dropped to make room (one that cannot fit beside the pinned ones is not
// kept). stopCachingImages unpins them and drops their prefetches not yet started; a prefetch
// already decoding ends and its picture stays, unpinned. Starts and stops of one key are counted,
// so two callers that cache the same picture do not undo each other.
//
// Thread-safe, and owned as ImageManager says; destruction also drops the queued prefetches.
class CachingImageManager : public ImageManager {
public:
    explicit CachingImageManager(const PhotoLibrary& library);
    ~CachingImageManager() override;

    // 256 MiB unless set. A lower limit drops pictures at once, pinned ones last.
    void setCacheLimitBytes(qint64 bytes);
    qint64 cacheLimitBytes() const;

    void startCachingImages(const QList<Asset>& assets, QSize targetSize, ContentMode contentMode,
                            const ImageRequestOptions& options);
    void stopCachingImages(const QList<Asset>& assets, QSize targetSize, ContentMode contentMode,
                           const ImageRequestOptions& options);
    void stopCachingImagesForAllAssets();

    struct Stats {
        qint64 decoded = 0;    // decoder calls (requests and prefetches)
        qint64 bytes = 0;      // pixels held now
        qint64 peakBytes = 0;  // the most ever held at once
        int entries = 0;
        int pinned = 0;        // keys pinned now (cached or not yet)
        int queued = 0;        // prefetches not yet started
    };
    Stats stats() const;
};

}  // namespace photolib
