/*
 * Turns byte counts, dates and moments into text for a locale. Dates start from the locale's long
 * format pattern, and the weekday is cut from the pattern before QLocale fills in the values, so
 * the locale's own field order and literals survive. dateTimeText() joins such a date to a time
 * whose pattern may gain a seconds field.
 */
#include "ui/kit/formatters.h"

#include "platform/clock.h"
#include "platform/text.h"

#include <QList>

#include <algorithm>

namespace formatters {

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace() || c.isPunct();
}

// The format without its weekday field ("ddd" or "dddd") and the separator that joins it to the
// rest. Quoted literals are kept as they are.
QString withoutWeekday(const QString& format)
{
    // The pattern is split into pieces that join back to the same text, so removing two of them
    // leaves the rest untouched. "dddd, MMMM d, yyyy" gives weekday, ", ", MMMM, " ", d, ", ",
    // yyyy, and ends as "MMMM d, yyyy".
    struct Piece {
        QString text;
        enum Kind { field, weekday, literal, separator } kind;
    };
    QList<Piece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype j = i + 1;
        // Tested before the separators because an apostrophe is punctuation too. Letters inside
        // quotes are thus never taken for fields.
        if (c == QLatin1Char('\'')) {
            while (j < format.size() && format[j] != QLatin1Char('\''))
                ++j;
            // Steps past the closing quote; the bound matters when the quote is never closed and j
            // is already at the end.
            j = std::min(j + 1, format.size());
            pieces.append({format.mid(i, j - i), Piece::literal});
        } else if (c.isLetter() && c.unicode() < 128) {
            while (j < format.size() && format[j] == c)
                ++j;
            // "d" and "dd" are the day of the month; only a run of three or more names the
            // weekday.
            const bool weekday = c == QLatin1Char('d') && j - i >= 3;
            pieces.append({format.mid(i, j - i), weekday ? Piece::weekday : Piece::field});
        } else if (isSeparator(c)) {
            // Stops at an apostrophe so that a quoted literal right after a separator starts its
            // own piece.
            while (j < format.size() && isSeparator(format[j]) && format[j] != QLatin1Char('\''))
                ++j;
            pieces.append({format.mid(i, j - i), Piece::separator});
        } else {
            pieces.append({QString(c), Piece::literal});
        }
        i = j;
    }
    const auto weekday = std::find_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.kind == Piece::weekday; });
    if (weekday != pieces.end()) {
        const qsizetype k = weekday - pieces.begin();
        // A leading weekday takes the separator after it, any other the one before it.
        const bool leading = k == 0 || (k == 1 && pieces[0].kind == Piece::separator);
        // In "d MMMM yyyy dddd" the weekday is piece 6, so the blank at 5 goes with it and "d MMMM
        // yyyy" remains.
        const qsizetype sep = leading ? k + 1 : k - 1;
        const bool hasSep = sep >= 0 && sep < pieces.size() && pieces[sep].kind == Piece::separator;
        pieces.removeAt(k);
        // Removing piece k moves the later ones down by one, so a separator that stood at k + 1 is
        // now at k.
        if (hasSep)
            pieces.removeAt(sep > k ? sep - 1 : sep);
    }
    QString out;
    for (const Piece& p : pieces)
        out += p.text;
    return out.trimmed();
}

}  // namespace

QString fileSizeText(qint64 bytes, const QLocale& locale)
{
    return text::byteCount(bytes, locale);
}

QString longDateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, withoutWeekday(locale.dateFormat(QLocale::LongFormat)));
}

QString abbreviatedDateText(const QDate& date, const QLocale& locale)
{
    QString format = withoutWeekday(locale.dateFormat(QLocale::LongFormat));
    // Only a full month name is shortened; a pattern with a numeric month passes through
    // unchanged.
    return locale.toString(date, format.replace(QLatin1String("MMMM"), QLatin1String("MMM")));
}

QString dateTimeText(const QDateTime& moment, TimeStyle time, const QLocale& locale)
{
    if (!moment.isValid())
        return {};
    // Converted before the date and time are taken apart, so both belong to the same local moment:
    // 22:30 UTC on 2 December is 01:30 on 3 December in a zone three hours ahead.
    const QDateTime local = moment.toTimeZone(sysclock::timeZone());
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (time == TimeStyle::standard && !format.contains(QLatin1String("ss"))) {
        // The seconds after the minutes, with the separator the locale puts before the minutes.
        const qsizetype minutes = format.indexOf(QLatin1String("mm"));
        if (minutes >= 0) {
            // "HH:mm" becomes "HH:mm:ss", "HH.mm" becomes "HH.mm.ss", and "h:mm AP" becomes
            // "h:mm:ss AP". A colon stands in when the minutes come first or directly follow a
            // letter.
            const QChar before = minutes > 0 ? format.at(minutes - 1) : QLatin1Char(':');
            const QChar separator = before.isLetter() ? QLatin1Char(':') : before;
            format.insert(minutes + 2, QString(separator) + QLatin1String("ss"));
        }
    }
    return abbreviatedDateText(local.date(), locale) + QLatin1Char(' ') + locale.toString(local.time(), format);
}

}  // namespace formatters
