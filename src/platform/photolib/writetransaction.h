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
    // A folder or album, last among its siblings; a parent must be a folder.
    std::optional<NewRow> insertCollection(CollectionKind kind, const std::optional<QString>& title,
                                           std::optional<qint64> parentPk);
    // Adds the asset at the end of the album unless it is there already.
    bool addToAlbum(qint64 albumPk, qint64 assetPk);

    // Writes the new change sequence number into meta and commits.
    bool commit();

private:
    bool fail(const QString& what);
    // Runs an INSERT; the new row's key, or none on a failure.
    std::optional<NewRow> inserted(Query& q, const QString& id);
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
