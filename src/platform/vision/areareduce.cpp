#include "platform/vision/areareduce.h"

#include <algorithm>
#include <cmath>

namespace vision {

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
            if (w > 1e-9)
                taps[size_t(i)].push_back({s, float(w / step)});
        }
        if (taps[size_t(i)].empty())
            taps[size_t(i)].push_back({std::min(s0, n - 1), 1.0f});
    }
    return taps;
}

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
    const auto tx = areaTaps(sw, w);
    const auto ty = areaTaps(sh, h);

    // Each source row once: its grey levels, then the horizontal taps; rows are summed into the
    // target rows that cover them.
    std::vector<float> level(static_cast<size_t>(sw));
    std::vector<float> acc(size_t(w) * size_t(h), 0.0f);
    std::vector<std::vector<std::pair<int, float>>> usedBy(static_cast<size_t>(sh));
    for (int j = 0; j < h; ++j)
        for (const AreaTap& t : ty[size_t(j)])
            usedBy[size_t(t.src)].push_back({j, t.weight});
    std::vector<float> row(static_cast<size_t>(w));
    for (int y = 0; y < sh; ++y) {
        if (usedBy[size_t(y)].empty())
            continue;
        if (grey) {
            const uchar* p = src.constScanLine(y);
            for (int x = 0; x < sw; ++x)
                level[size_t(x)] = p[x];
        } else {
            const QRgb* p = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            for (int x = 0; x < sw; ++x)
                level[size_t(x)] = float(qRed(p[x]) * 11 + qGreen(p[x]) * 16 + qBlue(p[x]) * 5) / 32.0f;
        }
        for (int i = 0; i < w; ++i) {
            float v = 0;
            for (const AreaTap& t : tx[size_t(i)])
                v += level[size_t(t.src)] * t.weight;
            row[size_t(i)] = v;
        }
        for (const auto& [j, weight] : usedBy[size_t(y)]) {
            float* out = &acc[size_t(j) * size_t(w)];
            for (int i = 0; i < w; ++i)
                out[i] += row[size_t(i)] * weight;
        }
    }
    QImage out(size, QImage::Format_Grayscale8);
    for (int j = 0; j < h; ++j) {
        uchar* o = out.scanLine(j);
        const float* a = &acc[size_t(j) * size_t(w)];
        for (int i = 0; i < w; ++i)
            o[i] = uchar(std::clamp(int(std::lround(a[i])), 0, 255));
    }
    return out;
}

}  // namespace vision
