/*
 * Resamples by area averaging, split into a horizontal and a vertical pass that are interleaved
 * row by row. areaTaps gives the weights for both axes; flatTaps lays the horizontal ones out in
 * flat arrays for the inner loop, and the vertical ones are turned round into a list per source
 * row. greyAreaReduced then visits each source row at most once and adds it to the target rows it
 * touches, so a single row of levels is held beside the float accumulator.
 */
#include "platform/vision/areareduce.h"

#include <algorithm>
#include <cmath>

namespace vision {

// Both counts must be positive. For n = 5 and m = 2 the step is 2.5: target 0 takes sources 0, 1
// and 2 with weights 0.4, 0.4 and 0.2, target 1 takes 2, 3 and 4 with 0.2, 0.4 and 0.4.
std::vector<std::vector<AreaTap>> areaTaps(int n, int m)
{
    std::vector<std::vector<AreaTap>> taps(static_cast<size_t>(m));
    const double step = double(n) / m;
    for (int i = 0; i < m; ++i) {
        const double a = i * step, b = (i + 1) * step;
        int s0 = int(std::floor(a));
        int s1 = std::min(n, int(std::ceil(b)));
        for (int s = s0; s < s1; ++s) {
            const double w = std::min(b, double(s + 1)) - std::max(a, double(s));
            // Rounding in a and b can leave a sliver of overlap with a neighbour; it is dropped.
            if (w > 1e-9)
                taps[size_t(i)].push_back({s, float(w / step)});
        }
        // Guarantees a tap for every target, which flatTaps relies on when it reads front().
        if (taps[size_t(i)].empty())
            taps[size_t(i)].push_back({std::min(s0, n - 1), 1.0f});
    }
    return taps;
}

namespace {

// The taps of areaTaps laid out flat: target i reads `count[i]` weights from `first[i]` on.
struct FlatTaps {
    std::vector<int> first, count;
    std::vector<float> weight;  // count[i] weights per target, stored one after the other
    std::vector<int> offset;
};

FlatTaps flatTaps(int n, int m)
{
    FlatTaps f;
    f.first.resize(size_t(m));
    f.count.resize(size_t(m));
    f.offset.resize(size_t(m));
    const auto taps = areaTaps(n, m);
    for (int i = 0; i < m; ++i) {
        const auto& t = taps[size_t(i)];
        f.first[size_t(i)] = t.front().src;
        f.count[size_t(i)] = int(t.size());
        // Taken before the weights are appended, so it is the index of this target's first weight.
        f.offset[size_t(i)] = int(f.weight.size());
        for (const AreaTap& a : t)
            f.weight.push_back(a.weight);  // areaTaps gives consecutive sources
    }
    return f;
}

}  // namespace

QImage greyAreaReduced(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    QImage src = image;
    const bool grey = src.format() == QImage::Format_Grayscale8;
    // Premultiplied colour is the colour over black.
    if (!grey && src.format() != QImage::Format_RGB32 && src.format() != QImage::Format_ARGB32_Premultiplied)
        src = src.convertToFormat(src.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const int sw = src.width(), sh = src.height(), w = size.width(), h = size.height();
    const FlatTaps tx = flatTaps(sw, w);
    const auto ty = areaTaps(sh, h);

    // Each source row once: its grey levels (32 times Qt's weighted sum), then the horizontal taps;
    // rows are summed into the target rows that cover them.
    std::vector<std::vector<std::pair<int, float>>> usedBy(static_cast<size_t>(sh));
    // Going from 5 rows to 2, source row 2 is listed under both targets with weight 0.2 each.
    for (int j = 0; j < h; ++j)
        for (const AreaTap& t : ty[size_t(j)])
            usedBy[size_t(t.src)].push_back({j, t.weight});
    std::vector<float> level(static_cast<size_t>(sw));
    std::vector<float> row(static_cast<size_t>(w));
    std::vector<float> acc(size_t(w) * size_t(h), 0.0f);
    // The colour weights 11, 16 and 5 add up to 32, so white gives 255 · 32 / 32 = 255.
    const float scale = grey ? 1.0f : 1.0f / 32.0f;
    for (int y = 0; y < sh; ++y) {
        if (usedBy[size_t(y)].empty())
            continue;
        float* lv = level.data();
        if (grey) {
            const uchar* p = src.constScanLine(y);
            for (int x = 0; x < sw; ++x)
                lv[x] = float(p[x]);
        } else {
            const QRgb* p = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            for (int x = 0; x < sw; ++x)
                lv[x] = float(qRed(p[x]) * 11 + qGreen(p[x]) * 16 + qBlue(p[x]) * 5);
        }
        for (int i = 0; i < w; ++i) {
            const float* in = lv + tx.first[size_t(i)];
            const float* wt = tx.weight.data() + tx.offset[size_t(i)];
            float v = 0;
            for (int k = 0, n = tx.count[size_t(i)]; k < n; ++k)
                v += in[k] * wt[k];
            row[size_t(i)] = v * scale;
        }
        for (const auto& [j, weight] : usedBy[size_t(y)]) {
            float* out = &acc[size_t(j) * size_t(w)];
            const float* r = row.data();
            for (int i = 0; i < w; ++i)
                out[i] += r[i] * weight;
        }
    }
    QImage out(size, QImage::Format_Grayscale8);
    for (int j = 0; j < h; ++j) {
        uchar* o = out.scanLine(j);
        const float* a = &acc[size_t(j) * size_t(w)];
        // Adding 0.5 before the truncating cast rounds to nearest, so 127.6 becomes 128.
        for (int i = 0; i < w; ++i)
            o[i] = uchar(std::clamp(int(a[i] + 0.5f), 0, 255));
    }
    return out;
}

}  // namespace vision
