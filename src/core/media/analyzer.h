#pragma once

#include "core/media/analysis.h"
#include "core/media/mediaitem.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>
#include <tuple>

namespace vision {
struct Face;
}

// Stateless image analysis, thumbnails and file hashes. Every function is synchronous and may run
// on any thread (videoFrame must not run on the UI thread: it waits up to 8 s).
namespace Analyzer {

// --- analysis (analyzer.cpp) ---

// One decoded image (a photo thumbnail or a video frame) → its analysis. Passes run only as the
// flags ask: the print when wantPrint; text when wantQuality and not a video; faces (with eye state
// and capture quality) when not a video and wantPrint or wantFaces; face prints only when wantFaces;
// the grey measures when wantPrint or wantQuality. Faces are kept when their box covers more than
// 0.25 % of the image. didFacePass tells whether the face pass ran; didFaces is false when faces
// were found but the face print model is missing. A detector that fails (or throws) leaves its
// part at the defaults.
Analysis analyze(const QImage& image, bool isVideo, bool wantPrint, bool wantQuality, bool wantFaces);

// Which face pass `analyze` runs. `standard`: as the flags say. `skip`: none, so a print pass costs
// only the print and the grey measures. `only`: the face pass alone (eye state and capture quality;
// face prints only when wantFaces), for the photos whose faces turn out to matter.
enum class FacePass { standard, skip, only };
Analysis analyze(const QImage& image, bool isVideo, bool wantPrint, bool wantQuality, bool wantFaces, FacePass pass);

// The face pass the five-argument `analyze` runs on the calling thread (`standard` unless a
// ScopedFacePass is alive there). It lets a caller behind a fixed analyse hook narrow the pass.
FacePass currentFacePass();
class ScopedFacePass {
public:
    explicit ScopedFacePass(FacePass pass);
    ~ScopedFacePass();
    ScopedFacePass(const ScopedFacePass&) = delete;
    ScopedFacePass& operator=(const ScopedFacePass&) = delete;

private:
    FacePass previous_;
};

// The whole-image feature print (fixed length, unit norm); none when the image is empty.
std::optional<QVector<float>> featurePrint(const QImage& image);

// Euclidean distance; +infinity when `a` is empty or the lengths differ.
float distance(const QVector<float>& a, const QVector<float>& b);

// The face print of a face box (normalised, origin lower left): the box enlarged by 15 % a side,
// clipped to the image, more than 20 px wide (its height is not tested) and enlarged to whole pixels;
// none otherwise. `face` carries the detector's landmarks when known. Calls the face provider.
std::optional<QVector<float>> facePrint(const QImage& image, const QRectF& box, const vision::Face* face = nullptr);
// Whether face prints can be made: false while the face print model is missing or broken (faces,
// eye state and capture quality are still found). Loads the model on the first call.
bool facePrintsAvailable();

struct GreyMeasures {
    double sharpness = 0;
    double brightness = 0.5;
    double darkTail = 0.5;
};
// Sharpness, brightness and dark tail on a grey reduction of at most 512 px a side (at least 8).
GreyMeasures sharpnessAndBrightness(const QImage& image);
// The size of that reduction: the larger side at most 512 (never enlarged), each side at least 8.
QSize greyReductionSize(QSize imageSize);
// The reduction itself (Format_Grayscale8, transparent pixels as black); null for a null image.
QImage greyReduction(const QImage& image);
// The pixel rectangle around a face box (vision::faceCropRect): the box grown by margin a side,
// clipped, in whole pixels; none when nothing of it is in the image.
std::optional<QRect> faceCropRect(QSize imageSize, const QRectF& box, double margin);
// What a face print reads: the box grown by 15 % a side; none unless that is more than 20 px wide.
constexpr double kFacePrintMargin = 0.15;
std::optional<QRect> facePrintRect(QSize imageSize, const QRectF& box);

// A stored vector: consecutive 32-bit floats in machine order when isFloat, else none.
std::optional<QVector<float>> floats(const QByteArray& data, bool isFloat);

// Both eyes open: mean of the two eye ratios (y extent / x extent of the region's points) > 0.16;
// none when a region is missing.
std::optional<bool> eyesOpen(const std::optional<QList<QPointF>>& leftEye,
                             const std::optional<QList<QPointF>>& rightEye);
double eyeRatio(const QList<QPointF>& points);

// --- files (thumbnail.cpp, filehash.cpp) ---

// A decoded image of a photo, raw or video file whose larger side is at most maxPixel, upright
// (orientation applied); for a video the frame at 0.5 s. A null image when none can be made.
QImage thumbnail(const QString& path, MediaKind kind, int maxPixel);
// The frame at 0.5 s, display matrix applied, fit to maxPixel; null after the 8 s deadline.
QImage videoFrame(const QString& path, int maxPixel);

// SHA-256 of the file (or of its first `limit` bytes) as 64 lower-case hex digits; none when the
// file cannot be opened or read, or is not a regular file.
std::optional<QString> sha256(const QString& path, std::optional<qint64> limit = std::nullopt);

}  // namespace Analyzer
