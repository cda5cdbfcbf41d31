/*
 * Builds the web address once, on first call, and returns that object.
 */
#include "ui/brand.h"

#include "platform/buildinfo.h"

namespace Brand {

const QUrl& page()
{
    static const QUrl url(QStringLiteral("https://%1/fova/").arg(buildinfo::makerHost()));
    return url;
}

}  // namespace Brand
