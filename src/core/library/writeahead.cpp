/*
 * Keeps a run of file operations recoverable by writing down what is planned before it starts and
 * what is done while it goes on. WriteAhead is driven in a fixed order: begin() saves the intent
 * and an empty record and locks the intent, stepped() refreshes the record now and then, and
 * finish() writes it a last time and deletes the intent. An intent that is left over and unlocked
 * thus marks a run that was cut off. settle() finds such intents, compares each planned step with
 * the disk and writes the record the run could not complete.
 */
#include "core/library/writeahead.h"

#include "core/library/executor.h"
#include "core/library/journal.h"
#include "platform/clock.h"
#include "platform/fileops.h"
#include "platform/paths.h"
#include "platform/storedfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto kIntentExt = ".niyet";
// An intent lists every planned step; a plan of 100,000 steps stays far below this.
constexpr qint64 kMaxIntentBytes = qint64(256) << 20;

// The source of a planned step as it was when the run began.
struct Source {
    quint64 dev = 0;
    quint64 ino = 0;
    // The -1 can match no real file size, so a Source that was never filled in does not pass the
    // size comparison.
    qint64 size = -1;
    qint64 mtimeNs = 0;
};

struct Planned {
    Step step;
    // Empty when the source could not be read at the start, for instance because an earlier step
    // of the same plan has yet to create it. Such a step is not looked for on the disk later.
    std::optional<Source> source;
};

struct Intent {
    // Only these four fields are written to the file; the steps travel in the list below.
    Operation op;  // id, date, title, skipped
    QList<Planned> steps;
    // Target folders absent at the start. Those that exist when the run is settled are taken as
    // created by it.
    QStringList missingDirs;
};

QByteArray enc(const QString& p)
{
    return QFile::encodeName(p);
}

// Uses lstat, so a symbolic link is identified as itself and not as the file it points to. The
// time is joined into one number of nanoseconds: 5 s and 20 ns become 5000000020.
std::optional<Source> sourceOf(const QString& path)
{
    struct stat st {};
    if (::lstat(enc(path).constData(), &st) != 0)
        return std::nullopt;
    return Source{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                  qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QString recordPath(const QString& folder, const QUuid& id)
{
    return paths::appending(folder, Journal::recordName(id));
}

// Longest path first puts each folder before its parents, as a parent's path is always shorter:
// "/a/b/c" comes before "/a/b". Paths of equal length go by text, which gives lists built from a
// QSet a stable order.
void sortDirs(QStringList& dirs)
{
    std::sort(dirs.begin(), dirs.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
}

// --- the intent's own form (not the journal's: it never reaches the history) ---

QJsonObject stepJson(const Planned& p)
{
    QJsonObject o{{QStringLiteral("id"), p.step.id.toString(QUuid::WithoutBraces)},
                  {QStringLiteral("action"), Step::actionText(p.step.action)},
                  {QStringLiteral("from"), p.step.from}};
    // Absent optional values leave their key out altogether, and decodeIntent tells "no target"
    // from "bad target" by whether the key is there.
    if (p.step.to)
        o.insert(QStringLiteral("to"), *p.step.to);
    if (p.step.note)
        o.insert(QStringLiteral("note"), *p.step.note);
    if (p.source) {
        // Texts: JSON numbers are doubles, and device and inode numbers can be larger than 2^53.
        o.insert(QStringLiteral("dev"), QString::number(p.source->dev));
        o.insert(QStringLiteral("ino"), QString::number(p.source->ino));
        o.insert(QStringLiteral("size"), QString::number(p.source->size));
        o.insert(QStringLiteral("mtime"), QString::number(p.source->mtimeNs));
    }
    return o;
}

QByteArray encodeIntent(const Intent& in)
{
    QJsonArray steps;
    for (const Planned& p : in.steps)
        steps << stepJson(p);
    const QJsonObject o{{QStringLiteral("id"), in.op.id.toString(QUuid::WithoutBraces)},
                        {QStringLiteral("date"), QString::number(in.op.date.toMSecsSinceEpoch())},
                        {QStringLiteral("title"), in.op.title},
                        {QStringLiteral("skipped"), QString::number(in.op.skipped)},
                        {QStringLiteral("missingDirs"), QJsonArray::fromStringList(in.missingDirs)},
                        {QStringLiteral("steps"), steps}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Accepts absolute paths only. A NUL is refused because the system calls take C strings and would
// act on the shortened path before it.
std::optional<QString> pathIn(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    const QString p = v.toString();
    if (!p.startsWith(QLatin1Char('/')) || p.contains(QChar(0)))
        return std::nullopt;
    return p;
}

// Reads numbers stored as text. A real JSON number is refused as well: toString() gives an empty
// string for it, which does not parse.
std::optional<qint64> numberIn(const QJsonValue& v)
{
    bool ok = false;
    const qint64 n = v.toString().toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

// All or nothing for whatever settling relies on: one bad id, action or path rejects the whole
// intent, so no run is rebuilt from half a plan. A note that is no text is merely dropped.
std::optional<Intent> decodeIntent(const QByteArray& data)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    Intent in;
    in.op.id = QUuid::fromString(o.value(QLatin1String("id")).toString());
    const auto date = numberIn(o.value(QLatin1String("date")));
    const auto skipped = numberIn(o.value(QLatin1String("skipped")));
    if (in.op.id.isNull() || !date || !skipped || !o.value(QLatin1String("title")).isString() ||
        !o.value(QLatin1String("steps")).isArray() || !o.value(QLatin1String("missingDirs")).isArray())
        return std::nullopt;
    in.op.date = QDateTime::fromMSecsSinceEpoch(*date, Qt::UTC);
    in.op.title = o.value(QLatin1String("title")).toString();
    in.op.skipped = *skipped;
    for (const QJsonValue& d : o.value(QLatin1String("missingDirs")).toArray()) {
        const auto p = pathIn(d);
        if (!p)
            return std::nullopt;
        in.missingDirs << *p;
    }
    for (const QJsonValue& v : o.value(QLatin1String("steps")).toArray()) {
        const QJsonObject s = v.toObject();
        Planned p;
        p.step.id = QUuid::fromString(s.value(QLatin1String("id")).toString());
        const auto action = Step::actionFromText(s.value(QLatin1String("action")).toString());
        const auto from = pathIn(s.value(QLatin1String("from")));
        if (p.step.id.isNull() || !action || !from)
            return std::nullopt;
        p.step.action = *action;
        p.step.from = *from;
        if (s.contains(QLatin1String("to"))) {
            p.step.to = pathIn(s.value(QLatin1String("to")));
            if (!p.step.to)
                return std::nullopt;
        }
        if (s.value(QLatin1String("note")).isString())
            p.step.note = s.value(QLatin1String("note")).toString();
        const auto dev = numberIn(s.value(QLatin1String("dev"))), ino = numberIn(s.value(QLatin1String("ino")));
        const auto size = numberIn(s.value(QLatin1String("size"))), mtime = numberIn(s.value(QLatin1String("mtime")));
        // The identity counts only when all four numbers are there; otherwise the step is kept
        // without a source and settleStep reports it as not done.
        if (dev && ino && size && mtime)
            p.source = Source{quint64(*dev), quint64(*ino), *size, *mtime};
        in.steps << p;
    }
    return in;
}

// --- settling one step from the disk ---

// The file the step's source became: the same inode, or (across volumes, or where a FUSE driver
// numbers files anew) the same size and a modification time within the 2 s of the coarsest
// volumes (FAT).
bool holdsSource(const QString& candidate, const Source& src, bool* sameInode = nullptr)
{
    struct stat st {};
    // Folders are never a match, because steps are compared as files. In this case sameInode is
    // left untouched, so callers set it beforehand.
    if (::lstat(enc(candidate).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    const bool inode = quint64(st.st_dev) == src.dev && quint64(st.st_ino) == src.ino;
    if (sameInode)
        *sameInode = inode;
    const qint64 mtime = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // With equal sizes, a time 1.9 s off still matches and one exactly 2 s off does not.
    return inode || (qint64(st.st_size) == src.size && std::abs(mtime - src.mtimeNs) < 2000000000LL);
}

// The planned target and the numbered names the executor would have tried after it; names may
// have been freed since, so a few gaps are passed.
template <class F>
std::optional<QString> firstCandidate(const QString& target, F accept)
{
    if (paths::exists(target) && accept(target))
        return target;
    // Numbering starts at 2, as the bare target stands for the first. Only gaps in a row count: if
    // 2 and 3 are free and 4 exists, the count goes back to 0 at 4. The search ends after 16
    // missing names in a row.
    for (qint64 n = 2, gaps = 0; gaps < 16; ++n) {
        const QString c = Executor::numberedURL(target, n);
        if (!paths::exists(c)) {
            ++gaps;
            continue;
        }
        gaps = 0;
        if (accept(c))
            return c;
    }
    return std::nullopt;
}

// After a rename that changes only the case, the old path can still be found on a volume that
// ignores case. It then names the same file as the new path and must count as gone.
bool sourceGone(const QString& from, const QString& now)
{
    return !paths::exists(from) || fileops::isCaseAlias(from, now);
}

// What became of one planned step that the record does not hold; none when it was not done.
std::optional<Step> settleStep(const Planned& p)
{
    if (!p.source)
        return std::nullopt;  // its source was not there when the run began
    Step s = p.step;
    const Source& src = *p.source;
    if (s.action == Step::Action::trash) {
        // A source still in its place was not trashed, whatever similar file the Trash may hold.
        if (paths::exists(s.from))
            return std::nullopt;
        const QString in = fileops::findTrashed(s.from, [&](const QString& c) { return holdsSource(c, src); });
        if (in.isEmpty())
            return std::nullopt;
        s.to = in;
        return s;
    }
    if (!s.to)
        return std::nullopt;
    if (s.action == Step::Action::copy) {
        const auto at = firstCandidate(*s.to, [&](const QString& c) {
            bool inode = false;
            // A candidate with the source's own inode is the source itself or a hard link to it,
            // not a copy, so only a match by size and time counts.
            return holdsSource(c, src, &inode) && !inode;
        });
        if (!at)
            return std::nullopt;
        s.to = *at;
        return s;
    }
    const auto at = firstCandidate(*s.to, [&](const QString& c) { return holdsSource(c, src); });
    if (!at)
        return std::nullopt;
    // Records the name the file really got, which may be a numbered one, so that later work on
    // this step finds it.
    s.to = *at;
    if (sourceGone(s.from, *at))
        return s;
    // A move across volumes copies first and removes the source last: cut off between the two, it
    // made a copy, which undo must take away again.
    const auto there = sourceOf(*at);
    // On the same volume a move leaves no copy behind. If source and match both exist there, the
    // match proves nothing and the step counts as not done.
    if (there && there->dev != src.dev) {
        s.action = Step::Action::copy;
        return s;
    }
    return std::nullopt;
}

// Merges what the record already knows with what the disk shows. Steps in the record are taken as
// they stand; only the others are looked up. Without a usable record the intent's own operation,
// which has no steps yet, is the start.
Operation settled(const Intent& in, std::optional<Operation> record)
{
    Operation op = record.value_or(in.op);
    QHash<QUuid, Step> done;
    for (const Step& s : std::as_const(op.steps))
        done.insert(s.id, s);
    // Finish our interrupted renames first, so their targets hold their files again.
    QSet<QString> tidied;
    for (const Planned& p : in.steps) {
        if (!done.contains(p.step.id) && p.step.to) {
            const QString dir = paths::parent(*p.step.to);
            // Each target folder is tidied once, however many steps lead into it.
            if (!tidied.contains(dir)) {
                tidied.insert(dir);
                fileops::tidy(dir);
            }
        }
    }
    // Rebuilt in planned order, so steps found on the disk take their place between recorded ones
    // instead of being added at the end.
    QList<Step> steps;
    for (const Planned& p : in.steps) {
        if (const auto it = done.constFind(p.step.id); it != done.constEnd())
            steps << *it;
        else if (const auto s = settleStep(p))
            steps << *s;
    }
    op.steps = steps;
    // A set, because a folder can be in the record and among the missing ones at once.
    QSet<QString> dirs(op.createdDirs.cbegin(), op.createdDirs.cend());
    for (const QString& d : in.missingDirs)
        if (paths::isDirectory(d))
            dirs.insert(d);
    op.createdDirs = QStringList(dirs.cbegin(), dirs.cend());
    sortDirs(op.createdDirs);
    return op;
}

bool isIntentName(const QString& name)
{
    // A UUID without braces has 36 characters and the extension 6, so a valid name has 42. This
    // also passes over longer names that merely end the same way.
    return name.endsWith(QLatin1String(kIntentExt)) && name.size() == 36 + int(qstrlen(kIntentExt));
}

}  // namespace

namespace writeahead {

QString intentName(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper() + QLatin1String(kIntentExt);
}

QSet<QUuid> settle(const QString& folder)
{
    QSet<QUuid> live;
    // Names are collected before any is handled, since the work below adds, renames and removes
    // files in this same folder.
    QStringList intents;
    if (DIR* d = ::opendir(enc(folder).constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QString name = QFile::decodeName(e->d_name);
            if (isIntentName(name))
                intents << name;
        }
        ::closedir(d);
    }
    for (const QString& name : std::as_const(intents)) {
        const QString path = paths::appending(folder, name);
        const QUuid id = QUuid::fromString(name.left(36));
        // O_NONBLOCK keeps the open from hanging should the name belong to a pipe. O_CLOEXEC
        // matters for the lock: a child process that inherited the descriptor would keep it held.
        const int fd = ::open(enc(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            continue;
        // Does not wait: a held lock means that the run is still going. Once taken, the lock is
        // kept until the record is saved, so two settles cannot work on one intent together.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            live.insert(id);
            ::close(fd);
            continue;
        }
        const storedfile::ReadResult r = storedfile::read(path, kMaxIntentBytes);
        const std::optional<Intent> in = r.ok() ? decodeIntent(r.bytes) : std::nullopt;
        // The id inside must match the file name, as the record's path is derived from that name.
        if (!in || in->op.id != id) {
            storedfile::moveAside(path, r.ok() ? QStringLiteral("not an intent record") : r.why());
            ::close(fd);
            continue;
        }
        const QString recPath = recordPath(folder, id);
        const storedfile::ReadResult rec = storedfile::read(recPath, Journal::kMaxRecordBytes);
        std::optional<Operation> record = rec.ok() ? Journal::decode(rec.bytes) : std::nullopt;
        // A missing record is no error, since the intent alone is enough to start from. Only one
        // that exists but cannot be used is moved aside.
        if (!record && rec.refusal != storedfile::Refusal::missing)
            storedfile::moveAside(recPath, rec.ok() ? QStringLiteral("not a journal record") : rec.why());
        if (record && record->id != id)
            record.reset();
        const Operation op = settled(*in, record);
        // The intent goes only after the record is saved. If saving fails it stays, and the next
        // settle tries again.
        if (storedfile::save(recPath, Journal::encode(op), 0600) == 0)
            ::unlink(enc(path).constData());
        ::close(fd);
    }
    return live;
}

}  // namespace writeahead

WriteAhead::WriteAhead(QString journalFolder) : folder_(std::move(journalFolder)) {}

// Closing the descriptor releases the lock. The intent file is left alone here, so a run dropped
// without finish() can be settled afterwards.
WriteAhead::~WriteAhead()
{
    if (lock_ >= 0)
        ::close(lock_);
}

// Must be called before any step runs, because the sources are identified and the missing folders
// noted from the untouched disk.
int WriteAhead::begin(const Operation& op, const QList<Step>& planned)
{
    Intent in;
    in.op = op;
    in.steps.reserve(planned.size());
    QSet<QString> missing, present;
    for (const Step& s : planned) {
        in.steps << Planned{s, sourceOf(s.from)};
        // A trash step has no planned target folder; where its file went is found out only when
        // settling.
        if (!s.to || s.action == Step::Action::trash)
            continue;
        // Climbs until a folder is known or exists. For "/a/b/c/x.jpg" with only "/a" there,
        // "/a/b/c" and "/a/b" are noted as missing; a second target in "/a/b/d" adds that folder
        // and stops at "/a/b". Targets must be absolute, or the climb might not reach "/".
        for (QString dir = paths::parent(*s.to); dir != QLatin1String("/") && !present.contains(dir) &&
                                                 !missing.contains(dir);
             dir = paths::parent(dir)) {
            if (paths::exists(dir)) {
                present.insert(dir);
                break;
            }
            missing.insert(dir);
        }
    }
    in.missingDirs = QStringList(missing.cbegin(), missing.cend());
    sortDirs(in.missingDirs);

    intent_ = paths::appending(folder_, writeahead::intentName(op.id));
    error_ = storedfile::save(intent_, encodeIntent(in), 0600);
    if (error_ == 0)
        error_ = writeRecord(op);
    // Without both files no step may run, so the intent is taken back and no later settle comes
    // upon a run that never began.
    if (error_ != 0) {
        ::unlink(enc(intent_).constData());
        return error_;
    }
    // Opened after saving, because flock holds on to the opened file and not to its path. The
    // descriptor stays open for the whole run.
    lock_ = ::open(enc(intent_).constData(), O_RDONLY | O_CLOEXEC);
    if (lock_ >= 0)
        ::flock(lock_, LOCK_EX | LOCK_NB);
    started_ = true;
    lastWriteMs_ = sysclock::now().toMSecsSinceEpoch();
    return 0;
}

void WriteAhead::stepped(const Operation& op, qsizetype handled)
{
    if (!started_)
        return;
    const qint64 now = sysclock::now().toMSecsSinceEpoch();
    // Both limits must be unmet to skip the write: 120 steps after 400 ms wait, while 3 steps
    // after 1000 ms are written.
    if (handled - lastHandled_ < kEverySteps && now - lastWriteMs_ < kEveryMs)
        return;
    lastHandled_ = handled;
    lastWriteMs_ = now;
    writeRecord(op);
}

// After a failed begin() it only hands back that error. Otherwise the record is saved first and
// the intent removed second, so at each moment at least one of them covers the steps. The lock is
// released last.
int WriteAhead::finish(const Operation& op)
{
    if (!started_)
        return error_;
    error_ = writeRecord(op);
    if (error_ == 0)
        ::unlink(enc(intent_).constData());
    if (lock_ >= 0) {
        ::close(lock_);
        lock_ = -1;
    }
    return error_;
}

int WriteAhead::writeRecord(const Operation& op)
{
    // Works on a copy, as the caller's operation is still growing and keeps its own folder order.
    Operation copy = op;
    sortDirs(copy.createdDirs);
    return storedfile::save(recordPath(folder_, op.id), Journal::encode(copy), 0600);
}
