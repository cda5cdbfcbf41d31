#include "platform/photolib/changeobserver.h"

#include "platform/photolib/fetchdata.h"

#include <algorithm>
#include <unordered_map>

namespace photolib {

namespace {

using detail::FetchData;

// Rows by key, with their identifiers.
struct Keyed {
    std::vector<qint64> keys;
    QStringList ids;
    void add(qint64 key, const QString& id)
    {
        keys.push_back(key);
        ids << id;
    }
    bool empty() const { return keys.empty(); }
};

// The details of a change to `before`: the result after it (read at change number `seq`, with the
// table's `mark`) and the three subsets.
FetchResultChangeDetails makeDetails(const FetchResult<Asset>& before, Keyed after, qint64 seq, detail::TableMark mark,
                                     Keyed inserted, Keyed removed, Keyed changed)
{
    const FetchData<Asset>& old = before.data();
    const auto subset = [&](Keyed& k) { return detail::makeResult<Asset>(old.catalog, std::move(k.keys), std::move(k.ids)); };
    FetchResultChangeDetails d;
    d.fetchResultBeforeChanges = before;
    d.fetchResultAfterChanges = FetchResult<Asset>(
        std::make_shared<const FetchData<Asset>>(old.catalog, std::move(after.keys), std::move(after.ids), old.query, seq, mark));
    d.insertedObjects = subset(inserted);
    d.removedObjects = subset(removed);
    d.changedObjects = subset(changed);
    return d;
}

// What a row of the catalogue became since a result was read.
struct Stamped {
    qint64 key = 0;
    QString id;
    bool live = false;
};

// The details of a fetch of every asset in key order, from the rows stamped since the result was
// read alone, so a large library is not read whole at every change: each insertion, trashing,
// restoring and edit stamps its row. Only a deletion leaves no stamp; the table's row count and
// highest key at both looks tell whether one took a row that was there before (one trashed and
// purged between two looks, say). `handled` stays false then, or when the result has no mark:
// the caller reads it all.
std::optional<FetchResultChangeDetails> stampedDetails(const FetchResult<Asset>& result, bool& handled)
{
    handled = false;
    const FetchData<Asset>& old = result.data();
    if (old.mark.rows < 0)
        return std::nullopt;
    detail::Connection* c = old.catalog->reader();
    if (!c)
        return std::nullopt;
    const bool hidden = old.query->options.includeHiddenAssets;
    std::vector<Stamped> rows;
    qint64 seq = -1;
    detail::TableMark now;
    {
        // One statement, so one snapshot: a first row (its key null) with the change number and
        // the table's mark, then the stamped rows, found through the stamp index where the
        // catalogue has it. Of the rows only the stamped ones are read, but the count walks a whole
        // index of the table (the smallest SQLite finds) at every change.
        static const QByteArray sql = QByteArray("SELECT NULL, NULL, NULL, ") + detail::kChangeMark +
                                      " UNION ALL SELECT pk, local_id, trashed_date IS NULL AND (?2 OR hidden = 0), NULL, NULL, NULL"
                                      " FROM asset WHERE change_seq > ?1";
        detail::Query q(*c, sql.constData());
        if (!q.valid())
            return std::nullopt;
        q.bind(1, old.changeSeq).bind(2, hidden);
        while (q.step()) {
            if (q.isNull(0)) {
                seq = q.int64(3);
                now = {q.int64(4), q.int64(5)};
            } else {
                rows.push_back({q.int64(0), q.text(1), q.int64(2) != 0});
            }
        }
        if (q.failed() || seq < 0)
            return std::nullopt;
    }
    std::sort(rows.begin(), rows.end(), [](const Stamped& x, const Stamped& y) { return x.key < y.key; });
    Keyed inserted, removed, changed;
    for (const Stamped& r : rows) {
        const auto at = std::lower_bound(old.keys.cbegin(), old.keys.cend(), r.key);
        const bool before = at != old.keys.cend() && *at == r.key;
        if (r.live && !before)
            inserted.add(r.key, r.id);
        else if (r.live)
            changed.add(r.key, r.id);
        else if (before)
            removed.add(r.key, old.ids.at(at - old.keys.cbegin()));
    }
    // Rows added since are keyed above the old highest key (keys are never used again) and all
    // stamped; the old rows all stand when the count grew by exactly those.
    const qint64 added = qint64(rows.cend() - std::upper_bound(rows.cbegin(), rows.cend(), old.mark.lastKey,
                                                               [](qint64 k, const Stamped& r) { return k < r.key; }));
    if (now.rows != old.mark.rows + added)
        return std::nullopt;
    handled = true;
    if (inserted.empty() && removed.empty() && changed.empty())
        return std::nullopt;

    // The result after: the old rows less the removed, the inserted merged in by key.
    Keyed after;
    const size_t size = old.keys.size() - removed.keys.size() + inserted.keys.size();
    after.keys.reserve(size);
    after.ids.reserve(qsizetype(size));
    size_t in = 0, out = 0;
    for (size_t i = 0; i < old.keys.size(); ++i) {
        for (; in < inserted.keys.size() && inserted.keys[in] < old.keys[i]; ++in)
            after.add(inserted.keys[in], inserted.ids.at(qsizetype(in)));
        if (out < removed.keys.size() && removed.keys[out] == old.keys[i]) {
            ++out;
            continue;
        }
        after.add(old.keys[i], old.ids.at(qsizetype(i)));
    }
    for (; in < inserted.keys.size(); ++in)
        after.add(inserted.keys[in], inserted.ids.at(qsizetype(in)));
    return makeDetails(result, std::move(after), seq, now, std::move(inserted), std::move(removed), std::move(changed));
}

}  // namespace

std::optional<FetchResultChangeDetails> Change::changeDetailsForFetchResult(const FetchResult<Asset>& result) const
{
    const FetchData<Asset>& old = result.data();
    if (!old.query || !old.catalog || !catalog_ || old.catalog->folder() != catalog_->folder())
        return std::nullopt;
    if (old.query->kind == detail::AssetQuery::Kind::all && old.query->options.sortDescriptors.isEmpty() &&
        old.changeSeq >= 0) {
        bool handled = false;
        auto d = stampedDetails(result, handled);
        if (handled)
            return d;
    }
    detail::AssetRows now = detail::runAssetQuery(*old.catalog, *old.query);

    // Where each old key stood; the fetches rarely hold a key twice, never for assets.
    std::unordered_map<qint64, qsizetype> oldIndex;
    oldIndex.reserve(old.keys.size());
    for (size_t i = 0; i < old.keys.size(); ++i)
        oldIndex.emplace(old.keys[i], qsizetype(i));
    std::vector<bool> stillThere(old.keys.size(), false);
    Keyed inserted, removed, changed;
    for (size_t i = 0; i < now.keys.size(); ++i) {
        const auto it = oldIndex.find(now.keys[i]);
        if (it == oldIndex.end()) {
            inserted.add(now.keys[i], now.ids.at(qsizetype(i)));
            continue;
        }
        stillThere[size_t(it->second)] = true;
        if (now.stamps[i] > old.changeSeq)
            changed.add(now.keys[i], now.ids.at(qsizetype(i)));
    }
    for (size_t i = 0; i < old.keys.size(); ++i) {
        if (!stillThere[i])
            removed.add(old.keys[i], old.ids.at(qsizetype(i)));
    }
    if (inserted.empty() && removed.empty() && changed.empty())
        return std::nullopt;
    return makeDetails(result, Keyed{std::move(now.keys), std::move(now.ids)}, now.changeSeq, now.mark, std::move(inserted),
                       std::move(removed), std::move(changed));
}

}  // namespace photolib
