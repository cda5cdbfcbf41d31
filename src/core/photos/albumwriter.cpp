/*
 * Files a plan's entries into albums below one top folder, working on the library only while a
 * two-level lock is held. apply takes the lock, holds back the library's observers and hands over
 * to fileAll, which resolves each entry's path folder by folder, then its album, then adds the
 * assets the album lacks. Folders and albums share one step, find by title or else create, so the
 * lock has to cover the search as well as the change. Errors travel as one optional text: the
 * first one set ends the run, and nothing here undoes the changes made before it.
 */
#include "core/photos/albumwriter.h"

#include "platform/fileops.h"
#include "platform/l10n.h"
#include "platform/photolib/changeblock.h"
#include "platform/photolib/photolibrary.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using photolib::AssetCollection;
using photolib::CollectionKind;
using photolib::CollectionList;
using photolib::PhotoLibrary;

QMutex writerMutex;

// The process-wide mutex, then the advisory lock on the library's lock file (released when the
// descriptor closes, also when the process dies). The lock needs no write access, so a lock file
// another user of a shared library made serves as well; without the lock the run must not start.
class WriterLock {
public:
    // The mutex is taken in the initialiser, before the file is opened, so only one thread of this
    // process at a time can be waiting in flock.
    explicit WriterLock(const QString& libraryFolder) : hold_(&writerMutex)
    {
        const QByteArray path = QFile::encodeName(QDir(libraryFolder).filePath(QStringLiteral("albumler.kilit")));
        // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, which would
        // hold the lock on after this object has closed its own copy.
        fd_ = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        int rc = 0;
        // Without LOCK_NB the call sleeps until the other holder lets go; a signal may end the
        // wait with EINTR, which only means asking again.
        while ((rc = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (rc != 0) {
            // Saved before close, which may overwrite errno.
            error_ = errno;
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~WriterLock()
    {
        // This body runs before hold_ is destroyed, so the file lock is gone before the next
        // thread gets the mutex.
        if (fd_ >= 0)
            ::close(fd_);
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    std::optional<QString> error() const
    {
        // Zero means the lock is held, as a failed open or flock leaves a nonzero errno.
        if (!error_)
            return std::nullopt;
        return l10n::t("Albüm kilidi alınamadı: %@", {fileops::reason(error_)});
    }

private:
    QMutexLocker<QMutex> hold_;
    int fd_ = -1;
    int error_ = 0;
};

// The first candidate of the kind titled exactly so, in the library's order.
std::optional<photolib::Collection> findTitled(const photolib::FetchResult<photolib::Collection>& candidates,
                                               CollectionKind kind, const QString& title)
{
    for (const photolib::Collection& c : candidates) {
        // The kind is compared too, because a folder and an album may bear the same title; a
        // collection without a title never matches.
        if (c.kind == kind && c.localizedTitle && *c.localizedTitle == title)
            return c;
    }
    return std::nullopt;
}

// Creates a folder or an album in one change and, with a parent, puts it there; the new
// collection's identifier, or none with error set.
std::optional<QString> create(CollectionKind kind, const QString& title, const std::optional<CollectionList>& in,
                              const PhotoLibrary& lib, std::optional<QString>& error)
{
    QString id;
    const std::optional<photolib::Error> failed = lib.performChangesAndWait([&](photolib::ChangeBlock& b) {
        // The placeholder gives the identifier while the change is still being put together, so
        // the same block can name the new collection to its parent and both steps land in one
        // change.
        id = kind == CollectionKind::folder
                 ? b.creationRequestForCollectionList(title)->placeholderForCreatedCollectionList().localIdentifier
                 : b.creationRequestForAssetCollection(title)->placeholderForCreatedAssetCollection().localIdentifier;
        if (in) {
            if (photolib::CollectionListChangeRequest* parent = b.changeRequest(*in))
                parent->addChildCollections({id});
        }
    });
    if (failed) {
        error = failed->description;
        return std::nullopt;
    }
    return id;
}

photolib::FetchResult<photolib::Collection> candidates(const std::optional<CollectionList>& in,
                                                       const PhotoLibrary& lib)
{
    return in ? lib.fetchCollections(*in) : lib.fetchTopLevelUserCollections();
}

}  // namespace

namespace AlbumWriter {

std::optional<CollectionList> folder(const QString& title, const std::optional<CollectionList>& in,
                                     const PhotoLibrary& lib, std::optional<QString>& error)
{
    if (const auto found = findTitled(candidates(in, lib), CollectionKind::folder, title))
        return photolib::asCollectionList(*found);
    const auto id = create(CollectionKind::folder, title, in, lib, error);
    if (!id)
        return std::nullopt;
    // The change yields only an identifier, so the collection is fetched by it. An empty result
    // leaves error unset, which is how fileAll tells this case from a failed change.
    return lib.fetchCollectionLists({*id}).firstObject();
}

std::optional<AssetCollection> album(const QString& title, const CollectionList& in, const PhotoLibrary& lib,
                                     std::optional<QString>& error)
{
    // Searches this one folder only, so albums with the same title under different folders stay
    // separate.
    if (const auto found = findTitled(lib.fetchCollections(in), CollectionKind::album, title))
        return photolib::asAssetCollection(*found);
    const auto id = create(CollectionKind::album, title, in, lib, error);
    if (!id)
        return std::nullopt;
    return lib.fetchAssetCollections({*id}).firstObject();
}

namespace {

// Expects the caller to hold the writer lock. Each return hands back the counts reached so far, so
// a run that stops on an error still reports the entries finished before it.
Result fileAll(const PhotoLibrary& lib, const QList<AlbumPlan::Entry>& entries,
               const std::function<void(double)>& progress)
{
    Result r;
    const QString top = QStringLiteral("Fova");
    const std::optional<CollectionList> root = folder(top, std::nullopt, lib, r.error);
    if (r.error)
        return r;
    // No error and still no folder: it could not be fetched after its creation, and the title
    // stands in as the message.
    if (!root) {
        r.error = top;
        return r;
    }
    QHash<QString, CollectionList> folders;  // by the "/"-joined path, for this run
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const AlbumPlan::Entry& e = entries.at(i);
        CollectionList parent = *root;
        QString key;
        for (const QString& name : e.path) {
            // The key grows level by level: the path A, B gives "/A" and then "/A/B". A later
            // entry with the path A, C finds "/A" here and searches the library only for C.
            key += u'/' + name;
            if (const auto it = folders.constFind(key); it != folders.cend()) {
                parent = it.value();
                continue;
            }
            const std::optional<CollectionList> made = folder(name, parent, lib, r.error);
            if (r.error)
                return r;
            if (!made) {
                r.error = l10n::t("İşlem tamamlanamadı. (Fova hatası 1.)");
                return r;
            }
            parent = *made;
            folders.insert(key, parent);
        }
        // With an empty path, parent is still the top folder and the album goes straight into it.
        const std::optional<AssetCollection> target = album(e.album, parent, lib, r.error);
        if (r.error)
            return r;
        // Unlike a missing folder, an album that cannot be fetched does not stop the run; its
        // entry is left out of the counts and makes no progress call.
        if (!target)
            continue;
        const QStringList present = lib.fetchAssets(*target).localIdentifiers();
        const QSet<QString> held(present.cbegin(), present.cend());
        QStringList missing;
        for (const QString& id : e.items)
            if (!held.contains(id))
                missing << id;
        // An album that already holds everything gets no change at all, yet still counts in albums
        // below.
        if (!missing.isEmpty()) {
            const photolib::FetchResult<photolib::Asset> assets = lib.fetchAssets(missing);
            if (const auto failed = lib.performChangesAndWait([&](photolib::ChangeBlock& b) {
                    if (photolib::AssetCollectionChangeRequest* req = b.changeRequest(*target))
                        req->addAssets(assets);
                })) {
                r.error = failed->description;
                return r;
            }
            r.added += missing.size();
        }
        ++r.albums;
        // With 4 entries the values are 0.25, 0.5, 0.75 and 1.
        if (progress)
            progress(double(i + 1) / double(entries.size()));
    }
    return r;
}

}  // namespace

Result apply(const PhotoLibrary& lib, const QList<AlbumPlan::Entry>& entries,
             const std::function<void(double)>& progress, const std::function<void(const Result&)>& done)
{
    // Declared before the observer hold and therefore destroyed after it: the hold ends while the
    // lock is still taken.
    const WriterLock lock(lib.folder());
    // done is called on this path too, so a caller that relies on it also hears of a run that
    // never started.
    if (const std::optional<QString> failed = lock.error()) {
        Result r;
        r.error = failed;
        if (done)
            done(r);
        return r;
    }
    // Its many small commits reach the observers as one change, after the run.
    const PhotoLibrary::ObserverHold held(lib);
    const Result r = fileAll(lib, entries, progress);
    if (done)
        done(r);
    return r;
}

}  // namespace AlbumWriter
