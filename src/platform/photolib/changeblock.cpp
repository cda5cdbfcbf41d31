/*
 * Records what a change block asks for in a shared ChangeSet and writes nothing to the catalogue.
 * ChangeBlock appends or finds a record in the set, then hands out a request object that holds the
 * set and that record's index; the request's setters fill the record in later. Recording is
 * refused once the set is no longer open. Existing objects are first looked up through the
 * catalogue's reader, and a missing one yields a null request. Mismatches of library or collection
 * kind don't stop the block: they set the shared invalid flag.
 */
#include "platform/photolib/changeblock.h"

#include "platform/photolib/changeset.h"
#include "platform/photolib/fetchdata.h"
#include "platform/softassert.h"

namespace photolib {

namespace detail {

bool ChangeSet::needsReadWrite() const
{
    if (!deletions.empty() || !edits.empty())
        return true;
    // A bare new collection doesn't count: creating an empty album alone gives false, but adding
    // one asset or child to it gives true, as that touches rows already there or their order.
    for (const CollectionChange& c : collections)
        if (!c.create || !c.children.isEmpty() || !c.assets.empty())
            return true;
    return false;
}

std::optional<std::vector<qint64>> ChangeSet::keysOf(const FetchResult<Asset>& assets)
{
    // An empty result passes before the library is compared, so it never makes the set invalid. A
    // result with keys but no catalogue does.
    const FetchData<Asset>& d = assets.data();
    if (d.keys.empty())
        return std::vector<qint64>{};
    // Keys name rows of one catalogue file only.
    if (!catalog || !d.catalog || d.catalog->folder() != catalog->folder() ||
        d.catalog->facts().libraryId != catalog->facts().libraryId) {
        invalid = true;
        return std::nullopt;
    }
    return d.keys;
}

}  // namespace detail

namespace {

// The key of the row the statement finds for the identifier, read through this thread's connection.
std::optional<qint64> liveKey(const detail::Catalog* catalog, const char* sql, const QString& id)
{
    // Gives nullopt alike for no catalogue, no reader, an empty identifier, no matching row and a
    // failed query, so callers can't tell these apart. What counts as live is decided by the
    // statement's own WHERE clause.
    detail::Connection* c = catalog ? catalog->reader() : nullptr;
    if (!c || id.isEmpty())
        return std::nullopt;
    detail::Query q(*c, sql);
    q.bind(1, id);
    if (!q.step())
        return std::nullopt;
    return q.int64(0);
}

}  // namespace

void AssetCreationRequest::addResource(ResourceType type, const QString& path, const ResourceCreationOptions& options)
{
    FOVA_ASSERT(set_->open, return);
    // The record is reached by index each time because later creations may reallocate the vector,
    // which would leave a stored pointer dangling.
    set_->creations[size_t(index_)].resources << detail::ResourceSpec{type, path, options.shouldMoveFile};
}

ObjectPlaceholder AssetCreationRequest::placeholderForCreatedAsset() const
{
    return {set_->creations[size_t(index_)].id};
}

void AssetChangeRequest::setFavorite(bool favorite)
{
    FOVA_ASSERT(set_->open, return);
    set_->edits[size_t(index_)].favorite = favorite;
}

void AssetChangeRequest::setHidden(bool hidden)
{
    FOVA_ASSERT(set_->open, return);
    set_->edits[size_t(index_)].hidden = hidden;
}

void CollectionListChangeRequest::addChildCollections(const QStringList& localIdentifiers)
{
    FOVA_ASSERT(set_->open, return);
    QStringList& children = set_->collections[size_t(index_)].children;
    // An identifier keeps the place of its first mention, also across calls: A, B followed by B, C
    // records A, B, C.
    for (const QString& id : localIdentifiers)
        if (!children.contains(id))
            children << id;
}

ObjectPlaceholder CollectionListChangeRequest::placeholderForCreatedCollectionList() const
{
    const detail::CollectionChange& c = set_->collections[size_t(index_)];
    return {c.create ? c.id : QString()};
}

void AssetCollectionChangeRequest::addAssets(const FetchResult<Asset>& assets)
{
    FOVA_ASSERT(set_->open, return);
    // A result of another library adds nothing here, and keysOf has by then marked the whole set
    // invalid.
    const auto keys = set_->keysOf(assets);
    if (!keys)
        return;
    std::vector<qint64>& to = set_->collections[size_t(index_)].assets;
    // Repeated keys are kept as they come, unlike in deleteAssets.
    to.insert(to.end(), keys->begin(), keys->end());
}

ObjectPlaceholder AssetCollectionChangeRequest::placeholderForCreatedAssetCollection() const
{
    const detail::CollectionChange& c = set_->collections[size_t(index_)];
    return {c.create ? c.id : QString()};
}

ChangeBlock::ChangeBlock(detail::ChangeSet& set) : set_(set) {}

// The ChangeSet owns the request objects, so destroying the block frees none of them.
ChangeBlock::~ChangeBlock() = default;

AssetCreationRequest* ChangeBlock::creationRequestForAsset()
{
    FOVA_ASSERT(set_.open, return nullptr);
    set_.creations.push_back({detail::newIdentifier(), {}});
    // The constructor is private and open to ChangeBlock as a friend, which make_unique is not.
    // Each request sits behind its own unique_ptr, so the pointer returned stays good while the
    // vector grows.
    set_.creationRequests.emplace_back(new AssetCreationRequest(&set_, qsizetype(set_.creations.size() - 1)));
    return set_.creationRequests.back().get();
}

void ChangeBlock::deleteAssets(const FetchResult<Asset>& assets)
{
    FOVA_ASSERT(set_.open, return);
    const auto keys = set_.keysOf(assets);
    if (!keys)
        return;
    // The hash set answers whether a key was seen, the vector keeps the order: 5, 7, 5 records 5,
    // 7, even when the repeat comes in a later call.
    for (qint64 k : *keys) {
        if (set_.deleted.contains(k))
            continue;
        set_.deleted.insert(k);
        set_.deletions.push_back(k);
    }
}

namespace {

// The record of a collection's requests: the one made before for the same collection, or a new one.
qsizetype collectionRecord(detail::ChangeSet& set, detail::CollectionChange change)
{
    // A second request for the same collection shares the first one's record, so children and
    // assets recorded earlier stay; the new `change` is dropped. Asking for it under the other
    // kind also makes the set invalid.
    const auto known = set.collectionById.constFind(change.id);
    if (known != set.collectionById.constEnd()) {
        if (set.collections[size_t(*known)].kind != change.kind)
            set.invalid = true;
        return *known;
    }
    set.collections.push_back(std::move(change));
    const qsizetype index = qsizetype(set.collections.size() - 1);
    // The identifier is read from the stored record, since `change` has been moved from.
    set.collectionById.insert(set.collections.back().id, index);
    return index;
}

detail::CollectionChange newCollection(CollectionKind kind, const QString& title)
{
    detail::CollectionChange c;
    c.create = true;
    c.id = detail::newIdentifier();
    c.kind = kind;
    c.title = title;
    return c;
}

// The record for an existing collection requested as `kind`; none when it is gone. A collection of
// the other kind makes the change invalid.
std::optional<detail::CollectionChange> existingCollection(detail::ChangeSet& set, const Collection& c,
                                                           CollectionKind kind)
{
    detail::Connection* r = set.catalog ? set.catalog->reader() : nullptr;
    if (!r || c.localIdentifier.isEmpty())
        return std::nullopt;
    detail::Query q(*r, "SELECT pk, kind FROM collection WHERE local_id = ?1");
    q.bind(1, c.localIdentifier);
    if (!q.step())
        return std::nullopt;
    // A kind mismatch still returns a record, carrying the requested kind: an album row (2) asked
    // for as a folder (1) gives the block a usable request, while the invalid flag marks the
    // change as one to refuse.
    if (q.int64(1) != int(kind))
        set.invalid = true;
    detail::CollectionChange out;
    out.pk = q.int64(0);
    out.id = c.localIdentifier;
    out.kind = kind;
    return out;
}

}  // namespace

CollectionListChangeRequest* ChangeBlock::creationRequestForCollectionList(const QString& title)
{
    FOVA_ASSERT(set_.open, return nullptr);
    const qsizetype index = collectionRecord(set_, newCollection(CollectionKind::folder, title));
    set_.folderRequests.emplace_back(new CollectionListChangeRequest(&set_, index));
    return set_.folderRequests.back().get();
}

AssetCollectionChangeRequest* ChangeBlock::creationRequestForAssetCollection(const QString& title)
{
    FOVA_ASSERT(set_.open, return nullptr);
    const qsizetype index = collectionRecord(set_, newCollection(CollectionKind::album, title));
    set_.albumRequests.emplace_back(new AssetCollectionChangeRequest(&set_, index));
    return set_.albumRequests.back().get();
}

CollectionListChangeRequest* ChangeBlock::changeRequest(const CollectionList& folder)
{
    FOVA_ASSERT(set_.open, return nullptr);
    auto c = existingCollection(set_, folder, CollectionKind::folder);
    if (!c)
        return nullptr;
    const qsizetype index = collectionRecord(set_, std::move(*c));
    set_.folderRequests.emplace_back(new CollectionListChangeRequest(&set_, index));
    return set_.folderRequests.back().get();
}

AssetCollectionChangeRequest* ChangeBlock::changeRequest(const AssetCollection& album)
{
    FOVA_ASSERT(set_.open, return nullptr);
    auto c = existingCollection(set_, album, CollectionKind::album);
    if (!c)
        return nullptr;
    const qsizetype index = collectionRecord(set_, std::move(*c));
    set_.albumRequests.emplace_back(new AssetCollectionChangeRequest(&set_, index));
    return set_.albumRequests.back().get();
}

AssetChangeRequest* ChangeBlock::changeRequest(const Asset& asset)
{
    FOVA_ASSERT(set_.open, return nullptr);
    const auto pk = liveKey(set_.catalog.get(), "SELECT pk FROM asset WHERE local_id = ?1 AND trashed_date IS NULL",
                            asset.localIdentifier);
    if (!pk)
        return nullptr;
    // Requests for one asset share one edit, with -1 standing for none yet. Setting favorite
    // through one request and hidden through another fills both fields of that edit; for the same
    // field the last call wins.
    qsizetype index = set_.editByKey.value(*pk, -1);
    if (index < 0) {
        // Both flags start as nullopt, which keeps a flag nobody set distinct from one set to
        // false.
        set_.edits.push_back(detail::AssetEdit{*pk, std::nullopt, std::nullopt});
        index = qsizetype(set_.edits.size() - 1);
        set_.editByKey.insert(*pk, index);
    }
    set_.editRequests.emplace_back(new AssetChangeRequest(&set_, index));
    return set_.editRequests.back().get();
}

}  // namespace photolib
