#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Decoding stills straight to a requested size, upright. Stateless and thread-safe: every call
// makes its own decoder contexts. A hostile or unreadable file gives a null image, never a crash.
namespace imagedecode {

// Refused above this many pixels in the header (about 400 MP: a 40,000 × 10,000 panorama still
// decodes, a forged 60,000 × 60,000 header does not).
constexpr qint64 kMaxPixels = 400'000'000;

enum class Source { automatic, raw };

// A decoded image whose larger side is at most maxPixel (smaller images keep their size), with the
// orientation applied once: the EXIF orientation of JPEG, TIFF, PNG (eXIf) and WebP files, HEIF's
// own transforms, a raw file's flip. Format RGB32, or ARGB32_Premultiplied when some pixel is not
// opaque. `raw` tries the camera-raw decoder first (embedded preview, or a half-size develop when
// the preview's larger side is below maxPixel / 2); `automatic` decides by the file's content:
// HEIF containers go to libheif, PNG, TIFF and WebP to the band decoders (platform/imagebands),
// everything else to the Qt readers. Every decode that needs much memory first reserves it from
// the process's byte budget (platform/bytebudget), so it may wait for others. Regular files only.
QImage decode(const QString& path, int maxPixel, Source source = Source::automatic);

// The parts, for callers that know the container.
QImage decodeQt(const QString& path, int maxPixel);
QImage decodeHeif(const QString& path, int maxPixel);
QImage decodeRaw(const QString& path, int maxPixel);

// The image turned as an EXIF orientation value (1–8) asks for display; other values leave it.
QImage oriented(QImage image, int orientation);

// The size that fits `size` into maxPixel × maxPixel keeping its aspect (never larger, never 0).
QSize fitted(QSize size, int maxPixel);

// 16-bit, grey, indexed and other formats to RGB32 (ARGB32_Premultiplied with real alpha), scaled
// down smoothly to maxPixel when larger.
QImage normalized(QImage image, int maxPixel);

}  // namespace imagedecode
