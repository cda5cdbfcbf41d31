#pragma once

#include "platform/bytebudget.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>

struct AVFormatContext;

// The one way the video readers open a container, so the frame reader and the metadata reader
// cannot drift apart: our own I/O over a regular file (or bytes in memory), "file" as the only
// protocol for anything the demuxer would open itself, only the containers our video extensions
// stand for (no playlists, manifests or session descriptions, which would open network streams or
// other files), a deadline on every read, and the index FFmpeg builds from an MP4's sample tables
// paid for from the byte budget (platform/bytebudget) before FFmpeg allocates it. Synchronous;
// one Input per thread.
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

// A regular file (anything else gives null) and bytes held in memory.
std::unique_ptr<ByteSource> fileSource(const QString& path);
std::unique_ptr<ByteSource> bufferSource(QByteArray data);

class Input {
public:
    // Opens the container in `source` (kept by the caller while the Input lives); null when it is
    // no container of ours, its sample tables declare more than the whole byte budget, or the
    // deadline passed. `timeout` counts from the call, not counting a wait for the byte budget.
    static std::unique_ptr<Input> open(ByteSource& source, std::chrono::milliseconds timeout);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    AVFormatContext* context() const { return fmt_; }
    Clock::time_point deadline() const;
    bool expired() const { return Clock::now() > deadline(); }
    // Before decoding frames of width × height: adds what the decoder holds to the budget (may wait
    // when nothing is held yet; the wait extends the deadline).
    void reserveFrames(qint64 width, qint64 height);

    // What FFmpeg's index costs per declared sample (entries, the copy an edit list makes, the
    // per-sample composition offsets), and the samples an MP4 declares in its tables.
    static constexpr qint64 kBytesPerSample = 64;
    static qint64 declaredSamples(ByteSource& source, Clock::time_point deadline);

    struct Io;  // the read state FFmpeg's callbacks see

private:
    Input();

    std::unique_ptr<Io> io_;
    AVFormatContext* fmt_ = nullptr;
    ByteBudget::Reservation reservation_;
};

}  // namespace video
