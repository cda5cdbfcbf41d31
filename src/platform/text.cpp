/*
 * Compares, trims, orders and formats texts. The canonical comparisons put both sides in NFC
 * first, so a letter with a combining accent matches its precomposed form, while the two ordering
 * functions take the units as given, so canonically equal texts can sort apart. Both trimming
 * functions share one helper and differ only in whether NUL counts as blank. Only byteCount
 * consults a locale.
 */
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace text {

QString canonical(const QString& s)
{
    return s.normalized(QString::NormalizationForm_C);
}

// Normalized again because lower-casing can turn one letter into a base letter and a combining
// mark, as "İ" becomes "i" and U+0307.
QString folded(const QString& s)
{
    // QString::toLower uses the Unicode tables only; it never looks at the locale.
    return canonical(canonical(s).toLower());
}

bool equalCanonical(const QString& a, const QString& b)
{
    return a == b || canonical(a) == canonical(b);
}

// Both sides are composed, so "e" is not found in an "é" written as "e" plus U+0301.
bool containsCanonical(const QString& haystack, const QString& needle)
{
    return canonical(haystack).contains(canonical(needle));
}

bool startsWithCanonical(const QString& haystack, const QString& prefix)
{
    return canonical(haystack).startsWith(canonical(prefix));
}

namespace {
bool isBlank(QChar c, bool nul)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space || (nul && c.unicode() == 0);
}
QString trimmed(const QString& s, bool nul)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b), nul))
        ++b;
    while (e > b && isBlank(s.at(e - 1), nul))
        --e;
    return s.mid(b, e - b);
}
}  // namespace

QString trimmedBlanks(const QString& s)
{
    return trimmed(s, false);
}

QString trimmedBlanksAndNuls(const QString& s)
{
    return trimmed(s, true);
}

QString byteCount(qint64 bytes, const QLocale& locale)
{
    if (bytes > -1000 && bytes < 1000)
        return locale.formattedDataSize(bytes, 0, QLocale::DataSizeSIFormat);
    struct Unit {
        const char* name;
        int decimals;
    };
    static constexpr Unit kUnits[] = {{"KB", 0}, {"MB", 1}, {"GB", 2}, {"TB", 2}, {"PB", 2}, {"EB", 2}};
    constexpr int kLast = int(std::size(kUnits)) - 1;
    // Converted to double before abs, because negating the smallest qint64 would overflow.
    const double magnitude = std::abs(double(bytes));
    int unit = 0;
    double scale = 1000;
    while (unit < kLast && magnitude >= scale * 1000) {
        scale *= 1000;
        ++unit;
    }
    auto rounded = [&](int u, double s) {
        const double f = std::pow(10.0, kUnits[u].decimals);
        return std::round(magnitude / s * f) / f;
    };
    double value = rounded(unit, scale);
    // 999,960,000 bytes first round to 1000.0 MB; the step up rounds the original magnitude again
    // and gives 1 GB.
    if (value >= 1000 && unit < kLast) {
        scale *= 1000;
        ++unit;
        value = rounded(unit, scale);
    }
    QString number = locale.toString(bytes < 0 ? -value : value, 'f', kUnits[unit].decimals);
    const QString point = locale.decimalPoint();
    // "2.50" becomes "2.5" and "2.00" becomes "2"; units without decimals are skipped, so 120 KB
    // keeps its zero.
    if (kUnits[unit].decimals > 0 && number.contains(point)) {
        const QString zero = locale.zeroDigit();
        while (number.endsWith(zero))
            number.chop(zero.size());
        if (number.endsWith(point))
            number.chop(point.size());
    }
    return number + QLatin1Char(' ') + QLatin1String(kUnits[unit].name);
}

namespace {
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}
// The digit run starting at i, without its leading zeros; i moves past the run.
QStringView digitRun(QStringView s, qsizetype& i)
{
    // Stops at the last digit of the run, so "007" yields "7" and "000" yields "0", not an empty
    // run.
    while (i < s.size() && s[i] == QLatin1Char('0') && i + 1 < s.size() && isAsciiDigit(s[i + 1]))
        ++i;
    const qsizetype start = i;
    while (i < s.size() && isAsciiDigit(s[i]))
        ++i;
    return s.mid(start, i - start);
}
}  // namespace

// For "img12" and "img9" the letters match, then the run of two digits beats the run of one and
// the result is 1. "a007" and "a7" give 0, so 0 does not mean that the texts are identical.
int numericCompare(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            // Without leading zeros the longer run is the larger number; equal lengths compare digit
            // by digit.
            const QStringView x = digitRun(a, i);
            const QStringView y = digitRun(b, j);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            for (qsizetype k = 0; k < x.size(); ++k) {
                if (x[k] != y[k])
                    return x[k] < y[k] ? -1 : 1;
            }
            continue;
        }
        if (a[i] != b[j])
            return a[i].unicode() < b[j].unicode() ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

bool codePointLess(QStringView a, QStringView b)
{
    // Moves the surrogates above U+E000…U+FFFF; order among surrogates already follows code points.
    auto fix = [](char16_t u) -> unsigned { return u >= 0xE000 ? u - 0x800u : u >= 0xD800 ? u + 0x2000u : u; };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = a.at(i).unicode(), cb = b.at(i).unicode();
        // U+1F600 begins with the unit D83D, which maps to F83D, and U+FF5E maps to F75E, so
        // U+FF5E sorts first.
        if (ca != cb)
            return fix(ca) < fix(cb);
    }
    return a.size() < b.size();
}

}  // namespace text
