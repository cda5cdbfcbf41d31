/*
 * Turns desktop entry files into DesktopEntry values and back, and resolves application ids and
 * program names. read() fetches a bounded file for parse(), which decodes it, walks the lines of
 * one group and unescapes the values; text() writes the fields with the matching escapes. Both go
 * through textKeys, so a text field added to that table is read and written alike. find() puts
 * read() and findProgram() together to decide whether an application is there.
 */
#include "platform/desktop/desktopentry.h"

#include "platform/storedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>

#include <utility>

namespace desktop {

namespace {

constexpr qint64 maxFileSize = 64 * 1024;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The result is a view into the caller's text, usable only as long as that text lives.
QStringView chug(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.mid(i);
}

QStringView chomp(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return s.left(n);
}

// One escape after a backslash; false when it is none of ours (the backslash then stays).
bool unescapeOne(QChar c, QString& out)
{
    switch (c.unicode()) {
    case 's': out += QLatin1Char(' '); return true;
    case 'n': out += QLatin1Char('\n'); return true;
    case 't': out += QLatin1Char('\t'); return true;
    case 'r': out += QLatin1Char('\r'); return true;
    case '\\': out += QLatin1Char('\\'); return true;
    default: return false;
    }
}

QString unescapeString(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // The pair is consumed as a whole, so two backslashes and an "s" give a backslash and an
        // "s", not a blank. An unknown escape keeps both characters, and a lone backslash at the
        // end stays.
        if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size() && unescapeOne(raw[i + 1], out)) {
            ++i;
            continue;
        }
        out += raw[i];
    }
    return out;
}

// A ";" list: "\;" is a semicolon inside an element; empty elements (the one after the final ";"
// among them) are dropped.
QStringList unescapeList(QStringView raw)
{
    QStringList list;
    QString cur;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // Tested before the plain ";" below, which would otherwise split the element: a\;b;;c
        // gives "a;b" and "c".
        if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            if (raw[i + 1] == QLatin1Char(';')) {
                cur += QLatin1Char(';');
                ++i;
                continue;
            }
            if (unescapeOne(raw[i + 1], cur)) {
                ++i;
                continue;
            }
        }
        if (c == QLatin1Char(';')) {
            if (!cur.isEmpty())
                list << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    // The last element counts even without its closing ";".
    if (!cur.isEmpty())
        list << cur;
    return list;
}

QString escapeString(const QString& value, bool inList)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        switch (c.unicode()) {
        // Doubled so that a backslash followed by "n" in the value is not read back as a line
        // break.
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case ' ':
            // The reader drops blanks after "=".
            out += i == 0 ? QLatin1String("\\s") : QLatin1String(" ");
            break;
        // Escaped in lists only: unescapeString() does not know this escape and would keep the
        // backslash.
        case ';':
            out += inList ? QLatin1String("\\;") : QLatin1String(";");
            break;
        default: out += c;
        }
    }
    return out;
}

// The keys that hold one text, in the order text() writes them.
const std::pair<const char*, QString DesktopEntry::*> textKeys[] = {
    {"Type", &DesktopEntry::type},
    {"Name", &DesktopEntry::name},
    {"Exec", &DesktopEntry::exec},
    {"TryExec", &DesktopEntry::tryExec},
    {"Icon", &DesktopEntry::icon},
    {"Path", &DesktopEntry::path},
    {"X-Nuv-Paket", &DesktopEntry::paket},
    {"X-Nuv-Surum", &DesktopEntry::surum},
};

}  // namespace

std::optional<DesktopEntry> DesktopEntry::read(const QString& filePath)
{
    // A FIFO or device put in an entry's place is refused without blocking.
    const auto file = storedfile::read(filePath, maxFileSize);
    if (!file.ok())
        return std::nullopt;
    return parse(file.bytes, filePath);
}

std::optional<DesktopEntry> DesktopEntry::parse(const QByteArray& bytes, const QString& filePath)
{
    if (bytes.size() > maxFileSize)
        return std::nullopt;
    // Stateless makes a UTF-8 sequence cut off at the end an error at once, instead of being held
    // back for a next chunk.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;

    DesktopEntry e;
    e.filePath = filePath;
    bool inGroup = false;
    bool found = false;
    QSet<QString> seen;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Left on, the carriage return would become part of the value, and "Hidden=true" would no
        // longer match.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = chug(line);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A header of any name ends the walk, so the keys of later groups cannot mix into this
            // one.
            if (inGroup)
                break;  // only the first group of that name counts
            if (chomp(line) == QLatin1String("[Desktop Entry]"))
                inGroup = found = true;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Covers a line without "=" (-1) and one with nothing before it (0).
        if (eq <= 0)
            continue;
        const QString key = chomp(line.left(eq)).toString();
        if (key.isEmpty() || key.contains(QLatin1Char('[')) || seen.contains(key))
            continue;
        // Marked even when the value is empty, so a later duplicate cannot fill it in.
        seen.insert(key);
        // Blanks at the end of a value are kept; text() counts on that, as it escapes only a
        // leading space.
        const QStringView raw = chug(line.mid(eq + 1));
        if (key == QLatin1String("Hidden")) {
            e.hidden = raw == QLatin1String("true") || raw == QLatin1String("1");
        } else if (key == QLatin1String("MimeType")) {
            e.mimeType = unescapeList(raw);
        } else {
            // A key that is not in the table matches nothing and is dropped, so text() does not
            // bring it back.
            for (const auto& [name, field] : textKeys) {
                if (key == QLatin1String(name))
                    e.*field = unescapeString(raw);
            }
        }
    }
    // A group without keys still gives an entry, with its fields empty.
    if (!found)
        return std::nullopt;
    return e;
}

QString DesktopEntry::text() const
{
    QString out = QStringLiteral("[Desktop Entry]\n");
    for (const auto& [key, field] : textKeys) {
        // An empty field needs no line, since parse() leaves a key it does not see empty.
        if (!(this->*field).isEmpty())
            out += QLatin1String(key) + QLatin1Char('=') + escapeString(this->*field, false) + QLatin1Char('\n');
    }
    if (hidden)
        out += QStringLiteral("Hidden=true\n");
    QString mimes;
    for (const QString& m : mimeType) {
        // Each element gets its own ";", so "a/b" and "c;d" become a/b;c\;d; in the file. Empty
        // ones are left out because unescapeList() would drop them anyway.
        if (!m.isEmpty())
            mimes += escapeString(m, true) + QLatin1Char(';');
    }
    if (!mimes.isEmpty())
        out += QStringLiteral("MimeType=") + mimes + QLatin1Char('\n');
    return out;
}

QString findProgram(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (name.startsWith(QLatin1Char('/'))) {
        const QFileInfo fi(name);
        // Folders can carry the execute bit too, hence isFile().
        return fi.isFile() && fi.isExecutable() ? name : QString();
    }
    if (name.contains(QLatin1Char('/')))
        return {};
    return QStandardPaths::findExecutable(name);
}

std::optional<DesktopEntry> find(const QString& id)
{
    // The id becomes a file name, and a "/" in it could lead out of the applications folder.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QChar(0)))
        return std::nullopt;
    const QString fileName = id + QStringLiteral(".desktop");
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QString file = dir + QLatin1Char('/') + fileName;
        // Only a missing file passes the search on to the next folder. A link to nowhere counts as
        // missing.
        if (!QFileInfo::exists(file))
            continue;
        auto e = DesktopEntry::read(file);
        // Returns instead of trying the next folder, so an unusable entry still masks those after
        // it.
        if (!e || e->type != QLatin1String("Application") || e->hidden || e->exec.isEmpty())
            return std::nullopt;
        if (!e->tryExec.isEmpty() && findProgram(e->tryExec).isEmpty())
            return std::nullopt;
        return e;
    }
    return std::nullopt;
}

}  // namespace desktop
