/*
 * Groups catalogue changes into one SQLite transaction that takes effect only at commit. The
 * constructor begins it and picks the next change number, which is stamped on the asset and
 * collection rows written and stored in meta at the end. fail() keeps the first error, and the
 * other operations ask ok() before they touch the database. Without a successful commit the
 * destructor rolls everything back.
 */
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
    // IMMEDIATE takes SQLite's write lock at once, so no other connection can move the change
    // number between the read below and the commit.
    if (!c_->exec("BEGIN IMMEDIATE")) {
        fail(c_->lastError());
        return;
    }
    // Set before meta is read, so that a failure there is still rolled back.
    open_ = true;
    Query q(*c_, "SELECT change_seq FROM meta LIMIT 1");
    if (!q.step()) {
        fail(c_->lastError());
        return;
    }
    // With 41 stored, the rows of this transaction get 42 and commit stores 42.
    seq_ = q.int64(0) + 1;
}

WriteTransaction::~WriteTransaction()
{
    if (open_)
        c_->exec("ROLLBACK");
}

// An empty error_ means that nothing has failed yet, so an empty message is replaced by a fixed
// word. The result is false in every case, which lets bool callers return it directly.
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
    // Without a location both parameters stay unbound, which SQLite reads as NULL.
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

// The row id is read straight after the insert, because another insert on this connection would
// replace it.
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
    // Stored with the row because the file's path is later rebuilt from the identifier, the
    // ordinal and this extension.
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

// The new collection goes last among its siblings: after positions 0, 1 and 4 it gets 5, and the
// first child gets 0. The subquery compares with IS because at the top level the parent is NULL,
// which = would never match.
std::optional<NewRow> WriteTransaction::insertCollection(CollectionKind kind, const std::optional<QString>& title,
                                                         std::optional<qint64> parentPk, const QString& localIdentifier)
{
    if (!ok())
        return std::nullopt;
    const QString id = localIdentifier.isEmpty() ? newIdentifier() : localIdentifier;
    Query q(*c_, "INSERT INTO collection (local_id, kind, title, parent_pk, position, created, change_seq)"
                 " VALUES (?1, ?2, ?3, ?4,"
                 " (SELECT coalesce(max(position), -1) + 1 FROM collection WHERE parent_pk IS ?4), ?5, ?6)");
    q.bind(1, id).bind(2, int(kind)).bind(3, title).bind(4, parentPk).bind(5, nowSeconds()).bind(6, seq_);
    return inserted(q, id);
}

// True means that the statement ran, not that a row was added: an ignored duplicate, a collection
// of another kind and a missing asset all give true as well.
bool WriteTransaction::addToAlbum(qint64 albumPk, qint64 assetPk)
{
    if (!ok())
        return false;
    // The aggregate stays in a subquery: as the outer SELECT it would give a row even when the
    // conditions hold for none.
    Query q(*c_, "INSERT OR IGNORE INTO album_asset (album_pk, asset_pk, position)"
                 " SELECT ?1, ?2, (SELECT coalesce(max(position), -1) + 1 FROM album_asset WHERE album_pk = ?1)"
                 " WHERE (SELECT kind FROM collection WHERE pk = ?1) = 2 AND EXISTS (SELECT 1 FROM asset WHERE pk = ?2)");
    q.bind(1, albumPk).bind(2, assetPk);
    if (!q.run())
        return fail(c_->lastError());
    return true;
}

// Gives the number of rows touched, so 0 means that nothing matched and -1 that the statement
// failed.
qint64 WriteTransaction::changed(Query& q)
{
    if (!q.run()) {
        fail(c_->lastError());
        return -1;
    }
    return c_->changes();
}

// Takes a JSON array of primary keys. Assets already trashed keep their first date and are not
// counted: for [3,7,9] with 7 in the trash the result is 2.
qint64 WriteTransaction::trashAssets(const QByteArray& keysJson, double date)
{
    if (!ok())
        return -1;
    Query q(*c_, "UPDATE asset SET trashed_date = ?1, change_seq = ?2"
                 " WHERE pk IN (SELECT value FROM json_each(?3)) AND trashed_date IS NULL");
    q.bind(1, date).bind(2, seq_).bindUtf8(3, keysJson);
    return changed(q);
}

// Unlike trashAssets, this matches local identifiers, not primary keys.
qint64 WriteTransaction::restoreAssets(const QByteArray& idsJson)
{
    if (!ok())
        return -1;
    Query q(*c_, "UPDATE asset SET trashed_date = NULL, change_seq = ?1"
                 " WHERE local_id IN (SELECT value FROM json_each(?2)) AND trashed_date IS NOT NULL");
    q.bind(1, seq_).bindUtf8(2, idsJson);
    return changed(q);
}

// A flag not given leaves its parameter NULL, so coalesce keeps the column's value. The row gets
// the new change number and is counted even if neither flag differs; a trashed asset gives 0.
qint64 WriteTransaction::setAssetFlags(qint64 pk, std::optional<bool> favorite, std::optional<bool> hidden)
{
    if (!ok())
        return -1;
    Query q(*c_, "UPDATE asset SET favorite = coalesce(?1, favorite), hidden = coalesce(?2, hidden), change_seq = ?3"
                 " WHERE pk = ?4 AND trashed_date IS NULL");
    if (favorite)
        q.bind(1, *favorite);
    if (hidden)
        q.bind(2, *hidden);
    q.bind(3, seq_).bind(4, pk);
    return changed(q);
}

// Puts the collection after the last child of the new parent. Moving it within its own parent
// works too: the first of positions 0, 1 and 2 gets 3, leaving a gap that does not disturb the
// order.
qint64 WriteTransaction::moveCollection(qint64 pk, qint64 parentPk)
{
    if (!ok())
        return -1;
    Query q(*c_, "UPDATE collection SET parent_pk = ?1, change_seq = ?2,"
                 " position = (SELECT coalesce(max(position), -1) + 1 FROM collection WHERE parent_pk = ?1)"
                 " WHERE pk = ?3");
    q.bind(1, parentPk).bind(2, seq_).bind(3, pk);
    return changed(q);
}

// Stamps the change number and nothing else, for changes such as addToAlbum that do not write the
// collection's own row.
qint64 WriteTransaction::touchCollection(qint64 pk)
{
    if (!ok())
        return -1;
    Query q(*c_, "UPDATE collection SET change_seq = ?1 WHERE pk = ?2");
    q.bind(1, seq_).bind(2, pk);
    return changed(q);
}

// Collects the paths before the delete, as they cannot be built once the rows are gone. No file is
// unlinked here: the paths hold only after a commit, since a rollback brings the rows back. Assets
// outside the trash never match, because a NULL date is not less than anything.
qint64 WriteTransaction::purgeTrashedBefore(double before, QStringList* files)
{
    if (!ok())
        return -1;
    {
        Query q(*c_, "SELECT a.local_id, r.ordinal, r.file_ext FROM asset a JOIN resource r ON r.asset_pk = a.pk"
                     " WHERE a.trashed_date < ?1");
        q.bind(1, before);
        while (q.step())
            if (files)
                *files << resourceRelativePath(q.text(0), int(q.int64(1)), q.text(2));
        // step() ends the loop on an error as well as after the last row, so the two are told
        // apart here before anything is deleted.
        if (q.failed()) {
            fail(c_->lastError());
            return -1;
        }
    }
    Query d(*c_, "DELETE FROM asset WHERE trashed_date < ?1");
    d.bind(1, before);
    return changed(d);
}

std::optional<double> WriteTransaction::lastPurge()
{
    if (!ok())
        return std::nullopt;
    Query q(*c_, "SELECT last_purge FROM meta LIMIT 1");
    if (!q.step())
        return std::nullopt;
    return q.optReal(0);
}

bool WriteTransaction::setLastPurge(double when)
{
    if (!ok())
        return false;
    Query q(*c_, "UPDATE meta SET last_purge = ?1");
    q.bind(1, when);
    return changed(q) >= 0;
}

bool WriteTransaction::commit()
{
    if (!ok() || !open_)
        return false;
    // Written in the same transaction as the rows, so readers see the new number and the rows that
    // carry it together.
    Query q(*c_, "UPDATE meta SET change_seq = ?1");
    q.bind(1, seq_);
    if (!q.run() || !c_->exec("COMMIT"))
        return fail(c_->lastError());
    // Cleared only after COMMIT succeeds; until then the destructor still rolls back. A second
    // commit returns false.
    open_ = false;
    return true;
}

// An extension "JPG" becomes "jpg"; one with a dash or of eleven characters gives an empty string.
// The bounds match the file name pattern in tidy.cpp and have to change together with it.
QString fileExtensionFor(const QString& originalFilename)
{
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9]{1,10}$"));
    const QString ext = paths::extension(originalFilename).toLower();
    return valid.match(ext).hasMatch() ? ext : QString();
}

// An identifier starting with "AB", ordinal 0 and "jpg" give "AB/<identifier>_0.jpg" under the
// originals folder. The scan for orphans expects the same two-letter folder, so a different layout
// here would make it list files that have rows.
QString resourceRelativePath(const QString& assetId, int ordinal, const QString& extension)
{
    QString p = QLatin1String(kOriginalsFolder) + QLatin1Char('/') + assetId.left(2) + QLatin1Char('/') + assetId +
                QLatin1Char('_') + QString::number(ordinal);
    if (!extension.isEmpty())
        p += QLatin1Char('.') + extension;
    return p;
}

}  // namespace photolib::detail
