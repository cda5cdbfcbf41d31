#pragma once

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
    FetchData(std::shared_ptr<Catalog> catalog, std::vector<qint64> keys, QStringList ids)
        : catalog(std::move(catalog)), keys(std::move(keys)), ids(std::move(ids))
    {
    }

    const std::shared_ptr<Catalog> catalog;
    const std::vector<qint64> keys;  // row keys, in the result's order
    const QStringList ids;           // the same rows' identifiers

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

}  // namespace photolib::detail
