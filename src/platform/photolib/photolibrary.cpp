/*
 * Answers questions about one photo library folder: its access, its albums and assets, its
 * original files and its counts. A gated method first checks the read-write permission, then takes
 * the catalogue, which catalog() opens on first need and shares under lock_, and turns the rows it
 * reads into a result. File access goes through openResource(), which derives the path from the
 * resource's identifier instead of taking one from the caller. Permission questions are queued to
 * the application's thread and answered on a pool thread. Change observers are handed to the
 * watcher, and the writer is torn down before it.
 */
#include "platform/photolib/photolibrary.h"

#include "platform/l10n.h"
#include "platform/photolib/catalog.h"
#include "platform/photolib/fetchdata.h"
#include "platform/photolib/watcher.h"
#include "platform/photolib/writer.h"
#include "platform/photolib/writetransaction.h"
#include "platform/prompts.h"
#include "platform/softassert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QThreadPool>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace photolib {

namespace {

using detail::Catalog;
using detail::Connection;
using detail::Query;

// Runs a query whose first two columns are a row key and an identifier.
template <class T>
FetchResult<T> collect(const std::shared_ptr<Catalog>& catalog, const char* sql,
                       const std::function<void(Query&)>& bind = {}, bool mayRepeat = false)
{
    // A library that does not open gives the same empty result as one without matching rows;
    // openError() tells the two apart.
    Connection* c = catalog ? catalog->reader() : nullptr;
    if (!c)
        return {};
    std::vector<qint64> keys;
    QStringList ids;
    {
        // The inner block ends the query's life before makeResult() takes the catalogue over.
        Query q(*c, sql);
        FOVA_ASSERT(q.valid(), return {});
        if (bind)
            bind(q);
        // Keys and identifiers grow together, so index i in both lists belongs to the same row.
        // mayRepeat is set for joins that can yield a row twice, such as the one in
        // collectionsById().
        detail::stepRows(q, mayRepeat, [&] {
            keys.push_back(q.int64(0));
            ids << q.text(1);
        });
    }
    return detail::makeResult<T>(catalog, std::move(keys), std::move(ids));
}

bool isLayerIdentifier(const QString& id)
{
    // Compiled once and shared by later calls. Only upper-case hex matches, so the same UUID
    // written in lower case is refused.
    static const QRegularExpression uuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return uuid.match(id).hasMatch();
}

// The whole of an open regular file of at most maxBytes; a file that grows past the cap while it
// is read is refused as well.
std::optional<QByteArray> readCapped(int fd, qint64 maxBytes)
{
    struct stat st {};
    // Asked of the descriptor, not of a path, so the type and size belong to the very file that is
    // read below. An oversized file is refused before a byte of it is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A read interrupted by a signal has failed without losing data, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        // Checked before appending, so the buffer never passes the cap. With maxBytes 100000, a
        // first read of 65536 is kept; a second one of 40000 would make 105536, and the whole
        // result is dropped.
        if (n < 0 || bytes.size() + n > maxBytes)
            return std::nullopt;
        // End of file. An empty file gives an empty array, which is a success and differs from
        // nullopt.
        if (n == 0)
            return bytes;
        bytes.append(buf, n);
    }
}

// Opens a resource's file for reading without following a link anywhere below the library folder;
// -1 unless it is a regular file. `path` receives the derived path.
int openResource(const Catalog& catalog, const AssetResource& r, QString* path)
{
    static const QRegularExpression ext(QStringLiteral("^[a-z0-9]{0,10}$"));
    // The identifier and the extension both become part of a path, so they are checked before one
    // is built. An empty extension passes; “JPG”, “tar.gz” and anything over ten characters do
    // not.
    if (!isLayerIdentifier(r.assetLocalIdentifier) || r.ordinal < 0 || !ext.match(r.fileExtension).hasMatch())
        return -1;
    const QString relative = detail::resourceRelativePath(r.assetLocalIdentifier, r.ordinal, r.fileExtension);
    const QStringList parts = relative.split(QLatin1Char('/'));
    // Opened without O_NOFOLLOW: the library folder itself may be reached through a link, and the
    // ban on links starts with the first part below it.
    int dir = ::open(QFile::encodeName(catalog.folder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Walks one folder at a time, each opened relative to the one before, and leaves the last part
    // for the file: for a/b/c it opens a, then b. The parent is closed whether or not the next
    // open worked, so one descriptor at most is left, and a failure ends the loop with dir at -1.
    for (qsizetype i = 0; dir >= 0 && i + 1 < parts.size(); ++i) {
        const int next = ::openat(dir, QFile::encodeName(parts.at(i)).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        dir = next;
    }
    if (dir < 0)
        return -1;
    // Non-blocking, so a planted FIFO or device cannot hold the caller; refused below anyway.
    const int fd = ::openat(dir, QFile::encodeName(parts.last()).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    ::close(dir);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Written on success only; after -1 the caller's string is as it was.
    if (path)
        *path = catalog.folder() + QLatin1Char('/') + relative;
    // The caller owns the descriptor and must close it.
    return fd;
}

}  // namespace

PhotoLibrary::PhotoLibrary(Config config) : config_(std::move(config))
{
    // Made absolute and normalised once, because this string is also what the consent record is
    // asked about. create() treats its argument the same way. Links are not resolved.
    config_.folder = QDir::cleanPath(QFileInfo(config_.folder).absoluteFilePath());
    // Without a consent file there is no Consent object, and authorizationStatus() then reports
    // every level as authorized.
    if (!config_.consentFile.isEmpty())
        consent_ = std::make_unique<Consent>(config_.consentFile);
    watcher_ = std::make_unique<detail::Watcher>(*this, config_.pollInterval);
    // The callback captures this, so the writer must not outlive the library; the destructor sees
    // to that.
    writer_ = std::make_unique<detail::Writer>([this] { tidyOnce(); });
}

PhotoLibrary::~PhotoLibrary()
{
    // The writer's jobs end before anything they use goes.
    writer_.reset();
    // Goes second because committed() and ObserverHold reach through watcher_ without a null
    // check.
    watcher_.reset();
}

void PhotoLibrary::registerChangeObserver(ChangeObserver* observer) const
{
    watcher_->add(observer);
}

void PhotoLibrary::unregisterChangeObserver(ChangeObserver* observer) const
{
    watcher_->remove(observer);
}

void PhotoLibrary::committed() const
{
    watcher_->wake();
}

// Pairs hold() with release() over a scope, also when the scope is left early. It keeps a
// reference, so the library must outlive it.
PhotoLibrary::ObserverHold::ObserverHold(const PhotoLibrary& library) : library_(library)
{
    library_.watcher_->hold();
}

PhotoLibrary::ObserverHold::~ObserverHold()
{
    library_.watcher_->release();
}

// Returns nothing on success and an error otherwise. The target may be missing or an empty folder;
// an existing catalogue is never overwritten.
std::optional<Error> PhotoLibrary::create(const QString& folder)
{
    const QString dir = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    auto fail = [](const QString& reason) { return Error{Error::cannotOpen, l10n::t("Fotoğraflar arşivi açılamadı: %@", {reason})}; };
    if (!detail::hasLibrarySuffix(dir))
        return fail(l10n::t("arşiv klasörünün adı “.photoslibrary” ile bitmeli."));
    const QFileInfo info(dir);
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
    // Without it such a link would go on to mkpath().
    if (info.exists() || info.isSymLink()) {
        if (!info.isDir() || info.isSymLink())
            return fail(l10n::t("“%@” bir klasör değil.", {dir}));
        // Hidden and system entries count too: a folder holding nothing but a dot file is not
        // empty. The look for the catalogue only picks the message.
        if (!QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            return fail(QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(detail::kCatalogueName))
                            ? l10n::t("bu klasörde zaten bir arşiv var.")
                            : l10n::t("“%@” klasörü boş değil.", {dir}));
    } else if (!QDir().mkpath(dir)) {
        return fail(l10n::t("“%@” klasörü oluşturulamadı.", {dir}));
    }
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    for (const char* sub : {detail::kOriginalsFolder, detail::kStagingFolder}) {
        const QByteArray p = QFile::encodeName(dir + QLatin1Char('/') + QLatin1String(sub));
        // A subfolder that is already there is accepted; any other failure ends the creation.
        if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
            return fail(l10n::t("“%@” klasörü oluşturulamadı.", {QFile::decodeName(p)}));
    }
    return detail::createCatalogue(dir, detail::nowSeconds());
}

QString PhotoLibrary::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
           QStringLiteral("/Fotograflar.photoslibrary");
}

namespace {
std::function<void(PhotoLibrary::Config&)>& applicationSetup()
{
    // A function-local static exists from its first use, so the setup can be stored at any point
    // of start-up.
    static std::function<void(PhotoLibrary::Config&)> setup;
    return setup;
}
}  // namespace

PhotoLibrary::Config PhotoLibrary::applicationConfig()
{
    Config c;
    c.consentFile = Consent::defaultRecordFile();
    // The consent file has to be set first, since the configured folder is read from it.
    c.folder = Consent(c.consentFile).configuredFolder();
    if (c.folder.isEmpty())
        c.folder = defaultFolder();
    // Runs last, so the setup sees the finished defaults and can replace any of them.
    if (applicationSetup())
        applicationSetup()(c);
    return c;
}

// Must come before the first shared() to affect that library, whose configuration is read once.
void PhotoLibrary::setApplicationSetup(std::function<void(Config&)> setup)
{
    applicationSetup() = std::move(setup);
}

PhotoLibrary& PhotoLibrary::shared()
{
    static PhotoLibrary library(applicationConfig());
    return library;
}

QString PhotoLibrary::folder() const
{
    return config_.folder;
}

AuthorizationStatus PhotoLibrary::authorizationStatus(AccessLevel level) const
{
    return consent_ ? consent_->status(level, config_.folder) : AuthorizationStatus::authorized;
}

bool PhotoLibrary::hasAccess() const
{
    return grantsAccess(authorizationStatus(AccessLevel::readWrite));
}

namespace {

// One question and what its answer stores; on the UI thread.
AuthorizationStatus askAndRecord(AccessLevel level, const QString& folder, const QString& consentFile,
                                 prompts::Prompts& prompts)
{
    // Built from the file, not borrowed from the library, which may be gone by the time the
    // question is shown.
    Consent consent(consentFile);
    // Another request may have been answered meanwhile: one question is enough.
    const AuthorizationStatus now = consent.status(level, folder);
    if (now != AuthorizationStatus::notDetermined)
        return now;
    prompts::Question q;
    if (level == AccessLevel::readWrite) {
        q.message = l10n::t("Fova, Fotoğraflar arşivine erişmek istiyor.");
        q.informative = l10n::t("Arşiv: %@\nSilme ve albüm oluşturma için okuma-yazma izni gerekir; Fova sen "
                                "onaylamadan hiçbir şeyi değiştirmez.",
                                {folder});
        // The order of the buttons carries meaning: the switch below takes index 0 as consent and
        // index 1 as refusal, for both levels.
        q.buttons = {l10n::t("Tam Erişime İzin Ver"), l10n::t("İzin Verme")};
    } else {
        q.message = l10n::t("Fova, Fotoğraflar arşivine öğe eklemek istiyor.");
        q.buttons = {l10n::t("Eklemeye İzin Ver"), l10n::t("İzin Verme")};
    }
    switch (prompts.ask(q)) {
    case 0:
        // Consent for a folder that does not exist yet creates the library there. create() returns
        // an error on failure, so a true value here means it failed.
        if (!QFileInfo::exists(folder) && PhotoLibrary::create(folder))
            return AuthorizationStatus::restricted;
        // The identifier is checked first, so nothing is recorded for a folder that has none. An
        // answer that cannot be stored counts as restricted, not as granted.
        if (consent.libraryIdOf(folder).isEmpty() || consent.decide(folder, {level}, 3))
            return AuthorizationStatus::restricted;
        return AuthorizationStatus::authorized;
    case 1:
        // Kept for this answer even when it cannot be recorded: the user said no.
        consent.decide(folder, {level}, 2);
        return AuthorizationStatus::denied;
    default:
        // Neither button was chosen: nothing is recorded, and a later request asks again.
        return AuthorizationStatus::notDetermined;
    }
}

}  // namespace

void PhotoLibrary::requestAuthorization(AccessLevel level, std::function<void(AuthorizationStatus)> handler) const
{
    const AuthorizationStatus now = authorizationStatus(level);
    // An already settled status is reported on the calling thread, before this method returns. In
    // the other cases the handler runs later on a pool thread, so callers must cope with both.
    if (now != AuthorizationStatus::notDetermined) {
        if (handler)
            handler(now);
        return;
    }
    auto answer = [handler](AuthorizationStatus s) {
        detail::layerPool()->start([handler, s] {
            if (handler)
                handler(s);
        });
    };
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no thread to ask on; the status stays undetermined
    // and still arrives through the pool.
    if (!app) {
        answer(AuthorizationStatus::notDetermined);
        return;
    }
    // Copies, so a library object gone meanwhile leaves the question intact.
    QMetaObject::invokeMethod(
        app,
        [level, folder = config_.folder, file = config_.consentFile, p = config_.prompts, answer] {
            answer(askAndRecord(level, folder, file, p ? *p : prompts::current()));
        },
        Qt::QueuedConnection);
}

std::shared_ptr<Catalog> PhotoLibrary::catalog() const
{
    // Held during the open as well, so threads that arrive together share one catalogue instead of
    // opening several.
    QMutexLocker lock(&lock_);
    if (!catalog_) {
        Error e;
        // Only a success is kept. After a failure the next call tries again, so a library that
        // appears later is picked up without a restart.
        catalog_ = Catalog::open(config_.folder, &e);
        if (catalog_)
            error_.reset();
        else
            error_ = e;
    }
    return catalog_;
}

std::optional<Error> PhotoLibrary::openError() const
{
    // catalog() takes lock_ itself, so it has to finish before the lock is taken here. If another
    // thread opens the library in between, error_ has been cleared and the answer is nullopt.
    if (catalog())
        return std::nullopt;
    QMutexLocker lock(&lock_);
    return error_;
}

QString PhotoLibrary::libraryIdentifier() const
{
    const auto c = catalog();
    return c ? c->facts().libraryId : QString();
}

FetchResult<Asset> PhotoLibrary::fetchAssets(const FetchOptions& options) const
{
    // No access gives an empty result, just like a library without assets; callers that must tell
    // them apart ask authorizationStatus().
    if (!hasAccess())
        return {};
    detail::AssetQuery q;
    q.kind = detail::AssetQuery::Kind::all;
    q.options = options;
    return detail::fetchAssetRows(catalog(), std::move(q));
}

FetchResult<Asset> PhotoLibrary::fetchAssets(const QStringList& localIdentifiers) const
{
    if (!hasAccess())
        return {};
    detail::AssetQuery q;
    q.kind = detail::AssetQuery::Kind::ids;
    q.ids = localIdentifiers;
    return detail::fetchAssetRows(catalog(), std::move(q));
}

FetchResult<Asset> PhotoLibrary::fetchAssets(const AssetCollection& album, const FetchOptions& options) const
{
    if (!hasAccess())
        return {};
    detail::AssetQuery q;
    q.kind = detail::AssetQuery::Kind::album;
    q.options = options;
    // Only the identifier is taken from the album; its other fields play no part in the query.
    q.albumId = album.localIdentifier;
    return detail::fetchAssetRows(catalog(), std::move(q));
}

QList<AssetResource> PhotoLibrary::resources(const Asset& asset) const
{
    // No gate of its own: the asset came through a gated fetch, and the check would cost a record
    // read per asset of a scan.
    return asset.resources;
}

FetchResult<Collection> PhotoLibrary::fetchTopLevelUserCollections() const
{
    if (!hasAccess())
        return {};
    // Equal positions are ordered by pk, which keeps the order the same from one fetch to the
    // next.
    return collect<Collection>(catalog(),
                               "SELECT pk, local_id FROM collection WHERE parent_pk IS NULL ORDER BY position, pk");
}

FetchResult<Collection> PhotoLibrary::fetchCollections(const CollectionList& folder) const
{
    if (!hasAccess())
        return {};
    // The parent must itself be of kind 1, so an unknown identifier or one of another kind gives
    // no rows. CROSS JOIN makes SQLite look up the parent first and then its children.
    return collect<Collection>(catalog(),
                               "SELECT c.pk, c.local_id FROM collection p CROSS JOIN collection c ON c.parent_pk = p.pk"
                               " WHERE p.local_id = ?1 AND p.kind = 1 ORDER BY c.position, c.pk",
                               [&](Query& q) { q.bind(1, folder.localIdentifier); });
}

namespace {

// Folders or albums by identifier, in the order given, each once.
template <class T>
FetchResult<T> collectionsById(const std::shared_ptr<Catalog>& catalog, const QStringList& ids, CollectionKind kind)
{
    if (ids.isEmpty())
        return {};
    const QByteArray json = detail::jsonArray(ids);
    // The array index j.key restores the caller's order. For the identifiers B, A, B the join
    // yields B, A, B, and mayRepeat is set so that the second B is not kept. Unknown identifiers
    // and those of the other kind have no row and are left out.
    return collect<T>(
        catalog,
        "SELECT c.pk, c.local_id FROM json_each(?1) j CROSS JOIN collection c ON c.local_id = j.value"
        " WHERE c.kind = ?2 ORDER BY j.key",
        [&](Query& q) { q.bindUtf8(1, json).bind(2, int(kind)); }, true);
}

}  // namespace

FetchResult<CollectionList> PhotoLibrary::fetchCollectionLists(const QStringList& localIdentifiers) const
{
    if (!hasAccess())
        return {};
    return collectionsById<CollectionList>(catalog(), localIdentifiers, CollectionKind::folder);
}

FetchResult<AssetCollection> PhotoLibrary::fetchAssetCollections(const QStringList& localIdentifiers) const
{
    if (!hasAccess())
        return {};
    return collectionsById<AssetCollection>(catalog(), localIdentifiers, CollectionKind::album);
}

std::optional<QString> PhotoLibrary::resourceFile(const AssetResource& resource) const
{
    if (!hasAccess())
        return std::nullopt;
    const auto c = catalog();
    if (!c)
        return std::nullopt;
    QString path;
    // Opened only to prove that the file is there and regular. The path describes that moment; the
    // file can change or vanish before the caller uses it.
    const int fd = openResource(*c, resource, &path);
    if (fd < 0)
        return std::nullopt;
    ::close(fd);
    return path;
}

std::optional<QByteArray> PhotoLibrary::readResource(const AssetResource& resource, qint64 maxBytes) const
{
    if (!hasAccess())
        return std::nullopt;
    const auto c = catalog();
    if (!c)
        return std::nullopt;
    const int fd = openResource(*c, resource, nullptr);
    if (fd < 0)
        return std::nullopt;
    // Reads from the descriptor that was checked, so the path is not looked up a second time.
    std::optional<QByteArray> out = readCapped(fd, maxBytes);
    ::close(fd);
    return out;
}

std::optional<PhotoLibrary::Summary> PhotoLibrary::summary() const
{
    if (!hasAccess())
        return std::nullopt;
    const auto c = catalog();
    Connection* r = c ? c->reader() : nullptr;
    if (!r)
        return std::nullopt;
    // One statement, so all the counts describe the same state of the catalogue. A trashed asset
    // is counted as trashed only, even when it is hidden too, so the three asset counts never
    // overlap.
    Query q(*r, "SELECT (SELECT library_id FROM meta), (SELECT created FROM meta),"
                " (SELECT count(*) FROM asset WHERE trashed_date IS NULL AND hidden = 0),"
                " (SELECT count(*) FROM asset WHERE trashed_date IS NULL AND hidden = 1),"
                " (SELECT count(*) FROM asset WHERE trashed_date IS NOT NULL),"
                " (SELECT count(*) FROM collection WHERE kind = 1),"
                " (SELECT count(*) FROM collection WHERE kind = 2)");
    if (!q.step())
        return std::nullopt;
    // Filled by position: the column order above and the field order of Summary must change
    // together.
    return Summary{q.text(0), q.real(1), q.int64(2), q.int64(3), q.int64(4), q.int64(5), q.int64(6)};
}

}  // namespace photolib
