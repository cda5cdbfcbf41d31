#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// Box-filter resampling shared by the feature print and the grey measures: every target sample is
// the mean of the source samples it covers, weighted by how much of each it covers. Thread-safe.
namespace vision {

struct AreaTap {
    int src;
    float weight;
};

// The taps from n source samples to m target samples; enlarging gives one tap per target sample.
std::vector<std::vector<AreaTap>> areaTaps(int n, int m);

// The image reduced (or enlarged) to `size` in one pass as Format_Grayscale8 (Qt's grey weights);
// transparent pixels count as black. Null for a null image or an empty size.
QImage greyAreaReduced(const QImage& image, QSize size);

}  // namespace vision
