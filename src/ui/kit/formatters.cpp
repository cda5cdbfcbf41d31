#include "ui/kit/formatters.h"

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
    struct Piece {
        QString text;
        enum Kind { field, weekday, literal, separator } kind;
    };
    QList<Piece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype j = i + 1;
        if (c == QLatin1Char('\'')) {
            while (j < format.size() && format[j] != QLatin1Char('\''))
                ++j;
            j = std::min(j + 1, format.size());
            pieces.append({format.mid(i, j - i), Piece::literal});
        } else if (c.isLetter() && c.unicode() < 128) {
            while (j < format.size() && format[j] == c)
                ++j;
            const bool weekday = c == QLatin1Char('d') && j - i >= 3;
            pieces.append({format.mid(i, j - i), weekday ? Piece::weekday : Piece::field});
        } else if (isSeparator(c)) {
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
        const qsizetype sep = leading ? k + 1 : k - 1;
        const bool hasSep = sep >= 0 && sep < pieces.size() && pieces[sep].kind == Piece::separator;
        pieces.removeAt(k);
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
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QString longDateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, withoutWeekday(locale.dateFormat(QLocale::LongFormat)));
}

}  // namespace formatters
