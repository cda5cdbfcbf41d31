#pragma once

#include <QList>
#include <QString>

namespace photolib {

// One sort key of an asset fetch: "creationDate" or "modificationDate". Ascending puts assets
// without the date first; ties go by the order the assets were added. Descending is the exact
// reverse.
struct SortDescriptor {
    QString key;
    bool ascending = true;
};

struct FetchOptions {
    QList<SortDescriptor> sortDescriptors;  // none: the order the assets were added
    bool includeHiddenAssets = false;
};

}  // namespace photolib
