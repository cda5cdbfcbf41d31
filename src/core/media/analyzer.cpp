/*
 * Measures one image and gathers the results: prints for comparing pictures and faces, text
 * coverage, face details, and sharpness and brightness. analyze() chooses the parts to run from
 * the caller's wishes and the face pass, which is either given or taken from a per-thread setting.
 * The detectors come from the vision providers, and a failing one leaves its part at the default.
 * The grey measures are worked out here on a reduced copy. The did… flags tell a later job which
 * parts need no second run.
 */
#include "core/media/analyzer.h"

#include "platform/vision/areareduce.h"
#include "platform/vision/facenet.h"
#include "platform/vision/featureprint.h"
#include "platform/vision/providers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>
#include <limits>

namespace Analyzer {

static_assert(kFacePrintLength == vision::FaceNet::kLength, "stored face prints are the network's output");

namespace {

// A detector that throws counts as a failed request: its part of the result keeps its default.
template <typename F>
auto guarded(F f) -> decltype(f())
{
    try {
        return f();
    } catch (...) {
        // An empty list, false or nullopt, depending on what the call returns; the other parts of
        // the analysis go on.
        return {};
    }
}

QPointF centre(const QRectF& r)
{
    return {r.x() + r.width() / 2, r.y() + r.height() / 2};
}

}  // namespace

namespace {
// One value per thread, so a job that changes its pass does not affect analyses on other threads.
thread_local FacePass tlsFacePass = FacePass::standard;
}

FacePass currentFacePass()
{
    return tlsFacePass;
}

// Saves the value it replaces, so scopes can be nested. It must be destroyed on the thread that
// made it, inner scopes first, or the wrong value is restored.
ScopedFacePass::ScopedFacePass(FacePass pass)
    : previous_(tlsFacePass)
{
    tlsFacePass = pass;
}

ScopedFacePass::~ScopedFacePass()
{
    tlsFacePass = previous_;
}

Analysis analyze(const QImage& image, bool isVideo, bool wantPrint, bool wantQuality, bool wantFaces)
{
    return analyze(image, isVideo, wantPrint, wantQuality, wantFaces, currentFacePass());
}

Analysis analyze(const QImage& image, bool isVideo, bool wantPrint, bool wantQuality, bool wantFaces, FacePass pass)
{
    Analysis a;
    // In an only pass just the faces are examined; feature print, text and grey measures keep
    // their defaults.
    const bool only = pass == FacePass::only;
    const bool runText = wantQuality && !isVideo && !only;
    // A wish for the feature print brings the faces along too, but without face prints, which need
    // wantFaces.
    const bool runFaces = !isVideo && (wantPrint || wantFaces) && pass != FacePass::skip;

    if (wantPrint && !only)
        a.print = featurePrint(image);

    if (runText) {
        vision::TextProvider& text = vision::textProvider();
        const QList<QRectF> lines = guarded([&] { return text.textLines(image); });
        // Areas are simply added, so overlapping boxes count twice.
        for (const QRectF& r : lines)
            a.textCoverage += r.width() * r.height();
        a.textLines = lines.size();
    }

    if (runFaces) {
        vision::FaceProvider& faces = vision::faceProvider();
        const QList<vision::Face> found = guarded([&] { return faces.faces(image); });
        const QList<vision::CaptureQuality> qualities =
            guarded([&] { return faces.captureQuality(image, found); });
        for (const vision::Face& f : found) {
            // A box of exactly a quarter percent is dropped even when its product rounds up.
            if (!(f.box.width() * f.box.height() > 0.0025 + 1e-12))
                continue;
            FaceInfo info;
            info.box = f.box;
            info.eyesOpen = eyesOpen(f.leftEye, f.rightEye);
            if (!qualities.isEmpty()) {
                const QPointF c = centre(f.box);
                // Readings are paired with faces by the nearest centre and not by index. There is
                // no distance limit, so with a single reading every face gets that one.
                double best = std::numeric_limits<double>::infinity();
                for (const vision::CaptureQuality& q : qualities) {
                    const QPointF d = centre(q.box) - c;
                    const double dist = std::hypot(d.x(), d.y());
                    if (dist < best) {  // strict: on a tie the earlier reading stays
                        best = dist;
                        info.quality = q.quality;
                    }
                }
            }
            if (wantFaces)
                info.print = facePrint(image, f.box, &f);
            a.faces.append(info);
        }
    }

    if ((wantPrint || wantQuality) && !only) {
        const GreyMeasures m = sharpnessAndBrightness(image);
        a.sharpness = m.sharpness;
        a.brightness = m.brightness;
        a.darkTail = m.darkTail;
    }
    a.didQuality = wantQuality && !only;
    // Faces found while the face print model is missing got no prints: the persons pass is not
    // done for this image, so a later persons job, with the model, prints them.
    a.didFaces = wantFaces && pass != FacePass::skip && (a.faces.isEmpty() || facePrintsAvailable());
    a.didFacePass = runFaces;
    return a;
}

std::optional<QVector<float>> featurePrint(const QImage& image)
{
    QVector<float> v = vision::featurePrint(image);
    if (v.isEmpty())
        return std::nullopt;
    return v;
}

float distance(const QVector<float>& a, const QVector<float>& b)
{
    // Infinity fails any "closer than" test, so prints of different lengths never pass as similar.
    if (a.isEmpty() || a.size() != b.size())
        return std::numeric_limits<float>::infinity();
    // Sixteen independent partial sums in two blocks of eight: without reassociation the compiler
    // cannot vectorise one running sum, and this is the inner loop of every pair test. Blocks of
    // eight are unrolled into vector registers; two of them hide the latency of the adds.
    constexpr qsizetype kLanes = 8;
    const float* pa = a.constData();
    const float* pb = b.constData();
    const qsizetype n = a.size();
    float acc[kLanes] = {};
    float acc2[kLanes] = {};
    qsizetype i = 0;
    // 128 floats take 8 rounds here and leave nothing over. With 27, one round covers 16, the next
    // loop 8, and the last 3 go into acc[0] one by one.
    for (; i + 2 * kLanes <= n; i += 2 * kLanes) {
        for (qsizetype k = 0; k < kLanes; ++k) {
            const float d = pa[i + k] - pb[i + k];
            acc[k] += d * d;
        }
        for (qsizetype k = 0; k < kLanes; ++k) {
            const float d = pa[i + kLanes + k] - pb[i + kLanes + k];
            acc2[k] += d * d;
        }
    }
    for (; i + kLanes <= n; i += kLanes)
        for (qsizetype k = 0; k < kLanes; ++k) {
            const float d = pa[i + k] - pb[i + k];
            acc[k] += d * d;
        }
    for (; i < n; ++i) {
        const float d = pa[i] - pb[i];
        acc[0] += d * d;
    }
    for (qsizetype k = 0; k < kLanes; ++k)
        acc[k] += acc2[k];
    // The order of these additions affects the last bits of the result, so regrouping them can
    // move a pair that lies right on a threshold.
    const float s = ((acc[0] + acc[4]) + (acc[1] + acc[5])) + ((acc[2] + acc[6]) + (acc[3] + acc[7]));
    return std::sqrt(s);
}

std::optional<QRect> faceCropRect(QSize imageSize, const QRectF& box, double margin)
{
    return vision::faceCropRect(imageSize, box, margin);
}

std::optional<QRect> facePrintRect(QSize imageSize, const QRectF& box)
{
    const std::optional<QRect> rect = faceCropRect(imageSize, box, kFacePrintMargin);
    // A smaller face gives a print too poor to compare.
    if (!rect || rect->width() <= 20)
        return std::nullopt;
    return rect;
}

std::optional<QVector<float>> facePrint(const QImage& image, const QRectF& box, const vision::Face* face)
{
    if (image.isNull())
        return std::nullopt;
    const std::optional<QRect> rect = facePrintRect(image.size(), box);
    if (!rect)
        return std::nullopt;
    vision::FaceProvider& faces = vision::faceProvider();
    // The return type is spelled out so that a throwing provider yields nullopt here.
    return guarded([&]() -> std::optional<QVector<float>> { return faces.facePrint(image, *rect, face); });
}

bool facePrintsAvailable()
{
    return guarded([] { return vision::faceProvider().printsFaces(); });
}

// Shrinks the longer side to 512 and never enlarges: 2048×1024 becomes 512×256. Each side is then
// raised to at least 8, so a strip of 8192×100 gives 512×8 instead of 512×6. With 8 pixels each of
// the four tiles per side still has an inner pixel to measure.
QSize greyReductionSize(QSize imageSize)
{
    const double larger = std::max(imageSize.width(), imageSize.height());
    const double scale = larger > 0 ? std::min(512.0 / larger, 1.0) : 1.0;
    int w = int(imageSize.width() * scale), h = int(imageSize.height() * scale);
    if (w < 9)
        w = 8;
    if (h < 9)
        h = 8;
    return {w, h};
}

QImage greyReduction(const QImage& image)
{
    if (image.isNull())
        return {};
    // One box-filter pass straight to grey: drawing a smooth-scaled copy cost more than the measures.
    return vision::greyAreaReduced(image, greyReductionSize(image.size()));
}

GreyMeasures sharpnessAndBrightness(const QImage& image)
{
    GreyMeasures m;
    const QImage grey = greyReduction(image);
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8)
        return m;
    const int w = grey.width(), h = grey.height();
    std::vector<quint8> px(size_t(w) * size_t(h));
    // Copied row by row because QImage pads its lines to multiples of 4 bytes, while px is indexed
    // without gaps.
    for (int y = 0; y < h; ++y)
        std::memcpy(&px[size_t(y) * size_t(w)], grey.constScanLine(y), size_t(w));

    std::array<qint64, 256> hist{};
    qint64 sum = 0;
    for (quint8 v : px) {
        hist[v]++;
        sum += v;
    }
    const double count = double(w) * double(h);
    m.brightness = double(sum) / count / 255.0;
    // Finds the grey level at which 95 % of the pixels are reached, counted from black. An 8×8
    // image has 64 pixels and a target of 60; with 60 pixels at grey 10 and 4 at 200 the level is
    // 10, and darkTail about 0.04. A few bright spots thus do not hide a dark picture.
    const qint64 target = qint64(0.95 * count);
    int level = 255;
    qint64 running = 0;
    for (int i = 0; i < 256; ++i) {
        running += hist[size_t(i)];
        if (running >= target) {
            level = i;
            break;
        }
    }
    m.darkTail = level / 255.0;

    // Whole numbers: exact, and several times faster than summing doubles.
    auto p = [&](int x, int y) { return int(px[size_t(y) * size_t(w) + size_t(x)]); };
    // The sharpest of the 16 tiles decides, so a sharp subject before a blurred background still
    // scores high.
    double best = 0;
    for (int k = 0; k < 4; ++k) {
        // The outermost pixels are left out, as each value below needs all four neighbours. For a
        // height of 8 the tiles cover rows 1, 2–3, 4–5 and 6.
        const int y0 = h * k < 4 ? 1 : h * k / 4;
        const int y1 = std::min(h * (k + 1) / 4, h - 1);
        for (int l = 0; l < 4; ++l) {
            const int x0 = w * l < 4 ? 1 : w * l / 4;
            const int x1 = std::min(w * (l + 1) / 4, w - 1);
            qint64 s = 0, s2 = 0;
            qint64 n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    // Zero on flat areas and even gradients, large at edges. The result lies
                    // within ±1020, so the 64-bit sums have ample room.
                    const qint64 L = 4 * p(x, y) - p(x, y - 1) - p(x, y + 1) - p(x - 1, y) - p(x + 1, y);
                    s += L;
                    s2 += L * L;
                    ++n;
                }
            if (n == 0)
                continue;
            const double mean = double(s) / double(n);
            // Variance as the mean of the squares minus the square of the mean: the values -2 and
            // 2 give 4 - 0 = 4.
            best = std::max(best, double(s2) / double(n) - mean * mean);
        }
    }
    m.sharpness = std::max(0.0, best);
    return m;
}

std::optional<QVector<float>> floats(const QByteArray& data, bool isFloat)
{
    if (!isFloat)
        return std::nullopt;
    // Only whole floats are taken: 10 bytes give 2 values. Empty data gives an empty vector, not
    // nullopt.
    QVector<float> v(data.size() / qsizetype(sizeof(float)));
    if (!v.isEmpty())
        std::memcpy(v.data(), data.constData(), size_t(v.size()) * sizeof(float));
    return v;
}

double eyeRatio(const QList<QPointF>& points)
{
    return vision::eyeRatio(points);
}

std::optional<bool> eyesOpen(const std::optional<QList<QPointF>>& leftEye, const std::optional<QList<QPointF>>& rightEye)
{
    if (!leftEye || !rightEye)
        return std::nullopt;
    // The mean of both eyes decides: 0.20 and 0.10 give 0.15, closed; 0.20 and 0.14 give 0.17,
    // open.
    return (eyeRatio(*leftEye) + eyeRatio(*rightEye)) / 2 > 0.16;
}

}  // namespace Analyzer
