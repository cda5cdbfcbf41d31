/*
 * Reads the rows behind a fetch result a page at a time and hands them out as objects. objectAt()
 * and enumerate() ask FetchData::page(), which looks in a cache of two pages and otherwise calls
 * the load() specialisation of the object type. The loaders query by row key and put in an object
 * with just the identifier where a row is gone, so positions in a page keep matching the
 * identifier list. Keys and identifiers are parallel lists fixed at construction; the cache is
 * what changes, under lock_.
 */
#include "platform/photolib/fetchresult.h"

#include "platform/photolib/fetchdata.h"
#include "platform/softassert.h"

#include <QMutexLocker>

namespace photolib {

namespace detail {

namespace {

// Rows of trashed assets are read too: the result holds what the fetch chose.
constexpr const char* kAssetPage =
    "SELECT a.pk, a.media_type, a.media_subtypes, a.source_type, a.creation_date, a.modification_date,"
    " a.pixel_width, a.pixel_height, a.duration, a.latitude, a.longitude, a.burst_id, a.favorite, a.hidden,"
    " a.added_date, a.trashed_date, r.ordinal, r.type, r.original_filename, r.file_size, r.file_ext"
    " FROM json_each(?1) j JOIN asset a ON a.pk = j.value LEFT JOIN resource r ON r.asset_pk = a.pk"
    " ORDER BY j.key, r.ordinal";

// json_each gives each key's array position as j.key, so sorting by it restores the result's
// order. The inner join drops keys whose row is gone, and the loader has to notice the gap.
constexpr const char* kCollectionPage =
    "SELECT c.pk, c.kind, c.title FROM json_each(?1) j JOIN collection c ON c.pk = j.value ORDER BY j.key";

Asset gone(const QString& id)
{
    Asset a;
    a.localIdentifier = id;
    return a;
}

// Merges the query's rows with the key list. The left join gives one row per resource, so an asset
// with two resources arrives as two neighbouring rows: the first starts the object, the second
// adds a resource. For keys 5, 8, 9 with 8 deleted, rows 5, 5, 9 give asset 5 with two resources,
// a bare 8 and then 9.
QList<Asset> loadAssets(const Catalog& catalog, const std::vector<qint64>& keys, const QStringList& ids, size_t from,
                        size_t to)
{
    QList<Asset> out;
    out.reserve(qsizetype(to - from));
    Connection* c = catalog.reader();
    if (c) {
        const QByteArray json = jsonArray(keys, from, to);
        Query q(*c, kAssetPage);
        q.bindUtf8(1, json);
        size_t next = from;  // the key the next new row should have
        // No row key may be -1: the first row would then pass for a continuation, and out.last()
        // would be called on an empty list.
        qint64 last = -1;
        while (q.step()) {
            const qint64 pk = q.int64(0);
            if (pk != last) {
                // Keys passed over here had no row, so each gets its bare object before the
                // current row is placed.
                while (next < to && keys[next] != pk) {
                    out << gone(ids.at(qsizetype(next)));
                    ++next;
                }
                if (next == to)
                    break;
                const QString& id = ids.at(qsizetype(next));
                ++next;
                last = pk;
                Asset a;
                a.localIdentifier = id;
                a.mediaType = MediaType(q.int64(1));
                a.mediaSubtypes = int(q.int64(2));
                a.sourceType = int(q.int64(3));
                a.creationDate = q.optReal(4);
                a.modificationDate = q.optReal(5);
                a.pixelWidth = q.int64(6);
                a.pixelHeight = q.int64(7);
                a.duration = q.real(8);
                if (!q.isNull(9) && !q.isNull(10))
                    a.location = Coordinate{q.real(9), q.real(10)};
                a.burstIdentifier = q.optText(11);
                a.favorite = q.int64(12) != 0;
                a.hidden = q.int64(13) != 0;
                a.addedDate = q.real(14);
                a.trashedDate = q.optReal(15);
                out << std::move(a);
            }
            // An asset without resources still yields one row from the left join, with the
            // resource columns null.
            if (!q.isNull(16)) {
                AssetResource r;
                r.assetLocalIdentifier = out.last().localIdentifier;
                r.ordinal = int(q.int64(16));
                r.type = ResourceType(q.int64(17));
                r.originalFilename = q.text(18);
                r.fileSize = q.optInt64(19);
                r.fileExtension = q.text(20);
                out.last().resources << std::move(r);
            }
        }
    }
    // Each key handled so far has added one object, so from + out.size() is the first key still
    // open. This covers rows missing at the end, and the whole page when there is no connection.
    for (size_t i = from + size_t(out.size()); i < to; ++i)
        out << gone(ids.at(qsizetype(i)));
    return out;
}

// Works like loadAssets(), but a collection has a single row, so no row continues the one before.
QList<Collection> loadCollections(const Catalog& catalog, const std::vector<qint64>& keys, const QStringList& ids,
                                  size_t from, size_t to)
{
    QList<Collection> out;
    out.reserve(qsizetype(to - from));
    auto gap = [&](size_t i) {
        Collection c;
        c.localIdentifier = ids.at(qsizetype(i));
        out << c;
    };
    if (Connection* c = catalog.reader()) {
        const QByteArray json = jsonArray(keys, from, to);
        Query q(*c, kCollectionPage);
        q.bindUtf8(1, json);
        size_t next = from;
        while (q.step() && next < to) {
            const qint64 pk = q.int64(0);
            while (next < to && keys[next] != pk)
                gap(next++);
            if (next == to)
                break;
            Collection col;
            col.localIdentifier = ids.at(qsizetype(next++));
            col.kind = q.int64(1) == 1 ? CollectionKind::folder : CollectionKind::album;
            col.localizedTitle = q.optText(2);
            out << std::move(col);
        }
    }
    for (size_t i = from + size_t(out.size()); i < to; ++i)
        gap(i);
    return out;
}

// Declared without a general body, so an object type needs its own specialisation below before it
// can be paged.
template <class T>
QList<T> load(const Catalog& catalog, const std::vector<qint64>& keys, const QStringList& ids, size_t from, size_t to);

template <>
QList<Asset> load<Asset>(const Catalog& catalog, const std::vector<qint64>& keys, const QStringList& ids, size_t from,
                         size_t to)
{
    return loadAssets(catalog, keys, ids, from, to);
}

template <>
QList<Collection> load<Collection>(const Catalog& catalog, const std::vector<qint64>& keys, const QStringList& ids,
                                   size_t from, size_t to)
{
    return loadCollections(catalog, keys, ids, from, to);
}

// Folders and albums: the rows of a fetch that asked for one kind only.
template <class T>
QList<T> loadRetyped(const Catalog& catalog, const std::vector<qint64>& keys, const QStringList& ids, size_t from,
                     size_t to)
{
    QList<T> out;
    for (const Collection& c : loadCollections(catalog, keys, ids, from, to))
        out << retyped<T>(c);
    return out;
}

template <>
QList<CollectionList> load<CollectionList>(const Catalog& catalog, const std::vector<qint64>& keys,
                                           const QStringList& ids, size_t from, size_t to)
{
    return loadRetyped<CollectionList>(catalog, keys, ids, from, to);
}

template <>
QList<AssetCollection> load<AssetCollection>(const Catalog& catalog, const std::vector<qint64>& keys,
                                             const QStringList& ids, size_t from, size_t to)
{
    return loadRetyped<AssetCollection>(catalog, keys, ids, from, to);
}

}  // namespace

template <class T>
QList<T> FetchData<T>::page(qsizetype index) const
{
    {
        QMutexLocker lock(&lock_);
        for (const Cached& c : cache_)
            if (c.index == index)
                return c.rows;
    }
    // For 600 keys, page 2 covers 512 up to 600. The index must name an existing page; beyond the
    // end `from` would exceed `to` and their unsigned difference would wrap. The lock is not held
    // while reading, so two threads may load the same page at once, and each returns the rows it
    // read.
    const size_t from = size_t(index * kPageSize);
    const size_t to = std::min(keys.size(), from + size_t(kPageSize));
    QList<T> rows = catalog ? load<T>(*catalog, keys, ids, from, to) : QList<T>();
    QMutexLocker lock(&lock_);
    // The two slots are overwritten in turn, so moving back and forth across one page boundary
    // does not read the catalogue again.
    cache_[next_] = Cached{index, rows};
    next_ = (next_ + 1) % 2;
    return rows;
}

// The body of page() is visible only here, so each object type used elsewhere has to be
// instantiated by name.
template class FetchData<Asset>;
template class FetchData<Collection>;
template class FetchData<CollectionList>;
template class FetchData<AssetCollection>;

}  // namespace detail

template <class T>
FetchResult<T>::FetchResult() : d_(std::make_shared<const detail::FetchData<T>>(nullptr, std::vector<qint64>{}, QStringList{}))
{
}

// The pointer must not be null, because the methods use d_ without testing it. The default
// constructor keeps to this with an empty FetchData.
template <class T>
FetchResult<T>::FetchResult(std::shared_ptr<const detail::FetchData<T>> d) : d_(std::move(d))
{
}

template <class T>
const detail::FetchData<T>& FetchResult<T>::data() const
{
    return *d_;
}

template <class T>
qsizetype FetchResult<T>::count() const
{
    return d_->ids.size();
}

template <class T>
T FetchResult<T>::objectAt(qsizetype index) const
{
    FOVA_ASSERT(index >= 0 && index < count(), return T());
    // Index 300 is found on page 1 at position 44.
    const QList<T> rows = d_->page(index / detail::kPageSize);
    const qsizetype at = index % detail::kPageSize;
    FOVA_ASSERT(at < rows.size(), return T());
    return rows.at(at);
}

template <class T>
std::optional<T> FetchResult<T>::firstObject() const
{
    if (isEmpty())
        return std::nullopt;
    return objectAt(0);
}

template <class T>
std::optional<T> FetchResult<T>::lastObject() const
{
    if (isEmpty())
        return std::nullopt;
    return objectAt(count() - 1);
}

template <class T>
QStringList FetchResult<T>::localIdentifiers() const
{
    return d_->ids;
}

template <class T>
void FetchResult<T>::enumerate(const std::function<void(const T&, qsizetype, bool&)>& f) const
{
    // The page is held as a local list, so f may read the same result and push the page out of the
    // cache without disturbing the loop. Setting `stop` ends both loops before another object is
    // passed or another page is loaded.
    const qsizetype n = count();
    bool stop = false;
    for (qsizetype p = 0; p * detail::kPageSize < n && !stop; ++p) {
        const QList<T> rows = d_->page(p);
        for (qsizetype i = 0; i < rows.size() && !stop; ++i)
            f(rows.at(i), p * detail::kPageSize + i, stop);
    }
}

template class FetchResult<Asset>;
template class FetchResult<Collection>;
template class FetchResult<CollectionList>;
template class FetchResult<AssetCollection>;

}  // namespace photolib
