#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

// Generated pictures and the edits that relate them, shared by the print tests and the
// calibration tool. Everything is deterministic for a given seed.
namespace fovatest::scenes {

// A landscape-like scene: sky, horizon, hills, many shapes and fine detail. The subject (a figure)
// stands at subjectX (0…1 of the width).
QImage scene(quint32 seed, QSize size, double subjectX = 0.5);
// A page of running text; pages of one document share font, margins and layout.
QImage documentPage(quint32 document, int page, QSize size);
enum class Texture { grass, gravel, brick };
QImage texture(Texture kind, quint32 seed, QSize size);
QImage nightScene(quint32 seed, QSize size);
// Skies: the seed picks one of a few weathers (clear, hazy, overcast, sunset, dusk) and the clouds.
QImage plainSky(quint32 seed, QSize size);

// The part `window` (fractions of the width and height) of `world`, scaled to `out`.
QImage view(const QImage& world, const QRectF& window, QSize out);
QImage jpegRoundTrip(const QImage& image, int quality);
QImage pngRoundTrip(const QImage& image);
QImage resized(const QImage& image, double factor);
// Exposure change in stops, in linear light.
QImage exposure(const QImage& image, double stops);
QImage gamma(const QImage& image, double g);
QImage noise(const QImage& image, double sigma, quint32 seed);  // sigma in 8-bit levels
QImage blur(const QImage& image, double sigma);                 // Gaussian, sigma in pixels
// Rotated about the centre, keeping the size (the corners come from the edge-replicated image).
QImage rotated(const QImage& image, double degrees);

}  // namespace fovatest::scenes
