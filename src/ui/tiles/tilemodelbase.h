#pragma once

#include "core/media/mediaitem.h"
#include "core/media/thumbcache.h"
#include "ui/tiles/tilepainter.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The rows of a tile grid or strip: one id per row, and what each tile shows. Shared by every tile
// list (folder items here; a photo-library model maps its assets to integer ids of its own and brings
// its own ThumbCache with its own keys and maker).
//
// A subclass says, per id, where its thumbnail comes from (a cache key and a kind), whether it is a
// video or a favourite, its tooltip, and its mark state and switch; the base keeps the ids, the mark
// mode, the best ids, the badge function and the pictures.
//
// Pictures are asked for only through want(first, last), which the views call with the rows in view
// plus their prefetch; paint never asks. want() tries the cache's cached() first (a hit shows at
// once), loads the rest (the rows in view first) and cancels the loads of rows that left the range,
// dropping their pictures (the cache keeps them). A row whose key changes (a file moved) keeps its
// last picture until the new one arrives. An id whose thumbnail could not be made is remembered with
// its key and not asked for again; it shows the static glyph. UI thread; the cache must outlive the
// model.
class TileModelBase : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,  // qint64
        MarkedRole,                 // bool, or invalid when the model has no marks
    };

    struct Source {
        QString key;
        MediaKind kind = MediaKind::photo;
    };

    ~TileModelBase() override;

    // Replaces the rows (a model reset); the loads under way are cancelled.
    void setIds(const QList<qint64>& ids);
    const QList<qint64>& ids() const { return ids_; }
    qint64 idAt(int row) const { return ids_.value(row, -1); }

    // Mark mode: off, the tiles show no indicator and toggle() does nothing.
    void setMarking(bool on);
    bool marking() const { return marking_; }
    void setBestIds(const QSet<qint64>& ids);
    const QSet<qint64>& bestIds() const { return best_; }
    // The badge text of an id (empty for none); shown verbatim.
    void setBadge(std::function<QString(qint64 id)> badge);

    // Flips the row's mark through the subclass when marking is on; false when it is off.
    bool toggle(int row);

    // What the row's tile shows, and its tooltip as plain text (the ToolTipRole is its rich-text form).
    TileFace face(int row) const;
    QString tooltipText(int row) const { return tooltip(idAt(row)); }

    // The rows whose pictures are wanted: [first, last] (clamped; first > last for none), the rows
    // [visibleFirst, visibleLast] within it asked for first.
    void want(int first, int last, int visibleFirst, int visibleLast);
    void want(int first, int last) { want(first, last, first, last); }
    int wantedFirst() const { return wantFirst_; }
    int wantedLast() const { return wantLast_; }
    // A picture asked for and not there yet (the spinner shows).
    bool loading(int row) const;
    int pixelSize() const { return pixelSize_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The roles read the same state as face(); a change of it is told by tilesChanged, not by
    // dataChanged.
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // What rows first…last show changed (a picture arrived, a mark or a best id changed, the items
    // changed). Only their painting changes, never their size: a dataChanged would make QListView lay
    // every row out again (100,000 of them on each scroll step), so the tile views repaint on this.
    void tilesChanged(int first, int last);

protected:
    // pixelSize: the size thumbnails are asked for at, whatever the tiles' size.
    TileModelBase(ThumbCache& cache, int pixelSize, QObject* parent);

    // Where the id's thumbnail comes from; none when the id is unknown (the glyph shows).
    virtual std::optional<Source> sourceOf(qint64 id) const = 0;
    virtual bool isVideo(qint64 id) const = 0;
    virtual bool isFavorite(qint64 id) const;
    virtual bool isMarked(qint64 id) const = 0;
    virtual void flipMark(qint64 id) = 0;
    // The tooltip as plain text (the model shows it verbatim).
    virtual QString tooltip(qint64 id) const = 0;

    // Subclasses call these when their engine changed: the marks (every tile is repainted), or the
    // items (keys, kinds and facts: the wanted rows are asked for again where their key changed).
    void marksChanged();
    void itemsChanged();

private:
    struct Slot {
        QString key;  // the key `image` was made from
        QImage image;
        QString loadingKey;
        ThumbCache::Ticket ticket = 0;
        bool failed = false;
    };

    void request(int row);
    void arrived(qint64 id, const QString& key, const QImage& image);
    void dropSlots();
    void changedId(qint64 id);

    ThumbCache& cache_;
    int pixelSize_;
    QList<qint64> ids_;
    bool marking_ = false;
    QSet<qint64> best_;
    std::function<QString(qint64)> badge_;
    QHash<qint64, Slot> slots_;           // the wanted rows' ids only
    QHash<qint64, QString> failed_;       // id → the key no thumbnail could be made of
    int wantFirst_ = 0;
    int wantLast_ = -1;
};
