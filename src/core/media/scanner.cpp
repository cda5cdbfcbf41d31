#include "core/media/scanner.h"

// Placeholder until the folder reader lands.
namespace Scanner {

QStringList files(const QStringList&, const std::function<bool()>&)
{
    return {};
}

bool isInsidePhotosLibrary(const QString&)
{
    return false;
}

std::optional<MediaItem> read(const QString&, qint64)
{
    return std::nullopt;
}

void readImageMeta(MediaItem&) {}
void readVideoMeta(MediaItem&) {}

}  // namespace Scanner
