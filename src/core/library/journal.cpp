/*
 * Keeps the history of operations as one JSON record per file in a private folder and mirrors it
 * in memory for readers. Loading settles the write-ahead state first, then decodes each record,
 * sets refused ones aside and sorts the rest newest first. Saving encodes an operation, writes its
 * file and puts it into the list. The printer and the strict readers form a pair: a change to the
 * stored form has to be made in both. Changes to the list go through one setter, which signals
 * only when the content differs.
 */
#include "core/library/journal.h"

#include "core/library/writeahead.h"
#include "platform/paths.h"
#include "platform/storedfile.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// --- writing: our own printer, because the stored form escapes "/" and sorts keys, which
// QJsonDocument does not promise ---

void putString(QByteArray& out, const QString& s)
{
    out += '"';
    const QByteArray u = s.toUtf8();
    for (const char c : u) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '/': out += "\\/"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void indent(QByteArray& out, int level)
{
    out += QByteArray(level * 2, ' ');
}

// Writes `"key" : ` at the given level; the caller writes the value.
void putKey(QByteArray& out, int level, const char* key, bool& first)
{
    // The comma goes before a key, not after a value, so optional keys can be left out without a
    // stray comma at the end. Each object needs its own flag, starting as true.
    if (!first)
        out += ",\n";
    first = false;
    indent(out, level);
    putString(out, QString::fromLatin1(key));
    out += " : ";
}

// The level is that of the key the array belongs to: entries sit one deeper and the closing
// bracket lines up with the key. The opening bracket gets no indent because it follows the key on
// its line.
void putStringArray(QByteArray& out, int level, const QStringList& list)
{
    if (list.isEmpty()) {
        out += "[]";
        return;
    }
    out += "[\n";
    for (qsizetype i = 0; i < list.size(); ++i) {
        indent(out, level + 1);
        putString(out, list[i]);
        out += i + 1 < list.size() ? ",\n" : "\n";
    }
    indent(out, level);
    out += ']';
}

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString dateText(const QDateTime& d)
{
    const qint64 secs = d.toSecsSinceEpoch();  // whole seconds, earlier second for fractions
    // Formatted in UTC whatever zone the date carries, so the Z is true and readDate, which
    // accepts only this shape, can take it back.
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QLatin1Char('Z');
}

void putStep(QByteArray& out, int level, const Step& s)
{
    out += "{\n";
    bool first = true;
    putKey(out, level + 1, "action", first);
    putString(out, Step::actionText(s.action));
    putKey(out, level + 1, "from", first);
    putString(out, paths::toUrlText(s.from));
    putKey(out, level + 1, "id", first);
    putString(out, uuidText(s.id));
    // An absent note or target gets no key at all, which readOptional takes as absent again. An
    // empty note is still written, so it stays distinct from none.
    if (s.note) {
        putKey(out, level + 1, "note", first);
        putString(out, *s.note);
    }
    if (s.to) {
        putKey(out, level + 1, "to", first);
        putString(out, paths::toUrlText(*s.to));
    }
    out += '\n';
    indent(out, level);
    out += '}';
}

// --- reading ---

std::optional<QUuid> readUuid(const QJsonValue& v)
{
    // The shape is tested first because QUuid::fromString gives a null id for bad text instead of
    // an error, and also takes forms with braces. Both letter cases pass, though uuidText writes
    // upper case.
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!v.isString() || !re.match(v.toString()).hasMatch())
        return std::nullopt;
    return QUuid::fromString(v.toString());
}

std::optional<QString> readUrl(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    const QString p = paths::fromUrlText(v.toString());
    // An empty path counts as a failed read, so a step can't come back with an empty source or
    // target.
    if (p.isEmpty())
        return std::nullopt;
    return p;
}

std::optional<QDateTime> readDate(const QJsonValue& v)
{
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}Z$"));
    if (!v.isString() || !re.match(v.toString()).hasMatch())
        return std::nullopt;
    const QString t = v.toString();
    // The pattern checks digits only. "2024-02-30T10:00:00Z" matches it, but its first ten
    // characters make no valid day, so it is refused here. The time starts at index 11, just past
    // the T.
    const QDate day = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(day, time, QTimeZone::utc());
}

// An optional key: absent or null reads as absent; any other non-matching value breaks the file.
template <class F>
bool readOptional(const QJsonObject& o, const char* key, F read, std::optional<QString>& out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return true;
    // A failed read leaves the field empty and returns false, which the caller must tell apart
    // from an absent key: that leaves the field empty too, but returns true.
    out = read(v);
    return out.has_value();
}

std::optional<Step> readStep(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    const QJsonValue action = o.value(QLatin1String("action"));
    if (!action.isString())
        return std::nullopt;
    const auto a = Step::actionFromText(action.toString());
    const auto from = readUrl(o.value(QLatin1String("from")));
    const auto id = readUuid(o.value(QLatin1String("id")));
    if (!a || !from || !id)
        return std::nullopt;
    Step s;
    s.id = *id;
    s.action = *a;
    s.from = *from;
    if (!readOptional(o, "to", readUrl, s.to))
        return std::nullopt;
    if (!readOptional(
            o, "note", [](const QJsonValue& n) { return n.isString() ? std::optional(n.toString()) : std::nullopt; },
            s.note))
        return std::nullopt;
    return s;
}

std::optional<QStringList> readStrings(const QJsonValue& v, bool urls)
{
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& e : v.toArray()) {
        // One bad entry refuses the whole list; dropping it would hide that the record is damaged.
        // Order is kept, since undo removes created folders in list order, deepest paths before
        // their parents.
        if (!e.isString())
            return std::nullopt;
        if (urls) {
            const auto p = readUrl(e);
            if (!p)
                return std::nullopt;
            out << *p;
        } else {
            out << e.toString();
        }
    }
    return out;
}

}  // namespace

Journal& Journal::shared()
{
    // Built on the first call, which also reads the records from disk. The empty folder name makes
    // folder() fall back to dir().
    static Journal j{QString()};
    return j;
}

Journal::Journal(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder))
{
    load();
}

QString Journal::dir()
{
    // It holds paths and titles: other local users have no business in it.
    const QString d =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Fova/Gunluk");
    storedfile::privateFolder(d);
    return d;
}

QString Journal::folder() const
{
    if (folder_.isEmpty())
        return dir();
    storedfile::privateFolder(folder_);
    return folder_;
}

QString Journal::recordName(const QUuid& id)
{
    return uuidText(id) + QStringLiteral(".json");
}

QString Journal::fileOf(const Operation& op) const
{
    // The name depends on the id alone, so saving a changed operation, such as one marked undone,
    // replaces its earlier record.
    return paths::appending(folder(), recordName(op.id));
}

void Journal::setOperations(const QList<Operation>& ops)
{
    const bool same = ops == operations_;
    operations_ = ops;
    // The comparison is made before the assignment and the signal sent after it, so a receiver
    // that reads the list gets the new one.
    if (!same)
        Q_EMIT operationsChanged();
}

void Journal::load()
{
    const QString dir = folder();
    // Must come before the listing. Records of the ids it returns are decoded like the others but
    // kept out of the list, and their files stay.
    const QSet<QUuid> running = writeahead::settle(dir);
    QList<Operation> ops;
    // Subfolders are not entered, but a folder or hidden entry with the json extension is still
    // listed and goes through the same read.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        if (paths::extension(path) != QLatin1String("json"))
            continue;
        const storedfile::ReadResult r = storedfile::read(path, kMaxRecordBytes);
        if (r.refusal == storedfile::Refusal::missing)
            continue;  // gone since the listing
        auto op = r.ok() ? decode(r.bytes) : std::nullopt;
        if (!op) {
            // Never written over or listed: moved out of the way once, the rest of the history stays.
            storedfile::moveAside(path, r.ok() ? QStringLiteral("not a journal record, left out") : r.why() + QStringLiteral(", left out"));
            continue;
        }
        if (!running.contains(op->id))
            ops << *op;
    }
    // Stored dates have whole seconds, so ties can occur; the stable sort leaves those in listing
    // order.
    std::stable_sort(ops.begin(), ops.end(), [](const Operation& a, const Operation& b) { return a.date > b.date; });
    setOperations(ops);
}

bool Journal::save(const Operation& op)
{
    const bool written = storedfile::save(fileOf(op), encode(op), 0600) == 0;
    // The list takes the operation even when the write failed; the result speaks only for the
    // file.
    put(op);
    return written;
}

void Journal::put(const Operation& op)
{
    // Works on a copy because setOperations compares it with the current list; edited in place,
    // the two would be equal and no signal would go out. A known id keeps its position, a new one
    // goes to the front without sorting.
    QList<Operation> ops = operations_;
    const auto at = std::find_if(ops.begin(), ops.end(), [&](const Operation& o) { return o.id == op.id; });
    if (at != ops.end())
        *at = op;
    else
        ops.prepend(op);
    setOperations(ops);
}

void Journal::forget(const Operation& op)
{
    QFile::remove(fileOf(op));
    // The write-ahead intent of the same id goes along with the record, so neither file of the
    // operation remains for a later load.
    QFile::remove(paths::appending(folder(), writeahead::intentName(op.id)));
    QList<Operation> ops = operations_;
    ops.removeIf([&](const Operation& o) { return o.id == op.id; });
    setOperations(ops);
}

QByteArray Journal::encode(const Operation& op)
{
    // Keys are written in ascending order, from createdDirs to undone. Nothing sorts them here, so
    // a new key has to be placed by hand.
    QByteArray out = "{\n";
    bool first = true;
    QStringList dirs;
    for (const QString& d : op.createdDirs)
        dirs << paths::toUrlText(d, true);
    putKey(out, 1, "createdDirs", first);
    putStringArray(out, 1, dirs);
    putKey(out, 1, "date", first);
    putString(out, dateText(op.date));
    putKey(out, 1, "failed", first);
    putStringArray(out, 1, op.failed);
    putKey(out, 1, "id", first);
    putString(out, uuidText(op.id));
    putKey(out, 1, "skipped", first);
    out += QByteArray::number(op.skipped);
    putKey(out, 1, "steps", first);
    if (op.steps.isEmpty()) {
        out += "[]";
    } else {
        out += "[\n";
        for (qsizetype i = 0; i < op.steps.size(); ++i) {
            indent(out, 2);
            putStep(out, 2, op.steps[i]);
            out += i + 1 < op.steps.size() ? ",\n" : "\n";
        }
        indent(out, 1);
        out += ']';
    }
    putKey(out, 1, "title", first);
    putString(out, op.title);
    putKey(out, 1, "undone", first);
    out += op.undone ? "true" : "false";
    out += "\n}\n";
    return out;
}

std::optional<Operation> Journal::decode(const QByteArray& data)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();

    const auto dirs = readStrings(o.value(QLatin1String("createdDirs")), true);
    const auto date = readDate(o.value(QLatin1String("date")));
    const auto failed = readStrings(o.value(QLatin1String("failed")), false);
    const auto id = readUuid(o.value(QLatin1String("id")));
    const QJsonValue skipped = o.value(QLatin1String("skipped"));
    const QJsonValue steps = o.value(QLatin1String("steps"));
    const QJsonValue title = o.value(QLatin1String("title"));
    const QJsonValue undone = o.value(QLatin1String("undone"));
    // All eight keys are required and none gets a default, so a new required key would make load
    // move older records aside. Unknown keys are ignored.
    if (!dirs || !date || !failed || !id || !skipped.isDouble() || !steps.isArray() || !title.isString() ||
        !undone.isBool())
        return std::nullopt;
    const double n = skipped.toDouble();
    // JSON numbers arrive as doubles, exact for whole numbers up to about 9.007e15. The bound
    // stays below that, so the cast to qint64 loses nothing: 3 passes, 3.5 and 1e16 are refused.
    if (n != std::floor(n) || std::fabs(n) > 9.0e15)
        return std::nullopt;

    Operation op;
    op.id = *id;
    op.date = *date;
    op.title = title.toString();
    op.skipped = qint64(n);
    op.failed = *failed;
    op.undone = undone.toBool();
    op.createdDirs = *dirs;
    // Steps keep their stored order because undo plays them back from the last to the first. A
    // single unreadable step refuses the whole operation, so a partial one is never offered for
    // undo.
    for (const QJsonValue& v : steps.toArray()) {
        auto s = readStep(v);
        if (!s)
            return std::nullopt;
        op.steps << *s;
    }
    return op;
}
