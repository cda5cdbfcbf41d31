// PhotoLibrary: changes, the recently deleted assets and the daily tidying.
#include "platform/photolib/photolibrary.h"

#include "platform/fileops.h"
#include "platform/imagedecode.h"
#include "platform/parallel.h"
#include "platform/paths.h"
#include "platform/photolib/catalog.h"
#include "platform/photolib/changeset.h"
#include "platform/photolib/fetchdata.h"
#include "platform/photolib/staging.h"
#include "platform/photolib/tidy.h"
#include "platform/photolib/writer.h"
#include "platform/photolib/writetransaction.h"
#include "platform/prompts.h"
#include "platform/softassert.h"
#include "platform/video/videoframe.h"
#include "platform/work.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace photolib {

namespace {

using detail::ChangeSet;
using detail::CollectionChange;
using detail::Connection;
using detail::Query;
using detail::StagedFile;
using detail::WriteTransaction;

// Asset dates and file ages in this file are compared in seconds, so these limits are too: 30 *
// 86400 gives 2592000 for the trash and 3600 for leftover files.
constexpr double kDay = 86400;
constexpr double kKeepTrashed = 30 * kDay;
constexpr double kStaleFile = 3600;

// Guards beforeCommitHook, which a test sets from its own thread while the writer thread reads it.
QMutex hookLock;
std::function<std::optional<Error>()> beforeCommitHook;

// The hook runs with hookLock held, so setBeforeCommit() waits for a running hook to return, and a
// hook must not call setBeforeCommit() itself. Without a hook the commit goes ahead.
std::optional<Error> beforeCommit()
{
    QMutexLocker lock(&hookLock);
    return beforeCommitHook ? beforeCommitHook() : std::nullopt;
}

// Together with isVideoType() this decides how a copy is checked. A resource type that is in
// neither group is refused by runChange() before anything is copied.
bool isPhotoType(ResourceType t)
{
    return t == ResourceType::photo || t == ResourceType::fullSizePhoto || t == ResourceType::alternatePhoto;
}

bool isVideoType(ResourceType t)
{
    return t == ResourceType::video || t == ResourceType::fullSizeVideo;
}

// Made on the first call and then shared by all library objects of the process, so several writers
// staging at once do not each start a pool of their own.
QThreadPool* checkPool()
{
    static QThreadPool* pool = work::newPool(QThread::idealThreadCount());
    return pool;
}

// Carries the database's own text. The code is cannotOpen for failed writes as well, so callers
// cannot tell the two apart by code alone.
Error writeError(const QString& why)
{
    return Error::make(Error::cannotOpen, {why});
}

// One file of a new asset on its way in.
struct Item {
    // Index into ChangeSet::creations and into the facts vector, which run in parallel.
    qsizetype asset = 0;
    // Position among the asset's resources. Ordinal 0 is the main file: it alone supplies the
    // facts, and its type decides the asset's media type.
    int ordinal = 0;
    ResourceType type = ResourceType::photo;
    QString given;   // as the caller named it
    QString source;  // links resolved
    StagedFile file;
    // Set as soon as the copy exists, before it is checked, so that a copy which then fails to
    // decode is still found by stagedFiles() and removed.
    bool staged = false;
    // Size of the staged copy. Left unset when it cannot be read; check() then has no recorded
    // size to compare.
    std::optional<qint64> size;
};

// A file as the user's messages name it: by its name, as the folder views show it.
QString shownName(const QString& given)
{
    return paths::lastComponent(given);
}

// The file itself, before anything is copied: there, a regular file once links are resolved (so
// neither a FIFO nor a device can hold the writer), and readable.
std::optional<Error> checkSource(Item& item)
{
    // Qt gives an empty path for a missing file and for a link that leads nowhere, and sets no
    // errno the code could rely on, hence the fixed ENOENT below.
    item.source = QFileInfo(item.given).canonicalFilePath();
    if (item.source.isEmpty())
        return Error::make(Error::cannotCopy, {shownName(item.given), fileops::reason(ENOENT)});
    struct stat st {};
    if (::stat(QFile::encodeName(item.source).constData(), &st) != 0)
        return Error::make(Error::cannotCopy, {shownName(item.given), fileops::reason(errno)});
    // Has to come before anything opens the file: opening a FIFO for reading would block until a
    // writer appears.
    if (!S_ISREG(st.st_mode))
        return Error::make(Error::notMedia, {shownName(item.given)});
    if (::access(QFile::encodeName(item.source).constData(), R_OK) != 0)
        return Error::make(Error::cannotCopy, {shownName(item.given), fileops::reason(errno)});
    return std::nullopt;
}

bool startsLikeJpeg(const QString& path)
{
    // Goes by content, so a JPEG under another extension still takes the quick path. A file
    // shorter than three bytes gives a shorter array, which compares unequal.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(3) == QByteArray("\xff\xd8\xff", 3);
}

// Whether the file decodes as a picture. A JPEG is decoded at an eighth of its size as far as its
// first rows, which proves the decoder takes its header, tables and data: decoding it whole would
// read every byte of its entropy-coded data, about 20 ms of a core for 12 MP, and a JPEG cut short
// decodes whole all the same. Anything else is decoded whole at 64 px.
bool decodesAsPhoto(const QString& path, bool raw)
{
    if (!raw && startsLikeJpeg(path)) {
        QImageReader reader(path, "jpeg");
        const QSize size = reader.size();
        // The product is taken in 64 bits because two int sides can overflow an int. An invalid
        // size means the header could not be read.
        if (!size.isValid() || qint64(size.width()) * size.height() > imagedecode::kMaxPixels)
            return false;
        // Rounds up so that a side below 8 px does not become 0: 4032 x 3024 gives 504 x 378, and
        // a height of 5 gives 1.
        const QSize scaled((size.width() + 7) / 8, (size.height() + 7) / 8);
        reader.setScaledSize(scaled);
        // The clip is in scaled coordinates: for the 504 x 378 case only a strip of 504 x 8 is
        // asked for, which is what lets the decoder stop early.
        reader.setScaledClipRect(QRect(0, 0, scaled.width(), std::min(8, scaled.height())));
        QImage image;
        return reader.read(&image) && !image.isNull();
    }
    return !imagedecode::decode(path, 64, raw ? imagedecode::Source::raw : imagedecode::Source::automatic).isNull();
}

// Copies the file into the staging folder and checks the copy, which is what the library keeps,
// for content of its type whatever its name says.
std::optional<Error> stage(Item& item, const QStringList& rawExtensions)
{
    // copy() answers 0 on success and otherwise an errno value, which becomes the reason in the
    // message.
    if (const int e = fileops::copy(item.source, item.file.staged))
        return Error::make(Error::cannotCopy, {shownName(item.given), fileops::reason(e)});
    item.staged = true;
    bool decodes = false;
    // Whether to decode as raw is judged by the extension of the name the caller gave, lower-cased
    // to match Config::rawExtensions, even when that name is a link to a file called something
    // else.
    if (isPhotoType(item.type))
        decodes = decodesAsPhoto(item.file.staged, rawExtensions.contains(paths::extension(item.given).toLower()));
    else if (isVideoType(item.type))
        decodes = !video::frameAt(item.file.staged, 0, 64, std::chrono::seconds(5)).isNull();
    if (!decodes)
        return Error::make(Error::notMedia, {shownName(item.given)});
    // Measured on the copy, since the source may change after it was read. A failure here only
    // leaves the size unrecorded.
    struct stat st {};
    if (::stat(QFile::encodeName(item.file.staged).constData(), &st) == 0)
        item.size = qint64(st.st_size);
    return std::nullopt;
}

QList<StagedFile> stagedFiles(const std::vector<Item>& items)
{
    // Keeps the order of the items. runChange() relies on it when it finds the file that could not
    // be placed by its position.
    QList<StagedFile> out;
    for (const Item& i : items)
        if (i.staged)
            out << i.file;
    return out;
}

// Copies and checks every file on all cores, and reads each new asset's facts from its first file.
// The error reported is that of the first failing file in request order: files after a failure
// are skipped, files before it still run.
std::optional<Error> stageAll(std::vector<Item>& items, std::vector<AssetFacts>& facts,
                              const PhotoLibrary::Config& config)
{
    const qsizetype n = qsizetype(items.size());
    // One slot per item, and in facts one per asset written only by its ordinal 0 item, so the
    // workers need no lock.
    std::vector<std::optional<Error>> errors(static_cast<size_t>(n));
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> firstFailure{n};
    work::runOn(*checkPool(), int(std::min<qsizetype>(n, checkPool()->maxThreadCount())), [&] {
        // The atomic increment hands each index to exactly one worker, in rising order.
        for (qsizetype i = next++; i < n; i = next++) {
            // Say item 3 of 0 to 4 fails first: item 4 is skipped if not yet begun, while item 1
            // still runs. If item 1 then fails too, firstFailure drops to 1 and its error is the
            // one reported, whatever the timing.
            if (i > firstFailure.load())
                continue;
            Item& item = items[size_t(i)];
            errors[size_t(i)] = stage(item, config.rawExtensions);
            if (errors[size_t(i)]) {
                qsizetype f = firstFailure.load();
                // Lowers firstFailure to i and never raises it. A failed exchange reloads f, so
                // the loop also ends when another worker has stored a smaller index.
                while (i < f && !firstFailure.compare_exchange_weak(f, i)) {
                }
                continue;
            }
            // Read only once the copy has passed its check, and from the resolved source path
            // rather than the staged copy.
            if (item.ordinal == 0 && config.readFacts)
                facts[size_t(item.asset)] = config.readFacts(item.source, isVideoType(item.type) ? MediaType::video : MediaType::image);
        }
    });
    const qsizetype f = firstFailure.load();
    if (f < n) {
        // The copies that passed go too, since the change is refused as a whole.
        detail::discardStaged(stagedFiles(items));
        return errors[size_t(f)];
    }
    return std::nullopt;
}

// Why the collection requests cannot be carried out as the catalogue stands; none when they can.
std::optional<Error> collectionProblem(const ChangeSet& set, Connection& c)
{
    // True for a collection this change creates. It has no row until the transaction inserts it,
    // so the catalogue must not be asked for it.
    auto isNew = [&](const QString& id) {
        const auto it = set.collectionById.constFind(id);
        return it != set.collectionById.constEnd() && set.collections[size_t(*it)].create;
    };
    for (const CollectionChange& cc : set.collections) {
        if (cc.create)
            continue;
        // Key and identifier must both match, so a key that now belongs to another collection
        // counts as not found. A row of another kind than the request assumed is invalid instead.
        Query q(c, "SELECT kind FROM collection WHERE pk = ?1 AND local_id = ?2");
        q.bind(1, cc.pk).bind(2, cc.id);
        if (!q.step())
            return Error::make(Error::notFound);
        if (q.int64(0) != int(cc.kind))
            return Error::make(Error::invalid);
    }
    QHash<QString, QString> newParent;  // child → folder, as this change leaves them
    for (const CollectionChange& cc : set.collections) {
        for (const QString& child : cc.children) {
            // A collection cannot be its own child, nor be put into two folders by one change.
            // Naming it twice for the same folder is accepted.
            if (child == cc.id || (newParent.contains(child) && newParent.value(child) != cc.id))
                return Error::make(Error::invalid);
            if (!isNew(child)) {
                Query q(c, "SELECT 1 FROM collection WHERE local_id = ?1");
                q.bind(1, child);
                if (!q.step())
                    return Error::make(Error::notFound);
            }
            newParent.insert(child, cc.id);
        }
    }
    // This change's moves take precedence over the catalogue. A new collection that no request
    // moves is at the top level, given as an empty string, which ends the walk below.
    auto parentOf = [&](const QString& id) -> QString {
        const auto it = newParent.constFind(id);
        if (it != newParent.constEnd())
            return *it;
        if (isNew(id))
            return {};
        Query q(c, "SELECT p.local_id FROM collection c JOIN collection p ON p.pk = c.parent_pk WHERE c.local_id = ?1");
        q.bind(1, id);
        return q.step() ? q.text(0) : QString();
    };
    // No folder may end up inside itself. The walk is bounded, so a loop already in the catalogue
    // cannot hold it.
    for (auto it = newParent.constBegin(); it != newParent.constEnd(); ++it) {
        QString at = it.value();
        // Walks up from the new folder to the top. If A lies in B and the change moves B into A,
        // the walk for B starts at A, reaches B through the catalogue and is refused.
        for (int steps = 0; !at.isEmpty(); ++steps) {
            if (at == it.key() || steps > 100000)
                return Error::make(Error::invalid);
            at = parentOf(at);
        }
    }
    return std::nullopt;
}

qsizetype liveCount(Connection& c, const QByteArray& keysJson)
{
    // Assets already in the trash are not counted, and IN counts a repeated key once, so the
    // question shows the number that will really disappear.
    Query q(c, "SELECT count(*) FROM asset WHERE pk IN (SELECT value FROM json_each(?1)) AND trashed_date IS NULL");
    q.bindUtf8(1, keysJson);
    return q.step() ? qsizetype(q.int64(0)) : 0;
}

// Asks on the UI thread whether the assets may go; true for the first button.
bool confirmDeletion(qsizetype count, prompts::Prompts* given)
{
    prompts::Question q;
    q.message = l10n::t("%lld öğe silinsin mi?", {qint64(count)});
    q.informative = l10n::t("Silinenler Fotoğraflar arşivinde “Son Silinenler”e gider ve 30 gün içinde geri alınabilir.");
    q.buttons = {l10n::t("Sil"), l10n::t("Vazgeç")};
    // The writer thread waits here for the UI thread. That is why waiting for the writer on the UI
    // thread is refused elsewhere: each would wait for the other. Only index 0, the first button,
    // is a yes.
    return work::onUi([&] { return (given ? *given : prompts::current()).ask(q); }) == 0;
}

QByteArray keysJson(const std::vector<qint64>& keys)
{
    // The keys travel as one JSON array in one bound parameter, which SQL unpacks with json_each,
    // so their number is not tied to SQLite's limit on parameters.
    return detail::jsonArray(keys, 0, keys.size());
}

}  // namespace

namespace testing {

// The hook is called after the rows are written and the files renamed, just before the commit, and
// an error it returns makes the change fail at that point. An empty function removes it.
void setBeforeCommit(std::function<std::optional<Error>()> hook)
{
    QMutexLocker lock(&hookLock);
    beforeCommitHook = std::move(hook);
}

}  // namespace testing

// Before stageAll() an early return has nothing to clean up; after it, every unsuccessful return
// must discard the copies, through failed() or directly. Success false with no error is kept for
// the user's refusal alone, which performChangesAndWait() turns into Error::cancelled.
PhotoLibrary::Outcome PhotoLibrary::runChange(const ChangeBlockFunction& block) const
{
    // Held for the whole change, so the catalogue stays alive until the end.
    const std::shared_ptr<detail::Catalog> cat = catalog();
    ChangeSet set(cat);
    {
        // The block is called even when the catalogue cannot be used; the change then answers with
        // the open error. The ChangeBlock lives only in this scope, so the block must not keep a
        // reference to it.
        ChangeBlock b(set);
        if (block)
            block(b);
    }
    set.open = false;
    if (!cat)
        return {false, openError()};

    // 2. Access and the shape of the requests.
    const bool readWrite = grantsAccess(authorizationStatus(AccessLevel::readWrite));
    // Read-write access includes adding. needsReadWrite() then picks which of the two this set of
    // requests is measured against.
    const bool addOnly = readWrite || grantsAccess(authorizationStatus(AccessLevel::addOnly));
    if (!(set.needsReadWrite() ? readWrite : addOnly))
        return {false, Error::make(Error::accessDenied)};
    if (set.invalid)
        return {false, Error::make(Error::invalid)};
    // Comes after the access test, so an empty change by a client without access is still denied.
    // With access it succeeds without a transaction or a call to committed().
    if (set.isEmpty())
        return {true, std::nullopt};
    std::vector<Item> items;
    for (qsizetype a = 0; a < qsizetype(set.creations.size()); ++a) {
        const detail::AssetCreation& c = set.creations[size_t(a)];
        // The row's media type is later taken from the first resource, so there must be one.
        if (c.resources.isEmpty())
            return {false, Error::make(Error::invalid)};
        for (qsizetype k = 0; k < c.resources.size(); ++k) {
            const detail::ResourceSpec& r = c.resources.at(k);
            // Files are only ever copied in here, so a request to move one is refused rather than
            // carried out as a copy.
            if (r.move)
                return {false, Error::make(Error::invalid)};
            Item item;
            item.asset = a;
            item.ordinal = int(k);
            item.type = r.type;
            item.given = r.path;
            if (!isPhotoType(r.type) && !isVideoType(r.type))
                return {false, Error::make(Error::notMedia, {shownName(r.path)})};
            if (auto e = checkSource(item))
                return {false, e};
            // The names come from the new asset's identifier, the ordinal and the extension, so
            // two resources with the same file name do not collide.
            item.file = detail::stagedFileFor(cat->folder(), c.id, item.ordinal,
                                              detail::fileExtensionFor(paths::lastComponent(r.path)));
            items.push_back(std::move(item));
        }
    }
    // An early look that spares the copying and the question when the change is bound to fail. It
    // holds no write lock, so the check repeated inside the transaction is the one that counts.
    if (Connection* r = cat->reader()) {
        if (auto e = collectionProblem(set, *r))
            return {false, e};
    }

    // 3. The copies, holding no lock.
    std::vector<AssetFacts> facts(set.creations.size());
    // Facts stay at their defaults when there are no new assets or no readFacts.
    if (!items.empty()) {
        if (auto e = stageAll(items, facts, config_))
            return {false, e};
    }
    const QList<StagedFile> files = stagedFiles(items);
    // Removes the staged copies and, when given a placement, those already renamed. The rows need
    // nothing here: leaving the function without a commit drops them.
    auto failed = [&](const Error& e, const detail::Placement& placed = {}) {
        detail::discardStaged(files, placed);
        return Outcome{false, e};
    };

    // 4. The user's word on a deletion.
    const QByteArray deletions = keysJson(set.deletions);
    if (!set.deletions.empty()) {
        Connection* r = cat->reader();
        const qsizetype live = r ? liveCount(*r, deletions) : 0;
        // Asked before the transaction opens, so other writers are not locked out while the user
        // thinks. Assets that are already in the trash raise no question.
        if (live > 0 && !confirmDeletion(live, config_.prompts)) {
            detail::discardStaged(files);
            return {false, std::nullopt};
        }
    }

    // 5. One transaction.
    WriteTransaction tx(*cat);
    if (!tx.ok())
        return failed(writeError(tx.error()));
    // Collections may have been moved or removed while files were copied or the dialog was open.
    // Under the write lock the answer now holds until the commit.
    if (auto e = collectionProblem(set, tx.connection()))
        return failed(*e);
    // One time for the whole change: everything it adds or trashes carries the same date.
    const double now = detail::nowSeconds();
    for (qsizetype a = 0; a < qsizetype(set.creations.size()); ++a) {
        const detail::AssetCreation& c = set.creations[size_t(a)];
        const AssetFacts& f = facts[size_t(a)];
        Asset row;
        row.localIdentifier = c.id;
        row.mediaType = isVideoType(c.resources.first().type) ? MediaType::video : MediaType::image;
        row.mediaSubtypes = f.screenshot ? MediaSubtype::photoScreenshot : 0;
        row.sourceType = SourceType::userLibrary;
        row.creationDate = f.creationDate.value_or(now);
        row.modificationDate = now;
        row.pixelWidth = f.pixelWidth;
        row.pixelHeight = f.pixelHeight;
        row.duration = f.duration;
        row.location = f.location;
        row.addedDate = now;
        const auto inserted = tx.insertAsset(row);
        // The failure is remembered by the transaction and reported by the tx.ok() test before the
        // files are placed.
        if (!inserted)
            break;
        // The items of one asset stand in ordinal order. The name stored is the one the caller
        // gave, not that of a link's target.
        for (const Item& item : std::as_const(items))
            if (item.asset == a)
                tx.insertResource(*inserted, item.ordinal, {item.type, paths::lastComponent(item.given), item.size});
    }
    if (!set.deletions.empty())
        tx.trashAssets(deletions, now);
    // Zero rows changed means the asset named by the request is no longer there to edit, and the
    // whole change is given up.
    for (const detail::AssetEdit& e : set.edits)
        if (tx.setAssetFlags(e.pk, e.favorite, e.hidden) == 0)
            return failed(Error::make(Error::notFound));
    // From identifier to row key. All new collections are inserted before any move, so a folder
    // may name a child that is created later in the same change.
    QHash<QString, qint64> keyOf;
    for (const CollectionChange& cc : set.collections) {
        if (!cc.create) {
            keyOf.insert(cc.id, cc.pk);
        } else if (const auto made = tx.insertCollection(cc.kind, cc.title, std::nullopt, cc.id)) {
            // Made at the top, then moved into the folder a request names.
            keyOf.insert(cc.id, made->pk);
        }
    }
    // Covers children that are only named and have no entry of their own in the set. The 0 for an
    // unknown identifier is not expected here, since collectionProblem() has just found each child
    // in this transaction.
    auto keyFor = [&](const QString& id) -> qint64 {
        if (keyOf.contains(id))
            return keyOf.value(id);
        Query q(tx.connection(), "SELECT pk FROM collection WHERE local_id = ?1");
        q.bind(1, id);
        return q.step() ? q.int64(0) : 0;
    };
    for (const CollectionChange& cc : set.collections) {
        const qint64 pk = keyOf.value(cc.id);
        for (const QString& child : cc.children)
            tx.moveCollection(keyFor(child), pk);
        for (qint64 asset : cc.assets)
            tx.addToAlbum(pk, asset);
        // An existing collection that received something is touched once, however many children or
        // assets came in.
        if (!cc.create && (!cc.children.isEmpty() || !cc.assets.empty()))
            tx.touchCollection(pk);
    }
    // Gathers the errors of all row writes above. It stands before the renames so that failed rows
    // leave nothing in the originals folder.
    if (!tx.ok())
        return failed(writeError(tx.error()));
    // Between writing the rows and committing them: a committed row then has its file in place,
    // and a crash before the commit leaves only files without rows, which the tidying collects.
    const detail::Placement placed = detail::placeStaged(files);
    if (placed.error) {
        // The count of files placed is also the index of the one that failed: if the second of
        // three fails, placed is 1 and files[1] is it. The loop turns its staging path back into
        // the name the user knows.
        QString name = files.value(placed.placed).staged;
        for (const Item& item : std::as_const(items))
            if (item.file.staged == name)
                name = shownName(item.given);
        return failed(Error::make(Error::cannotCopy, {name, fileops::reason(placed.error)}), placed);
    }
    if (auto e = beforeCommit())
        return failed(*e, placed);
    // A failed commit leaves no rows, so the files already renamed have to go as well.
    if (!tx.commit())
        return failed(writeError(tx.error()), placed);
    committed();
    return {true, std::nullopt};
}

void PhotoLibrary::performChanges(ChangeBlockFunction block, ChangeCompletion completion) const
{
    // The completion is called after runChange() has returned, when its transaction is closed, so
    // it may itself start another change. The library object must outlive the queued job.
    writer_->submit([this, block = std::move(block), completion = std::move(completion)] {
        const Outcome o = runChange(block);
        if (completion)
            completion(o.success, o.error);
    });
}

std::optional<Error> PhotoLibrary::performChangesAndWait(ChangeBlockFunction block) const
{
    if (work::onUiThread() && !writer_->isCurrentThread())
        return Error::make(Error::onUiThread);
    Outcome o;
    writer_->runAndWait([&] { o = runChange(block); });
    if (o.success)
        return std::nullopt;
    // No error here means the user refused the deletion.
    return o.error ? o.error : Error::make(Error::cancelled);
}

// Runs a job in turn with the queued changes and returns its result. Access is tested on the
// calling thread before the job is queued, and the job may capture the caller's locals by
// reference because the caller waits.
std::optional<Error> PhotoLibrary::writerCall(bool readWrite, const std::function<std::optional<Error>()>& job) const
{
    if (work::onUiThread() && !writer_->isCurrentThread())
        return Error::make(Error::onUiThread);
    if (readWrite && !hasAccess())
        return Error::make(Error::accessDenied);
    std::optional<Error> out;
    writer_->runAndWait([&] { out = job(); });
    return out;
}

FetchResult<Asset> PhotoLibrary::fetchRecentlyDeleted() const
{
    if (!hasAccess())
        return {};
    const auto cat = catalog();
    Connection* c = cat ? cat->reader() : nullptr;
    if (!c)
        return {};
    std::vector<qint64> keys;
    QStringList ids;
    // Assets trashed by one change share the same date, so the key breaks the tie and keeps the
    // order stable.
    Query q(*c, "SELECT pk, local_id FROM asset WHERE trashed_date IS NOT NULL ORDER BY trashed_date DESC, pk DESC");
    while (q.step()) {
        keys.push_back(q.int64(0));
        ids << q.text(1);
    }
    return detail::makeResult<Asset>(cat, std::move(keys), std::move(ids));
}

std::optional<Error> PhotoLibrary::restore(const QStringList& localIdentifiers) const
{
    return writerCall(true, [&]() -> std::optional<Error> {
        const auto cat = catalog();
        if (!cat)
            return openError();
        QStringList ids = localIdentifiers;
        // The number of rows restored is compared with the number of identifiers: A, A, B must
        // count as 2, or a valid request would look like one with an unknown identifier.
        ids.removeDuplicates();
        if (ids.isEmpty())
            return std::nullopt;
        WriteTransaction tx(*cat);
        const qint64 n = tx.restoreAssets(detail::jsonArray(ids));
        if (n < 0)
            return writeError(tx.error());
        // Returning without a commit undoes the rows already restored.
        if (n != ids.size())
            return Error::make(Error::notFound);
        if (!tx.commit())
            return writeError(tx.error());
        committed();
        return std::nullopt;
    });
}

std::optional<Error> PhotoLibrary::purge(double before, qint64* purged) const
{
    // Set first, so a refused or failed call leaves 0 rather than the caller's old value.
    if (purged)
        *purged = 0;
    return writerCall(true, [&]() -> std::optional<Error> {
        const auto cat = catalog();
        if (!cat)
            return openError();
        QStringList files;
        WriteTransaction tx(*cat);
        const qint64 n = tx.purgeTrashedBefore(before, &files);
        if (n < 0 || !tx.commit())
            return writeError(tx.error());
        committed();
        // Only after the commit: a crash in between leaves files without rows, which can be tidied
        // later, whereas the other order could leave rows without files.
        detail::unlinkAll(*cat, files);
        if (purged)
            *purged = n;
        return std::nullopt;
    });
}

void PhotoLibrary::tidyOnce() const
{
    if (!hasAccess())
        return;
    const auto cat = catalog();
    if (!cat)
        return;
    const double now = detail::nowSeconds();
    QStringList files;
    {
        WriteTransaction tx(*cat);
        // Read inside the write transaction, so of several processes starting together only the
        // first finds the tidying due; the others see the date it stored.
        const std::optional<double> last = tx.lastPurge();
        // A clock set back does not hold the tidying off for good.
        if (!tx.ok() || (last && *last <= now && now - *last < kDay))
            return;
        // Purge and date are committed together, so a failed purge does not count as today's and
        // is tried again.
        if (tx.purgeTrashedBefore(now - kKeepTrashed, &files) < 0 || !tx.setLastPurge(now) || !tx.commit()) {
            qWarning("photolib: the daily purge failed: %s", qPrintable(tx.error()));
            return;
        }
    }
    committed();
    detail::unlinkAll(*cat, files);
    // The write lock is released by now, so another process may have renamed files whose rows are
    // not committed yet. The hour's grace for both folders keeps those.
    if (Connection* r = cat->reader())
        detail::unlinkAll(*cat, detail::orphanFiles(*cat, *r, now, kStaleFile, kStaleFile));
}

std::optional<PhotoLibrary::CheckReport> PhotoLibrary::check(bool repair, Error* error) const
{
    CheckReport report;
    const std::optional<Error> e = writerCall(true, [&]() -> std::optional<Error> {
        const auto cat = catalog();
        if (!cat)
            return openError();
        const double now = detail::nowSeconds();
        if (repair) {
            // Under the write lock no change is between renaming its files and committing, so an
            // unknown file in the originals folder is a leftover whatever its age.
            WriteTransaction tx(*cat);
            if (!tx.ok())
                return writeError(tx.error());
            // Staging happens without the write lock, so the copies of a running change may be
            // there now; that folder keeps the one-hour limit while the originals folder uses 0.
            report.removed = detail::unlinkAll(*cat, detail::orphanFiles(*cat, tx.connection(), now, 0, kStaleFile));
        }
        // Taken after the repair's transaction has ended, so what follows describes the library as
        // the repair left it.
        Connection* c = cat->reader();
        if (!c)
            return writeError(QStringLiteral("sqlite"));
        {
            // SQLite answers with the single row "ok" for a sound database and with descriptions
            // of the damage otherwise, so the first row is enough.
            Query q(*c, "PRAGMA integrity_check");
            report.integrityOk = q.step() && q.text(0) == QLatin1String("ok");
        }
        // Trashed assets are included, since their files must stay until they are purged.
        Query q(*c, "SELECT a.local_id, r.ordinal, r.file_ext, r.file_size FROM asset a JOIN resource r ON r.asset_pk = a.pk"
                    " ORDER BY a.pk, r.ordinal");
        while (q.step()) {
            const QString relative = detail::resourceRelativePath(q.text(0), int(q.int64(1)), q.text(2));
            struct stat st {};
            // lstat does not follow links, so a symbolic link in a file's place is reported as
            // missing, in line with resourceFile(), which refuses links.
            if (::lstat(QFile::encodeName(cat->folder() + QLatin1Char('/') + relative).constData(), &st) != 0 ||
                !S_ISREG(st.st_mode))
                report.missingFiles << relative;
            else if (!q.isNull(3) && q.int64(3) != qint64(st.st_size))
                report.sizeMismatches << relative;
        }
        // No age limit here, so the report can also name files that a change of another process is
        // just bringing in. Nothing is removed on the strength of this list.
        report.orphanFiles = detail::orphanFiles(*cat, *c, now, 0, 0);
        return std::nullopt;
    });
    if (e) {
        if (error)
            *error = *e;
        return std::nullopt;
    }
    return report;
}

}  // namespace photolib
