#pragma once

#include "core/media/mediaitem.h"

#include <QList>
#include <QString>

#include <functional>

class FolderTileModel;
class QMenu;
class QWidget;
class TileViewBase;

// The context menu of a folder item's tile, and what its entries do:
//   "Aç"                          the file with the desktop's handler (urlopener);
//   "Dosya Yöneticisinde Göster"  the file selected in the file manager (filemanager::showItems);
//   the sibling entries           the file handed to a sibling application (each entry says whether
//                                 it is shown for videos);
//   "Hızlı Bak"                   the preview window (PreviewDialog).
// The sibling entries come from a provider installed for the whole program; without one there are
// none. UI thread.
namespace FileActions {

struct SiblingEntry {
    QString title;
    bool forVideos = true;
    std::function<void(const QString& path)> run;
};
using SiblingProvider = std::function<QList<SiblingEntry>()>;

// Replaces the provider; an empty one leaves the menu without sibling entries (the program's state
// until the maker module's screens land).
void setSiblingProvider(SiblingProvider provider);

// The maker catalogue's two entries: "Dranol'da Göster", and "Halvo'da Aç" for all but videos, each
// run through NuvBaglanti::calistir with the one file. What the provider is to give once the link
// screens can be shown.
QList<SiblingEntry> makerSiblings();

// The menu for the item, parented to `parent` (its direction uiDirection()); objectName
// "fileActions.menu". The caller shows and frees it.
QMenu* menuFor(const MediaItem& item, QWidget* parent);

// Gives a folder tile view these menus for its items.
void attach(TileViewBase& view, const FolderTileModel& model);

}  // namespace FileActions
