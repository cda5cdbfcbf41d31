#include "platform/text.h"

namespace text {

QString canonical(const QString& s)
{
    return s.normalized(QString::NormalizationForm_C);
}

QString folded(const QString& s)
{
    // QString::toLower uses the Unicode tables only; it never looks at the locale.
    return canonical(canonical(s).toLower());
}

bool equalCanonical(const QString& a, const QString& b)
{
    return a == b || canonical(a) == canonical(b);
}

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

}  // namespace text
