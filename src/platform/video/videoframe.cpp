/*
 * Decodes one frame of a video and returns it as an upright, scaled QImage. An opened Input gives
 * FFmpeg the bytes and the time limit; memory for frames is reserved before probing, then the best
 * video stream is chosen, sought to a keyframe before the wanted moment and decoded forward until
 * a timestamp reaches it. Errors that stop the work, exceptions included, end in a null image.
 * Each call builds and frees its own decoder.
 */
#include "platform/video/videoframe.h"

#include "platform/imagedecode.h"

#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>

namespace video {
namespace {

// Owns the decoding objects of one call, freed in the right order whatever way the call ends.
struct Session {
    AVCodecContext* codec = nullptr;
    AVPacket* pkt = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* kept = nullptr;
    SwsContext* sws = nullptr;

    // These free functions all accept null, so an early return may leave any member unset.
    ~Session()
    {
        sws_freeContext(sws);
        av_frame_free(&kept);
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&codec);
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
    // An angle of 90 counter-clockwise is -90 here and becomes 270; -90 counter-clockwise becomes
    // 90. Adding 360 first keeps fmod from returning a negative angle.
    cw = std::fmod(cw + 360, 360);
    return cw;
}

QImage toImage(Session& s, const AVFrame* f, int maxPixel, double rotation)
{
    if (f->width <= 0 || f->height <= 0 || f->format < 0)
        return {};
    // Honour a non-square sample aspect when sizing the picture.
    double dispW = f->width;
    // A 720×576 frame with 16:15 samples is shown as 768×576; only the width is stretched.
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
    // RGB32 holds 0xffRRGGBB, which lies in memory as B, G, R, A on a little-endian machine and so
    // matches the BGRA output.
    QImage img(out, QImage::Format_RGB32);
    if (img.isNull())
        return {};
    uint8_t* dst[4] = {img.bits(), nullptr, nullptr, nullptr};
    int dstStride[4] = {int(img.bytesPerLine()), 0, 0, 0};
    if (sws_scale(s.sws, f->data, f->linesize, 0, f->height, dst, dstStride) <= 0)
        return {};
    // Turning after scaling moves fewer pixels, and a quarter turn only swaps two sides that both
    // fit the limit.
    if (rotation != 0)
        img = img.transformed(QTransform().rotate(rotation));
    return img;
}

}  // namespace

QImage frameAt(ByteSource& source, double seconds, int maxPixel, std::chrono::milliseconds budget)
{
    if (maxPixel <= 0 || !std::isfinite(seconds) || seconds < 0)
        return {};
    try {
        const std::unique_ptr<Input> in = Input::open(source, budget);
        if (!in)
            return {};
        AVFormatContext* fmt = in->context();
        // Declared after the Input, so the decoder is freed before the demuxer is closed.
        Session s;
        // The stated sizes are known now; probing decodes frames, so pay for them first.
        qint64 width = 0, height = 0;
        for (unsigned i = 0; i < fmt->nb_streams; ++i) {
            const AVCodecParameters* par = fmt->streams[i]->codecpar;
            if (par->codec_type == AVMEDIA_TYPE_VIDEO && qint64(par->width) * par->height > width * height)
                width = par->width, height = par->height;
        }
        in->reserveFrames(width, height);
        if (avformat_find_stream_info(fmt, nullptr) < 0)
            return {};

        const AVCodec* dec = nullptr;
        const int idx = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &dec, 0);
        if (idx < 0 || !dec)
            return {};
        AVStream* st = fmt->streams[idx];

        // A clip shorter than the moment asked for has no frame there.
        double duration = -1;
        // The stream's own length is preferred to the container's: 450,000 ticks of 1/90000 s are
        // 5 s. With neither known, -1 stays and decoding goes ahead.
        if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
            duration = double(st->duration) * av_q2d(st->time_base);
        else if (fmt->duration != AV_NOPTS_VALUE && fmt->duration > 0)
            duration = double(fmt->duration) / AV_TIME_BASE;
        if (duration >= 0 && duration < seconds)
            return {};

        s.codec = avcodec_alloc_context3(dec);
        if (!s.codec || avcodec_parameters_to_context(s.codec, st->codecpar) < 0)
            return {};
        s.codec->thread_count = 1;
        if (avcodec_open2(s.codec, dec, nullptr) < 0)
            return {};

        // At a time base of 1/90000, 2.5 s become 225,000 ticks; a start_time of 1,000 makes the
        // target 226,000, since frame timestamps include that offset.
        int64_t target = av_rescale_q(int64_t(std::llround(seconds * AV_TIME_BASE)), AV_TIME_BASE_Q, st->time_base);
        if (st->start_time != AV_NOPTS_VALUE)
            target += st->start_time;
        // Decoding has to begin at a keyframe, so the seek goes to one at or before the target. A
        // failed seek is not fatal: reading goes on from where the demuxer stands.
        if (av_seek_frame(fmt, idx, target, AVSEEK_FLAG_BACKWARD) >= 0)
            avcodec_flush_buffers(s.codec);

        s.pkt = av_packet_alloc();
        s.frame = av_frame_alloc();
        s.kept = av_frame_alloc();
        if (!s.pkt || !s.frame || !s.kept)
            return {};

        bool haveKept = false;
        bool reached = false;
        // Keeps the newest frame in s.kept, so the last decoded one remains when the stream ends
        // before the target. s.kept is released first because av_frame_move_ref overwrites its
        // destination without freeing it. A frame without a timestamp never counts as reaching the
        // target.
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
            if (in->expired())
                return {};
            const int r = av_read_frame(fmt, s.pkt);
            if (r < 0) {
                // Running out of time is not the end of the clip, so the frame kept so far is not
                // passed off as the last one.
                if (r == AVERROR_EXIT || in->expired())
                    return {};
                // The null packet makes the decoder hand out frames it still holds for reordering;
                // without it the last frames of a clip would be lost.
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
        if (!haveKept || in->expired())
            return {};
        return toImage(s, s.kept, maxPixel, rotationOf(st));
    } catch (...) {
        return {};
    }
}

QImage frameAt(const QString& path, double seconds, int maxPixel, std::chrono::milliseconds budget)
{
    // Has to outlive the call below, whose Input reads through a plain pointer to it.
    const std::unique_ptr<ByteSource> src = fileSource(path);
    if (!src)
        return {};
    return frameAt(*src, seconds, maxPixel, budget);
}

}  // namespace video
