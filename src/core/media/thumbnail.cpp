/*
 * Picks the decoder for a thumbnail by media kind: a video gives one frame, while raw files and
 * photos go to imagedecode::decode() with different sources.
 */
#include "core/media/analyzer.h"

#include "platform/imagedecode.h"
#include "platform/video/videoframe.h"

#include <chrono>

namespace Analyzer {

QImage thumbnail(const QString& path, MediaKind kind, int maxPixel)
{
    switch (kind) {
    case MediaKind::video: return videoFrame(path, maxPixel);
    case MediaKind::raw: return imagedecode::decode(path, maxPixel, imagedecode::Source::raw);
    // Photos leave the switch for the automatic decode below.
    case MediaKind::photo: break;
    }
    return imagedecode::decode(path, maxPixel, imagedecode::Source::automatic);
}

QImage videoFrame(const QString& path, int maxPixel)
{
    using namespace std::chrono_literals;
    return video::frameAt(path, 0.5, maxPixel, 8s);
}

}  // namespace Analyzer
