#pragma once

#include "platform/photolib/asset.h"
#include "platform/photolib/error.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace photolib {

class PhotoLibrary;

enum class ContentMode {
    AspectFit = 0,   // inside the target: 4000×3000 at 512×512 gives 512×384
    AspectFill = 1,  // covering the target, never cropped: at 320×320 it gives 427×320
};

enum class ResizeMode {
    None = 0,   // as decoded for the asked size, without a last resize to it
    Fast = 1,   // the asked size, a fast filter for the last step
    Exact = 2,  // the asked size, a smooth filter for the last step
};

// Every mode gives one final image; they are kept for callers written against quicker and slower
// previews.
enum class DeliveryMode { Opportunistic = 0, HighQualityFormat = 1, FastFormat = 2 };

enum class VideoDeliveryMode { Automatic = 0, HighQualityFormat = 1, MediumQualityFormat = 2, FastFormat = 3 };

struct ImageRequestOptions {
    DeliveryMode deliveryMode = DeliveryMode::Opportunistic;
    ResizeMode resizeMode = ResizeMode::Fast;
    // The handler runs on the calling thread before requestImage returns, and the decode with it.
    bool synchronous = false;
    bool networkAccessAllowed = false;  // ignored: every original is on this disk
};

struct VideoRequestOptions {
    VideoDeliveryMode deliveryMode = VideoDeliveryMode::Automatic;
    bool networkAccessAllowed = false;  // ignored
};

// 0 is never a request's.
using ImageRequestId = int;
inline constexpr ImageRequestId kInvalidImageRequestId = 0;

struct ImageResultInfo {
    ImageRequestId requestId = kInvalidImageRequestId;
    bool degraded = false;  // always false: the one image is the final one
    // With a null image: 1 without read-write access, 2 no such original, 3 the original does not
    // decode, 7 a target size without pixels.
    std::optional<Error> error;
};

// A video's original, checked to be a regular file inside the library when it was answered.
struct VideoFile {
    QString path;
    double duration = 0;  // seconds, as the catalogue records it; 0 when unknown
};

struct VideoResultInfo {
    std::optional<Error> error;  // with no file: 1 without read-write access, 2 no video original
};

using ImageHandler = std::function<void(const QImage& image, const ImageResultInfo& info)>;
using VideoHandler = std::function<void(const std::optional<VideoFile>& file, const VideoResultInfo& info)>;

namespace detail {
struct ImageEngine;
}

// Makes pictures of the library's assets at a target size. One image per request: the asset's
// full-size photo (resource 5), else its photo (1), else its first image resource; for a video the
// frame at 0.5 s (the middle of a shorter clip). Decoded at the size needed, upright, never larger
// than the original. Every request checks the library's read-write access afresh.
//
// Thread-safe: every member may be called from any thread. Decodes of the same asset, size and
// mode that overlap are done once; the later request waits for the one in flight.
//
// Ownership: the library must outlive the manager. The manager keeps copies of the handlers until
// they ran or were cancelled. Destroying the manager drops the queued requests (their handlers
// never run) and waits for those running; never destroy it from one of its own handlers.
class ImageManager {
public:
    // The manager of PhotoLibrary::shared(), made on first use.
    static ImageManager& defaultManager();

    explicit ImageManager(const PhotoLibrary& library);
    virtual ~ImageManager();
    ImageManager(const ImageManager&) = delete;
    ImageManager& operator=(const ImageManager&) = delete;

    // Asks for the asset's picture; the handler runs exactly once with the image, or with a null
    // image and an error (see ImageResultInfo), unless the request is cancelled first.
    //   synchronous: on the calling thread, before the call returns; the call waits for nothing but
    //     an overlapping decode of the same key.
    //   otherwise: the call returns at once and the handler runs later on the manager's pool of 6
    //     threads (also for a picture the cache already holds).
    ImageRequestId requestImage(const Asset& asset, QSize targetSize, ContentMode contentMode,
                                const ImageRequestOptions& options, ImageHandler handler);

    // After this returns the request's handler does not start any more; one running on another
    // thread right now is waited for (so a handler must never wait for a thread that cancels). A
    // decode already under way still ends, and its image may stay cached. Unknown, finished and
    // synchronous requests are left alone.
    void cancelImageRequest(ImageRequestId requestId);

    // The asset's video original (its full-size video, else its video) and duration, or an error.
    // Answers on the calling thread before it returns; reads nothing but the file's status.
    void requestVideo(const Asset& asset, const VideoRequestOptions& options, VideoHandler handler);

    // The size a picture of `source` pixels gets for the target and mode, never larger than the
    // source; empty for an empty source or target.
    static QSize targetFor(QSize source, QSize targetSize, ContentMode contentMode);

    // What the manager decodes with, for tests: a still (`raw` for the library's raw extensions) or
    // a video frame, fit into maxPixel × maxPixel. Requests begun earlier may still use the old one.
    enum class SourceKind { image, raw, video };
    using Decoder = std::function<QImage(const QString& path, SourceKind kind, int maxPixel)>;
    void setDecoder(Decoder decoder);
    // Decoder calls since the manager was made.
    qint64 decodeCount() const;

protected:
    // For the caching manager: an engine that keeps what it decodes.
    explicit ImageManager(std::shared_ptr<detail::ImageEngine> engine);
    detail::ImageEngine& engine() const { return *engine_; }

private:
    std::shared_ptr<detail::ImageEngine> engine_;
};

}  // namespace photolib
