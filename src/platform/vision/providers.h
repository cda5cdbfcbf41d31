#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <optional>

// The detectors behind image analysis. One provider object serves all threads: implementations keep
// their per-thread contexts (dlib, Tesseract) themselves. The default providers are chosen in one
// place (providers.cpp); tests install fakes.
namespace vision {

struct Face {
    QRectF box;                               // normalised to the image, origin at the lower left
    std::optional<QList<QPointF>> leftEye;    // eye region points normalised to the box (y up)
    std::optional<QList<QPointF>> rightEye;
    QList<QPointF> landmarks;                 // all landmark points in image pixels (top-left origin)
};

struct CaptureQuality {
    QRectF box;       // normalised, origin at the lower left
    float quality = 0;  // 0…1, higher is a better capture
};

class FaceProvider {
public:
    virtual ~FaceProvider() = default;
    virtual QString name() const = 0;
    virtual bool available() const = 0;
    // Faces in detector order.
    virtual QList<Face> faces(const QImage& image) = 0;
    // One reading per face the provider judges, in its own order.
    virtual QList<CaptureQuality> captureQuality(const QImage& image, const QList<Face>& faces) = 0;
    // Whether facePrint can give prints at all (its model is there and sound).
    virtual bool printsFaces() const = 0;
    // The face print of the face whose crop (the box enlarged by 15 % a side, whole pixels,
    // top-left origin) is `cropRect` of `image`; `face` carries the detector's landmarks when known.
    virtual std::optional<QVector<float>> facePrint(const QImage& image, const QRect& cropRect, const Face* face) = 0;
};

class TextProvider {
public:
    virtual ~TextProvider() = default;
    virtual QString name() const = 0;
    virtual bool available() const = 0;
    // Boxes of the confirmed text lines, normalised to the image, origin at the lower left.
    virtual QList<QRectF> textLines(const QImage& image) = 0;
};

// Finds nothing; the stand-in until real detectors are installed.
class NoFaceProvider : public FaceProvider {
public:
    QString name() const override { return QStringLiteral("none"); }
    bool available() const override { return false; }
    QList<Face> faces(const QImage&) override { return {}; }
    QList<CaptureQuality> captureQuality(const QImage&, const QList<Face>&) override { return {}; }
    bool printsFaces() const override { return false; }
    std::optional<QVector<float>> facePrint(const QImage&, const QRect&, const Face*) override { return std::nullopt; }
};

class NoTextProvider : public TextProvider {
public:
    QString name() const override { return QStringLiteral("none"); }
    bool available() const override { return false; }
    QList<QRectF> textLines(const QImage&) override { return {}; }
};

// The pixel rectangle (origin top left) around a face box (normalised, origin lower left): the box
// enlarged by margin × its width and height on every side, clipped to the image, grown outward to
// whole pixels; none when nothing of it lies in the image (an empty box included).
std::optional<QRect> faceCropRect(QSize imageSize, const QRectF& box, double margin);

// How open an eye region is: its height over its width (0 when it has no width).
double eyeRatio(const QList<QPointF>& points);

FaceProvider& faceProvider();
TextProvider& textProvider();
// Tests: install a provider (not owned); nullptr restores the default.
void setFaceProvider(FaceProvider* p);
void setTextProvider(TextProvider* p);

}  // namespace vision
