#pragma once

#include "platform/photolib/asset.h"
#include "platform/photolib/collection.h"
#include "platform/photolib/consent.h"
#include "platform/photolib/error.h"
#include "platform/photolib/fetchoptions.h"
#include "platform/photolib/fetchresult.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace prompts {
class Prompts;
}

namespace photolib {

namespace detail {
class Catalog;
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
        prompts::Prompts* prompts = nullptr;  // asks for access; null: prompts::current(). Not owned
        // Extensions (lower case, no dot) of camera raw files, decoded as raw when checked.
        QStringList rawExtensions = {};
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
    // else the default folder.
    static Config applicationConfig();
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

    Config config_;
    std::unique_ptr<Consent> consent_;
    mutable QMutex lock_;
    mutable std::shared_ptr<detail::Catalog> catalog_;
    mutable std::optional<Error> error_;
};

}  // namespace photolib
