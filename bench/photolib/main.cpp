// fova-bench-photolib: the photo library layer against plain SQLite in the same process, for
// run.sh.
//   fova-bench-photolib --make DIR    a 100,000-asset catalogue (a tenth with two resources), no files
//   fova-bench-photolib --fetch DIR   the creation-date fetch and a 40,000-id fetch, each enumerated
//                                     with every asset's resources, against a prepared SELECT of the
//                                     same columns; the peak memory of ours above the opened library;
//                                     authorizationStatus against a plain read of the consent record
//                                     and one prepared SELECT of the library id
//   fova-bench-photolib --import TOOL CORPUS WORK
//                                     the JPEGs under CORPUS imported by `TOOL import` into a new
//                                     library against `cp -a` of the same files, both into WORK (one
//                                     file system) and from the page cache; the tool's peak memory
//   fova-bench-photolib --trash DIR   40,000 of the catalogue's assets trashed in one change against
//                                     a plain UPDATE of the same rows in its own transaction
//   fova-bench-photolib --watch DIR [SECONDS]
//                                     the process CPU time of an idle registered watcher over
//                                     SECONDS (30); the change details of one import for an
//                                     all-assets fetch against a prepared SELECT of the ids and
//                                     change numbers of the same live rows
// Each figure is the best of several runs, ours and the reference in turn; one JSON line per measure.
#include "../support/catalogquery.h"
#include "../support/procstatus.h"
#include "platform/photolib/consent.h"
#include "platform/photolib/fixture.h"
#include "platform/photolib/photolibrary.h"
#include "platform/prompts.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The environment handed to the child processes, so they see the same variables as this one.
extern char** environ;

namespace {

constexpr int kAssets = 100000;
// How many assets the id fetch and the trash measure draw from the catalogue. It must not exceed
// the number of live assets, or the trash measure's final count will not match.
constexpr int kIds = 40000;

using benchsupport::kAssetColumns;
using benchsupport::resetPeak;
using benchsupport::seconds;
using benchsupport::statusKb;
using benchsupport::stepAll;

// Ours and the reference in turn, so both meet the same moments of a shared machine; the best of
// each.
std::pair<double, double> bestPair(int runs, const std::function<void()>& ours, const std::function<void()>& reference)
{
    // Higher than any real run, so the first one replaces it. The minimum is kept because other
    // load on the machine only adds time: 0.30, 0.25 and 0.28 give 0.25.
    double a = 1e30, b = 1e30;
    for (int i = 0; i < runs; ++i) {
        a = std::min(a, seconds(ours));
        b = std::min(b, seconds(reference));
    }
    return {a, b};
}

// The ratio is ours over the reference, so 0.5 s against 0.4 s prints 1.250 and a value below 1
// means ours was faster. The decimals are formatted by Qt, so the locale cannot put a comma into
// the JSON.
void report(const char* measure, double ours, double reference, qint64 rows)
{
    std::printf("{\"measure\":\"%s\",\"rows\":%lld,\"ours\":%s,\"reference\":%s,\"ratio\":%s}\n", measure,
                (long long)rows, QByteArray::number(ours, 'f', 5).constData(),
                QByteArray::number(reference, 'f', 5).constData(), QByteArray::number(ours / reference, 'f', 3).constData());
}

// Touches the fields of each asset and of its resources, as a caller going through a result would.
// The sum means nothing in itself; it makes the reads count, so that they cannot be optimized
// away. A dated asset 4032 wide with a 36-character identifier adds 4069 before its resources.
qint64 enumerate(const photolib::PhotoLibrary& lib, const photolib::FetchResult<photolib::Asset>& r)
{
    qint64 sum = 0;
    r.enumerate([&](const photolib::Asset& a, qsizetype, bool&) {
        sum += a.pixelWidth + a.localIdentifier.size() + (a.creationDate ? 1 : 0);
        for (const photolib::AssetResource& res : lib.resources(a))
            sum += res.fileSize.value_or(0) + res.originalFilename.size();
    });
    return sum;
}

int make(const QString& dir)
{
    // A fixed seed, so each build describes the same catalogue. The draws come from one sequence:
    // a further call to rng() inside the loop would change all values after it.
    std::mt19937_64 rng(20240601);
    QJsonArray assets;
    for (int i = 0; i < kAssets; ++i) {
        QJsonObject a{{QStringLiteral("name"), QStringLiteral("IMG_%1.JPG").arg(i, 6, 10, QLatin1Char('0'))},
                      {QStringLiteral("content"), QStringLiteral("none")},
                      {QStringLiteral("size"), qint64(1000000 + rng() % 4000000)}};
        // A date for nearly every asset, spread over ten years; many share a second.
        if (rng() % 50 != 0)
            a.insert(QStringLiteral("created"),
                     QDateTime::fromSecsSinceEpoch(1400000000 + qint64(rng() % 315360000) / 7 * 7, Qt::UTC)
                         .toString(Qt::ISODate));
        // For an asset without a date the value is undefined, and inserting an undefined value
        // leaves the key out, so such an asset gets no modification date either.
        a.insert(QStringLiteral("modified"), a.value(QStringLiteral("created")));
        // The comma joins both inserts into the one statement under the if, so an asset has either
        // both coordinates or neither.
        if (rng() % 7 == 0)
            a.insert(QStringLiteral("lat"), 41.0), a.insert(QStringLiteral("lon"), 29.0);
        // Assets 0, 10, 20 and so on, 10,000 in all. In the reference SELECT each of them comes
        // back as two joined rows.
        if (i % 10 == 0)
            a.insert(QStringLiteral("resources"),
                     QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("photo")}},
                                QJsonObject{{QStringLiteral("type"), QStringLiteral("fullSizePhoto")},
                                            {QStringLiteral("name"), QStringLiteral("FullSizeRender.jpg")}}});
        assets.append(a);
    }
    const photolib::fixture::Result r = photolib::fixture::build(dir, QJsonObject{{QStringLiteral("assets"), assets}});
    if (!r.ok()) {
        std::fprintf(stderr, "%s\n", r.error.toUtf8().constData());
        return 1;
    }
    return 0;
}

// Memory is measured first, on untimed passes, because the high-water mark only rises and the
// timed runs and the second SQLite connection would lift it. The timings follow, each on results
// fetched anew in every run.
int fetch(const QString& dir)
{
    const qint64 rssBeforeOpen = statusKb("VmRSS:");
    photolib::PhotoLibrary lib({dir});
    if (lib.openError()) {
        std::fprintf(stderr, "%s\n", lib.openError()->description.toUtf8().constData());
        return 1;
    }
    const qint64 rssOpen = statusKb("VmRSS:");
    // Without the reset the mark could still hold a peak from opening the library. Whether it
    // worked is printed with the figures, since they read differently if it did not.
    const bool peakReset = resetPeak();
    const qint64 peakBefore = statusKb("VmHWM:");

    photolib::FetchOptions byDate;
    byDate.sortDescriptors = {{QStringLiteral("creationDate"), true}};
    qint64 count = 0;
    // Peak memory first, before anything else has grown the heap.
    qint64 check = 0;
    {
        // The scope ends the result's life before the id fetch begins, so the two results are not
        // held at once.
        const auto r = lib.fetchAssets(byDate);
        count = r.count();
        check = enumerate(lib, r);
    }
    const qint64 peakAfter = statusKb("VmHWM:");

    QStringList ids = lib.fetchAssets().localIdentifiers();
    // Shuffled, so the ids asked for follow neither date nor key order, and with a fixed seed, so
    // repeated runs ask for the same ones. A smaller catalogue gives fewer than kIds, which is why
    // the report takes the size of the list.
    std::shuffle(ids.begin(), ids.end(), std::mt19937(11));
    ids = ids.mid(0, kIds);
    {
        const auto r = lib.fetchAssets(ids);
        check += enumerate(lib, r);
    }
    // Not a figure of the id fetch alone: the mark is never below the one read after the first
    // fetch.
    const qint64 peakIds = statusKb("VmHWM:");

    // A second connection to the same catalogue, read-only, on which the reference statements run
    // without the library layer.
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(dir + QStringLiteral("/katalog.sqlite"));
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 1;
    // Leaves out trashed and hidden assets. The left join keeps an asset that has no resource, and
    // the key settles the order of assets with the same date.
    const QByteArray allSql = QByteArray("SELECT ") + kAssetColumns +
                              " FROM asset a LEFT JOIN resource r ON r.asset_pk = a.pk"
                              " WHERE a.trashed_date IS NULL AND a.hidden = 0"
                              " ORDER BY a.creation_date, a.pk";
    // json_each turns one bound text into a row per id, so 40,000 ids need a single parameter and
    // a statement that is prepared once.
    const QByteArray idsSql = QByteArray("SELECT ") + kAssetColumns +
                              " FROM asset a LEFT JOIN resource r ON r.asset_pk = a.pk"
                              " WHERE a.local_id IN (SELECT value FROM json_each(?1))";
    sqlite3_stmt* all = nullptr;
    sqlite3_stmt* byIds = nullptr;
    if (sqlite3_prepare_v2(db, allSql.constData(), -1, &all, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, idsSql.constData(), -1, &byIds, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 1;
    }
    QByteArray json = "[";
    // Builds ["a","b"]: a length above 1 means that an id is already there and a comma is due.
    // Nothing is escaped, so this holds only for ids without quotes or backslashes.
    for (const QString& id : std::as_const(ids))
        json += (json.size() > 1 ? ",\"" : "\"") + id.toUtf8() + '"';
    json += ']';
    // SQLITE_STATIC makes SQLite keep the pointer and no copy, so json must stay alive and
    // unchanged until the statement is finalized. Resetting a statement keeps its bindings, so one
    // bind serves all runs.
    sqlite3_bind_text(byIds, 1, json.constData(), int(json.size()), SQLITE_STATIC);

    // The consent record of a gated client that was granted access.
    QTemporaryDir config;
    // A record in a temporary folder, so the user's own record is neither read nor changed.
    const QString recordFile = config.filePath(QStringLiteral("fotoarsivi.json"));
    if (photolib::Consent(recordFile).decide(dir, {photolib::AccessLevel::readWrite, photolib::AccessLevel::addOnly}, 3))
        return 1;
    photolib::PhotoLibrary gated({dir, recordFile});
    // Checked before the clock starts, so the loop is known to measure the granted case and not an
    // early refusal.
    if (gated.authorizationStatus(photolib::AccessLevel::readWrite) != photolib::AuthorizationStatus::authorized)
        return 1;
    sqlite3_stmt* libraryId = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT library_id FROM meta", -1, &libraryId, nullptr) != SQLITE_OK)
        return 1;
    // One call is too short to time, so each run makes 2000. The reported seconds are for all of
    // them: 0.02 s means 10 µs a call.
    constexpr int kStatusCalls = 2000;

    const int runs = 7;
    qint64 sink = 0;
    stepAll(all);  // warm
    const auto [oursAll, refAll] =
        bestPair(runs, [&] { sink += enumerate(lib, lib.fetchAssets(byDate)); }, [&] { sink += stepAll(all); });
    const auto [oursIds, refIds] =
        bestPair(runs, [&] { sink += enumerate(lib, lib.fetchAssets(ids)); }, [&] { sink += stepAll(byIds); });
    const auto [oursStatus, refStatus] = bestPair(runs, [&] {
        for (int i = 0; i < kStatusCalls; ++i)
            sink += int(gated.authorizationStatus(photolib::AccessLevel::readWrite));
    }, [&] {
        // The file is opened and parsed anew in each call, as a plain reader without any cache
        // would have to do.
        for (int i = 0; i < kStatusCalls; ++i) {
            QFile f(recordFile);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            sink += o.value(QStringLiteral("okumaYazma")).toInt();
            if (sqlite3_step(libraryId) == SQLITE_ROW)
                sink += sqlite3_column_bytes(libraryId, 0) + (o.value(QStringLiteral("arsivKimligi")).toString() ==
                                                              QLatin1String(reinterpret_cast<const char*>(sqlite3_column_text(libraryId, 0))));
            // Lets the next call step to the row again; without it the statement would report that
            // it is done. The column text is valid only up to here, so the comparison has to come
            // before.
            sqlite3_reset(libraryId);
        }
    });
    // The statements go before the connection, since sqlite3_close refuses to close while one is
    // left.
    sqlite3_finalize(libraryId);
    sqlite3_finalize(all);
    sqlite3_finalize(byIds);
    sqlite3_close(db);

    // The rows here are assets, not the joined rows that the reference steps through.
    report("creationDateFetch", oursAll, refAll, count);
    report("idsFetch", oursIds, refIds, ids.size());
    report("authorizationStatus", oursStatus, refStatus, kStatusCalls);
    // aboveOpenMb is the higher of the two peaks less the resident size after opening: 252,400 kB
    // against 150,000 kB gives 100.0.
    std::printf("{\"measure\":\"peakRss\",\"rssBeforeOpenKb\":%lld,\"rssOpenKb\":%lld,\"peakReset\":%s,"
                "\"peakBeforeKb\":%lld,\"peakAfterFetchKb\":%lld,\"peakAfterIdsKb\":%lld,\"aboveOpenMb\":%s,"
                "\"check\":%lld}\n",
                (long long)rssBeforeOpen, (long long)rssOpen, peakReset ? "true" : "false", (long long)peakBefore,
                (long long)peakAfter, (long long)peakIds,
                QByteArray::number(double(std::max(peakAfter, peakIds) - rssOpen) / 1024.0, 'f', 1).constData(),
                (long long)(check + (sink & 1)));
    return 0;
}

struct ChildRun {
    double seconds = 0;
    long maxRssKb = 0;
    // Stays -1 when the program could not be started or waited for or was ended by a signal, so a
    // test for non-zero catches these cases as well.
    int code = -1;
};

// Runs the program with its output thrown away and waits for it; wall time and the peak memory the
// kernel accounted to it.
ChildRun spawn(const QStringList& args)
{
    // Owns the text that argv points into, so it is filled completely before the pointers are
    // taken and lives until the child has ended.
    std::vector<QByteArray> bytes;
    for (const QString& a : args)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    // The argument list has no count, so a null pointer has to mark its end.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 of the child: its output must not mix with the JSON lines of this
    // process.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ChildRun out;
    QElapsedTimer t;
    // Started before the spawn, so the start of the program counts for both the tool and cp.
    t.start();
    pid_t pid = 0;
    // Looks the program up in PATH, which lets cp be given by its bare name. Success is 0; an
    // error comes back as a positive number, not as -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        struct rusage ru {};
        // Gives the usage of this one child. RUSAGE_CHILDREN would give the largest peak of all
        // children so far, and a cp could then show the import's memory.
        if (wait4(pid, &status, 0, &ru) == pid) {
            out.seconds = double(t.nsecsElapsed()) / 1e9;
            out.maxRssKb = ru.ru_maxrss;
            out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return out;
}

int importFiles(const QString& tool, const QString& corpus, const QString& work)
{
    QStringList files;
    QDirIterator it(corpus, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // A directory is listed in no fixed order; sorted, the tool and cp get the same files in the
    // same order in each run.
    files.sort();
    if (files.isEmpty() || !QDir().mkpath(work))
        return 1;
    // Both read from the page cache.
    qint64 bytes = 0;
    // Read to the end in pieces of 1 MiB, with the data dropped again. The byte count goes into
    // the last JSON line.
    for (const QString& f : std::as_const(files)) {
        QFile in(f);
        if (in.open(QIODevice::ReadOnly))
            while (!in.atEnd())
                bytes += in.read(1 << 20).size();
    }
    const QString library = work + QStringLiteral("/Import.photoslibrary");
    const QString copies = work + QStringLiteral("/cp");
    double ours = 1e30, reference = 1e30;
    long peakKb = 0;
    const int runs = 3;
    for (int i = 0; i < runs; ++i) {
        QDir(library).removeRecursively();
        // create() returns an error when it fails, so a value here means that there is no library.
        if (photolib::PhotoLibrary::create(library))
            return 1;
        ::sync();  // the last run's writes are not this one's
        const ChildRun r = spawn(QStringList{tool, QStringLiteral("--library"), library, QStringLiteral("import")} + files);
        if (r.code != 0) {
            std::fprintf(stderr, "the import failed (%d)\n", r.code);
            return 1;
        }
        // An import that left files out would look fast, so the assets are counted once against
        // the files given. The later runs rely on the tool's exit code.
        if (i == 0) {
            const auto s = photolib::PhotoLibrary({library}).summary();
            if (!s || s->assets != files.size()) {
                std::fprintf(stderr, "the import made %lld assets\n", s ? (long long)s->assets : -1LL);
                return 1;
            }
        }
        ours = std::min(ours, r.seconds);
        // For memory the worst run counts, while for time it is the best.
        peakKb = std::max(peakKb, r.maxRssKb);
        // Removed before cp runs, so the two sets of copies never fill the disk together.
        QDir(library).removeRecursively();

        QDir(copies).removeRecursively();
        QDir().mkpath(copies);
        ::sync();
        // The slash at the end makes cp take the target as a folder, even when there is only one
        // file.
        const ChildRun c = spawn(QStringList{QStringLiteral("cp"), QStringLiteral("-a")} + files + QStringList{copies + QLatin1Char('/')});
        if (c.code != 0)
            return 1;
        reference = std::min(reference, c.seconds);
        QDir(copies).removeRecursively();
    }
    report("import", ours, reference, files.size());
    std::printf("{\"measure\":\"importPeakRss\",\"bytes\":%lld,\"peakMb\":%s}\n", (long long)bytes,
                QByteArray::number(double(peakKb) / 1024.0, 'f', 1).constData());
    return 0;
}

// Runs f on a thread of its own while this thread answers what it asks on the UI thread.
void offUi(const std::function<void()>& f)
{
    QEventLoop loop;
    std::thread t([&] {
        f();
        // Posted to the loop's thread and not called directly: if f ends before exec() has begun,
        // the event waits in the queue, while a direct quit() would be lost and the loop would run
        // on forever.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The thread uses f and the loop by reference, and a thread object destroyed before its join
    // would end the program.
    t.join();
}

int trash(const QString& dir)
{
    prompts::FakePrompts answers;
    photolib::PhotoLibrary lib({dir, {}, &answers});
    if (lib.openError()) {
        std::fprintf(stderr, "%s\n", lib.openError()->description.toUtf8().constData());
        return 1;
    }
    QStringList ids = lib.fetchAssets().localIdentifiers();
    std::shuffle(ids.begin(), ids.end(), std::mt19937(13));
    ids = ids.mid(0, kIds);
    // Fetched before the clock starts, so the measure is of the change alone and not of finding
    // the assets.
    const photolib::FetchResult<photolib::Asset> chosen = lib.fetchAssets(ids);

    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(dir + QStringLiteral("/katalog.sqlite"));
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    // The library holds its own connection to this file, so a lock met here is waited for, up to 5
    // s, instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    // The settings of the layer's own writer.
    sqlite3_exec(db, "PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // The primary keys as a JSON array such as [12,57], looked up ahead of time so that the
    // reference UPDATE finds its rows by key.
    QByteArray keys = "[";
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT pk FROM asset WHERE local_id IN (SELECT value FROM json_each(?1))", -1, &s, nullptr);
        QByteArray json = "[";
        for (const QString& id : std::as_const(ids))
            json += (json.size() > 1 ? ",\"" : "\"") + id.toUtf8() + '"';
        json += ']';
        sqlite3_bind_text(s, 1, json.constData(), int(json.size()), SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW)
            keys += (keys.size() > 1 ? "," : "") + QByteArray::number(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
        keys += ']';
    }
    sqlite3_stmt* update = nullptr;
    if (sqlite3_prepare_v2(db, "UPDATE asset SET trashed_date = ?1 WHERE pk IN (SELECT value FROM json_each(?2))", -1,
                           &update, nullptr) != SQLITE_OK)
        return 1;
    // Clears the mark from each trashed row in the catalogue, not just from the chosen ones, so
    // both sides start every run with an empty trash.
    auto reset = [&] {
        sqlite3_exec(db, "UPDATE asset SET trashed_date = NULL WHERE trashed_date IS NOT NULL", nullptr, nullptr, nullptr);
    };
    reset();
    offUi([&] { lib.performChangesAndWait({}); });  // the first change tidies the library

    const int runs = 7;
    double ours = 1e30, reference = 1e30;
    qint64 trashed = 0;
    for (int i = 0; i < runs; ++i) {
        // Set while no worker is running, so the list is not written as another thread reads it.
        answers.askAnswers = {0};
        double t = 0;
        bool ok = false;
        // Timed inside the worker, so starting the thread and ending the event loop are not in the
        // figure. No returned error means success.
        offUi([&] {
            t = seconds([&] { ok = !lib.performChangesAndWait([&](photolib::ChangeBlock& b) { b.deleteAssets(chosen); }); });
        });
        if (!ok)
            return 1;
        // Has to be read before the reset, which would bring it back to 0.
        trashed = lib.summary()->trashed;
        ours = std::min(ours, t);
        reset();
        // BEGIN IMMEDIATE takes the write lock at the start, and the COMMIT lies inside the clock
        // because writing through to the disk is part of the cost on both sides.
        reference = std::min(reference, seconds([&] {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_bind_double(update, 1, 1700000000.0);
            sqlite3_bind_text(update, 2, keys.constData(), int(keys.size()), SQLITE_STATIC);
            sqlite3_step(update);
            // Needed before the next run, as SQLite refuses new bindings on a statement that was
            // stepped and not reset.
            sqlite3_reset(update);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }));
        reset();
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
    // With fewer rows trashed than the reference updated, the two times would be of different
    // work, so no figure is printed.
    if (trashed != kIds) {
        std::fprintf(stderr, "trashed %lld\n", (long long)trashed);
        return 1;
    }
    report("trash", ours, reference, kIds);
    return 0;
}

double processCpuSeconds()
{
    // Counts all threads of the process, so a watcher at work in the background shows up even
    // while the calling thread sleeps.
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Keeps the last change it was told of.
class LastChange : public photolib::ChangeObserver {
public:
    void photoLibraryDidChange(const photolib::Change& change) override
    {
        std::lock_guard lock(m);
        last = change;
        ++count;
        cv.notify_all();
    }
    // Guards the last change and the count, which the notifying thread writes and the measuring
    // thread waits for. The count lets the waiting side tell a new change from one it had already
    // seen.
    std::mutex m;
    std::condition_variable cv;
    std::optional<photolib::Change> last;
    int count = 0;
};

int watch(const QString& dir, int idleSeconds)
{
    prompts::FakePrompts answers;
    photolib::PhotoLibrary lib({dir, {}, &answers});
    if (lib.openError()) {
        std::fprintf(stderr, "%s\n", lib.openError()->description.toUtf8().constData());
        return 1;
    }
    // The result the change details are worked out against later, so it must be taken before the
    // photo is added.
    const photolib::FetchResult<photolib::Asset> before = lib.fetchAssets();
    offUi([&] { lib.performChangesAndWait({}); });  // the first change tidies the library
    LastChange observer;
    lib.registerChangeObserver(&observer);

    const double cpu0 = processCpuSeconds();
    QElapsedTimer idle;
    idle.start();
    // This thread does nothing in the meantime, so the CPU time that passes belongs to the other
    // threads of the process.
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    const double cpu = processCpuSeconds() - cpu0;
    const double wall = double(idle.nsecsElapsed()) / 1e9;

    QTemporaryDir tmp;
    const QString photo = tmp.filePath(QStringLiteral("yeni.jpg"));
    if (!photolib::fixture::pattern(7, 640, 480).save(photo, "JPEG"))
        return 1;
    // The wait below asks for a count above this one, so a change told earlier does not pass for
    // the import.
    const int seen = observer.count;
    QString id;
    offUi([&] {
        lib.performChangesAndWait([&](photolib::ChangeBlock& b) {
            auto* r = b.creationRequestForAsset();
            r->addResource(photolib::ResourceType::photo, photo);
            // The identifier is known while the change is still being described; it is kept to
            // find the asset again for the clean-up.
            id = r->placeholderForCreatedAsset().localIdentifier;
        });
    });
    std::optional<photolib::Change> change;
    {
        std::unique_lock lock(observer.m);
        // The condition is looked at first, so a notice that came before this line is not missed.
        // Without one the run gives up after 10 s.
        if (!observer.cv.wait_for(lock, std::chrono::seconds(10), [&] { return observer.count > seen; }))
            return 1;
        change = observer.last;
    }
    // From here on the clean-up's own changes no longer reach the observer.
    lib.unregisterChangeObserver(&observer);

    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(dir + QStringLiteral("/katalog.sqlite"));
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT pk, local_id, change_seq FROM asset WHERE trashed_date IS NULL AND hidden = 0 ORDER BY pk",
                           -1, &rows, nullptr) != SQLITE_OK)
        return 1;
    // One untimed pass, so the first timed run does not pay for reading the pages in.
    qint64 sink = stepAll(rows);
    qsizetype inserted = 0;
    const auto [ours, reference] = bestPair(7, [&] {
        // The same change and the same earlier result go in each time, so every run does the same
        // work. Missing details set -1, which the check further down turns away.
        const auto d = change->changeDetailsForFetchResult(before);
        inserted = d ? d->insertedObjects.count() : -1;
        sink += d ? d->fetchResultAfterChanges.count() : 0;
    }, [&] { sink += stepAll(rows); });
    sqlite3_finalize(rows);
    sqlite3_close(db);

    // The library as it was.
    answers.askAnswers = {0};
    const photolib::FetchResult<photolib::Asset> added = lib.fetchAssets(QStringList{id});
    offUi([&] {
        lib.performChangesAndWait([&](photolib::ChangeBlock& b) { b.deleteAssets(added); });
        // Comes after the deletion, which only moves the asset to the trash; the purge then takes
        // it out of there.
        lib.purge(std::numeric_limits<double>::max());
    });
    // Checked only after the clean-up, so a wrong count does not leave the added photo in the
    // library.
    if (inserted != 1) {
        std::fprintf(stderr, "the details name %lld insertions\n", (long long)inserted);
        return 1;
    }
    // The share of one core: 0.003 s of CPU over 30 s prints 0.010.
    std::printf("{\"measure\":\"idleWatcher\",\"seconds\":%s,\"cpuSeconds\":%s,\"percentOfOneCore\":%s}\n",
                QByteArray::number(wall, 'f', 2).constData(), QByteArray::number(cpu, 'f', 4).constData(),
                QByteArray::number(100.0 * cpu / wall, 'f', 3).constData());
    // The masked sink adds 0 and is there only to keep the sum in use. The row count is that of
    // the result before the import, one less than the reference reads.
    report("importDetails", ours, reference, before.count() + (sink & 0));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: fova-bench-photolib --make|--fetch|--trash|--watch DIR | --import TOOL CORPUS WORK\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString dir = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("--make"))
        return make(dir);
    if (mode == QLatin1String("--fetch"))
        return fetch(dir);
    if (mode == QLatin1String("--trash"))
        return trash(dir);
    // The idle time is 30 s unless given; text that is not a number gives 0 and is raised to 1,
    // which also keeps the division by the elapsed time sound.
    if (mode == QLatin1String("--watch"))
        return watch(dir, argc >= 4 ? std::max(1, atoi(argv[3])) : 30);
    // In this mode the second argument is the tool to run and not a library folder, despite the
    // variable's name.
    if (mode == QLatin1String("--import") && argc >= 5)
        return importFiles(dir, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    // Returns 2 for a wrong call, as above, to tell it from the 1 of a measure that failed.
    std::fprintf(stderr, "usage: fova-bench-photolib --make|--fetch|--trash|--watch DIR | --import TOOL CORPUS WORK\n");
    return 2;
}
