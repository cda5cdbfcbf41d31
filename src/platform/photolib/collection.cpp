#include "platform/photolib/collection.h"

namespace photolib {

std::optional<CollectionList> asCollectionList(const Collection& c)
{
    if (c.kind != CollectionKind::folder)
        return std::nullopt;
    CollectionList l;
    l.localIdentifier = c.localIdentifier;
    l.localizedTitle = c.localizedTitle;
    return l;
}

std::optional<AssetCollection> asAssetCollection(const Collection& c)
{
    if (c.kind != CollectionKind::album)
        return std::nullopt;
    AssetCollection a;
    a.localIdentifier = c.localIdentifier;
    a.localizedTitle = c.localizedTitle;
    return a;
}

}  // namespace photolib
