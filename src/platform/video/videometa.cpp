#include "platform/video/videometa.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/display.h>
#include <libavutil/log.h>
}

#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>

#include <sys/stat.h>

namespace videometa {

namespace {

using Clock = std::chrono::steady_clock;

// The containers the video extensions stand for. Playlists and concatenation lists (which open
// further files named inside them) are left out on purpose.
constexpr const char* formatWhitelist = "mov,mp4,m4a,3gp,3g2,mj2,avi,matroska,webm,mpegts,mpeg,asf,mpegvideo,h264,hevc";

void initOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

int interrupted(void* opaque)
{
    return Clock::now() > *static_cast<Clock::time_point*>(opaque) ? 1 : 0;
}

void collect(AVFormatContext* ctx, Properties& p)
{
    p.opened = true;
    const AVDictionaryEntry* e = nullptr;
    while ((e = av_dict_get(ctx->metadata, "", e, AV_DICT_IGNORE_SUFFIX))) {
        const QString key = QString::fromUtf8(e->key);
        const QString value = QString::fromUtf8(e->value);
        if (key == u"creation_time") {
            if (!p.creationTime)
                p.creationTime = value;
        } else {
            p.metadata.append({key, value});
        }
    }
}

const AVStream* firstVideo(AVFormatContext* ctx)
{
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream* st = ctx->streams[i];
        if (st->codecpar && st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO
            && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            return st;
    }
    return nullptr;
}

void size(AVFormatContext* ctx, Properties& p)
{
    const AVStream* st = firstVideo(ctx);
    // Containers without a header (MPEG program streams) make their streams only while reading.
    const bool unknown = !st && (ctx->nb_streams == 0 || (ctx->ctx_flags & AVFMTCTX_NOHEADER));
    if (unknown || (st && (st->codecpar->width <= 0 || st->codecpar->height <= 0))) {
        // The container states no size: let FFmpeg look into the stream, still under the deadline.
        ctx->probesize = 5'000'000;
        ctx->max_analyze_duration = 5 * AV_TIME_BASE;
        if (avformat_find_stream_info(ctx, nullptr) < 0)
            return;
        st = firstVideo(ctx);
    }
    if (!st || st->codecpar->width <= 0 || st->codecpar->height <= 0)
        return;
    double w = st->codecpar->width;
    const double h = st->codecpar->height;
    AVRational sar = st->sample_aspect_ratio.num > 0 ? st->sample_aspect_ratio : st->codecpar->sample_aspect_ratio;
    if (sar.num > 0 && sar.den > 0 && sar.num != sar.den)
        w = w * sar.num / sar.den;
    double a = 1, b = 0, c = 0, d = 1;
    size_t n = 0;
    const uint8_t* side = av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, &n);
    if (side && n >= 9 * sizeof(int32_t)) {
        int32_t m[9];
        std::memcpy(m, side, sizeof m);
        // 16.16 fixed point; x' = a·x + c·y, y' = b·x + d·y.
        a = m[0] / 65536.0;
        b = m[1] / 65536.0;
        c = m[3] / 65536.0;
        d = m[4] / 65536.0;
    }
    // The bounding box of the transformed frame.
    const double tw = std::abs(a) * w + std::abs(c) * h;
    const double th = std::abs(b) * w + std::abs(d) * h;
    if (std::isfinite(tw) && std::isfinite(th) && tw < 1e9 && th < 1e9) {
        p.width = qint64(tw);
        p.height = qint64(th);
    }
}

Properties readContext(AVFormatContext* ctx, const char* url, int deadlineMs)
{
    Properties p;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(deadlineMs);
    ctx->interrupt_callback.callback = interrupted;
    ctx->interrupt_callback.opaque = &deadline;
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "protocol_whitelist", "file", 0);
    av_dict_set(&opts, "format_whitelist", formatWhitelist, 0);
    if (avformat_open_input(&ctx, url, nullptr, &opts) < 0) {
        av_dict_free(&opts);
        return p;  // FFmpeg frees the context on failure
    }
    av_dict_free(&opts);
    collect(ctx, p);
    size(ctx, p);
    avformat_close_input(&ctx);
    return p;
}

struct Buffer {
    const QByteArray* data;
    qint64 pos = 0;
};

int readPacket(void* opaque, uint8_t* buf, int size)
{
    auto* b = static_cast<Buffer*>(opaque);
    const qint64 left = b->data->size() - b->pos;
    if (left <= 0)
        return AVERROR_EOF;
    const int n = int(std::min<qint64>(left, size));
    std::memcpy(buf, b->data->constData() + b->pos, size_t(n));
    b->pos += n;
    return n;
}

int64_t seekPacket(void* opaque, int64_t offset, int whence)
{
    auto* b = static_cast<Buffer*>(opaque);
    if (whence == AVSEEK_SIZE)
        return b->data->size();
    qint64 base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = b->pos;
        break;
    case SEEK_END:
        base = b->data->size();
        break;
    default:
        return -1;
    }
    if (offset > b->data->size() || offset < -b->data->size())
        return -1;
    const qint64 pos = base + offset;
    if (pos < 0 || pos > b->data->size())
        return -1;
    b->pos = pos;
    return pos;
}

}  // namespace

Properties read(const QString& path, int deadlineMs)
{
    initOnce();
    // Reads from a FIFO or a device block where no deadline reaches them: regular files only.
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    try {
        AVFormatContext* ctx = avformat_alloc_context();
        if (!ctx)
            return {};
        // "file:" keeps a name with a colon from being taken for another protocol.
        const QByteArray url = "file:" + name;
        return readContext(ctx, url.constData(), deadlineMs);
    } catch (...) {
        return {};
    }
}

Properties readBuffer(const QByteArray& data, int deadlineMs)
{
    initOnce();
    Properties p;
    if (data.isEmpty())
        return p;
    Buffer buffer{&data};
    constexpr int ioSize = 32768;
    auto* ioBuf = static_cast<uint8_t*>(av_malloc(ioSize));
    if (!ioBuf)
        return p;
    AVIOContext* io = avio_alloc_context(ioBuf, ioSize, 0, &buffer, readPacket, nullptr, seekPacket);
    if (!io) {
        av_free(ioBuf);
        return p;
    }
    AVFormatContext* ctx = avformat_alloc_context();
    if (ctx) {
        ctx->pb = io;
        ctx->flags |= AVFMT_FLAG_CUSTOM_IO;
        p = readContext(ctx, "", deadlineMs);
    }
    av_freep(&io->buffer);
    avio_context_free(&io);
    return p;
}

}  // namespace videometa
