#pragma once

#include "platform/video/videoinput.h"

#include <QImage>
#include <QString>

#include <chrono>

// One decoded frame of a video, upright and fit to a size. Synchronous and thread-safe (each call
// has its own demuxer and decoder, single-threaded, so nothing outlives the call); it blocks the
// calling thread until the frame is there or the time is spent (a wait for the byte budget not
// counted), so never call it on the UI thread. The container is opened as videoinput says.
namespace video {

// The frame at `seconds` (the first frame at or after it; the last one when the stream ends
// earlier), with the display matrix's rotation applied and fit into maxPixel × maxPixel, RGB32.
// Null when the clip is shorter than `seconds`, has no decodable video, or the budget ran out.
QImage frameAt(ByteSource& source, double seconds, int maxPixel, std::chrono::milliseconds budget);
// The same for a regular file (anything else gives a null image at once).
QImage frameAt(const QString& path, double seconds, int maxPixel, std::chrono::milliseconds budget);

}  // namespace video
