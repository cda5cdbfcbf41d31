#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Texts shown to a person, in the given locale (by default the application's).
namespace formatters {

// A byte count with powers of 1000 and one decimal: "1,5 kB" in Turkish, "999 bytes" in English.
QString fileSizeText(qint64 bytes, const QLocale& locale = QLocale());

// The locale's long date without the weekday and its separator: "2 Aralık 2026", "December 2, 2026".
QString longDateText(const QDate& date, const QLocale& locale = QLocale());

}  // namespace formatters
