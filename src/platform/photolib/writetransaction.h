#pragma once

#include "platform/photolib/asset.h"
#include "platform/photolib/catalog.h"
#include "platform/photolib/collection.h"

#include <QMutexLocker>
#include <QString>

#include <optional>

// One write transaction on a catalogue's writable connection: the only way rows are written.
// Layer-internal. Blocking; never on the UI thread in the application. Holds the catalogue's writer
// lock from construction to destruction; rolls back unless committed.
namespace photolib::detail {

struct NewResource {
    ResourceType type = ResourceType::photo;
    QString originalFilename;
    std::optional<qint64> fileSize;
};

struct NewRow {
    qint64 pk = 0;
    QString localIdentifier;
};

class WriteTransaction {
public:
    explicit WriteTransaction(Catalog& catalog);  // BEGIN IMMEDIATE
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    // The change sequence number this transaction stamps on the rows it writes.
    qint64 changeSeq() const { return seq_; }

    // The asset's own fields (its resources are inserted one by one); an empty identifier gets a new
    // one.
    std::optional<NewRow> insertAsset(const Asset& a);
    // The resource's file extension comes from its original file name.
    std::optional<AssetResource> insertResource(const NewRow& asset, int ordinal, const NewResource& r);
    // A folder or album, last among its siblings; a parent must be a folder. An empty identifier
    // gets a new one.
    std::optional<NewRow> insertCollection(CollectionKind kind, const std::optional<QString>& title,
                                           std::optional<qint64> parentPk, const QString& localIdentifier = {});
    // Adds the asset at the end of the album unless it is there already, the album is no album or
    // the asset is gone. False on a failure only.
    bool addToAlbum(qint64 albumPk, qint64 assetPk);

    // The rows below are stamped with changeSeq(). Each gives the number of rows changed, or -1 on
    // a failure.
    // Trashes the live assets among the keys (a JSON array) at `date`; trashed ones keep their date.
    qint64 trashAssets(const QByteArray& keysJson, double date);
    // Brings the trashed assets with these identifiers (a JSON array) back.
    qint64 restoreAssets(const QByteArray& idsJson);
    // Sets the flags given on a live asset; 0 when it is gone.
    qint64 setAssetFlags(qint64 pk, std::optional<bool> favorite, std::optional<bool> hidden);
    // Puts the collection last among the children of the folder.
    qint64 moveCollection(qint64 pk, qint64 parentPk);
    // Stamps a collection whose contents changed.
    qint64 touchCollection(qint64 pk);
    // Deletes the assets trashed before `before` with their resources and memberships; the files
    // of their resources (relative to the library folder) go to `files`, for unlinking after the
    // commit.
    qint64 purgeTrashedBefore(double before, QStringList* files);
    // meta.last_purge.
    std::optional<double> lastPurge();
    bool setLastPurge(double when);

    // Reads inside the transaction (they see its own writes). Not for writing.
    Connection& connection() { return *c_; }

    // Writes the new change sequence number into meta and commits.
    bool commit();

private:
    bool fail(const QString& what);
    // Runs an INSERT; the new row's key, or none on a failure.
    std::optional<NewRow> inserted(Query& q, const QString& id);
    // Runs an UPDATE or DELETE; the rows changed, or -1 on a failure.
    qint64 changed(Query& q);
    Catalog& catalog_;
    QMutexLocker<QMutex> lock_;
    Connection* c_ = nullptr;
    qint64 seq_ = 0;
    bool open_ = false;
    QString error_;
};

// The file extension a resource's file is named with: the original name's extension in lower case
// when it is [a-z0-9]{1,10}, else none.
QString fileExtensionFor(const QString& originalFilename);

// The file of a resource, relative to the library folder: ozgunler/<first 2>/<UUID>_<ordinal>[.<ext>].
QString resourceRelativePath(const QString& assetId, int ordinal, const QString& extension);

}  // namespace photolib::detail
