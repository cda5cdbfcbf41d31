#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace fovatest {

// A solid image with a marked corner: the top-left quarter red, the rest `fill`.
QImage markedImage(int width, int height, QColor fill = Qt::blue);

// A JPEG of `image` with an EXIF block that holds only the orientation tag (1–8).
QByteArray jpegWithOrientation(const QImage& image, int orientation, int quality = 90);

// An EXIF block (a TIFF structure) holding only the orientation tag.
QByteArray exifWithOrientation(int orientation);
// Files of `image` whose metadata asks for an orientation (1–8), each the way its format carries
// it: PNG with an eXIf chunk, WebP in the extended layout with an EXIF chunk, TIFF with its
// Orientation tag (written by exiv2), HEIC with the container's own transforms (irot/imir).
QByteArray pngWithOrientation(const QImage& image, int orientation);
QByteArray webpWithOrientation(const QImage& image, int orientation, bool lossless = false);
bool writeTiffWithOrientation(const QString& path, const QImage& image, int orientation);
QByteArray heicWithOrientation(const QImage& image, int orientation);
// A TIFF whose picture is one strip: deflated RGB, or a CCITT group 4 bilevel picture (dark pixels
// black).
bool writeTiffOneStrip(const QString& path, const QImage& image, bool bilevel = false);

// A minimal DNG: IFD0 an 8-bit preview of `preview` (JPEG, or uncompressed RGB when
// jpegPreview is false), its SubIFD a 16-bit RGGB mosaic of rawWidth × rawHeight at one level (a
// neutral grey after development), and the orientation tag.
QByteArray dngWithPreview(const QImage& preview, int rawWidth, int rawHeight, int orientation = 1,
                          bool jpegPreview = true);

bool writeFile(const QString& path, const QByteArray& bytes);

// Runs a tool with an argument list (no shell); true when it exits with 0. The tool's output goes
// to `log` when given.
bool runTool(const QString& program, const QStringList& args, QString* log = nullptr);

// A short MPEG-4 video made by ffmpeg from its lavfi sources; `filter` is the source graph
// (for example "testsrc2=s=160x120:r=25:d=1.5"). Extra output options go before the path.
bool makeVideo(const QString& path, const QString& filter, const QStringList& extraOutputArgs = {});

}  // namespace fovatest
