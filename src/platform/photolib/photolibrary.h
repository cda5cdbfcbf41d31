#pragma once

#include "platform/photolib/asset.h"
#include "platform/photolib/changeblock.h"
#include "platform/photolib/changeobserver.h"
#include "platform/photolib/collection.h"
#include "platform/photolib/consent.h"
#include "platform/photolib/error.h"
#include "platform/photolib/fetchoptions.h"
#include "platform/photolib/fetchresult.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace prompts {
class Prompts;
}

namespace photolib {

namespace detail {
class Catalog;
class Watcher;
class Writer;
}

// A photo library: a folder NAME.photoslibrary holding the catalogue "katalog.sqlite", the
// originals in "ozgunler/" and the staging folder "gelen/". A catalogue with another program's
// application id or a newer version is refused and never written to.
//
// Every member may be called from any thread at the same time; reads go through a read-only
// connection of the calling thread. Fetches never fail: an unusable library gives empty results
// (openError() says why). The object opens its catalogue on first use and again after a failure,
// so a library created later is found.
//
// A library object made with a consent record is gated: without read-write access (authorised, or
// limited) every fetch and every file read is empty. One made without (the owner's tool, tests
// of the layer) is the owner's and always has access. See consent.h: the gate keeps Fova to the
// user's choice and is no security boundary.
class PhotoLibrary {
public:
    struct Config {
        QString folder;            // the library folder
        QString consentFile = {};  // the consent record; empty: not gated
        prompts::Prompts* prompts = nullptr;  // asks for access and to delete; null: prompts::current(). Not owned
        // Reads a new asset's facts from its main file (a regular file; links resolved); called on
        // the layer's threads, several at once. Unset: no facts (the import time is the creation
        // date). The layer knows no metadata of its own: the application fills this.
        std::function<AssetFacts(const QString& path, MediaType type)> readFacts = {};
        // Extensions (lower case, no dot) of camera raw files, decoded as raw when checked.
        QStringList rawExtensions = {};
        // How often the watcher looks at the catalogue for other processes' commits.
        std::chrono::milliseconds pollInterval = std::chrono::seconds(1);
    };

    explicit PhotoLibrary(Config config);
    ~PhotoLibrary();
    PhotoLibrary(const PhotoLibrary&) = delete;
    PhotoLibrary& operator=(const PhotoLibrary&) = delete;

    // Makes an empty library at the folder (created with its parents, or an existing empty folder).
    static std::optional<Error> create(const QString& folder);
    // <XDG Pictures>/Fotograflar.photoslibrary
    static QString defaultFolder();
    // The application's: the consent record of the XDG config folder, and the library it names or
    // else the default folder, completed by the application's setup.
    static Config applicationConfig();
    // What only the program knows of its library (the fact reader, the raw extensions), applied to
    // every later applicationConfig(). At start-up, before shared() and before other threads run.
    static void setApplicationSetup(std::function<void(Config&)> setup);
    // The library of applicationConfig(), made on first use. For the application's wiring only:
    // engines take the library they are given.
    static PhotoLibrary& shared();

    QString folder() const;
    // As given, the folder made absolute and clean.
    const Config& config() const { return config_; }

    // The access this client has to the library, from the consent record (authorized when not
    // gated). Cheap; any thread.
    AuthorizationStatus authorizationStatus(AccessLevel level) const;
    // A decided status goes to the handler at once, on the calling thread. Otherwise one question
    // about this library's folder is asked on the UI thread (the call itself returns at once): the
    // grant creates a missing library and stores 3, "İzin Verme" stores 2, no answer (the dialog
    // was closed, or none is installed) stores nothing and answers 0. The handler then runs on a
    // layer thread. A grant whose library cannot be made or recorded answers 1.
    void requestAuthorization(AccessLevel level, std::function<void(AuthorizationStatus)> handler) const;

    // None when the catalogue is open and usable.
    std::optional<Error> openError() const;
    QString libraryIdentifier() const;  // empty while unusable

    // Live assets (never trashed ones); hidden ones only with includeHiddenAssets.
    FetchResult<Asset> fetchAssets(const FetchOptions& options = {}) const;
    // The assets with these identifiers in the order given, each once; hidden ones included,
    // trashed ones and unknown identifiers left out.
    FetchResult<Asset> fetchAssets(const QStringList& localIdentifiers) const;
    // The album's live members in album order; hidden ones only with includeHiddenAssets.
    FetchResult<Asset> fetchAssets(const AssetCollection& album, const FetchOptions& options = {}) const;
    // The asset's resources, as read with the asset (by a fetch, which was gated).
    QList<AssetResource> resources(const Asset& asset) const;

    // Folders and albums at the top level, and inside a folder; siblings in creation order.
    FetchResult<Collection> fetchTopLevelUserCollections() const;
    FetchResult<Collection> fetchCollections(const CollectionList& folder) const;
    // Folders, or albums, with these identifiers in the order given, each once.
    FetchResult<CollectionList> fetchCollectionLists(const QStringList& localIdentifiers) const;
    FetchResult<AssetCollection> fetchAssetCollections(const QStringList& localIdentifiers) const;

    // The file of a resource, once checked: the derived path inside the library's canonical folder,
    // no symbolic link from the library folder down, a regular file. None otherwise.
    std::optional<QString> resourceFile(const AssetResource& resource) const;
    // The bytes of that file (at most maxBytes); none when it is refused, missing or larger.
    std::optional<QByteArray> readResource(const AssetResource& resource, qint64 maxBytes) const;

    // --- changes -----------------------------------------------------------------------------
    //
    // A change runs on the library object's one writer thread, after the changes queued before it:
    //  1. the block runs and records its requests (ChangeBlock);
    //  2. they are checked: creations need add-only or read-write access, everything else
    //     read-write (error 1); a parent must be a folder and no folder may end up inside itself
    //     (error 7); objects named must exist (error 2); each file must be a regular, readable file
    //     once links are resolved (errors 3 and 4);
    //  3. the files are copied into the staging folder and checked there: a photo type must decode
    //     as a picture and a video type as a video (error 3), on all cores;
    //  4. a deletion asks the user on the UI thread ("Sil" or "Vazgeç");
    //  5. one transaction re-checks the objects, writes the rows, stamps them with the next change
    //     number and renames the copies into the originals folder. Any failure rolls it back and
    //     removes every copy: a change happens whole or not at all.
    // The first change of a library object that may read and write also tidies the library, at most
    // once a day for all its users: rows trashed more than 30 days ago are purged, and files named
    // like the layer's own with no row and unchanged for an hour leave "ozgunler/" and "gelen/".
    using ChangeBlockFunction = std::function<void(ChangeBlock& block)>;
    // success false without an error: the user refused the deletion and nothing was written.
    using ChangeCompletion = std::function<void(bool success, const std::optional<Error>& error)>;

    // Queues the change and returns at once; the completion runs on the writer thread.
    void performChanges(ChangeBlockFunction block, ChangeCompletion completion) const;
    // Runs the change and waits for it: none when it was done, error 8 when the user refused. Refused
    // on the UI thread (error 6), which must stay free to ask; run at once on the writer thread.
    std::optional<Error> performChangesAndWait(ChangeBlockFunction block) const;

    // The trashed assets, the most recently trashed first; hidden ones included.
    FetchResult<Asset> fetchRecentlyDeleted() const;
    // Brings the trashed assets with these identifiers back, with their album memberships; error 2
    // (and nothing restored) unless every identifier names a trashed asset. Blocking, on the writer
    // thread; refused on the UI thread (error 6).
    std::optional<Error> restore(const QStringList& localIdentifiers) const;
    // Deletes the assets trashed before `before` (seconds since 1970 UTC) for good: their rows in one
    // transaction, their files after it commits. `purged` receives their number. Blocking, as
    // restore.
    std::optional<Error> purge(double before, qint64* purged = nullptr) const;

    // --- observing ---------------------------------------------------------------------------
    //
    // While an observer is registered, a watcher thread of this object looks at the catalogue
    // every Config::pollInterval and at once after this object's own commits, unless an
    // ObserverHold (below) holds it back; the commits of any connection since its last look
    // (other processes' included) make one Change, delivered to every observer in turn on that
    // thread. It looks only while the client has read-write access:
    // consent withdrawn (by the tool or in the settings) stops the callbacks until it is given
    // again. No file is watched. With nothing registered there is no watcher thread.
    //
    // The observer is not owned; it must stay alive until unregistered. Once unregistering returns,
    // no callback to it runs or will start (one running on the watcher thread is waited for),
    // except when it is unregistered from inside its own callback, which returns at once.
    void registerChangeObserver(ChangeObserver* observer) const;
    void unregisterChangeObserver(ChangeObserver* observer) const;

    // Holds the watcher's looks back while it lives: a run of many small changes (the album
    // writer's) then makes one Change when the last hold ends, instead of a look, the callbacks
    // and their readers between each two of its commits. Other connections' commits meanwhile
    // come in that Change too. Any thread; holds nest. Taking one waits for a look already under
    // way to end its callbacks, so none of the holder's commits reach the observers before the
    // hold ends; from inside an observer's callback it returns at once. So a thread an observer's
    // callback waits for must not take one.
    class ObserverHold {
    public:
        explicit ObserverHold(const PhotoLibrary& library);
        ~ObserverHold();
        ObserverHold(const ObserverHold&) = delete;
        ObserverHold& operator=(const ObserverHold&) = delete;

    private:
        const PhotoLibrary& library_;
    };

    // What the catalogue and the originals folder say of each other. Paths are relative to the
    // library folder.
    struct CheckReport {
        QStringList missingFiles;    // resources whose file is not there
        QStringList orphanFiles;     // files named like the layer's in ozgunler/ or gelen/ with no row
        QStringList sizeMismatches;  // files whose size is not the recorded one
        bool integrityOk = false;    // SQLite's integrity check
        QStringList removed;         // orphans removed by a repair
    };
    // Reads everything; with `repair`, removes the orphans first (in "gelen/" only those unchanged
    // for an hour, which no running change can still need). Blocking, as restore; read-write
    // access. The report, or the error in `error`.
    std::optional<CheckReport> check(bool repair, Error* error = nullptr) const;

    struct Summary {
        QString libraryId;
        double created = 0;
        qint64 assets = 0;   // live, not hidden
        qint64 hidden = 0;   // live, hidden
        qint64 trashed = 0;
        qint64 folders = 0;
        qint64 albums = 0;
    };
    std::optional<Summary> summary() const;

    // Layer-internal: the open catalogue, or null.
    std::shared_ptr<detail::Catalog> catalog() const;

private:
    bool hasAccess() const;
    struct Outcome {
        bool success = false;
        std::optional<Error> error;
    };
    Outcome runChange(const ChangeBlockFunction& block) const;  // on the writer thread
    void tidyOnce() const;                                      // on the writer thread
    std::optional<Error> writerCall(bool readWrite, const std::function<std::optional<Error>()>& job) const;
    void committed() const;  // after each commit of the writer

    Config config_;
    std::unique_ptr<Consent> consent_;
    mutable QMutex lock_;
    mutable std::shared_ptr<detail::Catalog> catalog_;
    mutable std::optional<Error> error_;
    // The watcher outlives the writer, which wakes it.
    std::unique_ptr<detail::Watcher> watcher_;
    std::unique_ptr<detail::Writer> writer_;
};

}  // namespace photolib
