#pragma once

#include "core/media/mediaitem.h"
#include "platform/fs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The two halves of a folder scan: listing the media files under the source folders and reading one
// file into a MediaItem. Stateless; every function may run on any thread.
namespace Scanner {

// Every media file under the roots, in walk order, root after root; hidden entries, packages,
// applications, Photos libraries, ".Trashes" and pseudo file systems are skipped; symbolic links
// are neither listed nor followed; a file reachable twice (overlapping roots) is listed once.
QStringList files(const QStringList& roots, const std::function<bool()>& cancel = {});

// The same files with the size and dates the walk saw of each.
struct ListedFile {
    QString path;
    fs::FileInfo info;
};
QList<ListedFile> listing(const QStringList& roots, const std::function<bool()>& cancel = {});

// True when a component of the standardised path, lower-cased, ends with ".photoslibrary",
// ".photolibrary" or ".aplibrary".
bool isInsidePhotosLibrary(const QString& path);

// The item of one file; none when the extension is no media extension. Reads metadata only (no
// pixels); a file that cannot be read keeps its name's or its file dates. Blocking.
std::optional<MediaItem> read(const QString& path, qint64 id);

// The metadata readers, changing the item in place. Positions from images and videos alike must be
// finite, within ±90 / ±180 and not both 0; image orientations outside 1…8 count as 1; HEIF sizes
// are already upright. The video reader gives up on a file after a few seconds.
void readImageMeta(MediaItem& item);
void readVideoMeta(MediaItem& item);

}  // namespace Scanner
