#pragma once

#include <QImage>
#include <QVector>

// Our own whole-image descriptor: a fixed-length float vector of unit length whose Euclidean
// distances keep the meaning of the similarity thresholds. Thread-safe.
namespace vision {

int featurePrintLength();
// Empty for a null image.
QVector<float> featurePrint(const QImage& image);

}  // namespace vision
