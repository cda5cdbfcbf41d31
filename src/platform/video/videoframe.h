#pragma once

#include <QImage>
#include <QString>

#include <chrono>
#include <cstdint>

// One decoded frame of a video, upright and fit to a size. Synchronous and thread-safe (each call
// has its own demuxer and decoder, single-threaded, so nothing outlives the call); it blocks the
// calling thread until the frame is there or the budget is spent, so never call it on the UI thread.
namespace video {

using Clock = std::chrono::steady_clock;

// The bytes of a container. FFmpeg reads through it, so a slow or stalled source is bounded by the
// deadline it is handed instead of blocking in a read the demuxer cannot interrupt.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into buf: the count read, 0 at the end, -1 on an error or when the deadline
    // passed first.
    virtual int read(uint8_t* buf, int size, Clock::time_point deadline) = 0;
    // Moves to an absolute position; false when it cannot.
    virtual bool seek(int64_t pos) = 0;
    // Total size in bytes, -1 when unknown.
    virtual int64_t size() const = 0;
};

// The frame at `seconds` (the first frame at or after it; the last one when the stream ends
// earlier), with the display matrix's rotation applied and fit into maxPixel × maxPixel, RGB32.
// Null when the clip is shorter than `seconds`, has no decodable video, or the budget ran out.
QImage frameAt(ByteSource& source, double seconds, int maxPixel, std::chrono::milliseconds budget);
// The same for a regular file (anything else gives a null image at once).
QImage frameAt(const QString& path, double seconds, int maxPixel, std::chrono::milliseconds budget);

}  // namespace video
