/*
 * Answers whether a photo library folder may be used by comparing a small JSON record with the
 * library found on disk. A status query reads the record, brings the folder into one spelling,
 * looks up the library's id through a cached catalogue connection and then falls back on the
 * stored decision. Both ways of changing the record end in decide(), which rewrites it whole under
 * saveLock_. The cached connection has a lock of its own, lock_; decide() looks up the id before
 * it takes saveLock_, so the two are not held together.
 */
#include "platform/photolib/consent.h"

#include "platform/fileops.h"
#include "platform/l10n.h"
#include "platform/photolib/catalog.h"
#include "platform/storedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace photolib {

namespace {

constexpr qint64 kRecordCap = 64 * 1024;

// Brings a path into one spelling so that folders can be compared as strings: "/a/b/../c/" becomes
// "/a/c". A relative path is resolved against the current directory. Links are not followed, so a
// link and its target count as two folders.
QString cleaned(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    return QDir::cleanPath(folder.startsWith(QLatin1Char('/')) ? folder : QFileInfo(folder).absoluteFilePath());
}

// Stored decisions are 0, 2, 3 or 4; anything else reads as undecided.
AuthorizationStatus decision(int v)
{
    switch (v) {
    case 2:
        return AuthorizationStatus::denied;
    case 3:
        return AuthorizationStatus::authorized;
    case 4:
        return AuthorizationStatus::limited;
    default:
        return AuthorizationStatus::notDetermined;
    }
}

// A decision as stored; anything but a whole number from 0 to 4 reads as 0.
int decisionValue(const QJsonValue& v)
{
    // The default of -1 makes a value that is not a number fail the range test, so "3" as text and
    // 2.5 both give 0 while 3.0 gives 3. The range is tested before the cast because converting a
    // double too large for int is undefined.
    const double d = v.toDouble(-1);
    return d >= 0 && d <= 4 && d == std::floor(d) ? int(d) : 0;
}

}  // namespace

// A read-only connection kept for the catalogue last asked about, so a status costs one statement.
// Replaced when the catalogue file is another one (other folder, or the file was replaced).
struct Consent::Reader {
    QString file;
    dev_t dev = 0;
    ino_t ino = 0;
    std::unique_ptr<detail::Connection> connection;
};

Consent::Consent(QString recordFile) : file_(std::move(recordFile)) {}

// Defined here, where Reader is a complete type; the unique_ptr cannot destroy it from the header.
Consent::~Consent() = default;

QString Consent::defaultRecordFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Fova/fotoarsivi.json");
}

std::optional<Consent::Record> Consent::record() const
{
    const storedfile::ReadResult read = storedfile::read(file_, kRecordCap);
    if (!read.ok())
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(read.bytes);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    Record r;
    // Only an absolute folder names a library: a relative one would mean another folder to each
    // process that reads it.
    const QString folder = o.value(QLatin1String("arsiv")).toString();
    r.folder = folder.startsWith(QLatin1Char('/')) ? QDir::cleanPath(folder) : QString();
    r.libraryId = o.value(QLatin1String("arsivKimligi")).toString();
    r.readWrite = decisionValue(o.value(QLatin1String("okumaYazma")));
    r.addOnly = decisionValue(o.value(QLatin1String("ekleme")));
    return r;
}

QString Consent::configuredFolder() const
{
    const auto r = record();
    return r ? r->folder : QString();
}

QString Consent::libraryIdOf(const QString& folder) const
{
    bool missing = false;
    return inspect(cleaned(folder), &missing);
}

// Has three outcomes: `missing` set and no id when the path cannot be examined, no id alone when
// something is there but unusable, and otherwise the id. `missing` is not reset here, so the
// caller must start it at false.
QString Consent::inspect(const QString& dir, bool* missing) const
{
    const QByteArray path = QFile::encodeName(dir);
    struct stat st {};
    if (dir.isEmpty() || ::stat(path.constData(), &st) != 0) {
        *missing = true;
        return {};
    }
    const QString file = dir + QLatin1Char('/') + QLatin1String(detail::kCatalogueName);
    // A read-only catalogue or folder cannot be used, so it is not looked into either.
    if (!S_ISDIR(st.st_mode) || !detail::hasLibrarySuffix(dir) ||
        detail::checkHeader(file, true, &st) != detail::Probe::ok || ::access(path.constData(), W_OK | X_OK) != 0)
        return {};
    // Held until the id has been read, because the query runs on the connection that all callers
    // share.
    QMutexLocker lock(&lock_);
    if (!reader_ || reader_->file != file || reader_->dev != st.st_dev || reader_->ino != st.st_ino) {
        reader_ = std::make_unique<Reader>();
        reader_->file = file;
        reader_->dev = st.st_dev;
        reader_->ino = st.st_ino;
        reader_->connection = detail::Connection::open(file, false, nullptr);
    }
    if (!reader_->connection)
        return {};
    detail::Query q(*reader_->connection,
                    "SELECT (SELECT application_id FROM pragma_application_id),"
                    " (SELECT user_version FROM pragma_user_version), (SELECT library_id FROM meta)");
    if (!q.step() || q.int64(0) != detail::kApplicationId || q.int64(1) != detail::kUserVersion)
        return {};
    return q.text(2);
}

AuthorizationStatus Consent::status(AccessLevel level, const QString& folder) const
{
    const auto r = record();
    const QString dir = cleaned(folder);
    if (!r || r->folder.isEmpty() || r->folder != dir)
        return AuthorizationStatus::notDetermined;
    bool missing = false;
    const QString id = inspect(dir, &missing);
    if (missing)
        return AuthorizationStatus::notDetermined;
    if (id.isEmpty())
        return AuthorizationStatus::restricted;
    if (id != r->libraryId)
        return AuthorizationStatus::notDetermined;
    const AuthorizationStatus readWrite = decision(r->readWrite);
    if (level == AccessLevel::readWrite)
        return readWrite;
    // With 3 stored for read-write and 2 for add-only, an add-only query still gives authorized;
    // with 2 and 3 it gives authorized through the add-only decision. A limited read-write grant
    // also comes out as authorized here.
    return grantsAccess(readWrite) ? AuthorizationStatus::authorized : decision(r->addOnly);
}

std::optional<QString> Consent::use(const QString& folder)
{
    // With no levels the 0 is stored nowhere: decisions survive if folder and id still match, and
    // are cleared otherwise.
    return decide(folder, {}, 0);
}

std::optional<QString> Consent::decide(const QString& folder, std::initializer_list<AccessLevel> levels, int value)
{
    const QString dir = cleaned(folder);
    if (!detail::hasLibrarySuffix(dir))
        return l10n::t("Arşiv klasörünün adı “.photoslibrary” ile bitmeli: %@", {folder});
    const QString id = libraryIdOf(dir);
    // Covers reading, changing and saving. Without it two threads storing different levels could
    // start from the same record, and the later save would drop the other's decision.
    QMutexLocker lock(&saveLock_);
    Record r = record().value_or(Record{});
    // Decisions belong to one library: another folder or another id starts from nothing.
    if (r.folder != dir || r.libraryId != id || id.isEmpty()) {
        // An empty id cannot tell one library from another, so it resets the decisions even when
        // the stored id is empty too.
        r.readWrite = 0;
        r.addOnly = 0;
    }
    r.folder = dir;
    r.libraryId = id;
    for (AccessLevel l : levels)
        (l == AccessLevel::readWrite ? r.readWrite : r.addOnly) = value;
    const QJsonObject o{{QStringLiteral("arsiv"), r.folder},
                        {QStringLiteral("arsivKimligi"), r.libraryId},
                        {QStringLiteral("okumaYazma"), r.readWrite},
                        {QStringLiteral("ekleme"), r.addOnly}};
    if (const int e = storedfile::save(file_, QJsonDocument(o).toJson(QJsonDocument::Indented), 0600))
        return l10n::t("İzin kaydı yazılamadı: %@", {fileops::reason(e)});
    return std::nullopt;
}

}  // namespace photolib
