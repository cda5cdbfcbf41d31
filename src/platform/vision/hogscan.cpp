#include "platform/vision/hogscan.h"

#include <dlib/image_processing/frontal_face_detector.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>

// The hot loops get a second build for x86-64-v3 (AVX2 and FMA), picked by the loader. Only plain
// loops over our own buffers live in them: no template of another library is compiled twice.
#if defined(__x86_64__) && !defined(__clang__)
#define FOVA_HOT __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define FOVA_HOT
#endif

namespace vision::hogscan {

namespace {

constexpr int kTaps = 10;  // the trained window: 10 × 10 cells

struct Component {
    int plane;
    float row[kTaps];
    float col[kTaps];
};

struct Pose {
    std::vector<Component> components;  // the filter as a sum of separable parts
    double threshold = 0;
};

struct Model {
    bool ok = false;
    int cellSize = 8;
    int minLayerWidth = 64;
    int minLayerHeight = 64;
    std::vector<Pose> poses;
    dlib::test_box_overlap overlap;
};

const Model& model()
{
    static Model m;
    static std::once_flag once;
    std::call_once(once, [] {
        try {
            const dlib::frontal_face_detector d = dlib::get_frontal_face_detector();
            const auto& scanner = d.get_scanner();
            if (scanner.get_fhog_window_width() != kTaps || scanner.get_fhog_window_height() != kTaps ||
                scanner.get_padding() != 0)
                return;
            m.cellSize = int(scanner.get_cell_size());
            m.minLayerWidth = int(scanner.get_min_pyramid_layer_width());
            m.minLayerHeight = int(scanner.get_min_pyramid_layer_height());
            m.overlap = d.get_overlap_tester();
            for (unsigned long k = 0; k < d.num_detectors(); ++k) {
                Pose pose;
                pose.threshold = d.get_processed_w(k).w(scanner.get_num_dimensions());
                const auto& bank = d.get_processed_w(k).get_detect_argument();
                for (std::size_t p = 0; p < bank.row_filters.size(); ++p) {
                    for (std::size_t j = 0; j < bank.row_filters[p].size(); ++j) {
                        const auto& r = bank.row_filters[p][j];
                        const auto& c = bank.col_filters[p][j];
                        if (r.size() != kTaps || c.size() != kTaps)
                            return;
                        Component comp;
                        comp.plane = int(p);
                        for (int t = 0; t < kTaps; ++t) {
                            comp.row[t] = r(t);
                            comp.col[t] = c(t);
                        }
                        pose.components.push_back(comp);
                    }
                }
                m.poses.push_back(std::move(pose));
            }
            m.ok = !m.poses.empty() && m.cellSize % 2 == 0;
        } catch (...) {
            m.ok = false;
        }
    });
    return m;
}

// ---- kernels ----

// The unit directions the orientations are snapped to (the extractor's own table).
constexpr float kDirX[9] = {1.0000f, 0.9397f, 0.7660f, 0.500f, 0.1736f, -0.1736f, -0.5000f, -0.7660f, -0.9397f};
constexpr float kDirY[9] = {0.0000f, 0.3420f, 0.6428f, 0.8660f, 0.9848f, 0.9848f, 0.8660f, 0.6428f, 0.3420f};

// The helpers below are always inlined, so no vector ever crosses a call: the ABI note is moot.
#pragma GCC diagnostic ignored "-Wpsabi"

// Eight lanes of float in GCC's vector extension: two SSE registers in the baseline build, one AVX
// register in the other. The loads may be unaligned.
typedef float v8f __attribute__((vector_size(32)));
typedef int32_t v8i __attribute__((vector_size(32)));
typedef float v8fu __attribute__((vector_size(32), aligned(4), may_alias));
typedef int32_t v8iu __attribute__((vector_size(32), aligned(4), may_alias));
typedef uint8_t v8bu __attribute__((vector_size(8), aligned(1), may_alias));

__attribute__((always_inline)) inline v8f load8(const float* p)
{
    return *reinterpret_cast<const v8fu*>(p);
}

__attribute__((always_inline)) inline void store8(float* p, v8f v)
{
    *reinterpret_cast<v8fu*>(p) = v;
}

__attribute__((always_inline)) inline v8f loadBytes8(const uchar* p)
{
    return __builtin_convertvector(*reinterpret_cast<const v8bu*>(p), v8f);
}

// A gradient's length and which of the 18 signed directions it is nearest, for eight pixels and
// for one; ties go to the earlier direction, as in the trained extractor.
__attribute__((always_inline)) inline void snap8(v8f gx, v8f gy, float* mag, int32_t* bin)
{
    v8f best = {};
    v8i o = {};
    for (int k = 0; k < 9; ++k) {
        const v8f dot = gx * kDirX[k] + gy * kDirY[k];
        const v8i pos = dot > best;
        best = pos ? dot : best;
        o = pos ? k : o;
        const v8i neg = -dot > best;
        best = neg ? -dot : best;
        o = neg ? k + 9 : o;
    }
    const v8f len = gx * gx + gy * gy;
    float l[8];
    store8(l, len);
    for (int j = 0; j < 8; ++j)
        mag[j] = std::sqrt(l[j]);
    *reinterpret_cast<v8iu*>(bin) = o;
}

__attribute__((always_inline)) inline void snap1(float gx, float gy, float* mag, int32_t* bin)
{
    float best = 0;
    int32_t o = 0;
    for (int k = 0; k < 9; ++k) {
        const float dot = gx * kDirX[k] + gy * kDirY[k];
        if (dot > best) {
            best = dot;
            o = k;
        }
        if (-dot > best) {
            best = -dot;
            o = k + 9;
        }
    }
    *mag = std::sqrt(gx * gx + gy * gy);
    *bin = o;
}

// Gradients at the pixels [x0, x1) of a row, by central differences.
FOVA_HOT void gradientRow(const uchar* up, const uchar* row, const uchar* down, int x0, int x1, float* mag,
                          int32_t* bin)
{
    int x = x0;
    for (; x + 8 <= x1; x += 8)
        snap8(loadBytes8(row + x + 1) - loadBytes8(row + x - 1), loadBytes8(down + x) - loadBytes8(up + x), mag + x,
              bin + x);
    for (; x < x1; ++x)
        snap1(float(int(row[x + 1]) - int(row[x - 1])), float(int(down[x]) - int(up[x])), mag + x, bin + x);
}

// The same for the gradients at the pixel corners (x + ½, y + ½) between `row` and `down`: what an
// image enlarged twice sees between its pixels.
FOVA_HOT void cornerGradientRow(const uchar* row, const uchar* down, int x0, int x1, float* mag, int32_t* bin)
{
    int x = x0;
    for (; x + 8 <= x1; x += 8) {
        const v8f a = loadBytes8(row + x), b = loadBytes8(row + x + 1);
        const v8f c = loadBytes8(down + x), d = loadBytes8(down + x + 1);
        snap8((b - a) + (d - c), (c - a) + (d - b), mag + x, bin + x);
    }
    for (; x < x1; ++x)
        snap1(float(int(row[x + 1]) - int(row[x]) + int(down[x + 1]) - int(down[x])),
              float(int(down[x]) - int(row[x]) + int(down[x + 1]) - int(row[x + 1])), mag + x, bin + x);
}

FOVA_HOT void addTo(float* __restrict dst, const float* __restrict src, int n)
{
    for (int i = 0; i < n; ++i)
        dst[i] += src[i];
}

// Σ over the unsigned orientations of the squared cell sums, for n cells of a row.
FOVA_HOT void cellEnergy(const float* h, std::size_t hp, float* __restrict e, int n)
{
    for (int o = 0; o < 9; ++o) {
        const float* a = h + o * hp;
        const float* b = h + (o + 9) * hp;
        for (int x = 0; x < n; ++x)
            e[x] += (a[x] + b[x]) * (a[x] + b[x]);
    }
}

// The truncation point and scale of each 2 × 2 block of cells starting in row `e0`.
FOVA_HOT void blockNorms(const float* e0, const float* e1, float* __restrict nn, float* __restrict inv, int n)
{
    for (int x = 0; x < n; ++x) {
        const float sum = ((e0[x] + e0[x + 1]) + e1[x]) + e1[x + 1];
        nn[x] = 0.2f * std::sqrt(sum + 0.0001f);
        inv[x] = 0.1f / nn[x];
    }
}

// The 31 features of n cells of a row: each orientation sum truncated and scaled by the four
// blocks, the unsigned sums likewise, and the four texture sums, one per block.
FOVA_HOT void featureRow(const float* h, std::size_t hp, const float* const* nn, const float* const* inv,
                         float* __restrict out, std::size_t planeSize, float* __restrict t, int n)
{
    float* t0 = t;
    float* t1 = t + n;
    float* t2 = t + 2 * n;
    float* t3 = t + 3 * n;
    for (int x = 0; x < n; ++x)
        t0[x] = t1[x] = t2[x] = t3[x] = 0;
    for (int o = 0; o < 18; ++o) {
        const float* a = h + o * hp;
        float* d = out + o * planeSize;
        for (int x = 0; x < n; ++x) {
            const float v0 = std::min(a[x], nn[0][x]) * inv[0][x];
            const float v1 = std::min(a[x], nn[1][x]) * inv[1][x];
            const float v2 = std::min(a[x], nn[2][x]) * inv[2][x];
            const float v3 = std::min(a[x], nn[3][x]) * inv[3][x];
            d[x] = (v0 + v1) + (v2 + v3);
            t0[x] += v0;
            t1[x] += v1;
            t2[x] += v2;
            t3[x] += v3;
        }
    }
    for (int o = 0; o < 9; ++o) {
        const float* a = h + o * hp;
        const float* b = h + (o + 9) * hp;
        float* d = out + (18 + o) * planeSize;
        for (int x = 0; x < n; ++x) {
            const float u = a[x] + b[x];
            d[x] = (std::min(u, nn[0][x]) * inv[0][x] + std::min(u, nn[1][x]) * inv[1][x]) +
                   (std::min(u, nn[2][x]) * inv[2][x] + std::min(u, nn[3][x]) * inv[3][x]);
        }
    }
    for (int k = 0; k < 4; ++k) {
        float* d = out + (27 + k) * planeSize;
        const float* tk = t + k * n;
        for (int x = 0; x < n; ++x)
            d[x] = tk[x] * (2 * 0.2357f);
    }
}

// dst[r][c] = Σ taps[k]·src[r][c+k] for `rows` rows of `cols` outputs.
FOVA_HOT void rowPass(const float* __restrict src, int srcStride, float* __restrict dst, int dstStride, int rows,
                      int cols, const float* __restrict taps)
{
    for (int r = 0; r < rows; ++r) {
        const float* s = src + std::size_t(r) * srcStride;
        float* d = dst + std::size_t(r) * dstStride;
        int c = 0;
        for (; c + 8 <= cols; c += 8) {
            v8f acc = taps[0] * load8(s + c);
            v8f acc2 = taps[1] * load8(s + c + 1);
            for (int k = 2; k < kTaps; k += 2) {
                acc += taps[k] * load8(s + c + k);
                acc2 += taps[k + 1] * load8(s + c + k + 1);
            }
            store8(d + c, acc + acc2);
        }
        for (; c < cols; ++c) {
            float acc = 0;
            for (int k = 0; k < kTaps; ++k)
                acc += taps[k] * s[c + k];
            d[c] = acc;
        }
    }
}

// dst[r][c] += Σ taps[m]·src[r+m][c].
FOVA_HOT void colPassAdd(const float* __restrict src, int srcStride, float* __restrict dst, int dstStride, int rows,
                         int cols, const float* __restrict taps)
{
    for (int r = 0; r < rows; ++r) {
        float* d = dst + std::size_t(r) * dstStride;
        const float* s = src + std::size_t(r) * srcStride;
        int c = 0;
        for (; c + 8 <= cols; c += 8) {
            v8f acc = load8(d + c);
            v8f acc2 = taps[0] * load8(s + c);
            for (int m = 1; m + 1 < kTaps; m += 2) {
                acc += taps[m] * load8(s + std::size_t(m) * srcStride + c);
                acc2 += taps[m + 1] * load8(s + std::size_t(m + 1) * srcStride + c);
            }
            acc += taps[kTaps - 1] * load8(s + std::size_t(kTaps - 1) * srcStride + c);
            store8(d + c, acc + acc2);
        }
        for (; c < cols; ++c) {
            float acc = d[c];
            for (int m = 0; m < kTaps; ++m)
                acc += taps[m] * s[std::size_t(m) * srcStride + c];
            d[c] = acc;
        }
    }
}

// Bilinear resize with the corners kept on the corners, one pass along the rows and one across.
FOVA_HOT void resampleRow(const uchar* __restrict src, const int32_t* __restrict x0, const float* __restrict fx,
                          float* __restrict out, int w)
{
    for (int x = 0; x < w; ++x) {
        const int i = x0[x];
        out[x] = src[i] + fx[x] * (float(src[i + 1]) - float(src[i]));
    }
}

FOVA_HOT void blendRows(const float* __restrict a, const float* __restrict b, float fy, uchar* __restrict d, int w)
{
    for (int x = 0; x < w; ++x)
        d[x] = uchar(a[x] + fy * (b[x] - a[x]) + 0.5f);
}

void resizeRows(const uchar* src, qsizetype srcStride, int srcH, uchar* dst, qsizetype dstStride, int dstW, int dstH,
                const int32_t* x0, const float* fx, double yScale)
{
    std::vector<float> rowA(dstW), rowB(dstW);
    int haveA = -1, haveB = -1;  // the source rows now in rowA and rowB
    for (int y = 0; y < dstH; ++y) {
        const double sy = y * yScale;
        const int y0 = std::min(int(sy), srcH - 1);
        const int y1 = std::min(y0 + 1, srcH - 1);
        if (haveA != y0) {
            if (haveB == y0) {
                std::swap(rowA, rowB);
                std::swap(haveA, haveB);
            } else {
                resampleRow(src + y0 * srcStride, x0, fx, rowA.data(), dstW);
                haveA = y0;
            }
        }
        if (haveB != y1) {
            resampleRow(src + y1 * srcStride, x0, fx, rowB.data(), dstW);
            haveB = y1;
        }
        blendRows(rowA.data(), rowB.data(), float(sy - y0), dst + y * dstStride, dstW);
    }
}

// ---- pieces ----

QImage resized(const QImage& src, int w, int h)
{
    if (w == src.width() && h == src.height())
        return src;
    QImage out(w, h, QImage::Format_Grayscale8);
    if (out.isNull() || src.width() < 1 || src.height() < 1)
        return {};
    if (src.width() < 2)
        return {};  // too narrow to hold a face at any scale
    // One column past the last is read with a zero weight: keep the index inside the row.
    const double xScale = w > 1 ? double(src.width() - 1) / (w - 1) : 0.0;
    const double yScale = h > 1 ? double(src.height() - 1) / (h - 1) : 0.0;
    std::vector<int32_t> x0(w);
    std::vector<float> fx(w);
    for (int x = 0; x < w; ++x) {
        const double sx = x * xScale;
        int i = std::min(int(sx), src.width() - 1);
        float f = float(sx - i);
        if (i == src.width() - 1) {
            i -= 1;
            f = 1.0f;
        }
        x0[x] = i;
        fx[x] = f;
    }
    resizeRows(src.constBits(), src.bytesPerLine(), src.height(), out.bits(), out.bytesPerLine(), w, h, x0.data(),
               fx.data(), yScale);
    return out;
}

struct Level {
    QImage image;  // what is cut into cells
    int cellSize;
};

}  // namespace

namespace {

// `corners`: the gradients are taken at the pixel corners instead of at the pixels.
void extractWith(const QImage& grey, int cellSize, int padRows, int padCols, bool corners, Features& out)
{
    out.rows = out.cols = 0;
    out.data.clear();
    if (grey.format() != QImage::Format_Grayscale8 || cellSize < 1 || padRows < 1 || padCols < 1)
        return;
    const int nr = grey.height();
    const int nc = grey.width();
    const int cellsR = int(float(nr) / float(cellSize) + 0.5f);
    const int cellsC = int(float(nc) / float(cellSize) + 0.5f);
    const int hogR = std::max(cellsR - 2, 0);
    const int hogC = std::max(cellsC - 2, 0);
    if (hogR == 0 || hogC == 0)
        return;

    // Orientation histograms of cells, with a cell of padding all round: one plane per orientation,
    // so the features below run along rows of cells.
    const int hc = cellsC + 2;
    const std::size_t hp = std::size_t(cellsR + 2) * hc;
    std::vector<float> hist(hp * 18, 0.0f);
    const int visibleR = std::min(cellsR * cellSize, nr) - 1;
    const int visibleC = std::min(cellsC * cellSize, nc) - 1;

    std::vector<int32_t> xcell(nc);
    std::vector<float> wx0(nc), wx1(nc);
    std::vector<float> mag(nc);
    std::vector<int32_t> bin(nc);
    const std::size_t bandLen = std::size_t(hc) * 18;
    std::vector<float> top(bandLen), bottom(bandLen);
    const int first = corners ? 0 : 1;
    const float at = corners ? 1.0f : 0.5f;  // where a sample sits past its pixel's left edge, plus ½
    for (int x = first; x < visibleC; ++x) {
        const float xp = (float(x) + at) / float(cellSize) - 0.5f;
        const int ixp = int(std::floor(xp));
        xcell[x] = ixp + 1;
        wx0[x] = xp - ixp;
        wx1[x] = 1.0f - wx0[x];
    }
    int band = INT32_MIN;
    auto flush = [&] {
        if (band == INT32_MIN)
            return;
        for (int o = 0; o < 18; ++o) {
            addTo(&hist[o * hp + std::size_t(band + 1) * hc], &top[std::size_t(o) * hc], hc);
            addTo(&hist[o * hp + std::size_t(band + 2) * hc], &bottom[std::size_t(o) * hc], hc);
        }
        std::fill(top.begin(), top.end(), 0.0f);
        std::fill(bottom.begin(), bottom.end(), 0.0f);
    };
    for (int y = first; y < visibleR; ++y) {
        const float yp = (float(y) + at) / float(cellSize) - 0.5f;
        const int iyp = int(std::floor(yp));
        const float vy0 = yp - iyp;
        const float vy1 = 1.0f - vy0;
        if (iyp != band) {
            flush();
            band = iyp;
        }
        if (corners)
            cornerGradientRow(grey.constScanLine(y), grey.constScanLine(y + 1), 0, visibleC, mag.data(), bin.data());
        else
            gradientRow(grey.constScanLine(y - 1), grey.constScanLine(y), grey.constScanLine(y + 1), 1, visibleC,
                        mag.data(), bin.data());
        for (int x = first; x < visibleC; ++x) {
            const float v = mag[x];
            const std::size_t i = std::size_t(bin[x]) * hc + xcell[x];
            const float a = wx1[x] * v;
            const float b = wx0[x] * v;
            top[i] += vy1 * a;
            bottom[i] += vy0 * a;
            top[i + 1] += vy1 * b;
            bottom[i + 1] += vy0 * b;
        }
    }
    flush();

    // Energy of each cell over the unsigned orientations, then the normaliser of each 2 × 2 block.
    std::vector<float> energy(std::size_t(cellsR) * cellsC, 0.0f);
    for (int r = 0; r < cellsR; ++r)
        cellEnergy(&hist[std::size_t(r + 1) * hc + 1], hp, &energy[std::size_t(r) * cellsC], cellsC);
    const int bc = cellsC - 1;
    std::vector<float> nn(std::size_t(cellsR - 1) * bc), inv(nn.size());
    for (int r = 0; r + 1 < cellsR; ++r)
        blockNorms(&energy[std::size_t(r) * cellsC], &energy[std::size_t(r + 1) * cellsC], &nn[std::size_t(r) * bc],
                   &inv[std::size_t(r) * bc], bc);

    out.rows = hogR + padRows - 1;
    out.cols = hogC + padCols - 1;
    out.data.assign(std::size_t(Features::kPlanes) * out.rows * out.cols, 0.0f);
    const int offR = (padRows - 1) / 2;
    const int offC = (padCols - 1) / 2;
    const std::size_t planeSize = std::size_t(out.rows) * out.cols;
    std::vector<float> t(std::size_t(4) * hogC);
    for (int y = 0; y < hogR; ++y) {
        // Cell (y+1, x+1) lies in four blocks, each normalising it once.
        const std::size_t r0 = std::size_t(y) * bc, r1 = r0 + bc;
        const float* n[4] = {&nn[r1 + 1], &nn[r0 + 1], &nn[r1], &nn[r0]};
        const float* q[4] = {&inv[r1 + 1], &inv[r0 + 1], &inv[r1], &inv[r0]};
        featureRow(&hist[std::size_t(y + 2) * hc + 2], hp, n, q,
                   out.data.data() + std::size_t(y + offR) * out.cols + offC, planeSize, t.data(), hogC);
    }
}

}  // namespace

void extract(const QImage& grey, int cellSize, int padRows, int padCols, Features& out)
{
    extractWith(grey, cellSize, padRows, padCols, false, out);
}

bool available()
{
    return model().ok;
}

std::vector<Detection> detect(const QImage& grey, double upscale, double adjust)
{
    const Model& m = model();
    if (!m.ok || grey.isNull() || grey.format() != QImage::Format_Grayscale8 || !(upscale > 0))
        return {};

    // The levels of a scan of the image enlarged by `upscale`, each 5/6 of the one before. One
    // above 1 is read, as said above, at half its scale with half the cell.
    const int half = m.cellSize / 2;
    std::vector<Level> levels;
    const double rate = 5.0 / 6.0;
    double s = upscale;
    QImage fine;    // the enlarged levels' images, each from the one before
    QImage coarse;  // the others'
    for (int k = 0; k < 200; ++k, s *= rate) {
        const bool enlarged = s > 1.0 + 1e-9;
        QImage& chain = enlarged ? fine : coarse;
        const double t = enlarged ? s / 2 : s;
        chain = chain.isNull() ? resized(grey, std::max(1, int(std::lround(grey.width() * t))),
                                         std::max(1, int(std::lround(grey.height() * t))))
                               : resized(chain, chain.width() * 5 / 6, chain.height() * 5 / 6);
        if (chain.isNull())
            break;
        const int factor = enlarged ? 2 : 1;
        if (k > 0 && (chain.width() * factor < m.minLayerWidth || chain.height() * factor < m.minLayerHeight))
            break;
        levels.push_back({chain, enlarged ? half : m.cellSize});
    }

    std::vector<dlib::rect_detection> found;
    Features feats;
    std::vector<float> scratch, scores;
    for (const Level& level : levels) {
        extractWith(level.image, level.cellSize, kTaps, kTaps, level.cellSize != m.cellSize, feats);
        if (feats.rows < kTaps || feats.cols < kTaps)
            continue;
        const int outR = feats.rows - kTaps + 1;
        const int outC = feats.cols - kTaps + 1;
        scratch.resize(std::size_t(feats.rows) * outC);
        scores.resize(std::size_t(outR) * outC);
        const double sx = double(grey.width()) / level.image.width();
        const double sy = double(grey.height()) / level.image.height();
        for (std::size_t p = 0; p < m.poses.size(); ++p) {
            const Pose& pose = m.poses[p];
            std::fill(scores.begin(), scores.end(), 0.0f);
            for (const Component& comp : pose.components) {
                rowPass(feats.plane(comp.plane), feats.cols, scratch.data(), outC, feats.rows, outC, comp.row);
                colPassAdd(scratch.data(), outC, scores.data(), outC, outR, outC, comp.col);
            }
            for (int r = 0; r < outR; ++r) {
                for (int c = 0; c < outC; ++c) {
                    const float v = scores[std::size_t(r) * outC + c];
                    if (!(v >= pose.threshold + adjust))
                        continue;
                    // The window in the level's pixels, then in the scanned image's.
                    const dlib::rectangle win = dlib::fhog_to_image(
                        dlib::centered_rect(dlib::point(c + kTaps / 2, r + kTaps / 2), kTaps, kTaps),
                        level.cellSize, kTaps, kTaps);
                    auto map = [](double v, double scale) { return (v + 0.5) * scale - 0.5; };
                    dlib::rect_detection d;
                    d.detection_confidence = v - pose.threshold;
                    d.weight_index = p;
                    d.rect = dlib::rectangle(std::lround(map(win.left(), sx)), std::lround(map(win.top(), sy)),
                                             std::lround(map(win.right(), sx)), std::lround(map(win.bottom(), sy)));
                    found.push_back(d);
                }
            }
        }
    }

    // The strongest first; a window overlapping a kept one is the same face.
    std::stable_sort(found.begin(), found.end(),
                     [](const dlib::rect_detection& a, const dlib::rect_detection& b) {
                         return a.detection_confidence > b.detection_confidence;
                     });
    std::vector<Detection> out;
    std::vector<dlib::rectangle> kept;
    for (const dlib::rect_detection& d : found) {
        bool overlaps = false;
        for (const dlib::rectangle& k : kept)
            if (m.overlap(k, d.rect)) {
                overlaps = true;
                break;
            }
        if (overlaps)
            continue;
        kept.push_back(d.rect);
        out.push_back({QRect(QPoint(int(d.rect.left()), int(d.rect.top())),
                             QPoint(int(d.rect.right()), int(d.rect.bottom()))),
                       d.detection_confidence, int(d.weight_index)});
    }
    return out;
}

}  // namespace vision::hogscan
