/*
 * Turns an asset into a picture or a video file path: it picks the resource that stands for the
 * asset, decodes it at a bound worked out from the target size, then scales the result. The
 * manager's methods hand over to an engine, where an asynchronous request goes from the pool
 * through run, obtain, produce and decode to its handler. Overlapping calls for one key share a
 * single decode, and the result goes into the cache if the engine has one. Separate locks guard
 * the flights with the cache, the request table and the decoder; none of these three is held
 * during a decode or a handler.
 */
#include "platform/photolib/imagemanager.h"

#include "platform/imagedecode.h"
#include "platform/photolib/imageengine.h"
#include "platform/photolib/photolibrary.h"
#include "platform/video/videoframe.h"

#include <algorithm>
#include <chrono>

namespace photolib {

namespace {

using detail::ImageEngine;
using detail::ImageKey;
using Outcome = ImageEngine::Outcome;

// A request waiting for another's decode of the same key keeps its thread while it waits.
constexpr int kRequestThreads = 6;
constexpr int kPrefetchThreads = 2;
// Past this a decode is a whole one anyway.
constexpr qint64 kLargestBound = 1 << 16;

bool mayRead(const PhotoLibrary& library)
{
    return grantsAccess(library.authorizationStatus(AccessLevel::readWrite));
}

const AssetResource* firstOf(const QList<AssetResource>& resources, std::initializer_list<ResourceType> types)
{
    // The order of the types decides, not that of the resources: a list holding photo before
    // fullSizePhoto still gives fullSizePhoto. The pointer is into the caller's list, which must
    // outlive it.
    for (ResourceType t : types)
        for (const AssetResource& r : resources)
            if (r.type == t)
                return &r;
    return nullptr;
}

// The still that stands for the asset: what it looks like now, else as taken, else any picture.
const AssetResource* imageResource(const QList<AssetResource>& resources)
{
    return firstOf(resources, {ResourceType::fullSizePhoto, ResourceType::photo, ResourceType::alternatePhoto});
}

const AssetResource* videoResource(const QList<AssetResource>& resources)
{
    return firstOf(resources, {ResourceType::fullSizeVideo, ResourceType::video});
}

// The size of the aspect's picture for the target, however large the picture would have to be.
QSize scaledFor(QSize aspect, QSize target, ContentMode mode)
{
    const qint64 w = aspect.width(), h = aspect.height();
    const qint64 tw = target.width(), th = target.height();
    if (w <= 0 || h <= 0 || tw <= 0 || th <= 0)
        return {};
    // Height-bound when the picture is relatively taller than the target (fit) or wider (fill).
    const bool byHeight = mode == ContentMode::AspectFit ? w * th <= h * tw : w * th >= h * tw;
    // Fit rounds down so the picture stays inside; fill rounds up so it still covers.
    auto side = [mode](qint64 num, qint64 den) {
        // The lower limit of 1 keeps a thin picture from vanishing: 10000×10 fitted into 100×100
        // would get height 10 * 100 / 10000 = 0.
        const qint64 v = mode == ContentMode::AspectFit ? num / den : (num + den - 1) / den;
        return int(std::clamp<qint64>(v, 1, kLargestBound));
    };
    // For 4000×3000 and a 200×200 target, fit is width-bound and gives 200×150; fill is
    // height-bound and gives 267×200, rounded up from 266.67.
    return byHeight ? QSize(side(w * th, h), int(th)) : QSize(int(tw), side(h * tw, w));
}

int boundOf(QSize s)
{
    return int(std::clamp<qint64>(std::max(s.width(), s.height()), 1, kLargestBound));
}

}  // namespace

QSize ImageManager::targetFor(QSize source, QSize targetSize, ContentMode contentMode)
{
    // Never enlarges: a 300×200 source fitted into 600×600 would become 600×400, so the source
    // size is returned. An empty source or target gives an empty size.
    const QSize s = scaledFor(source, targetSize, contentMode);
    if (s.isEmpty() || s.width() >= source.width() || s.height() >= source.height())
        return s.isEmpty() ? s : source;
    return s;
}

namespace detail {

ImageEngine::ImageEngine(const PhotoLibrary& lib, qint64 cacheLimit)
    : library(lib), rawExtensions(lib.config().rawExtensions)
{
    if (cacheLimit > 0)
        cache = std::make_unique<ImageCache>(cacheLimit);
    pool.setMaxThreadCount(kRequestThreads);
    prefetchPool.setMaxThreadCount(kPrefetchThreads);
}

ImageEngine::~ImageEngine()
{
    // Both queues are emptied before either wait, so that queued work does not start meanwhile;
    // the handlers of dropped requests are not called. The waits must end before the members go,
    // because the tasks use this engine through a plain pointer.
    prefetchPool.clear();
    pool.clear();
    prefetchPool.waitForDone();
    pool.waitForDone();
}

QImage ImageEngine::decode(const QString& path, ImageManager::SourceKind kind, int maxPixel, double seconds)
{
    ImageManager::Decoder custom;
    {
        // Copied under the lock and called outside it, so decodes run in parallel and a decoder
        // replaced meanwhile stays alive until its call returns.
        std::lock_guard g(decoderLock);
        custom = decoder;
    }
    // Counts attempts: failed decodes and the second, larger decode of one picture are included.
    ++decoded;
    if (custom)
        return custom(path, kind, maxPixel);
    using namespace std::chrono_literals;
    switch (kind) {
    case ImageManager::SourceKind::video: return video::frameAt(path, seconds, maxPixel, 8s);
    case ImageManager::SourceKind::raw: return imagedecode::decode(path, maxPixel, imagedecode::Source::raw);
    case ImageManager::SourceKind::image: break;
    }
    return imagedecode::decode(path, maxPixel, imagedecode::Source::automatic);
}

Outcome ImageEngine::produce(const Asset& asset, QSize target, ContentMode mode, ResizeMode resize)
{
    // A video asset without a video resource falls back to its still; other assets go straight to
    // the still.
    const AssetResource* resource = asset.mediaType == MediaType::video ? videoResource(asset.resources) : nullptr;
    const bool frame = resource != nullptr;
    if (!resource)
        resource = imageResource(asset.resources);
    if (!resource)
        return {{}, Error::make(Error::notFound)};
    const std::optional<QString> path = library.resourceFile(*resource);
    // Access is asked for again here, as it may have been withdrawn since obtain checked it.
    if (!path)
        return {{}, Error::make(mayRead(library) ? Error::notFound : Error::accessDenied)};
    const ImageManager::SourceKind kind = frame ? ImageManager::SourceKind::video
                                          : rawExtensions.contains(resource->fileExtension)
                                              ? ImageManager::SourceKind::raw
                                              : ImageManager::SourceKind::image;
    // The middle of a clip shorter than a second, whose frame at 0.5 s may not exist.
    const double seconds = asset.duration > 0 ? std::min(0.5, asset.duration / 2) : 0.5;

    // The catalogue's size gives the bound to decode at; the decoded picture's own aspect corrects
    // a wrong or missing one.
    const QSize recorded(int(std::clamp<qint64>(asset.pixelWidth, 0, kLargestBound)),
                         int(std::clamp<qint64>(asset.pixelHeight, 0, kLargestBound)));
    // For a recorded 4000×3000 and a 200×200 fill target this is 267, the longer side of 267×200.
    // Without a recorded size it is the target's longer side, 200, which the check after the
    // decode may raise.
    const int bound = recorded.isEmpty() ? boundOf(target) : boundOf(ImageManager::targetFor(recorded, target, mode));
    QImage image = decode(*path, kind, bound, seconds);
    if (image.isNull())
        return {{}, Error::make(Error::notMedia, {resource->originalFilename})};
    // A picture below the bound is taken to be the whole original, so a larger decode would gain
    // nothing. With no recorded size, a first decode of 200×150 for a 200×200 fill target needs
    // 267, so it is decoded again.
    if (boundOf(image.size()) >= bound) {
        // Held to the bound: the original may be larger, so the picture may grow up to the size asked.
        const int needed = boundOf(scaledFor(image.size(), target, mode));
        if (needed > bound) {
            QImage larger = decode(*path, kind, needed, seconds);
            // If the second decode fails, the smaller picture is still used.
            if (!larger.isNull())
                image = std::move(larger);
        }
    }
    // Worked out from the decoded picture, so a wrong catalogue size cannot distort it. The size
    // already has the right aspect, hence IgnoreAspectRatio below.
    const QSize want = ImageManager::targetFor(image.size(), target, mode);
    if (resize != ResizeMode::None && want != image.size())
        image = image.scaled(want, Qt::IgnoreAspectRatio,
                             resize == ResizeMode::Exact ? Qt::SmoothTransformation : Qt::FastTransformation);
    return {image, std::nullopt};
}

Outcome ImageEngine::obtain(const Asset& asset, const ImageKey& key, ResizeMode resize, bool join)
{
    if (key.size.width() <= 0 || key.size.height() <= 0)
        return {{}, Error::make(Error::invalid)};
    // Before the cache: a picture kept from before consent was withdrawn is not handed out.
    if (!mayRead(library))
        return {{}, Error::make(Error::accessDenied)};
    std::shared_ptr<Flight> flight;
    {
        // The cache lookup, the flight lookup and the new flight's insertion share one hold of the
        // lock; otherwise two callers could both miss and both decode.
        std::unique_lock g(lock);
        if (cache) {
            if (auto hit = cache->find(key))
                return {*hit, std::nullopt};
        }
        if (const auto it = flights.constFind(key); it != flights.constEnd()) {
            if (!join)
                return {};
            // Own reference to the flight: the decoding thread removes it from the table before
            // this one wakes.
            const std::shared_ptr<Flight> other = it.value();
            flightLanded.wait(g, [&] { return other->done; });
            return other->outcome;
        }
        flight = std::make_shared<Flight>();
        flights.insert(key, flight);
    }
    Outcome out;
    // An exception must not get past this point, or the flight would stay in the table undone and
    // its waiters would never wake.
    try {
        out = produce(asset, key.size, key.mode, resize);
    } catch (...) {
        out = {{}, Error::make(Error::notMedia, {asset.localIdentifier})};
    }
    const QImage kept = cache && !out.image.isNull() ? pagedCopy(out.image) : QImage();
    // Declared outside the locked block so that the dropped pictures are freed after the lock is
    // released.
    std::vector<QImage> released;
    {
        std::lock_guard g(lock);
        if (cache) {
            // The caller then shares the cache's pixels instead of holding a second copy. If the
            // cache refuses the picture, the decoded one is handed out.
            if (!kept.isNull() && cache->insert(key, kept))
                out.image = kept;
            released = cache->takeReleased();
        }
        // Landing happens in the same locked step as the cache insertion, so a later caller finds
        // either the flight or the kept picture, if it was kept.
        flight->outcome = out;
        flight->done = true;
        flights.remove(key);
    }
    // All waiters share one condition variable, whatever their key, so waking just one could wake
    // the wrong one.
    flightLanded.notify_all();
    return out;
}

ImageRequestId ImageEngine::request(const Asset& asset, QSize target, ContentMode mode,
                                    const ImageRequestOptions& options, ImageHandler handler)
{
    ImageRequestId id = kInvalidImageRequestId;
    // The mask keeps the low 31 bits, so ids are not negative and repeat once the counter has run
    // through them; the loop skips the invalid id.
    while (id == kInvalidImageRequestId)
        id = ImageRequestId(nextId.fetch_add(1, std::memory_order_relaxed) & 0x7fffffffu);
    const ImageKey key = detail::keyFor(asset, target, mode);
    if (options.synchronous) {
        // The handler runs on the calling thread before the return. The id is not entered in the
        // table, so cancelling it does nothing.
        const Outcome out = obtain(asset, key, options.resizeMode);
        if (handler)
            handler(out.image, ImageResultInfo{id, false, out.error});
        return id;
    }
    auto p = std::make_shared<Pending>();
    p->id = id;
    p->asset = asset;
    p->key = key;
    p->resize = options.resizeMode;
    p->handler = std::move(handler);
    {
        // Entered before the task starts: a task that finished first would find nothing to remove,
        // and the entry would stay behind.
        std::lock_guard g(requestsLock);
        requests.insert(id, p);
    }
    pool.start([this, p] { run(p); });
    return id;
}

void ImageEngine::run(const std::shared_ptr<Pending>& p)
{
    if (!p->cancelled) {
        const Outcome out = obtain(p->asset, p->key, p->resize);
        std::lock_guard running(p->running);
        // Checked again under the request's own lock. Cancel sets the flag before taking that
        // lock, so either the flag is seen here or cancel waits until the handler returns.
        if (!p->cancelled && p->handler) {
            p->runner = std::this_thread::get_id();
            p->handler(out.image, ImageResultInfo{p->id, false, out.error});
            p->runner = std::thread::id();
        }
        p->handler = nullptr;  // its captures go now, not with the last copy of the request
    }
    // Has no effect when cancel has already taken the entry out.
    std::lock_guard g(requestsLock);
    requests.remove(p->id);
}

void ImageEngine::cancel(ImageRequestId id)
{
    std::shared_ptr<Pending> p;
    {
        std::lock_guard g(requestsLock);
        p = requests.take(id);
    }
    // The id is unknown, finished, already cancelled or that of a synchronous request.
    if (!p)
        return;
    p->cancelled = true;
    // Wait out a handler running on another thread; from inside the handler itself, just mark it.
    if (p->runner.load() != std::this_thread::get_id()) {
        // Taken only to wait. The handler's own thread already holds this mutex, and locking it
        // again there would be undefined behaviour.
        std::lock_guard running(p->running);
    }
}

}  // namespace detail

ImageManager& ImageManager::defaultManager()
{
    static ImageManager manager(PhotoLibrary::shared());
    return manager;
}

// With a limit of 0 the engine has no cache, so pictures are decoded anew unless requests for the
// same key overlap.
ImageManager::ImageManager(const PhotoLibrary& library) : engine_(std::make_shared<ImageEngine>(library, 0)) {}

ImageManager::ImageManager(std::shared_ptr<detail::ImageEngine> engine) : engine_(std::move(engine)) {}

ImageManager::~ImageManager() = default;

ImageRequestId ImageManager::requestImage(const Asset& asset, QSize targetSize, ContentMode contentMode,
                                          const ImageRequestOptions& options, ImageHandler handler)
{
    return engine_->request(asset, targetSize, contentMode, options, std::move(handler));
}

void ImageManager::cancelImageRequest(ImageRequestId requestId)
{
    engine_->cancel(requestId);
}

void ImageManager::requestVideo(const Asset& asset, const VideoRequestOptions& /*options*/, VideoHandler handler)
{
    // The handler gets either a file or an error, on the calling thread before this returns.
    std::optional<VideoFile> file;
    VideoResultInfo info;
    const PhotoLibrary& library = engine_->library;
    if (!mayRead(library)) {
        info.error = Error::make(Error::accessDenied);
    } else if (const AssetResource* r = videoResource(asset.resources); !r) {
        info.error = Error::make(Error::notFound);
    } else if (const std::optional<QString> path = library.resourceFile(*r)) {
        // The duration is the one recorded in the asset; the file is not opened here.
        file = VideoFile{*path, asset.duration};
    } else {
        info.error = Error::make(mayRead(library) ? Error::notFound : Error::accessDenied);
    }
    if (handler)
        handler(file, info);
}

void ImageManager::setDecoder(Decoder decoder)
{
    // Takes effect from the next decode; those already running finish with the decoder they
    // copied.
    std::lock_guard g(engine_->decoderLock);
    engine_->decoder = std::move(decoder);
}

qint64 ImageManager::decodeCount() const
{
    return engine_->decoded;
}

}  // namespace photolib
