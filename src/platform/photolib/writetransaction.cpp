#include "platform/photolib/writetransaction.h"

#include "platform/paths.h"

#include <QRegularExpression>

namespace photolib::detail {

WriteTransaction::WriteTransaction(Catalog& catalog) : catalog_(catalog), lock_(&catalog.writerLock())
{
    QString why;
    c_ = catalog_.writer(&why);
    if (!c_) {
        fail(why);
        return;
    }
    if (!c_->exec("BEGIN IMMEDIATE")) {
        fail(c_->lastError());
        return;
    }
    open_ = true;
    Query q(*c_, "SELECT change_seq FROM meta LIMIT 1");
    if (!q.step()) {
        fail(c_->lastError());
        return;
    }
    seq_ = q.int64(0) + 1;
}

WriteTransaction::~WriteTransaction()
{
    if (open_)
        c_->exec("ROLLBACK");
}

bool WriteTransaction::fail(const QString& what)
{
    if (error_.isEmpty())
        error_ = what.isEmpty() ? QStringLiteral("sqlite") : what;
    return false;
}

std::optional<NewRow> WriteTransaction::insertAsset(const Asset& a)
{
    if (!ok())
        return std::nullopt;
    const QString id = a.localIdentifier.isEmpty() ? newIdentifier() : a.localIdentifier;
    Query q(*c_, "INSERT INTO asset (local_id, media_type, media_subtypes, source_type, creation_date,"
                 " modification_date, pixel_width, pixel_height, duration, latitude, longitude, burst_id, favorite,"
                 " hidden, added_date, trashed_date, change_seq)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)");
    q.bind(1, id)
        .bind(2, int(a.mediaType))
        .bind(3, a.mediaSubtypes)
        .bind(4, a.sourceType)
        .bind(5, a.creationDate)
        .bind(6, a.modificationDate)
        .bind(7, a.pixelWidth)
        .bind(8, a.pixelHeight)
        .bind(9, a.duration);
    if (a.location)
        q.bind(10, a.location->latitude).bind(11, a.location->longitude);
    q.bind(12, a.burstIdentifier)
        .bind(13, a.favorite)
        .bind(14, a.hidden)
        .bind(15, a.addedDate)
        .bind(16, a.trashedDate)
        .bind(17, seq_);
    return inserted(q, id);
}

std::optional<NewRow> WriteTransaction::inserted(Query& q, const QString& id)
{
    if (!q.run()) {
        fail(c_->lastError());
        return std::nullopt;
    }
    return NewRow{c_->lastInsertRowId(), id};
}

std::optional<AssetResource> WriteTransaction::insertResource(const NewRow& asset, int ordinal, const NewResource& r)
{
    if (!ok())
        return std::nullopt;
    AssetResource out;
    out.assetLocalIdentifier = asset.localIdentifier;
    out.type = r.type;
    out.originalFilename = r.originalFilename;
    out.fileSize = r.fileSize;
    out.ordinal = ordinal;
    out.fileExtension = fileExtensionFor(r.originalFilename);
    Query q(*c_, "INSERT INTO resource (asset_pk, ordinal, type, original_filename, file_size, file_ext)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    q.bind(1, asset.pk)
        .bind(2, ordinal)
        .bind(3, int(r.type))
        .bind(4, r.originalFilename)
        .bind(5, r.fileSize)
        .bind(6, out.fileExtension);
    if (!q.run()) {
        fail(c_->lastError());
        return std::nullopt;
    }
    return out;
}

std::optional<NewRow> WriteTransaction::insertCollection(CollectionKind kind, const std::optional<QString>& title,
                                                         std::optional<qint64> parentPk)
{
    if (!ok())
        return std::nullopt;
    const QString id = newIdentifier();
    Query q(*c_, "INSERT INTO collection (local_id, kind, title, parent_pk, position, created, change_seq)"
                 " VALUES (?1, ?2, ?3, ?4,"
                 " (SELECT coalesce(max(position), -1) + 1 FROM collection WHERE parent_pk IS ?4), ?5, ?6)");
    q.bind(1, id).bind(2, int(kind)).bind(3, title).bind(4, parentPk).bind(5, nowSeconds()).bind(6, seq_);
    return inserted(q, id);
}

bool WriteTransaction::addToAlbum(qint64 albumPk, qint64 assetPk)
{
    if (!ok())
        return false;
    Query q(*c_, "INSERT OR IGNORE INTO album_asset (album_pk, asset_pk, position)"
                 " SELECT ?1, ?2, coalesce(max(position), -1) + 1 FROM album_asset WHERE album_pk = ?1"
                 " AND (SELECT kind FROM collection WHERE pk = ?1) = 2");
    q.bind(1, albumPk).bind(2, assetPk);
    if (!q.run())
        return fail(c_->lastError());
    return true;
}

bool WriteTransaction::commit()
{
    if (!ok() || !open_)
        return false;
    Query q(*c_, "UPDATE meta SET change_seq = ?1");
    q.bind(1, seq_);
    if (!q.run() || !c_->exec("COMMIT"))
        return fail(c_->lastError());
    open_ = false;
    return true;
}

QString fileExtensionFor(const QString& originalFilename)
{
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9]{1,10}$"));
    const QString ext = paths::extension(originalFilename).toLower();
    return valid.match(ext).hasMatch() ? ext : QString();
}

QString resourceRelativePath(const QString& assetId, int ordinal, const QString& extension)
{
    QString p = QLatin1String(kOriginalsFolder) + QLatin1Char('/') + assetId.left(2) + QLatin1Char('/') + assetId +
                QLatin1Char('_') + QString::number(ordinal);
    if (!extension.isEmpty())
        p += QLatin1Char('.') + extension;
    return p;
}

}  // namespace photolib::detail
