#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// What the folder reader takes from a video container, through FFmpeg: the container's metadata
// entries in their order, its own creation date and the first video track's displayed size. Only
// headers are read (stream probing happens only when the container states no size). Opening has a
// deadline, so a broken or endless file cannot hang a scan. Safe from any thread; nothing throws.
namespace videometa {

struct Properties {
    bool opened = false;
    // Container entries as FFmpeg names them ("com.apple.quicktime.creationdate", "date",
    // "location", "com.apple.quicktime.model", ...), in container order; creation_time is not among
    // them.
    QList<QPair<QString, QString>> metadata;
    // The container's own creation date text (creation_time, UTC), when present.
    std::optional<QString> creationTime;
    // The first video track's size with its display matrix (and pixel aspect) applied; 0 when the
    // file has no video track or states no size.
    qint64 width = 0;
    qint64 height = 0;
};

// Reads the video at an absolute path; `deadlineMs` bounds the whole read.
Properties read(const QString& path, int deadlineMs = 5000);
// The same for a file held in memory (for fuzzing).
Properties readBuffer(const QByteArray& data, int deadlineMs = 5000);

}  // namespace videometa
