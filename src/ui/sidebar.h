#pragma once

#include "core/library/section.h"

#include <QHash>
#include <QTreeWidget>

#include <optional>

class Library;
class PhotosPort;
class RefreshCoalescer;

// The main window's left column (objectName "sidebar"): the source folders, each with a way to
// remove it from the list, and the sections of both modes in groups, under the headers "Kaynaklar",
// "Düzenle", "Temizle", "Keşfet" and "Fotoğraflar Arşivi" (11 semibold, secondary) and one last
// group without a header (history). A section row shows the section's badge (20), its title
// (title()) and, when count() gives one, the count at the trailing edge (11 semibold, secondary).
// A source row shows a drive or folder symbol in teal, the folder's display name elided in the
// middle and a remove button ("sidebar.remove"); its tooltip is the full path. While there is no
// source, "Klasör seç…" ("sidebar.choose") asks for one. Headers, source rows and that button row
// cannot be selected by mouse or keyboard.
//
// The selection is Library::section: choosing a section row writes it; a section change selects its
// row under a QSignalBlocker (pDark, pScreenshots and pDocuments have no row: nothing is
// highlighted); a cleared selection selects the current section's row again. Counts follow both
// engines, at most once per event-loop turn, in place: scroll position and selection stay. The
// source rows are rebuilt only when the sources change. UI thread.
class Sidebar : public QTreeWidget {
    Q_OBJECT
public:
    Sidebar(Library& lib, PhotosPort& photos, QWidget* parent = nullptr);

    // The name shown for a source folder (here and in the overview's header): the volume's name for
    // the root of a mounted volume, "/" for the root, else the last path component.
    static QString displayName(const QString& path);
    // "externaldrive" for a folder under a removable-media mount point ("/media/", "/run/media/",
    // "/mnt/", "/Volumes/"), else "folder".
    static QString symbolOf(const QString& path);
    // The figure of a section row: nothing for a section without one, before the pass that makes
    // it has run, or below 1. The Photos figures are the port's.
    static std::optional<qint64> count(Section s, const Library& lib, const PhotosPort& photos);
    // A section row's title: the section's own, but "Genel Bakış" for pOverview and "Kötü Kareler"
    // for pBlurry.
    static QString title(Section s);

    // The row of a section; null for the sections without one.
    QTreeWidgetItem* rowOf(Section s) const;
    // The figure the row shows now.
    std::optional<qint64> shownCount(Section s) const;
    // The source rows in source order, and the "Klasör seç…" row (null while there are sources).
    QList<QTreeWidgetItem*> sourceRows() const;
    QTreeWidgetItem* chooseRow() const;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void rebuildSources();
    void updateCounts();
    void followSection();
    void handleSelectionChanged();
    QTreeWidgetItem* addHeader(const QString& text);
    QList<QTreeWidgetItem*> rowsOfKind(int kind) const;

    Library& lib_;
    PhotosPort& photos_;
    RefreshCoalescer* counts_;
    QHash<Section, QTreeWidgetItem*> rows_;
    QTreeWidgetItem* sourcesHeader_ = nullptr;
    QTreeWidgetItem* editHeader_ = nullptr;
};
