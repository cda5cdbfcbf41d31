#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Texts shown to a person, in the given locale (by default the application's).
namespace formatters {

// A byte count as the program writes it everywhere (text::byteCount): "532 bayt", "12 KB", "1,2 MB".
QString fileSizeText(qint64 bytes, const QLocale& locale = QLocale());

// The locale's long date without the weekday and its separator: "2 Aralık 2026", "December 2, 2026".
QString longDateText(const QDate& date, const QLocale& locale = QLocale());

}  // namespace formatters
