/*
 * Turns an opened container into Properties in three steps that share one AVFormatContext:
 * metadata entries, displayed size, length. The path reader and the memory reader each wrap their
 * input in a ByteSource and meet in readSource, which opens the Input and runs the steps. Size
 * comes before length because its probing can fill in durations the headers left open. A source
 * that cannot be opened leaves Properties at their defaults, with opened false.
 */
#include "platform/video/videometa.h"

#include "platform/video/videoinput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/display.h>
#include <libavutil/log.h>
}

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

namespace videometa {

namespace {

void collect(AVFormatContext* ctx, Properties& p)
{
    p.opened = true;
    // AVI keeps its dates (IDIT, ICRD) as the camera's wall clock, without a zone.
    p.localTimes = ctx->iformat && std::strcmp(ctx->iformat->name, "avi") == 0;
    const AVDictionaryEntry* e = nullptr;
    // The empty key with AV_DICT_IGNORE_SUFFIX matches every entry, and handing back the previous
    // entry resumes the search after it.
    while ((e = av_dict_get(ctx->metadata, "", e, AV_DICT_IGNORE_SUFFIX))) {
        const QString key = QString::fromUtf8(e->key);
        const QString value = QString::fromUtf8(e->value);
        if (key == u"creation_time") {
            // The first creation_time wins; a repeated one is dropped rather than added to the
            // metadata list.
            if (!p.creationTime)
                p.creationTime = value;
        } else {
            p.metadata.append({key, value});
        }
    }
}

// Cover art appears as a video stream marked as an attached picture; without this test its size
// could be reported as the video's.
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
    // Non-square pixels stretch the width only: 720×576 at 16:15 becomes 768×576.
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
    // A quarter turn has a = d = 0 and |b| = |c| = 1, so 1920×1080 gives tw = 1080 and th = 1920.
    const double th = std::abs(b) * w + std::abs(d) * h;
    // Bounding the values first keeps the casts to qint64 defined; with a broken matrix width and
    // height stay 0.
    if (std::isfinite(tw) && std::isfinite(th) && tw < 1e9 && th < 1e9) {
        p.width = qint64(tw);
        p.height = qint64(th);
    }
}

double duration(const AVFormatContext* ctx)
{
    double seconds = 0;
    if (ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0) {
        seconds = double(ctx->duration) / AV_TIME_BASE;
    } else if (const AVStream* st = firstVideo(const_cast<AVFormatContext*>(ctx));
               st && st->duration != AV_NOPTS_VALUE && st->duration > 0) {
        // Stream durations count in the stream's own time base: 270000 ticks of 1/90000 s are 3 s.
        seconds = double(st->duration) * av_q2d(st->time_base);
    }
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

Properties readSource(video::ByteSource& source, int deadlineMs)
{
    Properties p;
    try {
        const std::unique_ptr<video::Input> in = video::Input::open(source, std::chrono::milliseconds(deadlineMs));
        if (!in)
            return p;
        collect(in->context(), p);
        size(in->context(), p);
        p.duration = duration(in->context());
    } catch (...) {
        // A throw midway also discards what was already collected, so opened is false again.
        return {};
    }
    return p;
}

}  // namespace

Properties read(const QString& path, int deadlineMs)
{
    const std::unique_ptr<video::ByteSource> source = video::fileSource(path);
    return source ? readSource(*source, deadlineMs) : Properties{};
}

Properties readBuffer(const QByteArray& data, int deadlineMs)
{
    if (data.isEmpty())
        return {};
    const std::unique_ptr<video::ByteSource> source = video::bufferSource(data);
    return readSource(*source, deadlineMs);
}

}  // namespace videometa
