#include "platform/photolib/changeobserver.h"

#include "platform/photolib/fetchdata.h"

#include <algorithm>
#include <unordered_map>

namespace photolib {

namespace {

using detail::FetchData;

FetchResult<Asset> subset(const std::shared_ptr<detail::Catalog>& catalog, std::vector<qint64> keys, QStringList ids)
{
    return detail::makeResult<Asset>(catalog, std::move(keys), std::move(ids));
}

}  // namespace

std::optional<FetchResultChangeDetails> Change::changeDetailsForFetchResult(const FetchResult<Asset>& result) const
{
    const FetchData<Asset>& old = result.data();
    if (!old.query || !old.catalog || !catalog_ || old.catalog->folder() != catalog_->folder())
        return std::nullopt;
    detail::AssetRows now = detail::runAssetQuery(*old.catalog, *old.query);

    // Where each old key stood; the fetches rarely hold a key twice, never for assets.
    std::unordered_map<qint64, qsizetype> oldIndex;
    oldIndex.reserve(old.keys.size());
    for (size_t i = 0; i < old.keys.size(); ++i)
        oldIndex.emplace(old.keys[i], qsizetype(i));
    std::vector<bool> stillThere(old.keys.size(), false);
    std::vector<qint64> insertedKeys, changedKeys;
    QStringList insertedIds, changedIds;
    for (size_t i = 0; i < now.keys.size(); ++i) {
        const auto it = oldIndex.find(now.keys[i]);
        if (it == oldIndex.end()) {
            insertedKeys.push_back(now.keys[i]);
            insertedIds << now.ids.at(qsizetype(i));
            continue;
        }
        stillThere[size_t(it->second)] = true;
        if (now.stamps[i] > old.changeSeq) {
            changedKeys.push_back(now.keys[i]);
            changedIds << now.ids.at(qsizetype(i));
        }
    }
    std::vector<qint64> removedKeys;
    QStringList removedIds;
    for (size_t i = 0; i < old.keys.size(); ++i) {
        if (!stillThere[i]) {
            removedKeys.push_back(old.keys[i]);
            removedIds << old.ids.at(qsizetype(i));
        }
    }
    if (insertedKeys.empty() && removedKeys.empty() && changedKeys.empty())
        return std::nullopt;
    FetchResultChangeDetails d;
    d.fetchResultBeforeChanges = result;
    d.fetchResultAfterChanges = FetchResult<Asset>(std::make_shared<const FetchData<Asset>>(
        old.catalog, std::move(now.keys), std::move(now.ids), old.query, now.changeSeq));
    d.insertedObjects = subset(old.catalog, std::move(insertedKeys), std::move(insertedIds));
    d.removedObjects = subset(old.catalog, std::move(removedKeys), std::move(removedIds));
    d.changedObjects = subset(old.catalog, std::move(changedKeys), std::move(changedIds));
    return d;
}

}  // namespace photolib
