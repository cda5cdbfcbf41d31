#pragma once

#include "core/library/mediagroup.h"
#include "core/library/section.h"

#include <QRectF>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class FaceCrop;
class QAction;
class FitLabel;
class FolderTileModel;
class GroupsGrid;
class Header;
class Library;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;
class RecyclingList;
class ThumbCache;
class TileStripView;
class EmptyView;
class PlainLabel;

// One card of the groups grid, made once and bound to one group after another by the list: the
// cover (FaceCrop of the best item, only when the library knows it), the title (13.5 semibold) over
// "%lld fotoğraf", "Ad Ver…" (only when the grid has a rename hook), the "Dışa Al" menu and the
// chevron, then a strip of 96 px tiles without marks: the first 12 members, or every member when the
// card is open or the group has at most 12. Each bind reads the grid's open id anew. Its parts are
// named "groupsGrid.cardN.title", ".count", ".cover", ".rename", ".export", ".chevron" and ".strip"
// after the row N it shows. UI thread.
class GroupsGridCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClosedTiles = 12;
    static constexpr int kTileSide = 96;

    GroupsGridCard(GroupsGrid& grid, QWidget* parent = nullptr);

    void bind(const MediaGroup& group, int row);
    const MediaGroup& group() const { return group_; }

    FaceCrop* cover() const { return cover_; }
    TileStripView* strip() const { return strip_; }
    QMenu* exportMenu() const { return menu_; }
    QToolButton* chevron() const { return chevron_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateIcons();

    GroupsGrid& grid_;
    MediaGroup group_;
    FaceCrop* cover_;
    FitLabel* title_;
    FitLabel* count_;
    QPushButton* rename_;
    QToolButton* export_;
    QMenu* menu_;
    QAction* photos_;
    QToolButton* chevron_;
    TileStripView* strip_;
    FolderTileModel* tiles_;
};

// The list of person or place cards: the section's Header with "%lld grup", the note (11.5
// secondary), then the cards ("groupsGrid.list", a RecyclingList of GroupsGridCard, one card
// height) or, with no group, the empty text. At most one card is open; the grid keeps its id.
//
// The export menu of a card: "Klasöre Kopyala…" and "Klasöre Taşı…" ask the library for a copy or
// move plan into a folder named after the group ("“%@” klasörüne kopyala", "“%@” klasörüne taşı"),
// queued with the library as context; "Fotoğraflar'a Aktar…" hands the paths of the members the
// library still knows, in group order, to the photo-library import (setPhotosImport); the entry is
// disabled while none is installed. The library and the cache must outlive the grid. UI thread.
class GroupsGrid : public QWidget {
    Q_OBJECT
public:
    using RenameHook = std::function<void(const MediaGroup& group)>;
    using PhotosImport = std::function<void(const QStringList& paths)>;

    GroupsGrid(Section section, const QList<MediaGroup>& groups, const QString& emptyText, const QString& note,
               RenameHook rename, Library& lib, ThumbCache& thumbs, QWidget* parent = nullptr);
    ~GroupsGrid() override;

    void setGroups(const QList<MediaGroup>& groups);
    const QList<MediaGroup>& groups() const { return groups_; }

    // The open card's group, or none.
    std::optional<QUuid> openId() const { return open_; }
    // Opens the group's card, or closes it when it is the open one.
    void toggleOpen(const QUuid& id);

    Section section() const { return section_; }
    Library& library() const { return lib_; }
    ThumbCache& thumbs() const { return thumbs_; }
    const RenameHook& renameHook() const { return rename_; }
    RecyclingList* list() const { return list_; }

    // The face box of a group's cover: in the faces section the person's own face (the library's
    // face cover, when it is of the best item), else the first face of the best item's analysis;
    // none for places and for a best item without a face.
    std::optional<QRectF> coverBox(const MediaGroup& group) const;
    // The paths of the members the library still knows, in group order.
    QStringList knownPaths(const MediaGroup& group) const;

    // The photo-library import behind "Fotoğraflar'a Aktar…", for the whole program; an empty one
    // disables the entry.
    static void setPhotosImport(PhotosImport import);
    static const PhotosImport& photosImport();

private:
    void refresh();

    class Model;
    Section section_;
    QList<MediaGroup> groups_;
    RenameHook rename_;
    Library& lib_;
    ThumbCache& thumbs_;
    std::optional<QUuid> open_;
    Header* header_;
    Model* model_;
    QStackedWidget* pages_;
    EmptyView* empty_;
    RecyclingList* list_;
};
