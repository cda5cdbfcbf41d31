/*
 * Computes a face descriptor without a network, from texture and edge histograms of a square in
 * which the eyes sit at fixed places. A crop is warped and contrast-normalised, optionally
 * blurred, and summarised into a block of local binary pattern histograms followed by a block of
 * gradient orientation histograms. The finishing step subtracts a scaled mean, weights the two
 * blocks, brings them to unit length and appends a constant. An empty vector signals failure and
 * is passed on from step to step. The grid and bin counts fix the layout, which the compiled-in
 * mean must match.
 */
#include "platform/vision/faceprint.h"

#include "platform/vision/faceprint_model.h"

#include <QtMath>

#include <array>
#include <cmath>

namespace vision::faceprint {

namespace {

// 6 × 6 cells of 59 bins give 2124 values and 5 × 5 cells of 9 bins give 225, so a finished print
// has 2350 with its constant.
constexpr int kLbpGrid = 6;
constexpr int kLbpBins = 59;
constexpr int kGradGrid = 5;
constexpr int kGradBins = 9;

// The 256 LBP codes onto 58 uniform patterns (at most two 0/1 transitions) and one bin for the rest.
const std::array<unsigned char, 256>& uniformMap()
{
    // Patterns are numbered in code order: 0 to 4 keep their own value, 5 (binary 101, four
    // transitions) goes to the shared bin 58, and 6 takes number 5. Bit 7 is compared with bit 0,
    // as the pattern is a ring.
    static const std::array<unsigned char, 256> map = [] {
        std::array<unsigned char, 256> m{};
        int next = 0;
        for (int c = 0; c < 256; ++c) {
            int transitions = 0;
            for (int b = 0; b < 8; ++b) {
                const int a = (c >> b) & 1;
                const int n = (c >> ((b + 1) % 8)) & 1;
                transitions += a != n;
            }
            m[c] = static_cast<unsigned char>(transitions <= 2 ? next++ : kLbpBins - 1);
        }
        return m;
    }();
    return map;
}

// Reads outside the image return the nearest edge pixel, so a warp that reaches beyond the crop
// sees repeated borders. Both sides must be at least 1.
struct Grey {
    int w = 0;
    int h = 0;
    QVector<float> v;
    float at(int x, int y) const
    {
        x = qBound(0, x, w - 1);
        y = qBound(0, y, h - 1);
        return v[y * w + x];
    }
    float bilinear(double x, double y) const
    {
        // floor instead of a cast, so that negative positions work: -0.3 lies between columns -1
        // and 0, with weight 0.7 on column 0.
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const int x0 = static_cast<int>(fx);
        const int y0 = static_cast<int>(fy);
        const float ax = static_cast<float>(x - fx);
        const float ay = static_cast<float>(y - fy);
        const float top = at(x0, y0) * (1 - ax) + at(x0 + 1, y0) * ax;
        const float bottom = at(x0, y0 + 1) * (1 - ax) + at(x0 + 1, y0 + 1) * ax;
        return top * (1 - ay) + bottom * ay;
    }
};

Grey toGrey(const QImage& image)
{
    const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
    Grey out;
    out.w = g.width();
    out.h = g.height();
    out.v.resize(qsizetype(out.w) * out.h);
    for (int y = 0; y < out.h; ++y) {
        const uchar* row = g.constScanLine(y);
        for (int x = 0; x < out.w; ++x)
            out.v[y * out.w + x] = row[x];
    }
    return out;
}

// Separable Gaussian blur with replicated borders.
void blur(QVector<float>& v, int w, int h, double sigma)
{
    // A sigma of 1 gives radius 3, thus seven taps. Dividing by their sum below keeps flat areas
    // at their value although the tails are cut off.
    const int r = std::max(1, int(std::ceil(sigma * 2.5)));
    QVector<float> k(2 * r + 1);
    float sum = 0;
    for (int i = -r; i <= r; ++i) {
        k[i + r] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
        sum += k[i + r];
    }
    for (float& x : k)
        x /= sum;
    // The vertical pass needs finished rows as input, so the horizontal results go to a second
    // buffer.
    QVector<float> tmp(v.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int i = -r; i <= r; ++i)
                s += k[i + r] * v[y * w + qBound(0, x + i, w - 1)];
            tmp[y * w + x] = s;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int i = -r; i <= r; ++i)
                s += k[i + r] * tmp[qBound(0, y + i, h - 1) * w + x];
            v[y * w + x] = s;
        }
}

void normaliseUnit(float* v, int n)
{
    double s = 0;
    for (int i = 0; i < n; ++i)
        s += double(v[i]) * v[i];
    // A vector of almost no length is left as it is, which avoids a division by zero; the result
    // is then not of unit length.
    if (s <= 1e-20)
        return;
    const float inv = float(1.0 / std::sqrt(s));
    for (int i = 0; i < n; ++i)
        v[i] *= inv;
}

// Eyes that are not finite or lie closer than 2 pixels give no usable angle or scale, so
// alignedSquare() falls back on the guess.
bool sane(const EyeCentres& e)
{
    const QPointF d = e.second - e.first;
    return std::isfinite(e.first.x()) && std::isfinite(e.first.y()) && std::isfinite(e.second.x()) &&
           std::isfinite(e.second.y()) && std::hypot(d.x(), d.y()) >= 2.0;
}

}  // namespace

int lbpBlockLength()
{
    return kLbpGrid * kLbpGrid * kLbpBins;
}

int gradientBlockLength()
{
    return kGradGrid * kGradGrid * kGradBins;
}

int length()
{
    return lbpBlockLength() + gradientBlockLength() + 1;
}

EyeCentres guessedEyes(const QSize& cropSize)
{
    // Inside the brow-to-chin box the eye centres sit at about 27 % and 73 % across and 21 % down;
    // the box fills the middle 1/1.3 of the crop.
    const double inner = 1.0 / 1.3;
    // In a 130 × 130 crop the inner box is 100 pixels with a margin of 15, so the eyes land at x =
    // 42 and x = 88, y = 36.
    const double margin = (1.0 - inner) / 2;
    const double y = (margin + inner * 0.21) * cropSize.height();
    return {QPointF((margin + inner * 0.27) * cropSize.width(), y),
            QPointF((margin + inner * 0.73) * cropSize.width(), y)};
}

QVector<float> alignedSquare(const QImage& crop, const std::optional<EyeCentres>& eyesIn)
{
    if (crop.isNull() || crop.width() < 2 || crop.height() < 2)
        return {};
    EyeCentres eyes = (eyesIn && sane(*eyesIn)) ? *eyesIn : guessedEyes(crop.size());

    const double targetDist = (kRightEyeX - kLeftEyeX) * kSide;
    const QPointF d = eyes.second - eyes.first;
    double scale = std::hypot(d.x(), d.y()) / targetDist;  // source pixels per square pixel

    // Reduce a large crop first, so the warp samples close to 1:1 and does not alias.
    QImage source = crop;
    if (scale > 1.5) {
        const double k = scale;
        const int w = std::max(2, int(std::lround(crop.width() / k)));
        const int h = std::max(2, int(std::lround(crop.height() / k)));
        source = crop.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Width and height are rounded separately, so each axis has its own factor and the scale
        // is measured again. At a scale of 3, a crop 300 pixels wide shrinks to 100 and the new
        // scale is close to 1.
        const double kx = double(w) / crop.width();
        const double ky = double(h) / crop.height();
        eyes.first = QPointF(eyes.first.x() * kx, eyes.first.y() * ky);
        eyes.second = QPointF(eyes.second.x() * kx, eyes.second.y() * ky);
        const QPointF d2 = eyes.second - eyes.first;
        scale = std::hypot(d2.x(), d2.y()) / targetDist;
    }
    const Grey g = toGrey(source);
    if (g.w < 2 || g.h < 2)
        return {};

    const QPointF dd = eyes.second - eyes.first;
    // The loop maps backwards, from each pixel of the square to its place in the crop, so no
    // target pixel stays unset. The first eye lands at kLeftEyeX and the second at kRightEyeX,
    // both at height kEyeY.
    const double angle = std::atan2(dd.y(), dd.x());
    const double c = std::cos(angle) * scale;
    const double s = std::sin(angle) * scale;
    const double lx = kLeftEyeX * kSide;
    const double ly = kEyeY * kSide;

    QVector<float> out(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The half pixels convert between pixel indices and positions measured at pixel
            // centres.
            const double px = x + 0.5 - lx;
            const double py = y + 0.5 - ly;
            const double sx = eyes.first.x() + c * px - s * py - 0.5;
            const double sy = eyes.first.y() + s * px + c * py - 0.5;
            // Gamma lifts shadows before the spread is normalised.
            out[y * kSide + x] = std::sqrt(g.bilinear(sx, sy) / 255.0f);
        }

    double mean = 0;
    for (float v : out)
        mean += v;
    mean /= out.size();
    double var = 0;
    for (float v : out)
        var += (v - mean) * (v - mean);
    const double sd = std::sqrt(var / out.size());
    // The floor on the deviation keeps a flat crop near zero instead of dividing by zero. From
    // here on values are in standard deviations of the square, so the LBP threshold is in that
    // unit too.
    const float inv = float(1.0 / std::max(sd, 1e-3));
    for (float& v : out)
        v = float((v - mean) * inv);
    return out;
}

QVector<float> rawBlocks(const QImage& crop, const std::optional<EyeCentres>& eyes, const Options& options)
{
    QVector<float> sq = alignedSquare(crop, eyes);
    if (sq.isEmpty())
        return {};
    constexpr int n = kSide;
    // A light blur makes the codes robust to noise, JPEG and a slightly softer capture.
    if (options.blurSigma > 0)
        blur(sq, n, n, options.blurSigma);

    QVector<float> out(lbpBlockLength() + gradientBlockLength(), 0.0f);
    const auto& map = uniformMap();

    // Uniform LBP (radius 1) over the inner pixels, one histogram per grid cell.
    {
        // The offsets walk round the centre, so adjacent bits are adjacent pixels; uniformMap()
        // counts transitions on that ring and depends on this order.
        static constexpr int dx[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
        static constexpr int dy[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
        std::array<int, kLbpGrid * kLbpGrid> counts{};
        for (int y = 1; y < n - 1; ++y) {
            const int cy = std::min(kLbpGrid - 1, (y - 1) * kLbpGrid / (n - 2));
            for (int x = 1; x < n - 1; ++x) {
                const int cx = std::min(kLbpGrid - 1, (x - 1) * kLbpGrid / (n - 2));
                // Neighbours must exceed the centre by a margin to set a bit, so sensor noise and
                // JPEG ringing on flat skin do not flip codes.
                const float c = sq[y * n + x] + options.lbpThreshold;
                int code = 0;
                for (int b = 0; b < 8; ++b)
                    code |= (sq[(y + dy[b]) * n + x + dx[b]] >= c) << b;
                const int cell = cy * kLbpGrid + cx;
                out[cell * kLbpBins + map[code]] += 1.0f;
                ++counts[cell];
            }
        }
        for (int cell = 0; cell < kLbpGrid * kLbpGrid; ++cell) {
            float* h = out.data() + cell * kLbpBins;
            const float inv = counts[cell] ? 1.0f / counts[cell] : 0.0f;
            for (int b = 0; b < kLbpBins; ++b)
                h[b] = std::sqrt(h[b] * inv);  // square root: Euclidean distance acts as Hellinger's
        }
        // A filled cell already has unit length, because its bins summed to 1 before the square
        // root; with all 36 filled this divides by 6.
        normaliseUnit(out.data(), lbpBlockLength());
    }

    // Gradient orientation histograms (unsigned, soft-binned, magnitude weighted) per cell.
    {
        float* g = out.data() + lbpBlockLength();
        for (int y = 1; y < n - 1; ++y) {
            const int cy = std::min(kGradGrid - 1, y * kGradGrid / n);
            for (int x = 1; x < n - 1; ++x) {
                const int cx = std::min(kGradGrid - 1, x * kGradGrid / n);
                const float gx = sq[y * n + x + 1] - sq[y * n + x - 1];
                const float gy = sq[(y + 1) * n + x] - sq[(y - 1) * n + x];
                const float mag = std::sqrt(gx * gx + gy * gy);
                if (mag <= 0)
                    continue;
                double a = std::atan2(gy, gx);
                if (a < 0)
                    a += M_PI;
                // Bin centres lie at 10°, 30° and so on up to 170°. An angle of 45° gives 1.75, so
                // bin 1 gets a quarter of the magnitude and bin 2 three quarters; 0° gives -0.5
                // and is split between bins 8 and 0.
                const double pos = a / M_PI * kGradBins - 0.5;
                const int b0 = int(std::floor(pos));
                const float w1 = float(pos - b0);
                float* h = g + (cy * kGradGrid + cx) * kGradBins;
                h[(b0 + kGradBins) % kGradBins] += mag * (1 - w1);
                h[(b0 + 1) % kGradBins] += mag * w1;
            }
        }
        for (int cell = 0; cell < kGradGrid * kGradGrid; ++cell) {
            float* h = g + cell * kGradBins;
            for (int b = 0; b < kGradBins; ++b)
                h[b] = std::sqrt(h[b]);
            // Gives cells equal weight whatever their contrast; a cell without gradients stays
            // zero.
            normaliseUnit(h, kGradBins);
        }
        normaliseUnit(g, gradientBlockLength());
    }
    return out;
}

QVector<float> finish(const QVector<float>& raw, const Constants& k)
{
    const int blocks = lbpBlockLength() + gradientBlockLength();
    if (raw.size() != blocks || !k.mean)
        return {};
    QVector<float> v(blocks + 1);
    for (int i = 0; i < blocks; ++i)
        v[i] = (raw[i] - k.alpha * k.mean[i]) * (i < lbpBlockLength() ? k.lbpWeight : k.gradWeight);
    double s = 0;
    for (int i = 0; i < blocks; ++i)
        s += double(v[i]) * v[i];
    // Without this test a raw vector equal to the scaled mean would leave only the tail, and all
    // such faces would get the same print.
    if (s <= 1e-20)
        return {};
    normaliseUnit(v.data(), blocks);
    // A constant last component shrinks every distance by the same factor: it places the
    // distances of the descriptor on the scale the grouping threshold expects.
    v[blocks] = k.tail;
    // The shrink factor is 1 / √(1 + tail²); a tail of 1, for instance, would give about 0.71.
    normaliseUnit(v.data(), blocks + 1);
    return v;
}

Options frozenOptions()
{
    return {model::kBlurSigma, model::kLbpThreshold};
}

Constants frozenConstants()
{
    return {model::kMean, model::kAlpha, model::kLbpWeight, model::kGradWeight, model::kTail};
}

QVector<float> facePrint(const QImage& crop, const std::optional<EyeCentres>& eyes)
{
    // A changed grid or bin count stops the build here, where finish() would otherwise pair values
    // with the wrong entries of the mean.
    static_assert(sizeof(model::kMean) / sizeof(model::kMean[0]) == kLbpGrid * kLbpGrid * kLbpBins + kGradGrid * kGradGrid * kGradBins,
                  "the frozen mean belongs to another descriptor layout");
    const QVector<float> raw = rawBlocks(crop, eyes);
    if (raw.isEmpty())
        return {};
    return finish(raw, frozenConstants());
}

}  // namespace vision::faceprint
