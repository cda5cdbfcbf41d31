#include "core/library/library.h"

// Placeholder until the scan lands.
void Library::scan() {}

Library::KeeperRank Library::keeperRank(const MediaItem& item)
{
    return {0, 0, item.fileCreated};
}

const QStringList& Library::copyMarkers()
{
    static const QStringList none;
    return none;
}

QList<MediaGroup> Library::findExact(const QList<MediaItem>&, const std::function<void(double)>&,
                                     const std::function<std::optional<QString>(const QString&, std::optional<qint64>)>&)
{
    return {};
}
