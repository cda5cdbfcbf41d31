#pragma once

#include "platform/vision/providers.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// Faces on a classical detector: the trained HOG frontal face filters, run by our own scan
// (hogscan.h), and a 68-point landmark model; face prints by the learned network (facenet.h) on a
// chip aligned by the landmarks. Each model is read once, on first use, from any thread and then
// shared. Without the landmark model the provider is unavailable and finds no faces; without the
// face print model it finds faces but makes no prints.
namespace vision {

class FaceNet;

class FaceDetector : public FaceProvider {
public:
    // The scan runs on the image reduced to at most kReferenceSide and sees it as if enlarged by
    // kUpscale: the detector's 80-pixel window then meets faces of about 5 % of the width of a
    // 768-pixel thumbnail. Boxes stay relative to the input.
    static constexpr int kReferenceSide = 768;
    static constexpr double kUpscale = 2.0;

    // `modelPath` empty: the Debian model file. `upscale` other than kUpscale only to measure
    // what the scale buys. `net` null: the process's face print network (FaceNet::shared()).
    explicit FaceDetector(QString modelPath = {}, double upscale = kUpscale, const FaceNet* net = nullptr);
    ~FaceDetector() override;
    FaceDetector(const FaceDetector&) = delete;
    FaceDetector& operator=(const FaceDetector&) = delete;

    QString name() const override;
    bool available() const override;
    QList<Face> faces(const QImage& image) override;
    QList<CaptureQuality> captureQuality(const QImage& image, const QList<Face>& faces) override;
    bool printsFaces() const override;
    std::optional<QVector<float>> facePrint(const QImage& image, const QRect& cropRect, const Face* face) override;

    static QString defaultModelPath();

    // --- the pieces, public for tests ---

    // A face from its 68 landmarks (image pixels, top-left origin) in an image of `size`: the box
    // spans the jaw across and brow to chin, normalised with the origin at the lower left; the eye
    // regions (points 36-41 and 42-47) are levelled by the head's roll and normalised to the box.
    static Face faceFromLandmarks(const QList<QPointF>& landmarks, const QSize& size);

    // Capture quality of one face (0…1): grows with the crop's sharpness, a well exposed face,
    // a frontal pose, open eyes and the face's size.
    static float captureQualityOf(const QImage& image, const Face& face);

private:
    const FaceNet& net() const;

    struct Model;
    std::unique_ptr<Model> model_;
    double upscale_;
    const FaceNet* net_;
};

}  // namespace vision
