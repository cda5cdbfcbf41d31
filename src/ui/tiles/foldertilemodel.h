#pragma once

#include "ui/tiles/tilemodelbase.h"

class Library;
struct MediaItem;

// The tiles of folder items, by item id: thumbnails from the cache at 360 px keyed by the item's path
// (a hit from cached() shows at once), the play sign for videos, folderTooltip() as the tooltip, and
// the library's marks (toggleMark) when marking is on. Follows the library's marks and items. The
// library and the cache must outlive the model. UI thread.
class FolderTileModel : public TileModelBase {
    Q_OBJECT
public:
    static constexpr int kPixelSize = 360;

    FolderTileModel(Library& library, ThumbCache& cache, QObject* parent = nullptr);

    // The item of an id; null when the library does not know it.
    const MediaItem* item(qint64 id) const;
    Library& library() const { return lib_; }

protected:
    std::optional<Source> sourceOf(qint64 id) const override;
    bool isVideo(qint64 id) const override;
    bool isMarked(qint64 id) const override;
    void flipMark(qint64 id) override;
    QString tooltip(qint64 id) const override;

private:
    Library& lib_;
};
