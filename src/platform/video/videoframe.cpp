#include "platform/video/videoframe.h"

#include "platform/imagedecode.h"

#include <QFile>
#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cerrno>
#include <cmath>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace video {
namespace {

constexpr int kIoBuffer = 64 * 1024;

class FileSource final : public ByteSource {
public:
    explicit FileSource(const QString& path)
    {
        // O_NONBLOCK keeps a FIFO from blocking the open; only regular files are read.
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        struct stat st {};
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ >= 0)
            size_ = st.st_size;
    }
    ~FileSource() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }

    int read(uint8_t* buf, int size, Clock::time_point deadline) override
    {
        for (;;) {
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
    int fd_ = -1;
    int64_t size_ = -1;
};

struct Io {
    ByteSource* source = nullptr;
    Clock::time_point deadline;
    int64_t pos = 0;
};

int readPacket(void* opaque, uint8_t* buf, int size)
{
    auto* io = static_cast<Io*>(opaque);
    const int n = io->source->read(buf, size, io->deadline);
    if (n < 0)
        return Clock::now() > io->deadline ? AVERROR_EXIT : AVERROR(EIO);
    if (n == 0)
        return AVERROR_EOF;
    io->pos += n;
    return n;
}

int64_t seekPacket(void* opaque, int64_t offset, int whence)
{
    auto* io = static_cast<Io*>(opaque);
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return io->source->size() >= 0 ? io->source->size() : AVERROR(ENOSYS);
    int64_t target = -1;
    if (whence == SEEK_SET)
        target = offset;
    else if (whence == SEEK_CUR)
        target = io->pos + offset;
    else if (whence == SEEK_END && io->source->size() >= 0)
        target = io->source->size() + offset;
    if (target < 0 || !io->source->seek(target))
        return AVERROR(EIO);
    io->pos = target;
    return target;
}

int interrupted(void* opaque)
{
    return Clock::now() > static_cast<Io*>(opaque)->deadline ? 1 : 0;
}

// Owns every FFmpeg object of one call, freed in the right order whatever way the call ends.
struct Session {
    AVIOContext* avio = nullptr;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* pkt = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* kept = nullptr;
    SwsContext* sws = nullptr;

    ~Session()
    {
        sws_freeContext(sws);
        av_frame_free(&kept);
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&codec);
        avformat_close_input(&fmt);  // custom I/O: leaves avio to us
        if (avio) {
            av_freep(&avio->buffer);
            avio_context_free(&avio);
        }
    }
};

double rotationOf(const AVStream* st)
{
    size_t size = 0;
    const uint8_t* sd = av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!sd || size < 9 * sizeof(int32_t))
        return 0;
    const double ccw = av_display_rotation_get(reinterpret_cast<const int32_t*>(sd));
    if (!std::isfinite(ccw))
        return 0;
    // FFmpeg gives the angle counter-clockwise; turning the picture upright is the same angle clockwise
    // in screen coordinates (y down), snapped to quarter turns.
    double cw = -ccw;
    cw = std::round(cw / 90) * 90;
    cw = std::fmod(cw + 360, 360);
    return cw;
}

QImage toImage(Session& s, const AVFrame* f, int maxPixel, double rotation)
{
    if (f->width <= 0 || f->height <= 0 || f->format < 0)
        return {};
    // Honour a non-square sample aspect when sizing the picture.
    double dispW = f->width;
    if (f->sample_aspect_ratio.num > 0 && f->sample_aspect_ratio.den > 0)
        dispW = f->width * av_q2d(f->sample_aspect_ratio);
    const QSize full(std::max(1, int(std::lround(dispW))), f->height);
    if (qint64(full.width()) * full.height() > imagedecode::kMaxPixels)
        return {};
    const QSize out = imagedecode::fitted(full, maxPixel);
    if (out.isEmpty())
        return {};
    s.sws = sws_getCachedContext(s.sws, f->width, f->height, AVPixelFormat(f->format), out.width(), out.height(),
                                 AV_PIX_FMT_BGRA, SWS_AREA, nullptr, nullptr, nullptr);
    if (!s.sws)
        return {};
    QImage img(out, QImage::Format_RGB32);
    if (img.isNull())
        return {};
    uint8_t* dst[4] = {img.bits(), nullptr, nullptr, nullptr};
    int dstStride[4] = {int(img.bytesPerLine()), 0, 0, 0};
    if (sws_scale(s.sws, f->data, f->linesize, 0, f->height, dst, dstStride) <= 0)
        return {};
    if (rotation != 0)
        img = img.transformed(QTransform().rotate(rotation));
    return img;
}

}  // namespace

QImage frameAt(ByteSource& source, double seconds, int maxPixel, std::chrono::milliseconds budget)
{
    if (maxPixel <= 0 || !std::isfinite(seconds) || seconds < 0)
        return {};
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });

    Io io;
    io.source = &source;
    io.deadline = Clock::now() + budget;

    try {
        Session s;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBuffer));
        if (!buffer)
            return {};
        s.avio = avio_alloc_context(buffer, kIoBuffer, 0, &io, &readPacket, nullptr, &seekPacket);
        if (!s.avio) {
            av_free(buffer);
            return {};
        }
        s.fmt = avformat_alloc_context();
        if (!s.fmt)
            return {};
        s.fmt->pb = s.avio;
        s.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
        s.fmt->interrupt_callback.callback = &interrupted;
        s.fmt->interrupt_callback.opaque = &io;
        if (avformat_open_input(&s.fmt, nullptr, nullptr, nullptr) < 0)
            return {};  // s.fmt was freed and nulled by FFmpeg
        if (avformat_find_stream_info(s.fmt, nullptr) < 0)
            return {};

        const AVCodec* dec = nullptr;
        const int idx = av_find_best_stream(s.fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &dec, 0);
        if (idx < 0 || !dec)
            return {};
        AVStream* st = s.fmt->streams[idx];

        // A clip shorter than the moment asked for has no frame there.
        double duration = -1;
        if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
            duration = double(st->duration) * av_q2d(st->time_base);
        else if (s.fmt->duration != AV_NOPTS_VALUE && s.fmt->duration > 0)
            duration = double(s.fmt->duration) / AV_TIME_BASE;
        if (duration >= 0 && duration < seconds)
            return {};

        s.codec = avcodec_alloc_context3(dec);
        if (!s.codec || avcodec_parameters_to_context(s.codec, st->codecpar) < 0)
            return {};
        s.codec->thread_count = 1;
        if (avcodec_open2(s.codec, dec, nullptr) < 0)
            return {};

        int64_t target = av_rescale_q(int64_t(std::llround(seconds * AV_TIME_BASE)), AV_TIME_BASE_Q, st->time_base);
        if (st->start_time != AV_NOPTS_VALUE)
            target += st->start_time;
        if (av_seek_frame(s.fmt, idx, target, AVSEEK_FLAG_BACKWARD) >= 0)
            avcodec_flush_buffers(s.codec);

        s.pkt = av_packet_alloc();
        s.frame = av_frame_alloc();
        s.kept = av_frame_alloc();
        if (!s.pkt || !s.frame || !s.kept)
            return {};

        bool haveKept = false;
        bool reached = false;
        auto drain = [&]() {
            while (!reached && avcodec_receive_frame(s.codec, s.frame) == 0) {
                av_frame_unref(s.kept);
                av_frame_move_ref(s.kept, s.frame);
                haveKept = true;
                const int64_t pts = s.kept->best_effort_timestamp;
                if (pts != AV_NOPTS_VALUE && pts >= target)
                    reached = true;
            }
        };
        bool flushed = false;
        while (!reached) {
            if (Clock::now() > io.deadline)
                return {};
            const int r = av_read_frame(s.fmt, s.pkt);
            if (r < 0) {
                if (r == AVERROR_EXIT || Clock::now() > io.deadline)
                    return {};
                if (!flushed) {
                    avcodec_send_packet(s.codec, nullptr);
                    flushed = true;
                    drain();
                }
                break;
            }
            if (s.pkt->stream_index == idx && avcodec_send_packet(s.codec, s.pkt) >= 0)
                drain();
            av_packet_unref(s.pkt);
        }
        if (!haveKept || Clock::now() > io.deadline)
            return {};
        return toImage(s, s.kept, maxPixel, rotationOf(st));
    } catch (...) {
        return {};
    }
}

QImage frameAt(const QString& path, double seconds, int maxPixel, std::chrono::milliseconds budget)
{
    FileSource src(path);
    if (!src.ok())
        return {};
    return frameAt(src, seconds, maxPixel, budget);
}

}  // namespace video
