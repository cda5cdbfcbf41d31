/*
 * Turns an image into a unit-length vector for comparing pictures. computeRaw reduces the image to
 * a fine square, averages that down to the working square, and fills every block of a Raw from one
 * of the two. centre then subtracts the corpus mean and scales each block on its own, and assemble
 * weights the blocks, joins them and normalises the whole. featurePrint runs these three steps in
 * that order with the frozen constants. Calls share nothing but constant lookup tables, built on
 * first use.
 */
#include "platform/vision/featureprint.h"

#include "platform/vision/areareduce.h"
#include "platform/vision/featureprint_blocks.h"
#include "platform/vision/featureprint_constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vision {

namespace fpblocks {

namespace {

// Keep this a multiple of 32: the blocks average it down to 32, 16, 8 and 4 cells a side, and
// boxReduce needs exact division.
constexpr int kWork = 128;  // side of the square working reduction

// centre() reads the mean by block offset, so a change of block size without new constants would
// subtract the wrong values. Only the total length is compared here; swapping two blocks passes
// the check and still needs new constants.
static_assert(fpconst::kLength == kRawLength, "regenerate featureprint_constants.h with fova-calibrate");

using Tap = AreaTap;

constexpr int kFine = 2 * kWork;  // side of the reduction the fine texture is read from

// The image reduced (or enlarged) to side × side, interleaved RGB in 0…1, transparent pixels over
// white so a cut-out prints like the page it will be shown on.
std::vector<float> workingRgb(const QImage& image, int side)
{
    // Only the two plain 32-bit formats go through as they are, because the loops below read scan
    // lines as QRgb. Premultiplied alpha is converted as well, since the blend over white
    // multiplies by alpha itself.
    QImage src = image;
    if (src.format() != QImage::Format_RGB32 && src.format() != QImage::Format_ARGB32)
        src = src.convertToFormat(src.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int sw = src.width(), sh = src.height();
    const bool alpha = src.format() == QImage::Format_ARGB32;
    // A long strip squeezed into the square would turn a slight tilt into a steep one (a 2° turn of
    // a 7:1 strip becomes 14°): it is stretched at most kMaxStretch times across and its copies,
    // mirrored so they meet without an edge, fill the rest of the square.
    constexpr double kMaxStretch = 3.0;
    // mx and my are the size of one copy inside the square. For a 700×100 strip and side 256, my =
    // round(3 · 256 · 100 / 700) = 110, so the copy is 256×110 and is repeated downwards. The
    // lower clamp keeps at least one row or column for extreme strips.
    int mx = side, my = side;
    if (sw > kMaxStretch * sh)
        my = std::clamp(int(std::lround(kMaxStretch * side * sh / sw)), 1, side);
    else if (sh > kMaxStretch * sw)
        mx = std::clamp(int(std::lround(kMaxStretch * side * sw / sh)), 1, side);
    // With m = 110, positions 0…109 map to themselves, 110 maps back to 109, 219 to 0, and 220
    // starts the next copy at 0.
    const auto mirrored = [](int i, int m) {
        const int k = i % (2 * m);
        return k < m ? k : 2 * m - 1 - k;
    };
    // The taps are computed for one copy only; the mirrored positions reuse them, so a repeated
    // row or column is identical to its original.
    const auto tx0 = areaTaps(sw, mx);
    const auto ty0 = areaTaps(sh, my);
    std::vector<std::vector<Tap>> tx(static_cast<size_t>(side)), ty(static_cast<size_t>(side));
    for (int i = 0; i < side; ++i) {
        tx[size_t(i)] = tx0[size_t(mirrored(i, mx))];
        ty[size_t(i)] = ty0[size_t(mirrored(i, my))];
    }

    static const auto unit = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = float(i) / 255.0f;
        return t;
    }();
    // The reduction is separable: each source row is first reduced across into this buffer, then
    // the rows are mixed downwards. It holds sh × side pixels, so its size grows with the source
    // height but not its width. The size_t comes first so that the product is not computed in int.
    std::vector<float> rows(size_t(sh) * side * 3);
    std::vector<QRgb> flat(alpha ? size_t(sw) : 0);
    for (int y = 0; y < sh; ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        if (alpha) {
            for (int x = 0; x < sw; ++x) {
                const QRgb c = p[x];
                const int a = qAlpha(c);
                // Rounded blend over white: alpha 0 gives (65025 + 127) / 255 = 255 whatever the
                // colour, and black at alpha 128 gives 32512 / 255 = 127.
                auto over = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
                flat[size_t(x)] = qRgb(over(qRed(c)), over(qGreen(c)), over(qBlue(c)));
            }
            p = flat.data();
        }
        float* out = &rows[size_t(y) * side * 3];
        for (int i = 0; i < side; ++i) {
            float r = 0, g = 0, b = 0;
            for (const Tap& t : tx[size_t(i)]) {
                const QRgb c = p[t.src];
                r += unit[size_t(qRed(c))] * t.weight;
                g += unit[size_t(qGreen(c))] * t.weight;
                b += unit[size_t(qBlue(c))] * t.weight;
            }
            out[i * 3] = r;
            out[i * 3 + 1] = g;
            out[i * 3 + 2] = b;
        }
    }
    std::vector<float> work(size_t(side) * side * 3, 0.0f);
    for (int j = 0; j < side; ++j) {
        float* out = &work[size_t(j) * side * 3];
        for (const Tap& t : ty[size_t(j)]) {
            const float* in = &rows[size_t(t.src) * side * 3];
            for (int i = 0; i < side * 3; ++i)
                out[i] += in[i] * t.weight;
        }
    }
    return work;
}

// Mean of k×k blocks of an n×n single- or multi-channel grid.
std::vector<float> boxReduce(const std::vector<float>& in, int n, int channels, int k)
{
    // n must be a multiple of k. With n = 10 and k = 4, m would be 2 but y / k reaches 2 as well,
    // and the sum would be written outside the output.
    const int m = n / k;
    std::vector<float> out(size_t(m) * m * channels, 0.0f);
    const float inv = 1.0f / float(k * k);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < channels; ++c)
                out[(size_t(y / k) * m + size_t(x / k)) * channels + c] += in[(size_t(y) * n + x) * channels + c] * inv;
    return out;
}

// The undirected orientation of a gradient in [0, π): atan2 folded, by a polynomial good to
// about 0.001° (atan2 itself was a third of the print's time).
float orientation(float gx, float gy)
{
    // A gradient and its opposite are the same edge, so the lower half plane is turned by half a
    // circle: (−1, −1) becomes (1, 1). From here on gy is not negative.
    if (gy < 0 || (gy == 0 && gx < 0)) {
        gx = -gx;
        gy = -gy;
    }
    const float ax = std::abs(gx);
    const float lo = std::min(ax, gy), hi = std::max(ax, gy);
    if (hi <= 0)
        return 0;
    const float a = lo / hi, s = a * a;
    // The polynomial approximates the arctangent for a ratio in 0…1 only, hence lo / hi; the two
    // reflections below restore the octant. For (−1, 2) the ratio 0.5 gives 0.4637, then π/2 −
    // 0.4637 = 1.1071, then π − 1.1071 = 2.0345.
    float r = ((-0.0464964749f * s + 0.15931422f) * s - 0.327622764f) * s * a + a;
    if (gy > ax)
        r = std::numbers::pi_v<float> / 2 - r;
    if (gx < 0)
        r = std::numbers::pi_v<float> - r;
    // With gx negative and gy tiny, r can round to π itself; that is the same orientation as 0 and
    // must stay out of the half-open range.
    return r >= std::numbers::pi_v<float> ? r - std::numbers::pi_v<float> : r;
}

// Undoes the sRGB transfer curve; expects a channel in 0…1.
float linearise(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Goes from sRGB through XYZ, divided by the D65 white point, to CIE Lab. White comes out near L =
// 100 with A and B near 0; black gives f = 16/116 on all three axes and so L = 0.
void toLab(float r, float g, float b, float& L, float& A, float& B)
{
    r = linearise(r);
    g = linearise(g);
    b = linearise(b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    const float fx = f(x), fy = f(y), fz = f(z);
    L = 116 * fy - 16;
    A = 500 * (fx - fy);
    B = 200 * (fy - fz);
}

// Soft threshold: 0 up to lo, 1 from hi, linear between. hi must be greater than lo. ramp(0.235,
// 0.12, 0.35) is 0.5.
float ramp(float v, float lo, float hi)
{
    return std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f);
}

// Brings v to zero mean and at most unit spread, in place; v must not be empty. The floor is the
// smallest spread divided by, in the units of v: with floor 8, values that spread by only 2 end
// with a spread of 0.25 instead of having their noise raised to 1.
void zNormalise(std::vector<float>& v, float floor)
{
    double m = 0, s = 0;
    for (float x : v)
        m += x;
    m /= double(v.size());
    for (float x : v)
        s += (x - m) * (x - m);
    const double sd = std::max(std::sqrt(s / double(v.size())), double(floor));
    for (float& x : v)
        x = float((x - m) / sd);
}

// Lightness is normalised, so overall brightness and contrast drop out and only the 8×8 layout
// counts. Chroma is merely scaled by 1/20, so the actual tint of each of the 4×4 cells stays in
// the print.
void lightAndChroma(const std::vector<float>& rgb, Raw& out)
{
    const auto cells8 = boxReduce(rgb, kWork, 3, kWork / 8);
    auto& light = out.blocks[LightLayout];
    light.resize(64);
    for (int i = 0; i < 64; ++i) {
        float L, A, B;
        toLab(cells8[size_t(i) * 3], cells8[size_t(i) * 3 + 1], cells8[size_t(i) * 3 + 2], L, A, B);
        light[size_t(i)] = L;
    }
    zNormalise(light, 8.0f);

    // Averaging equal cells in fours gives the same means as reducing the working square by 32,
    // without reading it again.
    const auto cells4 = boxReduce(cells8, 8, 3, 2);
    auto& chroma = out.blocks[ChromaLayout];
    chroma.resize(32);
    for (int i = 0; i < 16; ++i) {
        float L, A, B;
        toLab(cells4[size_t(i) * 3], cells4[size_t(i) * 3 + 1], cells4[size_t(i) * 3 + 2], L, A, B);
        chroma[size_t(i)] = A / 20.0f;
        chroma[size_t(16 + i)] = B / 20.0f;
    }
}

// Each pixel's gradient strength is shared linearly between two rows of cells, two columns of
// cells and two orientation bins, so a small shift or turn moves weight gradually instead of
// making it jump. The 4×4 histograms are then pooled into 1, 2×2 and 4×4 cells.
void gradients(const std::vector<float>& grey, Raw& out)
{
    constexpr int kBins = 8;
    constexpr int kCells = 4;
    float hist[kCells][kCells][kBins] = {};
    float mass[kCells][kCells] = {};
    constexpr float cellSide = float(kWork) / kCells;
    for (int y = 1; y < kWork - 1; ++y) {
        // Position in units of cells, measured from cell centres. For y = 10 it is 10.5 / 32 − 0.5
        // = −0.17, so y0 = −1 and fy = 0.83; the clamp below sends both shares to row 0, and no
        // border weight is lost.
        const float cy = (y + 0.5f) / cellSide - 0.5f;
        const int y0 = int(std::floor(cy));
        const float fy = cy - float(y0);
        for (int x = 1; x < kWork - 1; ++x) {
            const float gx = grey[size_t(y) * kWork + x + 1] - grey[size_t(y) * kWork + x - 1];
            const float gy = grey[size_t(y + 1) * kWork + x] - grey[size_t(y - 1) * kWork + x];
            // Less the level of JPEG blocking and ringing (about 2.5 grey levels), which would
            // otherwise give every flat sky the orientations of its 8×8 blocks.
            const float mag = std::sqrt(gx * gx + gy * gy) - 0.01f;
            if (mag <= 0)
                continue;
            const float ang = orientation(gx, gy);
            // Orientation is circular, so the bins wrap. An angle of 0 gives pos = −0.5, b0 = −1
            // and fb = 0.5: half goes to bin 7 and half to bin 0. fb has to be taken before b0 is
            // wrapped.
            float pos = ang / std::numbers::pi_v<float> * kBins - 0.5f;
            int b0 = int(std::floor(pos));
            const float fb = pos - float(b0);
            const int b1 = ((b0 + 1) % kBins + kBins) % kBins;
            b0 = (b0 % kBins + kBins) % kBins;
            const float cx = (x + 0.5f) / cellSide - 0.5f;
            const int x0 = int(std::floor(cx));
            const float fx = cx - float(x0);
            for (int dy = 0; dy < 2; ++dy) {
                const int yy = std::clamp(y0 + dy, 0, kCells - 1);
                const float wy = dy ? fy : 1 - fy;
                for (int dx = 0; dx < 2; ++dx) {
                    const int xx = std::clamp(x0 + dx, 0, kCells - 1);
                    const float w = wy * (dx ? fx : 1 - fx) * mag;
                    hist[yy][xx][b0] += w * (1 - fb);
                    hist[yy][xx][b1] += w * fb;
                    mass[yy][xx] += w;
                }
            }
        }
    }
    auto& g = out.blocks[Gradients];
    g.clear();
    g.reserve(168);
    // A flat cell stays near zero instead of being stretched to a unit histogram of its noise.
    constexpr float eps = 0.01f;
    for (int level : {1, 2, 4}) {
        const int span = kCells / level;
        const float area = float(kWork / level) * float(kWork / level);
        // A level has level² cells, each of length below 1. Dividing by level keeps the squared
        // length of each level below 1, so the 16 small cells do not outweigh the single large
        // one.
        const float scale = 1.0f / float(level);
        for (int cy = 0; cy < level; ++cy)
            for (int cx = 0; cx < level; ++cx) {
                float h[kBins] = {};
                float m = 0;
                for (int y = cy * span; y < (cy + 1) * span; ++y)
                    for (int x = cx * span; x < (cx + 1) * span; ++x) {
                        for (int b = 0; b < kBins; ++b)
                            h[b] += hist[y][x][b];
                        m += mass[y][x];
                    }
                // The bins of a cell sum to its mass m, so the squares of these roots sum to m /
                // (m + eps · area). For a cell of the 4×4 level eps · area is 10.24, and a mass of
                // 10.24 yields half the full squared length. The order of the pushes fixes the
                // layout the mean is stored in.
                for (int b = 0; b < kBins; ++b)
                    g.push_back(std::sqrt(h[b] / (m + eps * area)) * scale);
            }
    }
}

// Takes the lowest cosine-transform coefficients of a 32×32 reduction, first along the rows and
// then down the columns, keeping just the 8 frequencies needed. Normalising first removes
// brightness and contrast; the floor of 0.04, about 10 grey levels, keeps a nearly flat image
// small.
void lowFrequencies(const std::vector<float>& grey, Raw& out)
{
    constexpr int n = 32;
    constexpr int k = 8;
    std::vector<float> g = boxReduce(grey, kWork, 1, kWork / n);
    zNormalise(g, 0.04f);
    static const auto cosTable = [] {
        std::array<std::array<float, n>, k> t{};
        for (int u = 0; u < k; ++u)
            for (int x = 0; x < n; ++x)
                t[size_t(u)][size_t(x)] = float(std::cos(std::numbers::pi * (2 * x + 1) * u / (2.0 * n)));
        return t;
    }();
    float rowT[n][k] = {};
    for (int y = 0; y < n; ++y)
        for (int u = 0; u < k; ++u) {
            float s = 0;
            for (int x = 0; x < n; ++x)
                s += g[size_t(y) * n + x] * cosTable[size_t(u)][size_t(x)];
            rowT[y][u] = s;
        }
    auto& d = out.blocks[Dct];
    d.clear();
    // Walks the diagonals u + v = 1…7, u across and v down, which gives 2 + 3 + … + 8 = 35
    // coefficients. The constant term is skipped because the mean was already removed.
    for (int s = 1; s < k; ++s)
        for (int u = 0; u <= s; ++u) {
            const int v = s - u;
            float c = 0;
            for (int y = 0; y < n; ++y)
                c += rowT[y][u] * cosTable[size_t(v)][size_t(y)];
            // Higher orders turn their phase fastest when the frame moves; they count less.
            d.push_back(c * (2.0f / n) / (1.0f + 0.3f * float(s)));
        }
}

void colours(const std::vector<float>& rgb, Raw& out, float& meanSat)
{
    constexpr int kHues = 24, kVals = 3, kGreys = 6;
    const auto small = boxReduce(rgb, kWork, 3, 2);
    std::array<float, kHues * kVals + kGreys> h{};
    double satSum = 0;
    const int n = (kWork / 2) * (kWork / 2);
    for (int i = 0; i < n; ++i) {
        const float r = small[size_t(i) * 3], g = small[size_t(i) * 3 + 1], b = small[size_t(i) * 3 + 2];
        const float v = std::max({r, g, b});
        const float c = v - std::min({r, g, b});
        const float s = v > 0 ? c / v : 0;
        satSum += s;
        // Hue is noise on dark or nearly grey pixels: they go to the grey bins.
        // The hue bins are narrow enough to tell red from orange, so JPEG's chroma noise on pale
        // and dark pixels must stay out of them.
        const float chromatic = ramp(s, 0.12f, 0.35f) * ramp(v, 0.1f, 0.3f);
        // The pixel's weight of 1 is split: this share goes to the hue bins and the rest to the
        // grey bins. With s = 0.235 and v = 0.5 the share is 0.5 · 1, so half goes each way and no
        // pixel flips between the two groups at a hard limit.
        if (chromatic > 0) {
            // Measured in sixths of the colour circle, 0…6. Adding 6 before fmod keeps reds that
            // lean to blue positive: (g − b) / c = −0.5 becomes 5.5.
            float hue;
            if (c <= 0)
                hue = 0;
            else if (v == r)
                hue = std::fmod((g - b) / c + 6.0f, 6.0f);
            else if (v == g)
                hue = (b - r) / c + 2.0f;
            else
                hue = (r - g) / c + 4.0f;
            // Hue wraps like the orientations: pure red gives hp = −0.5 and is shared equally by
            // bins 23 and 0.
            const float hp = hue / 6.0f * kHues - 0.5f;
            int h0 = int(std::floor(hp));
            const float fh = hp - float(h0);
            const int h1 = ((h0 + 1) % kHues + kHues) % kHues;
            h0 = (h0 % kHues + kHues) % kHues;
            // Brightness does not wrap, so the ends are clamped, and v0 stops one short of the
            // last bin to keep v0 + 1 valid. For v = 1, vp = 2, v0 = 1 and fv = 1, which puts
            // everything into bin 2.
            const float vp = std::clamp(v * kVals - 0.5f, 0.0f, float(kVals - 1));
            const int v0 = std::min(int(vp), kVals - 2);
            const float fv = vp - float(v0);
            h[size_t(h0 * kVals + v0)] += chromatic * (1 - fh) * (1 - fv);
            h[size_t(h0 * kVals + v0 + 1)] += chromatic * (1 - fh) * fv;
            h[size_t(h1 * kVals + v0)] += chromatic * fh * (1 - fv);
            h[size_t(h1 * kVals + v0 + 1)] += chromatic * fh * fv;
        }
        if (chromatic < 1) {
            const float vp = std::clamp(v * kGreys - 0.5f, 0.0f, float(kGreys - 1));
            const int v0 = std::min(int(vp), kGreys - 2);
            const float fv = vp - float(v0);
            h[size_t(kHues * kVals + v0)] += (1 - chromatic) * (1 - fv);
            h[size_t(kHues * kVals + v0 + 1)] += (1 - chromatic) * fv;
        }
    }
    // Averaged over all pixels, dark ones included; textness() uses it to rule out colourful
    // images.
    meanSat = float(satSum / n);
    // The weights of all bins sum to n, so the roots of their shares form a vector of unit length,
    // up to rounding.
    auto& o = out.blocks[ColourHist];
    o.resize(h.size());
    for (size_t i = 0; i < h.size(); ++i)
        o[i] = std::sqrt(h[i] / float(n));
}

// Histogram of uniform local binary patterns over the inner pixels of a side × side grey square.
// Writes 59 floats to out, which the caller must have sized, and needs a side of at least 3.
void lbp(const std::vector<float>& grey, int side, float* out)
{
    // A code is uniform if its bits, read as a ring, change at most twice: 00000111 changes twice,
    // 00000101 four times. There are 58 such codes, numbered 0…57 in ascending order; all others
    // share bin 58. Another numbering would no longer match the stored mean.
    static const auto uniform = [] {
        std::array<int, 256> map{};
        int next = 0;
        for (int c = 0; c < 256; ++c) {
            int transitions = 0;
            for (int b = 0; b < 8; ++b)
                transitions += ((c >> b) & 1) != ((c >> ((b + 1) % 8)) & 1);
            map[size_t(c)] = transitions <= 2 ? next++ : 58;
        }
        return map;
    }();
    // The eight neighbours in order round the pixel. Bits next to each other in the code must be
    // neighbours in the ring, or the count of changes above loses its meaning.
    constexpr int dx[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
    constexpr int dy[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
    // Above JPEG ringing and grain, so re-encoding leaves flat parts flat.
    constexpr float threshold = 0.03f;
    std::array<float, 59> h{};
    for (int y = 1; y < side - 1; ++y)
        for (int x = 1; x < side - 1; ++x) {
            // Raising the centre means a bit is set only where the neighbour is brighter by at
            // least 0.03, about 8 grey levels. A flat area therefore gives code 0 throughout
            // instead of random patterns.
            const float c = grey[size_t(y) * side + x] + threshold;
            int code = 0;
            for (int p = 0; p < 8; ++p)
                code |= int(grey[size_t(y + dy[p]) * side + x + dx[p]] >= c) << p;
            h[size_t(uniform[size_t(code)])] += 1;
        }
    const float n = float((side - 2) * (side - 2));
    for (size_t i = 0; i < 59; ++i)
        out[i] = std::sqrt(h[i] / n);
}

void texture(const std::vector<float>& grey, Raw& out)
{
    out.blocks[Texture].resize(59);
    lbp(grey, kWork, out.blocks[Texture].data());
}

// Texture at twice the working resolution: fine grain (grass, gravel, fabric) that the working
// reduction averages away. Uniform LBP and the global stroke orientations.
void fineTexture(const std::vector<float>& grey, Raw& out)
{
    // 59 pattern bins followed by 8 orientation bins, each group with its own normalisation.
    auto& o = out.blocks[FineTexture];
    o.assign(67, 0.0f);
    lbp(grey, kFine, o.data());
    constexpr int kBins = 8;
    float h[kBins] = {};
    float mass = 0;
    for (int y = 1; y < kFine - 1; ++y)
        for (int x = 1; x < kFine - 1; ++x) {
            const float gx = grey[size_t(y) * kFine + x + 1] - grey[size_t(y) * kFine + x - 1];
            const float gy = grey[size_t(y + 1) * kFine + x] - grey[size_t(y - 1) * kFine + x];
            const float mag = std::sqrt(gx * gx + gy * gy);
            if (mag <= 0)
                continue;
            const float ang = orientation(gx, gy);
            const float pos = ang / std::numbers::pi_v<float> * kBins - 0.5f;
            int b0 = int(std::floor(pos));
            const float fb = pos - float(b0);
            const int b1 = ((b0 + 1) % kBins + kBins) % kBins;
            b0 = (b0 % kBins + kBins) % kBins;
            h[b0] += mag * (1 - fb);
            h[b1] += mag * fb;
            mass += mag;
        }
    // No noise level is taken off each gradient here, unlike in gradients(). Instead this
    // constant, 655.36 for the 256×256 square, damps the whole histogram when there is little
    // gradient in total, and keeps the divisor above zero for a blank image.
    const float norm = mass + 0.01f * float(kFine * kFine);
    for (int b = 0; b < kBins; ++b)
        o[size_t(59 + b)] = std::sqrt(h[b] / norm);
}

// Keeps a 16×16 map of how each cell differs from its surroundings, with whole-row and
// whole-column effects removed, scaled to unit RMS.
void detail(const std::vector<float>& grey, Raw& out)
{
    constexpr int n = 16;
    const auto d = boxReduce(grey, kWork, 1, kWork / n);
    auto& r = out.blocks[Detail];
    r.resize(size_t(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Against the median of the neighbourhood: the edges of the text block (margins, which
            // every page of a document shares) leave almost nothing, the words and line ends remain.
            std::array<float, 9> nb;
            // Beyond the border the clamp repeats edge cells, so there are nine values everywhere
            // and index 4 is the median; a corner cell counts four times in its own neighbourhood.
            int k = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    nb[size_t(k++)] = d[size_t(std::clamp(y + j, 0, n - 1)) * n + size_t(std::clamp(x + i, 0, n - 1))];
            std::nth_element(nb.begin(), nb.begin() + 4, nb.end());
            r[size_t(y) * n + x] = d[size_t(y) * n + x] - nb[4];
        }
    // Rows and columns of cells cut the lines of text at the same phase on every page of a
    // document; what is common to a whole row or column is layout, not content.
    for (int y = 0; y < n; ++y) {
        float m = 0;
        for (int x = 0; x < n; ++x)
            m += r[size_t(y) * n + x];
        for (int x = 0; x < n; ++x)
            r[size_t(y) * n + x] -= m / n;
    }
    // The rows already have zero mean, so the column means sum to zero and taking them off leaves
    // the rows balanced. One pass each way is enough.
    for (int x = 0; x < n; ++x) {
        float m = 0;
        for (int y = 0; y < n; ++y)
            m += r[size_t(y) * n + x];
        for (int y = 0; y < n; ++y)
            r[size_t(y) * n + x] -= m / n;
    }
    double e = 0;
    for (float v : r)
        e += double(v) * v;
    // The floor, a little over one grey level, keeps a blank page from having its rounding noise
    // scaled up to full strength.
    const float rms = std::max(float(std::sqrt(e / double(r.size()))), 0.005f);
    for (float& v : r)
        v /= rms;
}

// How much the image looks like a page of text: bright paper over most of it, little colour and
// dense fine strokes. Near-duplicates of a photo keep the fine layout block out of their distance;
// pages of one document are told apart by it.
float textness(const std::vector<float>& grey, float meanSat, float aspect)
{
    // The result is a product of ramps in 0…1, so one failed condition is enough to bring it to 0,
    // and borderline pages get a value in between.
    std::array<int, 256> hist{};
    double across = 0, along = 0;
    for (int y = 0; y < kWork; ++y)
        for (int x = 0; x < kWork; ++x) {
            const float g = grey[size_t(y) * kWork + x];
            hist[size_t(std::clamp(int(g * 255.0f + 0.5f), 0, 255))]++;
            // Skipping the last row and column gives both directions the same (kWork − 1)²
            // samples, so their ratio is not skewed.
            if (x + 1 < kWork && y + 1 < kWork) {
                across += std::abs(grey[size_t(y + 1) * kWork + x] - g);
                along += std::abs(grey[size_t(y) * kWork + x + 1] - g);
            }
        }
    const double fine = across + along;
    // Lines of text make the strokes run one way (either way, for a page turned on its side).
    const float anisotropy = float(std::max(across, along) / std::max(1e-9, std::min(across, along)));
    const int total = kWork * kWork;
    // The paper level is the first grey level at or below which 95 % of the pixels lie, so a few
    // highlights do not set it.
    int acc = 0, p95 = 255;
    for (int i = 0; i < 256; ++i) {
        acc += hist[size_t(i)];
        if (acc >= total * 95 / 100) {
            p95 = i;
            break;
        }
    }
    const float paper = p95 / 255.0f;
    int bright = 0;
    // Counts the pixels from 30 levels below the paper level upwards. With p95 = 240 that is
    // 210…255; a share of 0.45 puts the first ramp at 0.5.
    for (int i = std::max(0, p95 - 30); i < 256; ++i)
        bright += hist[size_t(i)];
    const float brightShare = float(bright) / float(total);
    const float strokes = float(fine / double((kWork - 1) * (kWork - 1)));
    return ramp(brightShare, 0.35f, 0.55f) * ramp(paper, 0.55f, 0.75f) * (1 - ramp(meanSat, 0.12f, 0.25f))
        * ramp(strokes, 0.03f, 0.06f) * ramp(anisotropy, 1.3f, 1.6f)
        // A strip (a line of notes, a banner) stretched to the square has no page layout to compare.
        * (1 - ramp(aspect, 3.0f, 4.0f));
}

}  // namespace

// Fills all blocks and the textness of out. Returns false for a null or empty image and leaves out
// untouched.
bool computeRaw(const QImage& image, Raw& out)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return false;
    // The source is read once, at the finer size; the working square is averaged from this result,
    // so both have the same mirroring and the same white background.
    const std::vector<float> fine = workingRgb(image, kFine);
    std::vector<float> fineGrey(size_t(kFine) * kFine);
    for (size_t i = 0; i < fineGrey.size(); ++i)
        fineGrey[i] = 0.299f * fine[i * 3] + 0.587f * fine[i * 3 + 1] + 0.114f * fine[i * 3 + 2];
    const std::vector<float> rgb = boxReduce(fine, kFine, 3, kFine / kWork);
    std::vector<float> grey(size_t(kWork) * kWork);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = 0.299f * rgb[i * 3] + 0.587f * rgb[i * 3 + 1] + 0.114f * rgb[i * 3 + 2];
    lightAndChroma(rgb, out);
    gradients(grey, out);
    lowFrequencies(grey, out);
    float meanSat = 0;
    colours(rgb, out, meanSat);
    texture(grey, out);
    fineTexture(fineGrey, out);
    detail(grey, out);
    // Taken from the original image, because the square no longer shows its proportions. colours()
    // has to run before the next line, as it supplies meanSat.
    const float aspect = float(std::max(image.width(), image.height())) / float(std::min(image.width(), image.height()));
    out.textness = textness(grey, meanSat, aspect);
    for (auto& b : out.blocks)
        for (float& v : b)
            if (!std::isfinite(v))
                v = 0;
    return true;
}

// Works in place, so it must be called once per Raw: a second call would subtract the mean again.
// params.mean has to hold the values of all blocks, in block order.
void centre(Raw& raw, const Params& params)
{
    for (int b = 0; b < BlockCount; ++b) {
        auto& v = raw.blocks[size_t(b)];
        const float* m = params.mean + blockOffset(b);
        double e = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            v[i] -= m[i];
            e += double(v[i]) * v[i];
        }
        // A block that lies close to the corpus mean says little; dividing by the floor leaves it
        // short instead of stretching the remainder to unit length. A zero block with a zero floor
        // is left as it is.
        const float len = std::max(float(std::sqrt(e)), params.floor[size_t(b)]);
        if (len > 0)
            for (float& x : v)
                x /= len;
    }
}

// Expects blocks that have been through centre(). gate() is given the whole Raw, so a block's
// share can depend on more than the block itself.
std::vector<float> assemble(const Raw& centred, const Params& params)
{
    std::vector<float> out;
    out.reserve(size_t(kRawLength));
    for (int b = 0; b < BlockCount; ++b) {
        const float w = params.weight[size_t(b)] * gate(centred, b);
        for (float v : centred.blocks[size_t(b)])
            out.push_back(std::isfinite(v) ? v * w : 0.0f);
    }
    double e = 0;
    for (float v : out)
        e += double(v) * v;
    // If nothing is left to normalise, a fixed unit vector is returned, so callers get length 1
    // here too and there is no division by zero.
    if (e <= 1e-20) {
        std::fill(out.begin(), out.end(), 0.0f);
        out[0] = 1;
        return out;
    }
    const float inv = float(1.0 / std::sqrt(e));
    for (float& v : out)
        v *= inv;
    return out;
}

}  // namespace fpblocks

int featurePrintLength()
{
    return fpblocks::kRawLength;
}

// Returns an empty vector if the image is null or has no pixels; otherwise featurePrintLength()
// floats.
QVector<float> featurePrint(const QImage& image)
{
    fpblocks::Raw raw;
    if (!fpblocks::computeRaw(image, raw))
        return {};
    fpblocks::Params params;
    params.mean = fpconst::kMean;
    std::copy(std::begin(fpconst::kFloor), std::end(fpconst::kFloor), params.floor.begin());
    std::copy(std::begin(fpconst::kWeight), std::end(fpconst::kWeight), params.weight.begin());
    fpblocks::centre(raw, params);
    const std::vector<float> v = fpblocks::assemble(raw, params);
    return QVector<float>(v.begin(), v.end());
}

}  // namespace vision
