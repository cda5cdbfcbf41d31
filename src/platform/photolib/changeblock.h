#pragma once

#include "platform/photolib/asset.h"
#include "platform/photolib/collection.h"
#include "platform/photolib/error.h"
#include "platform/photolib/fetchresult.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The requests of one library change (PhotoLibrary::performChanges). A change block is a function
// that receives a ChangeBlock and records requests on it; nothing is written while it runs. The
// block runs on the library's writer thread; the ChangeBlock and every request it hands out are
// valid only until the block returns and belong to the ChangeBlock.
namespace photolib {

namespace detail {
struct ChangeSet;
}

// What the library's client reads from a new asset's main file (PhotoLibrary::Config::readFacts).
struct AssetFacts {
    std::optional<double> creationDate;  // seconds since 1970 UTC
    qint64 pixelWidth = 0;               // as displayed, after the orientation
    qint64 pixelHeight = 0;
    std::optional<Coordinate> location;
    bool screenshot = false;  // the file looks like a screenshot
    double duration = 0;      // seconds; 0 for photos
};

struct ResourceCreationOptions {
    // Files are always copied into the library; a request to move one is refused (error 7).
    bool shouldMoveFile = false;
};

// Stands for an object the change creates; its identifier names the object once the change is done,
// and other requests of the same block may use it.
struct ObjectPlaceholder {
    QString localIdentifier;
};

class AssetCreationRequest {
public:
    // Adds a file as the asset's next resource; its type decides how it is checked (a photo type
    // must decode as a picture, a video type as a video) and the asset's media type follows the
    // first resource. `path` may be a link to a regular file.
    void addResource(ResourceType type, const QString& path, const ResourceCreationOptions& options = {});
    ObjectPlaceholder placeholderForCreatedAsset() const;

private:
    friend class ChangeBlock;
    AssetCreationRequest(detail::ChangeSet* set, qsizetype index) : set_(set), index_(index) {}
    detail::ChangeSet* set_;
    qsizetype index_;
};

class AssetChangeRequest {
public:
    void setFavorite(bool favorite);
    void setHidden(bool hidden);

private:
    friend class ChangeBlock;
    AssetChangeRequest(detail::ChangeSet* set, qsizetype index) : set_(set), index_(index) {}
    detail::ChangeSet* set_;
    qsizetype index_;
};

// A folder's request: a new folder or an existing one.
class CollectionListChangeRequest {
public:
    // Moves the folders and albums with these identifiers (existing ones or placeholders of this
    // block) into the folder, after its present children, in the order given.
    void addChildCollections(const QStringList& localIdentifiers);
    ObjectPlaceholder placeholderForCreatedCollectionList() const;  // empty for an existing folder

private:
    friend class ChangeBlock;
    CollectionListChangeRequest(detail::ChangeSet* set, qsizetype index) : set_(set), index_(index) {}
    detail::ChangeSet* set_;
    qsizetype index_;
};

// An album's request: a new album or an existing one.
class AssetCollectionChangeRequest {
public:
    // Adds the assets at the end of the album; an asset already in it stays where it is.
    void addAssets(const FetchResult<Asset>& assets);
    ObjectPlaceholder placeholderForCreatedAssetCollection() const;  // empty for an existing album

private:
    friend class ChangeBlock;
    AssetCollectionChangeRequest(detail::ChangeSet* set, qsizetype index) : set_(set), index_(index) {}
    detail::ChangeSet* set_;
    qsizetype index_;
};

class ChangeBlock {
public:
    ChangeBlock(const ChangeBlock&) = delete;
    ChangeBlock& operator=(const ChangeBlock&) = delete;
    ~ChangeBlock();

    AssetCreationRequest* creationRequestForAsset();
    // Moves the assets to the recently deleted ones (after the user confirms); their album
    // memberships are kept for a restore.
    void deleteAssets(const FetchResult<Asset>& assets);
    CollectionListChangeRequest* creationRequestForCollectionList(const QString& title);
    AssetCollectionChangeRequest* creationRequestForAssetCollection(const QString& title);
    // Requests for existing objects; null when the object is gone (a trashed asset is gone). A
    // folder request for an album, or an album request for a folder, fails the change (error 7).
    CollectionListChangeRequest* changeRequest(const CollectionList& folder);
    AssetCollectionChangeRequest* changeRequest(const AssetCollection& album);
    AssetChangeRequest* changeRequest(const Asset& asset);

    // Layer-internal.
    explicit ChangeBlock(detail::ChangeSet& set);

private:
    detail::ChangeSet& set_;
};

namespace testing {
// Called on the writer thread after a change has written its rows and placed its files, just
// before it commits; an error it gives fails the change there. An empty function removes it.
void setBeforeCommit(std::function<std::optional<Error>()> hook);
}  // namespace testing

}  // namespace photolib
