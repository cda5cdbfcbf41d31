#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

// Image changes and face helpers shared by the face and text tests.
namespace fovatest {

// A file of the dlib examples Debian ships with libdlib19.1 (faces, johns/…); empty when missing.
QString dlibExample(const QString& relative);

// The five men of dlib's examples (johns/<name>/, eleven photos each), by name; empty when missing.
QStringList johnNames();
// Photo `index` (by file name) of the man `name`, a tight 150 px face chip padded with its edge
// pixels to 250 px so the detector has the context it needs; null when missing.
QImage johnPhoto(const QString& name, int index);
// A group photo of five different people: the first photo of each man, 3 × 2 tiles of 250 px on
// grey; null when the examples are missing.
QImage johnsGroupPhoto();

QImage gaussianBlur(const QImage& image, double sigma);
QImage scaledLight(const QImage& image, double factor);  // every channel times factor, clipped
QImage jpegRoundTrip(const QImage& image, int quality);
QImage rotated(const QImage& image, double degrees);      // about the centre, canvas grown to fit
QImage scaledBy(const QImage& image, double factor);
// The image on a canvas of replicated edge pixels, `margin` wide on every side.
QImage padded(const QImage& image, int margin);

// Euclidean distance in double precision; +infinity when `a` is empty or the lengths differ.
double euclidean(const QVector<float>& a, const QVector<float>& b);

// The face crop analysis takes: the box (normalised, origin lower left) enlarged 15 % a side, clipped,
// in whole pixels; an empty rectangle when none of it is in the image. (Analysis also drops crops
// 20 px wide or less; these tests' faces are larger.)
QRect faceCrop(const QRectF& box, QSize imageSize);

// Text rendered black on white, `lines` lines filling the image's width.
QImage renderedPage(QSize size, int lines, int pointSize);

}  // namespace fovatest
