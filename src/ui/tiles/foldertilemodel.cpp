/*
 * Tiles are answered from the library by identifier, with no copy of the items kept here. Library
 * signals are passed on to the base model, and a changed identifier index counts as changed items,
 * since lookups go through it.
 */
#include "ui/tiles/foldertilemodel.h"

#include "core/library/library.h"
#include "ui/kit/marks.h"
#include "ui/tiles/foldertooltip.h"

FolderTileModel::FolderTileModel(Library& library, ThumbCache& cache, QObject* parent)
    : TileModelBase(cache, kPixelSize, parent), lib_(library)
{
    connect(&lib_, &Library::markedChanged, this, [this] { marksChanged(); });
    connect(&lib_, &Library::itemsChanged, this, [this] { itemsChanged(); });
    connect(&lib_, &Library::byIDChanged, this, [this] { itemsChanged(); });
}

const MediaItem* FolderTileModel::item(qint64 id) const
{
    const auto it = lib_.byID().constFind(id);
    // The index gives a position in the item list; the range check covers a moment when the two
    // disagree. The result points into that list, so use it before the items change.
    if (it == lib_.byID().cend() || *it < 0 || *it >= lib_.items().size())
        return nullptr;
    return &lib_.items().at(*it);
}

std::optional<TileModelBase::Source> FolderTileModel::sourceOf(qint64 id) const
{
    const MediaItem* m = item(id);
    if (!m)
        return std::nullopt;
    return Source{m->url, m->kind};
}

bool FolderTileModel::isVideo(qint64 id) const
{
    const MediaItem* m = item(id);
    return m && m->kind == MediaKind::video;
}

bool FolderTileModel::isMarked(qint64 id) const
{
    return lib_.marked().contains(id);
}

void FolderTileModel::flipMark(qint64 id)
{
    toggleMark(lib_, id);
}

QString FolderTileModel::tooltip(qint64 id) const
{
    const MediaItem* m = item(id);
    return m ? folderTooltip(*m) : QString();
}
