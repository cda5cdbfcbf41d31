#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

// Decoders that never hold a full-size picture: PNG and TIFF are read a band of rows at a time and
// shrunk as they come, WebP is scaled by its own decoder. Each reserves its peak from the process's
// byte budget (platform/bytebudget) before it allocates. The result is at most about twice the size
// asked for (callers finish with imagedecode::normalized) and still in the stored orientation.
// Stateless and thread-safe; a file these cannot read, or a layout they do not read band-wise (an
// animated WebP, a TIFF whose huge strips hold more than plain grey, palette or RGB), gives a null
// image.
namespace imagebands {

// Averages blocks of factor × factor source pixels (premultiplied ARGB) into one. Rows may come in
// order (only one block row is summed at a time) or in any order (interlaced images: the whole
// reduced picture is summed).
class Shrinker {
public:
    Shrinker(QSize source, int maxPixel, bool rowsInOrder);
    bool ok() const { return !out_.isNull(); }
    // n pixels of source row y, at x0, x0 + step, …
    void add(int y, const QRgb* px, int n, int x0 = 0, int step = 1);
    // The reduced picture, ARGB32_Premultiplied; rows never added stay transparent.
    QImage finish();

    // The block side for an image: the reduced picture keeps its larger side at maxPixel or more.
    static int factorFor(QSize source, int maxPixel);
    // What a shrinker for such an image holds.
    static qint64 bytesFor(QSize source, int maxPixel, bool rowsInOrder);

private:
    void flushRow();

    QSize src_;
    int k_ = 1;
    bool inOrder_ = true;
    QImage out_;
    int currentRow_ = -1;            // rows in order: the block row being summed
    std::vector<uint64_t> rowSums_;  // rows in order: 4 sums per reduced pixel of one row
    std::vector<uint32_t> allSums_;  // any order: 4 sums per reduced pixel
};

struct Result {
    QImage image;
    int orientation = 1;       // the file's own orientation tag (TIFF), 1 when it has none
};

Result decodePng(const QString& path, int maxPixel);
Result decodeTiff(const QString& path, int maxPixel);
Result decodeWebp(const QString& path, int maxPixel);

}  // namespace imagebands
