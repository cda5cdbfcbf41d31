#pragma once

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

// Capture dates from texts and the screenshot-name test. Stateless; safe from any thread.
namespace DateParser {

// 1980-01-01 00:00:00 UTC: every accepted date lies strictly after it.
QDateTime minDate();
// Strictly after minDate() and strictly before now + 172,800 s.
bool isPlausible(const QDateTime& d);

// The two file-name patterns, compiled case-insensitively with Unicode properties.
const QList<QRegularExpression>& patterns();
// The 15 screenshot words, in test order.
const QStringList& shotWords();

// An EXIF date text ("2023:07:14 18:22:05"), with an optional offset ("+03:00").
std::optional<QDateTime> exif(const QString& text, const std::optional<QString>& offset = std::nullopt);
// A capture date written in a file name (with or without extension).
std::optional<QDateTime> fromFilename(const QString& name);
bool looksLikeScreenshot(const QString& name);

// Local wall-clock time in the user's time zone as a UTC moment; a time inside a daylight-saving
// gap moves forward by the gap. Invalid calendar dates give no value.
std::optional<QDateTime> localMoment(int y, int mo, int d, int h, int mi, int s);

}  // namespace DateParser
