#include "platform/photolib/asset.h"

namespace photolib {

const AssetResource* mainResource(const QList<AssetResource>& resources)
{
    for (const AssetResource& r : resources)
        if (r.type == ResourceType::photo || r.type == ResourceType::video || r.type == ResourceType::fullSizePhoto)
            return &r;
    return resources.isEmpty() ? nullptr : &resources.first();
}

}  // namespace photolib
