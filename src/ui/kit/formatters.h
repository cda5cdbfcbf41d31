#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Texts shown to a person, in the given locale (by default the application's).
namespace formatters {

// A byte count as the program writes it everywhere (text::byteCount): "532 bayt", "12 KB", "1,2 MB".
QString fileSizeText(qint64 bytes, const QLocale& locale = QLocale());

// The locale's long date without the weekday and its separator: "2 Aralık 2026", "December 2, 2026".
QString longDateText(const QDate& date, const QLocale& locale = QLocale());

// The abbreviated date: the long date with the month's short name and no weekday: "2 Ara 2026",
// "Dec 2, 2026".
QString abbreviatedDateText(const QDate& date, const QLocale& locale = QLocale());

// A moment (UTC or any other time spec) as the views show it, in the user's time zone
// (sysclock::timeZone()): the abbreviated date, a blank and the locale's time, shortened
// ("2 Ara 2026 09:41") or standard, with seconds ("2 Ara 2026 09:41:05"). Empty for an invalid moment.
enum class TimeStyle { shortened, standard };
QString dateTimeText(const QDateTime& moment, TimeStyle time = TimeStyle::shortened, const QLocale& locale = QLocale());

}  // namespace formatters
