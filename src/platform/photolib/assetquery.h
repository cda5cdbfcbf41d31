#pragma once

#include "platform/photolib/catalog.h"
#include "platform/photolib/fetchoptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// An asset fetch as it can be asked again, for the change details of its result. Layer-internal.
namespace photolib::detail {

struct AssetQuery {
    enum class Kind { all, ids, album };
    Kind kind = Kind::all;
    FetchOptions options;  // all and album
    QStringList ids;       // ids, in the order asked
    QString albumId;       // album
};

// The asset table's row count and highest key at one look; none (-1) where not read. Keys are
// never used again, so the rows added since a look are those keyed above its highest.
struct TableMark {
    qint64 rows = -1;
    qint64 lastKey = -1;
};

// Three columns of one look: the catalogue's change number, then the asset table's mark.
inline constexpr const char* kChangeMark =
    "(SELECT change_seq FROM meta), (SELECT count(*) FROM asset), (SELECT coalesce(max(pk), 0) FROM asset)";

struct AssetRows {
    std::vector<qint64> keys;
    QStringList ids;
    std::vector<qint64> stamps;  // each row's change number
    qint64 changeSeq = -1;       // the catalogue's change number the rows were read at
    TableMark mark;              // at the same look; for a fetch of every asset only
};

// Runs the query through the calling thread's connection; empty when the catalogue cannot be read.
AssetRows runAssetQuery(const Catalog& catalog, const AssetQuery& query);

// Steps a query whose first column is a row key, calling `row` at each row. With `firstOnly` a key
// met again is skipped: lists built from caller-given identifiers can name a row twice, and each
// row is kept once, where it first came.
void stepRows(Query& q, bool firstOnly, const std::function<void()>& row);

}  // namespace photolib::detail

namespace photolib::testing {
// Called between a fetch's rows and its second look at the change number (an empty result has no
// row to carry it). An empty function removes it.
void setBetweenLooks(std::function<void()> hook);
}  // namespace photolib::testing
