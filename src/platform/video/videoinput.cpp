/*
 * Feeds FFmpeg's demuxer from a file or a memory buffer through custom I/O callbacks, under one
 * deadline. Input::open first walks the boxes of an ISO media file to count the samples it
 * declares, reserves index memory for them from a shared budget, and only then lets FFmpeg parse
 * the container. An Io record ties the callbacks to the source, the read position and the
 * deadline; FFmpeg keeps its raw address, so it stays on the heap for the Input's whole life. The
 * ByteSource is borrowed and must outlive the Input.
 */
#include "platform/video/videoinput.h"

#include "platform/fs.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace video {

namespace {

constexpr int kIoBuffer = 64 * 1024;

// The containers the video extensions stand for. Playlists, manifests, session descriptions and
// concatenation lists (which open network streams or further files named inside them) are left
// out on purpose.
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2,avi,matroska,webm,mpegts,mpeg,asf,mpegvideo,h264,hevc";

// Owns the descriptor it is given and closes it. When fstat fails the size stays -1, which the
// code below treats as unknown.
class FileSource final : public ByteSource {
public:
    explicit FileSource(int fd) : fd_(fd)
    {
        struct stat st {};
        if (::fstat(fd_, &st) == 0)
            size_ = st.st_size;
    }
    ~FileSource() override { ::close(fd_); }

    int read(uint8_t* buf, int size, Clock::time_point deadline) override
    {
        for (;;) {
            // The deadline is tested between tries only; a read already blocked is not cut short.
            // -1 stands for both a timeout and an error, and readPacket looks at the clock again
            // to tell them apart.
            if (Clock::now() > deadline)
                return -1;
            const ssize_t n = ::read(fd_, buf, size_t(size));
            if (n >= 0)
                return int(n);
            if (errno != EINTR)
                return -1;
        }
    }
    bool seek(int64_t pos) override { return ::lseek(fd_, off_t(pos), SEEK_SET) == off_t(pos); }
    int64_t size() const override { return size_; }

private:
    int fd_;
    int64_t size_ = -1;
};

class BufferSource final : public ByteSource {
public:
    explicit BufferSource(QByteArray data) : data_(std::move(data)) {}
    int read(uint8_t* buf, int size, Clock::time_point) override
    {
        const qint64 n = std::clamp<qint64>(data_.size() - pos_, 0, size);
        std::memcpy(buf, data_.constData() + pos_, size_t(n));
        pos_ += n;
        return int(n);
    }
    bool seek(int64_t pos) override
    {
        if (pos < 0 || pos > data_.size())
            return false;
        pos_ = pos;
        return true;
    }
    int64_t size() const override { return data_.size(); }

private:
    const QByteArray data_;  // shared with the caller's, not copied
    qint64 pos_ = 0;
};

// Each byte is widened before its shift, so a high first byte cannot overflow an int. The bytes 00
// 00 07 D0 give 2000 on any machine.
uint32_t be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint32_t fourcc(const char* s)
{
    return be32(reinterpret_cast<const uint8_t*>(s));
}

}  // namespace

std::unique_ptr<ByteSource> fileSource(const QString& path)
{
    const int fd = fs::openRegular(path);
    if (fd < 0)
        return {};
    return std::make_unique<FileSource>(fd);
}

std::unique_ptr<ByteSource> bufferSource(QByteArray data)
{
    return std::make_unique<BufferSource>(std::move(data));
}

struct Input::Io {
    ByteSource* source = nullptr;
    Clock::time_point start;
    std::chrono::milliseconds timeout{0};
    Clock::duration waited{0};  // waits for the byte budget do not count
    int64_t pos = 0;
    AVIOContext* avio = nullptr;

    // With a timeout of 2 s and 3 s spent waiting for the budget, the deadline lies 5 s after the
    // start.
    Clock::time_point deadline() const { return start + timeout + waited; }
};

namespace {

int readPacket(void* opaque, uint8_t* buf, int size)
{
    auto* io = static_cast<Input::Io*>(opaque);
    const int n = io->source->read(buf, size, io->deadline());
    // AVERROR_EXIT marks a timeout, which frameAt treats differently from a damaged or finished
    // file.
    if (n < 0)
        return Clock::now() > io->deadline() ? AVERROR_EXIT : AVERROR(EIO);
    if (n == 0)
        return AVERROR_EOF;
    io->pos += n;
    return n;
}

int64_t seekPacket(void* opaque, int64_t offset, int whence)
{
    auto* io = static_cast<Input::Io*>(opaque);
    const int64_t size = io->source->size();
    // AVSEEK_FORCE is a flag added to whence; left in, none of the comparisons below would match.
    // AVSEEK_SIZE asks for the length and moves nothing.
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return size >= 0 ? size : AVERROR(ENOSYS);
    int64_t target = -1;
    if (whence == SEEK_SET)
        target = offset;
    else if (whence == SEEK_CUR)
        target = io->pos + offset;
    else if (whence == SEEK_END && size >= 0)
        target = size + offset;
    if (target < 0 || !io->source->seek(target))
        return AVERROR(EIO);
    io->pos = target;
    return target;
}

int interrupted(void* opaque)
{
    return Clock::now() > static_cast<Input::Io*>(opaque)->deadline() ? 1 : 0;
}

}  // namespace

Input::Input() : io_(std::make_unique<Io>()) {}

Input::~Input()
{
    // The demuxer goes first because it still refers to the I/O context. The buffer is freed
    // through that context, since FFmpeg may have replaced the one it was given.
    avformat_close_input(&fmt_);  // custom I/O: leaves the AVIOContext to us
    if (io_->avio) {
        av_freep(&io_->avio->buffer);
        avio_context_free(&io_->avio);
    }
}

Clock::time_point Input::deadline() const
{
    return io_->deadline();
}

// Adds up the counts that stsz, stz2 and trun boxes state, without reading the samples. A failed
// read or a passed deadline ends the walk with a partial sum, and a file that does not begin with
// a known ISO box gives 0.
qint64 Input::declaredSamples(ByteSource& source, Clock::time_point deadline)
{
    auto readAt = [&](int64_t pos, uint8_t* buf, int n) {
        if (!source.seek(pos))
            return false;
        for (int got = 0; got < n;) {
            const int r = source.read(buf + got, n - got, deadline);
            if (r <= 0)
                return false;
            got += r;
        }
        return true;
    };
    const int64_t size = source.size() >= 0 ? source.size() : INT64_MAX;
    qint64 samples = 0;
    int boxes = 0;
    std::function<void(int64_t, int64_t, int)> walk = [&](int64_t pos, int64_t end, int depth) {
        // The counter is shared by all levels, so the whole walk stays below 200,000 headers. Each
        // adds less than 2^32 samples, which keeps the sum under 2^50.
        while (pos + 8 <= end && ++boxes < 200'000) {
            uint8_t h[16];
            if (!readAt(pos, h, 8))
                return;
            uint64_t length = be32(h);
            const uint32_t type = be32(h + 4);
            int header = 8;
            // A 32-bit length of 1 announces a 64-bit length after the type; 0 means that the box
            // runs to the end of its parent.
            if (length == 1) {
                if (!readAt(pos + 8, h + 8, 8))
                    return;
                length = uint64_t(be32(h + 8)) << 32 | be32(h + 12);
                header = 16;
            } else if (length == 0) {
                length = uint64_t(end - pos);
            }
            // A length shorter than its own header would send the walk back into the same header,
            // or leave it in place for a 64-bit length of 0.
            if (length < uint64_t(header))
                return;
            // Compared as unsigned, so a huge 64-bit length cannot turn negative. A box that
            // claims 1000 bytes where 100 are left is cut to 100.
            const int64_t boxEnd = length > uint64_t(end - pos) ? end : pos + int64_t(length);
            if (depth == 0 && boxes == 1) {
                // Not an ISO media file: FFmpeg's other demuxers index what the file holds.
                static const uint32_t starts[] = {fourcc("ftyp"), fourcc("moov"), fourcc("mdat"), fourcc("free"),
                                                  fourcc("skip"), fourcc("wide"), fourcc("pnot"), fourcc("uuid"),
                                                  fourcc("styp"), fourcc("moof"), fourcc("sidx")};
                if (std::find(std::begin(starts), std::end(starts), type) == std::end(starts))
                    return;
            }
            uint8_t b[12];
            if (depth < 8
                && (type == fourcc("moov") || type == fourcc("trak") || type == fourcc("mdia")
                    || type == fourcc("minf") || type == fourcc("stbl") || type == fourcc("moof")
                    || type == fourcc("traf"))) {
                walk(pos + header, boxEnd, depth + 1);
            } else if ((type == fourcc("stsz") || type == fourcc("stz2")) && readAt(pos + header, b, 12)) {
                // Four bytes of version and flags and a four-byte size field come before the count
                // here; in trun the count follows the flags directly, at byte 4.
                samples += be32(b + 8);
            } else if (type == fourcc("trun") && readAt(pos + header, b, 8)) {
                samples += be32(b + 4);
            }
            pos = boxEnd;
        }
    };
    walk(0, size, 0);
    return samples;
}

std::unique_ptr<Input> Input::open(ByteSource& source, std::chrono::milliseconds timeout)
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });

    std::unique_ptr<Input> in(new Input);
    Io& io = *in->io_;
    io.source = &source;
    io.start = Clock::now();
    io.timeout = timeout;

    // FFmpeg builds one index entry per declared sample before it looks at the data, so a table
    // that declares millions of samples it does not hold costs gigabytes: pay for it first, and
    // refuse what could never be paid.
    const qint64 indexBytes = declaredSamples(source, io.deadline()) * kBytesPerSample;
    ByteBudget& budget = ByteBudget::shared();
    // Expiry is checked before the count is relied on, because a passed deadline may have cut it
    // short. The walk has moved the source, so it is rewound for FFmpeg.
    if (in->expired() || indexBytes > budget.total() || !source.seek(0))
        return {};
    const auto waitStart = Clock::now();
    in->reservation_ = budget.reserve(indexBytes);
    io.waited += Clock::now() - waitStart;

    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBuffer));
    if (!buffer)
        return {};
    io.avio = avio_alloc_context(buffer, kIoBuffer, 0, &io, &readPacket, nullptr, &seekPacket);
    // Until the I/O context exists the buffer must be freed here; afterwards ~Input frees both.
    if (!io.avio) {
        av_free(buffer);
        return {};
    }
    AVFormatContext* fmt = avformat_alloc_context();
    if (!fmt)
        return {};
    fmt->pb = io.avio;
    fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    fmt->interrupt_callback.callback = &interrupted;
    fmt->interrupt_callback.opaque = &io;
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "protocol_whitelist", "file", 0);
    av_dict_set(&opts, "format_whitelist", kFormats, 0);
    const int r = avformat_open_input(&fmt, "", nullptr, &opts);
    // After the call opts holds the entries FFmpeg did not use, so it is freed on success and
    // failure alike.
    av_dict_free(&opts);
    if (r < 0)
        return {};  // FFmpeg freed the context
    in->fmt_ = fmt;
    if (in->expired())
        return {};
    return in;
}

// Call before frames are decoded. 1920 × 1080 asks for 33,177,600 bytes; limiting each side to
// 2^20 keeps the product at 2^44 or less, clear of overflow.
void Input::reserveFrames(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return;
    // Reference frames, the frame kept and its conversion: about 16 bytes a pixel at worst.
    const qint64 bytes = std::min<qint64>(width, 1 << 20) * std::min<qint64>(height, 1 << 20) * 16;
    // Memory already held for the index is kept, and the frames' share is added on top.
    if (reservation_.bytes() > 0) {
        reservation_.growTo(reservation_.bytes() + bytes);
        return;
    }
    const auto waitStart = Clock::now();
    reservation_ = ByteBudget::shared().reserve(bytes);
    io_->waited += Clock::now() - waitStart;
}

}  // namespace video
