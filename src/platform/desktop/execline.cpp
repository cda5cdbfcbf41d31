/*
 * Splits a command line into words once and then fills in the field codes word by word, so text
 * from a URL, name or path is never split again. parse() gives a line with at least one word;
 * takesUrl() and expand() walk those words with the same scanner, so they agree on what a code
 * inside a word is. quoteArgument() works the other way, escaping what parse() and the scanner
 * would otherwise consume.
 */
#include "platform/desktop/execline.h"

namespace desktop {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool escapableInQuotes(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\');
}

// Calls code(c) for each field code of the word and literal(c) for every other character.
template <typename Code, typename Literal>
void scanWord(const QString& word, Code code, Literal literal)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        // A % at the very end has nothing after it and stays a literal. Pairs are taken left to
        // right, so %%u is a literal % followed by a plain u, not a URL code.
        if (word[i] == QLatin1Char('%') && i + 1 < word.size()) {
            ++i;
            if (word[i] == QLatin1Char('%'))
                literal(word[i]);
            else
                code(word[i]);
        } else {
            literal(word[i]);
        }
    }
}

bool isUrlCode(QChar c)
{
    return c == QLatin1Char('u') || c == QLatin1Char('U');
}

}  // namespace

std::optional<ExecLine> ExecLine::parse(const QString& exec)
{
    ExecLine line;
    QString word;
    // Tracked apart from the text so that "" still makes an empty argument. Quotes also join their
    // neighbours: a"b c"d is the single word ab cd.
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size() && escapableInQuotes(exec[i + 1])) {
                word += exec[++i];
            } else {
                word += c;
            }
        } else if (isSeparator(c)) {
            if (inWord)
                line.words_ << word;
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            quoted = inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        line.words_ << word;
    if (line.words_.isEmpty())
        return std::nullopt;
    return line;
}

bool ExecLine::takesUrl() const
{
    bool found = false;
    for (const QString& w : words_)
        scanWord(w, [&found](QChar c) { found = found || isUrlCode(c); }, [](QChar) {});
    return found;
}

std::optional<QStringList> ExecLine::expand(const DesktopEntry& entry, const std::optional<QUrl>& url) const
{
    if (url && !takesUrl())
        return std::nullopt;
    // Without a URL this is empty: a lone %u vanishes, while --open=%u becomes --open=.
    const QString urlText = url ? urlArgument(*url) : QString();
    QStringList out;
    for (const QString& w : words_) {
        // %c and %k are left to the scan below, so an empty name gives an empty argument instead
        // of none.
        if (w.size() == 2 && w[0] == QLatin1Char('%') && w[1] != QLatin1Char('%') && w[1] != QLatin1Char('c') &&
            w[1] != QLatin1Char('k')) {
            // A word that is only a field code stands for whole arguments, or none.
            if (isUrlCode(w[1]) && url)
                out << urlText;
            else if (w[1] == QLatin1Char('i') && !entry.icon.isEmpty())
                out << QStringLiteral("--icon") << entry.icon;
            continue;
        }
        QString arg;
        scanWord(
            w,
            [&](QChar c) {
                if (isUrlCode(c))
                    arg += urlText;
                else if (c == QLatin1Char('c'))
                    arg += entry.name;
                else if (c == QLatin1Char('k'))
                    arg += entry.filePath;
            },
            [&arg](QChar c) { arg += c; });
        out << arg;
    }
    if (out.isEmpty() || out.first().isEmpty())
        return std::nullopt;
    return out;
}

QString urlArgument(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

QString quoteArgument(const QString& argument)
{
    QString out = QStringLiteral("\"");
    out.reserve(argument.size() + 8);
    for (const QChar c : argument) {
        // The backslash is undone by parse(), the doubled % by scanWord(): 5$ %u is written "5\$
        // %%u".
        if (escapableInQuotes(c))
            out += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

}  // namespace desktop
