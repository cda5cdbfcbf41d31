#include "platform/photolib/assetquery.h"

#include "platform/photolib/testhook.h"
#include "platform/softassert.h"

#include <QSet>

namespace photolib::detail {

namespace {

TestHook betweenLooksHook;

// One snapshot for the statements of one fetch: a commit landing between them would otherwise
// stamp its rows at a change number the result claims to have read, and their change be missed.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& c) : c_(c), open_(c.exec("BEGIN")) {}
    // A transaction left open would keep this thread's reader on the old snapshot for every
    // later fetch.
    ~ReadTransaction()
    {
        if (open_ && !c_.exec("COMMIT"))
            c_.exec("ROLLBACK");
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Connection& c_;
    bool open_;
};

QByteArray orderClause(const QList<SortDescriptor>& sorts, const char* prefix, const QByteArray& fallback)
{
    QByteArray out;
    bool tieAscending = true;
    for (const SortDescriptor& s : sorts) {
        const char* column = nullptr;
        if (s.key == QLatin1String("creationDate"))
            column = "creation_date";
        else if (s.key == QLatin1String("modificationDate"))
            column = "modification_date";
        FOVA_ASSERT(column, continue);
        if (out.isEmpty())
            tieAscending = s.ascending;
        out += QByteArray(prefix) + column + (s.ascending ? " ASC, " : " DESC, ");
    }
    if (out.isEmpty())
        return fallback;
    return out + prefix + (tieAscending ? "pk ASC" : "pk DESC");
}

}  // namespace

AssetRows runAssetQuery(const Catalog& catalog, const AssetQuery& query)
{
    AssetRows out;
    Connection* c = catalog.reader();
    if (!c)
        return out;
    // The catalogue's change number (and for every asset the table's mark) comes with the rows,
    // from the same snapshot.
    const ReadTransaction snapshot(*c);
    QByteArray sql;
    QByteArray json;
    bool mayRepeat = false;
    switch (query.kind) {
    case AssetQuery::Kind::all:
        sql = QByteArray("SELECT pk, local_id, change_seq, ") + kChangeMark + " FROM asset WHERE trashed_date IS NULL" +
              (query.options.includeHiddenAssets ? "" : " AND hidden = 0") + " ORDER BY " +
              orderClause(query.options.sortDescriptors, "", "pk ASC");
        break;
    case AssetQuery::Kind::ids:
        json = jsonArray(query.ids);
        mayRepeat = true;
        sql = "SELECT a.pk, a.local_id, a.change_seq, (SELECT change_seq FROM meta)"
              " FROM json_each(?1) j CROSS JOIN asset a ON a.local_id = j.value"
              " WHERE a.trashed_date IS NULL ORDER BY j.key";
        break;
    case AssetQuery::Kind::album:
        sql = QByteArray("SELECT a.pk, a.local_id, a.change_seq, (SELECT change_seq FROM meta)"
                         " FROM collection c CROSS JOIN album_asset m ON m.album_pk = c.pk"
                         " CROSS JOIN asset a ON a.pk = m.asset_pk"
                         " WHERE c.local_id = ?1 AND c.kind = 2 AND a.trashed_date IS NULL") +
              (query.options.includeHiddenAssets ? "" : " AND a.hidden = 0") + " ORDER BY " +
              orderClause(query.options.sortDescriptors, "a.", "m.position ASC, a.pk ASC");
        break;
    }
    {
        Query q(*c, sql.constData());
        FOVA_ASSERT(q.valid(), return out);
        if (query.kind == AssetQuery::Kind::ids)
            q.bindUtf8(1, json);
        else if (query.kind == AssetQuery::Kind::album)
            q.bind(1, query.albumId);
        const bool all = query.kind == AssetQuery::Kind::all;
        stepRows(q, mayRepeat, [&] {
            out.changeSeq = q.int64(3);
            if (all)
                out.mark = {q.int64(4), q.int64(5)};
            out.keys.push_back(q.int64(0));
            out.ids << q.text(1);
            out.stamps.push_back(q.int64(2));
        });
    }
    if (out.changeSeq < 0) {
        betweenLooksHook();
        Query q(*c, (QByteArray("SELECT ") + kChangeMark).constData());
        if (q.step() && !q.isNull(0)) {
            out.changeSeq = q.int64(0);
            if (query.kind == AssetQuery::Kind::all)
                out.mark = {q.int64(1), q.int64(2)};
        }
    }
    return out;
}

void stepRows(Query& q, bool firstOnly, const std::function<void()>& row)
{
    QSet<qint64> seen;
    while (q.step()) {
        if (firstOnly) {
            const qint64 pk = q.int64(0);
            if (seen.contains(pk))
                continue;
            seen.insert(pk);
        }
        row();
    }
}

}  // namespace photolib::detail

namespace photolib::testing {

void setBetweenLooks(std::function<void()> hook)
{
    detail::betweenLooksHook.set(std::move(hook));
}

}  // namespace photolib::testing
