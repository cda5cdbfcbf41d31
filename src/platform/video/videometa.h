#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// What the folder reader takes from a video container, through FFmpeg: the container's metadata
// entries in their order, its own creation date and the first video track's displayed size. Only
// headers are read (stream probing happens only when the container states no size). The container
// is opened as platform/video/videoinput says (our containers only, no network, a deadline, the
// sample index paid for from the byte budget), so a broken, endless or hostile file can neither
// hang a scan nor reach out. Safe from any thread; nothing throws.
namespace videometa {

struct Properties {
    bool opened = false;
    // Container entries as FFmpeg names them ("com.apple.quicktime.creationdate", "date",
    // "location", "com.apple.quicktime.model", ...), in container order; creation_time is not among
    // them.
    QList<QPair<QString, QString>> metadata;
    // The container's own creation date text (creation_time), when present.
    std::optional<QString> creationTime;
    // The dates carry no zone and are the camera's wall clock (AVI's IDIT and ICRD); otherwise a
    // creation_time without a zone is UTC (MOV, MP4).
    bool localTimes = false;
    // The first video track's size with its display matrix (and pixel aspect) applied; 0 when the
    // file has no video track or states no size.
    qint64 width = 0;
    qint64 height = 0;
    // The length in seconds as the container (else the first video track) states it; 0 when it
    // states none.
    double duration = 0;
};

// Reads the video at an absolute path; `deadlineMs` bounds the whole read.
Properties read(const QString& path, int deadlineMs = 5000);
// The same for a file held in memory (for fuzzing).
Properties readBuffer(const QByteArray& data, int deadlineMs = 5000);

}  // namespace videometa
