// The album filing on a 100,000-asset library (ten years, fifty cities, five sources):
//   - the planner's entries over the scanned items, against one Places::name per item;
//   - AlbumWriter::apply of that plan into a copy of the library without albums, against the
//     same folders, albums and memberships written with prepared INSERTs on the same catalogue,
//     one transaction per album;
//   - the peak resident size from the scan to the last write.
// The library is generated in TMPDIR and removed after.
#include "modes.h"

#include "../support/librarytidy.h"
#include "../support/procstatus.h"
#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/media/places.h"
#include "core/photos/albumwriter.h"
#include "core/photos/photosstore.h"
#include "platform/fileops.h"
#include "platform/photolib/fixture.h"
#include "platform/photolib/photolibrary.h"
#include "platform/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <random>

namespace benchphotos {

namespace {

// Both timed stages keep the smallest time of their runs, five for planning and three for writing,
// so one slow run does not skew the ratio.
constexpr int kAssets = 100000;
constexpr int kCities = 50;
constexpr int kPlanRuns = 5;
constexpr int kWriteRuns = 3;

using benchsupport::seconds;
using benchsupport::statusKb;

// One asset in five from each source (by its name), a tenth videos, some bursts; dates over ten
// years; nine in ten near one of fifty cities, each at a coordinate of its own.
QJsonArray assets()
{
    // The seed is fixed, so each run draws the same random numbers. Adding, removing or reordering
    // a draw in the loop changes every asset after it, and figures from before and after no longer
    // compare.
    std::mt19937_64 rng(20270101);
    std::uniform_real_distribution<double> jitter(-0.05, 0.05);
    // The table must hold at least kCities cities, because the loop below indexes this list with
    // any number from 0 to kCities - 1.
    const QList<Places::City> cities = Places::cities().mid(0, kCities);
    const char* names[] = {"IMG_%1.HEIC", "IMG-20230101-WA%1.jpg", "Screenshot %1.png", "download (%1).png", "%1.jpg"};
    const qint64 start = QDateTime(QDate(2016, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    QJsonArray out;
    for (int i = 0; i < kAssets; ++i) {
        // A multiple of ten is also a multiple of five, so videos take their share from the first
        // name pattern alone: 10 becomes VID_10.mov, while 5 stays IMG_000005.HEIC.
        const bool video = i % 10 == 0;  // among the camera's
        // The span is 3650 days without leap days, so the latest possible date is 28 December
        // 2025. The same string serves as both created and modified.
        const QString date =
            QDateTime::fromSecsSinceEpoch(start + qint64(rng() % (10 * 365 * 86400ULL)), Qt::UTC).toString(Qt::ISODate);
        QJsonObject a{{QStringLiteral("name"), video ? QStringLiteral("VID_%1.mov").arg(i)
                                                     : QString::fromLatin1(names[i % 5]).arg(i, 6, 10, QLatin1Char('0'))},
                      {QStringLiteral("content"), QStringLiteral("none")},
                      {QStringLiteral("size"), qint64(500000 + rng() % 4000000)},
                      {QStringLiteral("width"), 4032},
                      {QStringLiteral("height"), 3024},
                      {QStringLiteral("created"), date},
                      {QStringLiteral("modified"), date}};
        if (video)
            a.insert(QStringLiteral("kind"), QStringLiteral("video")), a.insert(QStringLiteral("duration"), 12.5);
        // About one asset in ten gets no coordinates at all. The others draw latitude and
        // longitude offsets separately, up to 0.05 degrees each way, so assets of one city rarely
        // share a coordinate.
        if (rng() % 10 != 0) {
            const Places::City& c = cities.at(qsizetype(rng() % kCities));
            a.insert(QStringLiteral("lat"), c.lat + jitter(rng));
            a.insert(QStringLiteral("lon"), c.lon + jitter(rng));
        }
        // The id comes from the block of eight indices the asset lies in, so two assets share a
        // burst only if both are drawn within one block: 16 and 23 both give B2, 24 gives B3.
        if (rng() % 25 == 0)
            a.insert(QStringLiteral("burst"), QStringLiteral("B%1").arg(i / 8));
        out.append(a);
    }
    return out;
}

// A fresh copy of the library folder: the library as it was before any album was written.
bool copyFolder(const QString& from, const QString& to)
{
    if (fileops::makeDirs(to) != 0)
        return false;
    // Folders are listed along with files so that empty ones are recreated too, and hidden entries
    // are included so the copy lacks nothing the catalogue may refer to.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(it.filePath());
        // The first failure ends the copy and leaves the partial target in place; the caller gives
        // up and the temporary folder's removal clears it.
        if (it.fileInfo().isDir() ? fileops::makeDirs(target) != 0 : fileops::copy(it.filePath(), target) != 0)
            return false;
    }
    return true;
}

// The reference writer: the catalogue opened as the layer opens it for writing, the top folder in
// a transaction of its own, then per entry one transaction with the folders it needs first, its
// album and its memberships, each a prepared INSERT.
class PlainWriter {
public:
    explicit PlainWriter(const QString& folder)
    {
        const QByteArray file = QFile::encodeName(folder + QStringLiteral("/katalog.sqlite"));
        ok_ = sqlite3_open_v2(file.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              exec("PRAGMA foreign_keys = ON") && exec("PRAGMA synchronous = FULL") && exec("PRAGMA journal_mode = WAL") &&
              sqlite3_prepare_v2(db_,
                                 "INSERT INTO collection (local_id, kind, title, parent_pk, position, created)"
                                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                                 -1, &collection_, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db_,
                                 "INSERT INTO album_asset (album_pk, asset_pk, position)"
                                 " SELECT ?1, pk, ?3 FROM asset WHERE local_id = ?2",
                                 -1, &member_, nullptr) == SQLITE_OK;
    }
    // Statements go before the connection, since sqlite3_close refuses to close while any is
    // unfinalized. All three calls accept null, so a half-finished constructor is covered. A
    // transaction left open by a failed write() is rolled back by the close.
    ~PlainWriter()
    {
        sqlite3_finalize(collection_);
        sqlite3_finalize(member_);
        sqlite3_close(db_);
    }
    // A copy would finalize the same statements and close the same connection twice.
    PlainWriter(const PlainWriter&) = delete;
    PlainWriter& operator=(const PlainWriter&) = delete;

    // The memberships written; -1 on a failure.
    qint64 write(const QList<AlbumPlan::Entry>& entries)
    {
        // IMMEDIATE takes the write lock at once, so a locked catalogue fails here and not at the
        // first INSERT.
        if (!ok_ || !exec("BEGIN IMMEDIATE"))
            return -1;
        const qint64 top = insert(1, QStringLiteral("Fova"), std::nullopt);
        if (top < 0 || !exec("COMMIT"))
            return -1;
        // Keyed by the whole path, so equal names under different parents stay apart: the path A,
        // B gives the keys /A and /A/B. The map outlives the entries, so a folder shared by many
        // albums is inserted once, in the transaction of the first album that needs it.
        QHash<QString, qint64> folders;
        qint64 members = 0;
        for (const AlbumPlan::Entry& e : entries) {
            if (!exec("BEGIN IMMEDIATE"))
                return -1;
            // An entry with an empty path skips the loop and puts its album directly under the top
            // folder.
            qint64 parent = top;
            QString key;
            for (const QString& name : e.path) {
                key += u'/' + name;
                auto it = folders.constFind(key);
                if (it == folders.cend()) {
                    const qint64 made = insert(1, name, parent);
                    if (made < 0)
                        return -1;
                    it = folders.insert(key, made);
                }
                parent = it.value();
            }
            const qint64 album = insert(2, e.album, parent);
            if (album < 0)
                return -1;
            // The index in the entry becomes the position in the album, starting at 0 for each
            // album.
            for (qsizetype i = 0; i < e.items.size(); ++i) {
                const QByteArray id = e.items.at(i).toUtf8();
                sqlite3_bind_int64(member_, 1, album);
                sqlite3_bind_text(member_, 2, id.constData(), int(id.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(member_, 3, i);
                if (!stepped(member_))
                    return -1;
            }
            if (!exec("COMMIT"))
                return -1;
            members += e.items.size();
        }
        return members;
    }

private:
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // An INSERT returns no rows, so SQLITE_DONE is its only success. The reset follows on failure
    // as well, because a statement must be reset before it can be bound again.
    static bool stepped(sqlite3_stmt* s)
    {
        const bool done = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return done;
    }
    // Kind 1 is used for folders and 2 for albums. The result is the new row's id, which later
    // rows take as their parent_pk or album_pk, or -1 if the INSERT fails.
    qint64 insert(int kind, const QString& title, std::optional<qint64> parent)
    {
        const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1();
        const QByteArray name = title.toUtf8();
        sqlite3_bind_text(collection_, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(collection_, 2, kind);
        sqlite3_bind_text(collection_, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        // Bindings survive sqlite3_reset, so a missing parent is bound as null explicitly and
        // cannot inherit the previous call's value.
        if (parent)
            sqlite3_bind_int64(collection_, 4, *parent);
        else
            sqlite3_bind_null(collection_, 4);
        // One counter runs through folders and albums alike and does not restart per parent: the
        // top folder gets 0, the first folder under it 1, that folder's first album 2.
        sqlite3_bind_int64(collection_, 5, position_++);
        sqlite3_bind_double(collection_, 6, double(QDateTime::currentSecsSinceEpoch()));
        return stepped(collection_) ? sqlite3_last_insert_rowid(db_) : -1;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* collection_ = nullptr;
    sqlite3_stmt* member_ = nullptr;
    qint64 position_ = 0;
    bool ok_ = false;
};

}  // namespace

// Prints one JSON line each for planning, writing and memory and returns 0. Any failed step writes
// to stderr and returns 1 before the first of those lines, so standard output never holds partial
// results.
int albums()
{
    // Declared first and so destroyed last: the folder is removed only after the stores and the
    // library that use files in it are gone.
    QTemporaryDir work;
    const QString base = work.filePath(QStringLiteral("B.photoslibrary"));
    {
        // The inner block frees the JSON description and the build result before malloc_trim runs,
        // so their pages can go back to the system.
        const photolib::fixture::Result made =
            photolib::fixture::build(base, QJsonObject{{QStringLiteral("assets"), assets()}});
        if (!made.ok()) {
            std::fprintf(stderr, "%s\n", made.error.toUtf8().constData());
            return 1;
        }
    }
    // The generator's description is no part of the peak.
    malloc_trim(0);
    // The reset has to follow the trim; otherwise VmHWM would still report the memory used to
    // generate the library.
    benchsupport::resetPeak();
    const qint64 rssStart = statusKb("VmRSS:");

    settings::Store store(work.filePath(QStringLiteral("ayarlar.json")));
    Journal journal(work.filePath(QStringLiteral("gunluk")));
    Library lib(store, nullptr, &journal);
    photolib::PhotoLibrary photos({base});
    PhotosStore::Options options;
    options.cacheFile = work.filePath(QStringLiteral("yok.plist"));
    PhotosStore engine(store, lib, photos, options);
    {
        QEventLoop loop;
        // Connected before the scan starts, so the end of the scan cannot be missed. The loop
        // keeps this thread handling events until then.
        QObject::connect(&engine, &PhotosStore::scanFinished, &loop, &QEventLoop::quit);
        engine.scan();
        loop.exec();
    }
    const QList<PItem>& items = engine.items();
    // A short scan would make every later figure describe a smaller library, so nothing is timed
    // unless all assets arrived.
    if (items.size() != kAssets) {
        std::fprintf(stderr, "scanned %lld of %d assets\n", (long long)items.size(), kAssets);
        return 1;
    }

    QList<AlbumPlan::Entry> plan;
    qint64 named = 0;
    // Starting values far above any real time, so the first run always replaces them.
    double planning = 1e30, naming = 1e30;
    for (int run = 0; run < kPlanRuns; ++run) {
        // Each run replaces the plan; the last one is what both writers file below.
        planning = std::min(planning, seconds([&] { plan = engine.entries(items, true); }));
        naming = std::min(naming, seconds([&] {
                              // Reset per run, so the total covers a single pass. Summing the name
                              // lengths makes use of every lookup's result, and the sum is printed
                              // as check.
                              named = 0;
                              for (const PItem& item : items)
                                  if (item.lat && item.lon)
                                      named += Places::name(*item.lat, *item.lon).size();
                          }));
    }
    qint64 memberships = 0;
    QSet<QString> places;
    for (const AlbumPlan::Entry& e : plan) {
        // An asset filed in several albums counts once for each, so this total can exceed the
        // number of items.
        memberships += e.items.size();
        // Only entries whose path is exactly this one folder count as places; deeper paths do not.
        if (e.path == QStringList{QStringLiteral("Yerler")})
            places.insert(e.album);
    }

    double writing = 1e30, inserting = 1e30;
    qint64 added = 0, inserted = 0;
    for (int run = 0; run < kWriteRuns; ++run) {
        // Writing changes a library, so each run gets two new copies, made outside the timed
        // calls.
        const QString ours = work.filePath(QStringLiteral("A%1.photoslibrary").arg(run));
        const QString reference = work.filePath(QStringLiteral("R%1.photoslibrary").arg(run));
        if (!copyFolder(base, ours) || !copyFolder(base, reference)) {
            std::fprintf(stderr, "cannot copy the library\n");
            return 1;
        }
        {
            photolib::PhotoLibrary target({ours});
            // The reference writer tidies nothing.
            benchsupport::tidyBeforeMeasure(target);
            AlbumWriter::Result r;
            // The writer blocks in the library's changes, which refuse the UI thread.
            writing = std::min(writing, seconds([&] {
                                   // The lambda borrows r, target and plan by reference, which
                                   // holds because wait() returns only after the thread has
                                   // finished. Starting and joining the thread are part of the
                                   // measured time.
                                   QThread* t = QThread::create([&] { r = AlbumWriter::apply(target, plan); });
                                   t->start();
                                   t->wait();
                                   delete t;
                               }));
            // A result without an error but with fewer or more albums than planned also stops the
            // benchmark, under the fallback text.
            if (r.error || r.albums != plan.size()) {
                std::fprintf(stderr, "writer: %s\n", r.error.value_or(QStringLiteral("albums missing")).toUtf8().constData());
                return 1;
            }
            added = r.added;
        }
        // Opening the catalogue and preparing the statements happen here, outside the timed call.
        PlainWriter plain(reference);
        inserting = std::min(inserting, seconds([&] { inserted = plain.write(plan); }));
        // A failed write returns -1, which can never equal the planned count.
        if (inserted != memberships) {
            std::fprintf(stderr, "reference writer failed\n");
            return 1;
        }
        // Removed after each run, so the disk holds at most the original and two copies at a time.
        QDir(ours).removeRecursively();
        QDir(reference).removeRecursively();
    }
    // Read after both writers have run, so the reference writer's memory counts towards the peak
    // too.
    const qint64 peak = statusKb("VmHWM:");

    // Times are the best run in seconds, and the ratio divides ours by the comparison: 0.2 against
    // 0.1 prints 2.000, and below 1 the planner is the faster.
    std::printf("{\"measure\":\"albumPlan\",\"items\":%lld,\"entries\":%lld,\"places\":%lld,\"memberships\":%lld,"
                "\"ours\":%.4f,\"placeNames\":%.4f,\"ratio\":%.3f,\"check\":%lld}\n",
                (long long)items.size(), (long long)plan.size(), (long long)places.size(), (long long)memberships,
                planning, naming, planning / naming, (long long)named);
    std::printf("{\"measure\":\"albumWriter\",\"albums\":%lld,\"added\":%lld,\"ours\":%.4f,\"reference\":%.4f,"
                "\"ratio\":%.3f}\n",
                (long long)plan.size(), (long long)added, writing, inserting, writing / inserting);
    // The kernel reports kilobytes, so a peak of 204800 prints as 200.0 in peakMb.
    std::printf("{\"measure\":\"albumMemory\",\"rssStartKb\":%lld,\"peakKb\":%lld,\"peakMb\":%.1f}\n",
                (long long)rssStart, (long long)peak, double(peak) / 1024.0);
    return 0;
}

}  // namespace benchphotos
