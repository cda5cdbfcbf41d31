#pragma once

#include <QImage>
#include <QVector>

// Our own whole-image descriptor: a fixed-length float vector of unit length whose Euclidean
// distances keep the meaning of the similarity thresholds (re-encodes ≤ 0.15, near-duplicates below
// 0.38, one scene about 0.5, unrelated pictures above 0.806). Colour layout, gradient orientations,
// low DCT, colour and texture histograms, and on text pages a fine layout block; the constants come
// from tools/fova-calibrate. The length is the revision: prints of another length compare as
// infinity. Thread-safe; any image format, transparent parts count as white.
namespace vision {

int featurePrintLength();
// Empty for a null image.
QVector<float> featurePrint(const QImage& image);

}  // namespace vision
