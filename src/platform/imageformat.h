#pragma once

#include <QByteArray>
#include <QString>

// What an image file is by its first bytes, whatever its name says. Readers and decoders decide by
// this, so a JPEG named .heic or a HEIC named .jpg is treated as what it is. Thread-safe.
namespace imageformat {

enum class Format { unknown, jpeg, png, tiff, webp, gif, bmp, heif, ciff, cr3 };

// The format of a regular file; unknown for anything else.
Format ofFile(const QString& path);
// The format of a file's first bytes (64 are enough).
Format ofHead(const QByteArray& head);

}  // namespace imageformat
