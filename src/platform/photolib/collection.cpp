/*
 * Narrows a collection to a folder or an album; the kind is checked first because retyped ignores
 * it and T's constructor sets its own.
 */
#include "platform/photolib/collection.h"

namespace photolib {

std::optional<CollectionList> asCollectionList(const Collection& c)
{
    if (c.kind != CollectionKind::folder)
        return std::nullopt;
    return detail::retyped<CollectionList>(c);
}

std::optional<AssetCollection> asAssetCollection(const Collection& c)
{
    if (c.kind != CollectionKind::album)
        return std::nullopt;
    return detail::retyped<AssetCollection>(c);
}

}  // namespace photolib
