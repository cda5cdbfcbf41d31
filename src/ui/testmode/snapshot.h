#pragma once

#include "ui/engines.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

struct Analysis;
struct MediaItem;

// The test mode's state file: what a script driving the program reads back.
namespace testmode {

// The window numbers the snapshot reports (0: no such window).
struct WindowIds {
    qint64 main = 0;   // "anaPencere"
    qint64 front = 0;  // "onPencere"
};

// The lists that can be long are cut to these lengths; every other list is written whole.
constexpr qsizetype kJournalLines = 5;
constexpr qsizetype kMeasurementLines = 80;
constexpr qsizetype kAlbumPlanLines = 40;
constexpr qsizetype kPlanSteps = 40;

// The whole state as the state file holds it, read from the engines at this moment. Pure: reads
// only its arguments. Numbers go through QString::number and dates are UTC ISO 8601 texts, so the
// file reads the same under every locale. UI thread (it reads the engines).
QJsonObject snapshot(const Engines& engines, const WindowIds& windows);

// One "olcum" line: name|dateSource|date|s=sharpness|b=brightness|t=text lines|f=faces. Without an
// analysis the numbers read -1, -1.00, -1 and -1; a sharpness that is not a finite number reads -1.
QString measurement(const MediaItem& item, const Analysis* analysis);

// The file's bytes: pretty-printed JSON with the keys sorted at every level.
QByteArray encode(const QJsonObject& state);

// Replaces the file at `path` with the snapshot, atomically and at mode 0600 (a link planted at the
// path is replaced, never followed). 0 or the errno value; callers in the test mode ignore it.
int write(const QString& path, const QJsonObject& state);

}  // namespace testmode
