#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// The face scan behind FaceDetector: the trained HOG frontal face filters, run by our own feature
// extraction and filtering. What an enlarged scan sees is read off the image as it is: a level that
// would be enlarged to s > 1 and cut into 8-pixel cells is the image at s/2 cut into 4-pixel cells,
// which costs a quarter of the pixel work and needs no enlarged copy. The hot loops are built for
// the baseline CPU and for x86-64-v3, chosen when the program starts.
namespace vision::hogscan {

// Felzenszwalb's 31 HOG planes (18 signed and 9 unsigned orientations, 4 texture sums) of one grey
// image, each plane zero-padded so a filter of padRows × padCols may hang over the edges, in the
// layout and with the values of the trained filters' own extractor.
struct Features {
    static constexpr int kPlanes = 31;
    int rows = 0;  // of each plane, padding included
    int cols = 0;
    std::vector<float> data;  // plane-major
    const float* plane(int p) const { return data.data() + std::size_t(p) * rows * cols; }
    float* plane(int p) { return data.data() + std::size_t(p) * rows * cols; }
};

// `grey`: Format_Grayscale8. An image smaller than three cells gives empty features.
void extract(const QImage& grey, int cellSize, int padRows, int padCols, Features& out);

struct Detection {
    QRect rect;         // pixels of the scanned image, the filters' window (not the face's box)
    double confidence;  // score above the filter's threshold
    int filter;         // which of the trained poses
};

// False when the trained filters could not be read.
bool available();

// Faces in `grey` (Format_Grayscale8) as a scan of the image enlarged by `upscale` finds them, the
// strongest first, overlapping windows suppressed. `adjust` moves every filter's threshold (0: as
// trained), for measuring.
std::vector<Detection> detect(const QImage& grey, double upscale, double adjust = 0);

}  // namespace vision::hogscan
