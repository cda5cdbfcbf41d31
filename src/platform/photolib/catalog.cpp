#include "platform/photolib/catalog.h"

#include "platform/clock.h"
#include "platform/l10n.h"
#include "platform/work.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QUuid>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace photolib::detail {

namespace {

// Rows are keyed by AUTOINCREMENT keys so a key a fetch result holds never names another row later.
constexpr const char* kSchema = R"sql(
CREATE TABLE meta (
  library_id TEXT NOT NULL,
  created REAL NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  last_purge REAL
);
CREATE TABLE asset (
  pk INTEGER PRIMARY KEY AUTOINCREMENT,
  local_id TEXT NOT NULL UNIQUE,
  media_type INTEGER NOT NULL CHECK (media_type BETWEEN 0 AND 3),
  media_subtypes INTEGER NOT NULL DEFAULT 0,
  source_type INTEGER NOT NULL DEFAULT 1,
  creation_date REAL,
  modification_date REAL,
  pixel_width INTEGER NOT NULL DEFAULT 0,
  pixel_height INTEGER NOT NULL DEFAULT 0,
  duration REAL NOT NULL DEFAULT 0,
  latitude REAL,
  longitude REAL,
  burst_id TEXT,
  favorite INTEGER NOT NULL DEFAULT 0 CHECK (favorite IN (0, 1)),
  hidden INTEGER NOT NULL DEFAULT 0 CHECK (hidden IN (0, 1)),
  added_date REAL NOT NULL,
  trashed_date REAL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  CHECK ((latitude IS NULL) = (longitude IS NULL))
);
CREATE INDEX asset_live ON asset (trashed_date, creation_date, pk);
CREATE INDEX asset_stamp ON asset (change_seq);
CREATE TABLE resource (
  asset_pk INTEGER NOT NULL REFERENCES asset (pk) ON DELETE CASCADE,
  ordinal INTEGER NOT NULL CHECK (ordinal >= 0),
  type INTEGER NOT NULL,
  original_filename TEXT NOT NULL,
  file_size INTEGER CHECK (file_size IS NULL OR file_size >= 0),
  file_ext TEXT NOT NULL DEFAULT '' CHECK (length(file_ext) <= 10 AND file_ext NOT GLOB '*[^a-z0-9]*'),
  PRIMARY KEY (asset_pk, ordinal)
) WITHOUT ROWID;
CREATE TABLE collection (
  pk INTEGER PRIMARY KEY AUTOINCREMENT,
  local_id TEXT NOT NULL UNIQUE,
  kind INTEGER NOT NULL CHECK (kind IN (1, 2)),
  title TEXT,
  parent_pk INTEGER REFERENCES collection (pk) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  created REAL NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX collection_sibling ON collection (parent_pk, position, pk);
CREATE TRIGGER collection_parent_is_folder BEFORE INSERT ON collection
  WHEN NEW.parent_pk IS NOT NULL AND (SELECT kind FROM collection WHERE pk = NEW.parent_pk) IS NOT 1
  BEGIN SELECT RAISE(ABORT, 'parent is no folder'); END;
CREATE TRIGGER collection_parent_is_folder_update BEFORE UPDATE OF parent_pk ON collection
  WHEN NEW.parent_pk IS NOT NULL AND (SELECT kind FROM collection WHERE pk = NEW.parent_pk) IS NOT 1
  BEGIN SELECT RAISE(ABORT, 'parent is no folder'); END;
CREATE TABLE album_asset (
  album_pk INTEGER NOT NULL REFERENCES collection (pk) ON DELETE CASCADE,
  asset_pk INTEGER NOT NULL REFERENCES asset (pk) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  PRIMARY KEY (album_pk, asset_pk)
) WITHOUT ROWID;
CREATE INDEX album_asset_order ON album_asset (album_pk, position);
CREATE INDEX album_asset_member ON album_asset (asset_pk);
)sql";

QString sqliteText(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("sqlite");
}

Error openError(const QString& reason)
{
    return Error{Error::cannotOpen, l10n::t("Fotoğraflar arşivi açılamadı: %@", {reason})};
}

quint32 bigEndian32(const unsigned char* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

int fsyncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int r = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return r;
}

// Catalogues made before the change details looked rows up by their stamps lack the index; it is
// added at the first write. Without it the look-up reads the table, slower but the same.
void addStampIndex(Connection& c)
{
    {
        Query q(c, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'asset_stamp'");
        if (!q.valid() || q.step() || q.failed())
            return;
    }
    if (!c.exec("CREATE INDEX IF NOT EXISTS asset_stamp ON asset (change_seq)"))
        qWarning("photolib: the stamp index could not be added: %s", qPrintable(c.lastError()));
}

}  // namespace

// --- checks and helpers -------------------------------------------------------------------------

Probe check(Connection& c, CatalogueFacts* facts)
{
    {
        Query q(c, "SELECT (SELECT application_id FROM pragma_application_id),"
                   " (SELECT user_version FROM pragma_user_version)");
        if (!q.valid()) {
            const int rc = sqlite3_extended_errcode(c.handle());
            return (rc & 0xff) == SQLITE_NOTADB ? Probe::notOurs : Probe::unreadable;
        }
        if (!q.step())
            return (sqlite3_extended_errcode(c.handle()) & 0xff) == SQLITE_NOTADB ? Probe::notOurs
                                                                                  : Probe::unreadable;
        if (q.int64(0) != kApplicationId || q.int64(1) < 1)
            return Probe::notOurs;
        if (q.int64(1) > kUserVersion)
            return Probe::newer;
    }
    Query meta(c, "SELECT library_id, created FROM meta LIMIT 1");
    if (!meta.valid() || !meta.step())
        return Probe::notOurs;
    if (facts) {
        facts->libraryId = meta.text(0);
        facts->created = meta.real(1);
    }
    return Probe::ok;
}

QByteArray jsonArray(const std::vector<qint64>& keys, size_t from, size_t to)
{
    QByteArray out;
    out.reserve(qsizetype((to - from) * 8 + 2));
    out += '[';
    for (size_t i = from; i < to; ++i) {
        if (i > from)
            out += ',';
        out += QByteArray::number(keys[i]);
    }
    out += ']';
    return out;
}

QByteArray jsonArray(const QStringList& texts)
{
    QByteArray out;
    qsizetype size = 2;
    for (const QString& t : texts)
        size += t.size() + 3;
    out.reserve(size);
    out += '[';
    bool first = true;
    for (const QString& t : texts) {
        if (!first)
            out += ',';
        first = false;
        out += '"';
        const QByteArray u = t.toUtf8();
        for (char ch : u) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += ch;
            } else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
                out += buf;
            } else {
                out += ch;
            }
        }
        out += '"';
    }
    out += ']';
    return out;
}

QString newIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QThreadPool* layerPool()
{
    static QThreadPool* pool = work::newPool(2);
    return pool;
}

double nowSeconds()
{
    return double(sysclock::now().toMSecsSinceEpoch()) / 1000.0;
}

bool hasLibrarySuffix(const QString& path)
{
    const QString name = path.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    return name.endsWith(QLatin1String(kLibrarySuffix), Qt::CaseInsensitive) &&
           name.size() > qsizetype(qstrlen(kLibrarySuffix));
}

QString reasonFor(Probe p, const QString& sqliteError)
{
    switch (p) {
    case Probe::noCatalogue:
        return l10n::t("katalog dosyası yok.");
    case Probe::newer:
        return l10n::t("arşiv Fova'nın daha yeni bir sürümüyle oluşturulmuş.");
    case Probe::notOurs:
        return l10n::t("bu dosya bir Fova arşiv katalogu değil.");
    default:
        return sqliteError.isEmpty() ? l10n::t("katalog okunamıyor.") : sqliteError;
    }
}

namespace {

// Closing any descriptor of a file drops every POSIX lock the process holds on it, SQLite's own
// included. Another program would then take the catalogue for its only user when it ends, and
// checkpoint and remove the log beneath our open connections: reads fail as malformed and commits
// can be lost. So the descriptor of a catalogue the header was read from is kept for every later
// look. One is closed only when its file has no name left and no other descriptor of this process
// refers to it: then no lock of ours rests on it and none can be taken again, as an unlinked file
// cannot be opened anew. A catalogue replaced by rename while a connection of ours still has the
// old file open so keeps its descriptor until that connection ends.
struct HeaderFiles {
    QMutex lock;
    std::map<std::pair<dev_t, ino_t>, int> fds;
};

HeaderFiles& headerFiles()
{
    static auto* files = new HeaderFiles;  // never destroyed: the descriptors outlive every connection
    return *files;
}

// Whether a descriptor of this process other than `except` refers to the file `st` names.
bool openElsewhere(const struct stat& st, int except)
{
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return true;  // cannot tell: keep it
    const int own = ::dirfd(dir);
    bool found = false;
    while (const dirent* e = ::readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != '\0' || fd == except || fd == own)
            continue;
        struct stat other {};
        if (::fstat(int(fd), &other) == 0 && other.st_dev == st.st_dev && other.st_ino == st.st_ino) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Reads the first bytes of the regular file `st` names through its kept descriptor, opened now if
// need be. The read is done under the lock, so no clean-up can close the descriptor beneath it.
// The number of bytes read, or -1 with errno set.
ssize_t readHeader(const QByteArray& path, const struct stat& st, unsigned char* into, size_t size)
{
    HeaderFiles& files = headerFiles();
    QMutexLocker lock(&files.lock);
    const auto key = std::make_pair(st.st_dev, st.st_ino);
    if (const auto it = files.fds.find(key); it != files.fds.end())
        return ::pread(it->second, into, size, 0);
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat now {};
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
        // Replaced between the two looks: a file no connection of ours has open yet.
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    for (auto it = files.fds.begin(); it != files.fds.end();) {
        struct stat kept {};
        if (::fstat(it->second, &kept) == 0 && kept.st_nlink == 0 && !openElsewhere(kept, it->second)) {
            ::close(it->second);
            it = files.fds.erase(it);
        } else {
            ++it;
        }
    }
    files.fds.emplace(key, fd);
    return ::pread(fd, into, size, 0);
}

}  // namespace

Probe checkHeader(const QString& file, bool writable, struct stat* out)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat local {};
    struct stat& st = out ? *out : local;
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? Probe::noCatalogue : Probe::unreadable;
    if (S_ISLNK(st.st_mode))
        return Probe::notOurs;
    if (!S_ISREG(st.st_mode))
        return Probe::notOurs;
    // Whether we may write, asked of the kernel without opening the file for it.
    if (writable && ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        return Probe::unreadable;
    unsigned char h[100];
    const ssize_t n = readHeader(path, st, h, sizeof h);
    if (n < 0)
        return errno == ENOENT ? Probe::noCatalogue : errno == ELOOP ? Probe::notOurs : Probe::unreadable;
    if (n < ssize_t(sizeof h) || std::memcmp(h, "SQLite format 3", 16) != 0)
        return Probe::notOurs;
    if (bigEndian32(h + 68) != quint32(kApplicationId) || qint32(bigEndian32(h + 60)) < 1)
        return Probe::notOurs;
    if (qint32(bigEndian32(h + 60)) > kUserVersion)
        return Probe::newer;
    return Probe::ok;
}

// --- Catalog ------------------------------------------------------------------------------------

std::shared_ptr<Catalog> Catalog::open(const QString& folder, Error* error)
{
    auto fail = [&](const QString& reason) -> std::shared_ptr<Catalog> {
        if (error)
            *error = openError(reason);
        return nullptr;
    };
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return fail(l10n::t("“%@” klasörü yok.", {folder}));
    if (!hasLibrarySuffix(canonical))
        return fail(l10n::t("arşiv klasörünün adı “.photoslibrary” ile bitmeli."));
    const QString file = canonical + QLatin1Char('/') + QLatin1String(kCatalogueName);
    // The header is read by hand first: SQLite would make its shared-memory and log files beside a
    // catalogue it opens, and nothing is to be written to a folder that is not ours.
    const Probe header = checkHeader(file);
    if (header != Probe::ok)
        return fail(reasonFor(header, {}));
    QString sqliteError;
    std::unique_ptr<Connection> c = Connection::open(file, false, &sqliteError);
    if (!c)
        return fail(sqliteError);
    std::shared_ptr<Catalog> cat(new Catalog);
    const Probe p = check(*c, &cat->facts_);
    if (p != Probe::ok)
        return fail(reasonFor(p, c->lastError()));
    cat->folder_ = canonical;
    cat->readers_.emplace(std::this_thread::get_id(), std::move(c));
    return cat;
}

Catalog::~Catalog()
{
    // The writer closes last: the last connection to close folds the write-ahead log back into
    // the catalogue, which a read-only one cannot do.
    readers_.clear();
    writer_.reset();
}

Connection* Catalog::reader() const
{
    QMutexLocker lock(&readersLock_);
    auto& slot = readers_[std::this_thread::get_id()];
    if (!slot)
        slot = Connection::open(catalogueFile(), false, nullptr);
    return slot.get();
}

Connection* Catalog::writer(QString* error)
{
    // Called with writerLock() held.
    if (!writer_) {
        writer_ = Connection::open(catalogueFile(), true, error);
        if (writer_) {
            // The header is read again with the writable connection: a newer program may have taken
            // the catalogue over since it was checked.
            CatalogueFacts facts;
            if (check(*writer_, &facts) != Probe::ok || facts.libraryId != facts_.libraryId) {
                writer_.reset();
                if (error)
                    *error = reasonFor(Probe::notOurs, {});
            } else {
                addStampIndex(*writer_);
            }
        }
    }
    return writer_.get();
}

std::optional<Error> createCatalogue(const QString& folder, double now)
{
    const QString target = folder + QLatin1Char('/') + QLatin1String(kCatalogueName);
    // Built under a temporary name and renamed into place without replacing, so a crash leaves no
    // half-made catalogue and a rival creation is never overwritten.
    const QString temp = folder + QStringLiteral("/.katalog-") + newIdentifier() + QStringLiteral(".sqlite");
    auto cleanup = [&] {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            ::unlink(QFile::encodeName(temp + QLatin1String(suffix)).constData());
    };
    {
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const QString reason = sqliteText(db);
            sqlite3_close(db);
            cleanup();
            return openError(reason);
        }
        const QByteArray pragmas = "PRAGMA application_id = " +
                                   QByteArray::number(kApplicationId) + "; PRAGMA user_version = " +
                                   QByteArray::number(kUserVersion) + ";";
        bool ok = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_stmt* s = nullptr;
            ok = sqlite3_prepare_v2(db, "INSERT INTO meta (library_id, created, change_seq) VALUES (?1, ?2, 0)", -1,
                                    &s, nullptr) == SQLITE_OK;
            const QByteArray id = newIdentifier().toUtf8();
            if (ok) {
                sqlite3_bind_text(s, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
                sqlite3_bind_double(s, 2, now);
                ok = sqlite3_step(s) == SQLITE_DONE;
            }
            sqlite3_finalize(s);
        }
        ok = ok && sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr) == SQLITE_OK &&
             sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK &&
             sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
        const QString reason = ok ? QString() : sqliteText(db);
        ok = sqlite3_close(db) == SQLITE_OK && ok;
        if (!ok) {
            cleanup();
            return openError(reason.isEmpty() ? QStringLiteral("sqlite") : reason);
        }
    }
    const QByteArray t = QFile::encodeName(temp);
    if (::chmod(t.constData(), 0600) != 0 || fsyncPath(temp, O_RDONLY) != 0) {
        const int e = errno;
        cleanup();
        return openError(QString::fromLocal8Bit(strerror(e)));
    }
    if (::renameat2(AT_FDCWD, t.constData(), AT_FDCWD, QFile::encodeName(target).constData(), RENAME_NOREPLACE) != 0) {
        const int e = errno;
        cleanup();
        return openError(e == EEXIST ? l10n::t("bu klasörde zaten bir arşiv var.") : QString::fromLocal8Bit(strerror(e)));
    }
    fsyncPath(folder, O_RDONLY | O_DIRECTORY);
    return std::nullopt;
}

}  // namespace photolib::detail
