#pragma once

#include "platform/photolib/catalog.h"
#include "platform/photolib/changeblock.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// What a change block recorded, for the writer. Layer-internal.
namespace photolib::detail {

struct ResourceSpec {
    ResourceType type = ResourceType::photo;
    QString path;  // as the caller gave it
    bool move = false;
};

struct AssetCreation {
    QString id;  // the placeholder's
    QList<ResourceSpec> resources;
};

struct AssetEdit {
    qint64 pk = 0;
    std::optional<bool> favorite;
    std::optional<bool> hidden;
};

struct CollectionChange {
    bool create = false;
    qint64 pk = 0;  // an existing collection's key
    QString id;
    CollectionKind kind = CollectionKind::album;  // the kind the request was made for
    std::optional<QString> title;                 // a new one's
    QStringList children;                         // addChildCollections, in order
    std::vector<qint64> assets;                   // addAssets keys, in order
};

struct ChangeSet {
    explicit ChangeSet(std::shared_ptr<Catalog> c) : catalog(std::move(c)) {}

    std::shared_ptr<Catalog> catalog;  // null when the library cannot be opened
    bool open = true;                  // the block is running
    bool invalid = false;              // a request the change must refuse (error 7)

    std::vector<AssetCreation> creations;
    std::vector<qint64> deletions;  // keys, each once
    QSet<qint64> deleted;
    std::vector<AssetEdit> edits;
    QHash<qint64, qsizetype> editByKey;
    std::vector<CollectionChange> collections;
    QHash<QString, qsizetype> collectionById;

    std::vector<std::unique_ptr<AssetCreationRequest>> creationRequests;
    std::vector<std::unique_ptr<AssetChangeRequest>> editRequests;
    std::vector<std::unique_ptr<CollectionListChangeRequest>> folderRequests;
    std::vector<std::unique_ptr<AssetCollectionChangeRequest>> albumRequests;

    bool isEmpty() const { return creations.empty() && deletions.empty() && edits.empty() && collections.empty(); }
    // Anything but bare creations reads or changes what is there, which needs read-write access.
    bool needsReadWrite() const;
    // The keys of a fetch result of this library; none (and the set made invalid) for another
    // library's.
    std::optional<std::vector<qint64>> keysOf(const FetchResult<Asset>& assets);
};

}  // namespace photolib::detail
