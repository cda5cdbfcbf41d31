#pragma once

#include "platform/imagemeta.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// Fixtures for the folder reader: images written by Qt with tags written by exiv2, videos and HEIC
// files made by the ffmpeg and heif-enc programs.
namespace fovatest {

// A JPEG of the given size (a plain gradient) with the EXIF entries; parent folders are created.
bool writeJpeg(const QString& path, QSize size, const imagemeta::Tags& tags = {});
// A JPEG of the image with the EXIF entries.
bool writeJpeg(const QString& path, const QImage& image, const imagemeta::Tags& tags = {}, int quality = 80);
// A HEIC file made by heif-enc from such a JPEG.
bool writeHeic(const QString& path, QSize size, const imagemeta::Tags& tags = {});
// A short test video made by ffmpeg; `options` go before the output name ("-metadata", …).
// `quarterTurn` stores a 90° display matrix.
bool writeVideo(const QString& path, const QStringList& options = {}, QSize size = {320, 240},
                bool quarterTurn = false);
// A minimal CR3: Canon's metadata box with CMT1 (make, model) and CMT2 (DateTimeOriginal and,
// when not empty, OffsetTimeOriginal); `brokenTail` adds a box after them that claims more bytes
// than the file holds.
QByteArray cr3(const QByteArray& dateTimeOriginal, const QByteArray& offset, bool brokenTail = false);
// A minimal CRW (CIFF) whose capture time is `wallClock` (its date and time fields, as the camera's
// clock showed them), with the camera's zone when one is given.
QByteArray crw(const QDateTime& wallClock, std::optional<int> zoneSeconds = std::nullopt);
// An AVI made by ffmpeg with an IDIT chunk (the camera's date text, "Fri Jul 14 18:22:05 2023\n").
bool writeAviWithIdit(const QString& path, const QByteArray& idit);
// A file with the given bytes.
bool writeBytes(const QString& path, const QByteArray& bytes);
// Sets the file's modification time (its birth time is the moment it was made, so later).
bool setModified(const QString& path, const QDateTime& t);

}  // namespace fovatest
