#pragma once

#include "platform/photolib/assetquery.h"
#include "platform/photolib/catalog.h"
#include "platform/photolib/fetchresult.h"

#include <QList>
#include <QMutex>

#include <memory>
#include <vector>

// The shared state behind a FetchResult. Layer-internal.
namespace photolib::detail {

inline constexpr qsizetype kPageSize = 256;

template <class T>
class FetchData {
public:
    // A null catalogue makes an empty result.
    FetchData(std::shared_ptr<Catalog> catalog, std::vector<qint64> keys, QStringList ids,
              std::shared_ptr<const AssetQuery> query = nullptr, qint64 changeSeq = -1, TableMark mark = {})
        : catalog(std::move(catalog)), keys(std::move(keys)), ids(std::move(ids)), query(std::move(query)),
          changeSeq(changeSeq), mark(mark)
    {
    }

    const std::shared_ptr<Catalog> catalog;
    const std::vector<qint64> keys;  // row keys, in the result's order
    const QStringList ids;           // the same rows' identifiers
    // The fetch that made the result and the catalogue's change number it saw; none for results
    // that cannot be asked again (collections, change details, recently deleted).
    const std::shared_ptr<const AssetQuery> query;
    const qint64 changeSeq;
    const TableMark mark;  // with the change number, for a fetch of every asset

    // The rows of one page: from the small cache, or read through this thread's connection.
    QList<T> page(qsizetype index) const;

private:
    struct Cached {
        qsizetype index = -1;
        QList<T> rows;
    };
    mutable QMutex lock_;
    mutable Cached cache_[2];
    mutable int next_ = 0;
};

template <class T>
FetchResult<T> makeResult(std::shared_ptr<Catalog> catalog, std::vector<qint64> keys, QStringList ids)
{
    return FetchResult<T>(std::make_shared<const FetchData<T>>(std::move(catalog), std::move(keys), std::move(ids)));
}

// The result of an asset fetch that remembers it.
inline FetchResult<Asset> fetchAssetRows(std::shared_ptr<Catalog> catalog, AssetQuery query)
{
    if (!catalog)
        return {};
    AssetRows rows = runAssetQuery(*catalog, query);
    return FetchResult<Asset>(std::make_shared<const FetchData<Asset>>(
        std::move(catalog), std::move(rows.keys), std::move(rows.ids),
        std::make_shared<const AssetQuery>(std::move(query)), rows.changeSeq, rows.mark));
}

}  // namespace photolib::detail
