#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// Image properties read from a file's metadata only (no pixel decoding): the header's pixel size,
// the orientation and the EXIF, TIFF and GPS entries the folder reader uses. exiv2 reads them;
// LibRaw stands in for camera raw files exiv2 does not know; libheif gives the pixel size of
// HEIC/HEIF/AVIF files, which is already upright. Safe from any thread; nothing throws: a file that
// cannot be read gives `opened == false`.
namespace imagemeta {

struct Properties {
    bool opened = false;          // some reader understood the file
    qint64 pixelWidth = 0;        // as stored in the header; 0 when unknown
    qint64 pixelHeight = 0;
    bool upright = false;         // the size already has the orientation applied (HEIF family)
    std::optional<long> orientation;  // the raw EXIF/TIFF orientation value, unchecked

    // EXIF texts (absent when the entry is missing or holds no text).
    std::optional<QString> dateTimeOriginal;
    std::optional<QString> dateTimeDigitized;
    std::optional<QString> offsetTimeOriginal;
    std::optional<QString> userComment;  // the comment text without its charset prefix

    // TIFF (IFD0) entries.
    bool hasMake = false;         // an entry under Make exists, whatever its type
    std::optional<QString> make;
    std::optional<QString> model;
    std::optional<QString> dateTime;

    // GPS: degrees as stored (unsigned), references as stored.
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> latitudeRef;
    std::optional<QString> longitudeRef;
};

// Prepares exiv2 (quiet log, XMP toolkit with a lock, BMFF boxes). Runs once; every reader below
// calls it, and the application may call it at start before any worker runs.
void initialize();

// Reads the properties of the file at an absolute path. `rawHint` says the file is a camera raw
// file by its name, so LibRaw may be asked when exiv2 cannot help.
Properties read(const QString& path, bool rawHint = false);
// The same for an image held in memory (exiv2 only; for fuzzing and tests).
Properties readBuffer(const QByteArray& data);
// The EXIF orientation (1–8) exiv2 reads from the file, as `read` does; 1 when there is none or
// the value means nothing.
int orientation(const QString& path);

// Writes EXIF entries into an image held in memory: pairs of exiv2 keys ("Exif.Image.Make",
// "Exif.Photo.DateTimeOriginal", "Exif.GPSInfo.GPSLatitude") and values in exiv2's text form
// ("41/1 30/1 0/1" for rationals). Returns the new bytes, or nothing when exiv2 refuses the image
// or a key. For generated fixtures and corpora.
using Tags = QList<QPair<QString, QString>>;
std::optional<QByteArray> withTags(const QByteArray& image, const Tags& tags);
// The same on a file, rewritten in place.
bool writeTags(const QString& path, const Tags& tags);

}  // namespace imagemeta
