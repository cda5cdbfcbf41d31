#include "core/library/library.h"

#include "core/media/analyzer.h"
#include "platform/paths.h"
#include "support/libscan_fixtures.h"
#include "support/scan_fixtures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <unistd.h>

using fovatest::LibraryEnv;

namespace {

const QDateTime kBase = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

QString hex(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Files that exist only as contents; a path in `unreadable` cannot be opened.
struct FakeFiles {
    QHash<QString, QByteArray> contents;
    QSet<QString> unreadable;
    QList<QPair<QString, std::optional<qint64>>> calls;
    std::mutex lock;

    std::optional<QString> sha256(const QString& path, std::optional<qint64> limit)
    {
        std::lock_guard<std::mutex> g(lock);
        calls << qMakePair(path, limit);
        if (unreadable.contains(path) || !contents.contains(path))
            return std::nullopt;
        const QByteArray& c = contents[path];
        return hex(limit ? c.left(*limit) : c);
    }
    auto fn()
    {
        return [this](const QString& p, std::optional<qint64> l) { return sha256(p, l); };
    }
};

struct FileSpec {
    QString rel;  // under /src
    QByteArray content;
    int createdSec = 0;
    bool unreadable = false;
    qint64 listedSize = -1;  // the size the scan saw, when the file changed since (-1: its content's)
};

MediaItem makeItem(qint64 id, const QString& url, qint64 size, int dateSec, int createdSec)
{
    MediaItem m;
    m.id = id;
    m.url = url;
    m.size = size;
    m.date = kBase.addSecs(dateSec);
    m.fileCreated = kBase.addSecs(createdSec);
    return m;
}

// The items of the specs (ids 0…, capture dates ascending in list order) over fake files.
QList<MediaItem> itemsOf(const QList<FileSpec>& specs, FakeFiles& files)
{
    QList<MediaItem> items;
    for (qsizetype i = 0; i < specs.size(); ++i) {
        const FileSpec& s = specs.at(i);
        const QString url = QStringLiteral("/src/") + s.rel;
        files.contents.insert(url, s.content);
        if (s.unreadable)
            files.unreadable.insert(url);
        items << makeItem(i, url, s.listedSize >= 0 ? s.listedSize : s.content.size(), int(i) * 60, s.createdSec);
    }
    return items;
}

// The same items over real files under the folder; an unreadable file is missing.
QList<MediaItem> itemsOnDisk(const QList<FileSpec>& specs, const fovatest::TempEnv& env, const QString& folder)
{
    QList<MediaItem> items;
    for (qsizetype i = 0; i < specs.size(); ++i) {
        const FileSpec& s = specs.at(i);
        const QString url = env.path(folder + u'/' + s.rel);
        if (!s.unreadable) {
            EXPECT_TRUE(fovatest::writeBytes(url, s.content));
        }
        items << makeItem(i, url, s.listedSize >= 0 ? s.listedSize : s.content.size(), int(i) * 60, s.createdSec);
    }
    return items;
}

QByteArray bytes(char c, int n)
{
    return QByteArray(n, c);
}

}  // namespace

TEST(LibraryKeeperRank, MarkersAndLength)
{
    struct Case {
        const char* name;
        int marker;
        qint64 length;
    };
    const Case cases[] = {
        {"IMG_1.jpg", 1, 9},  // "_1."
        {"IMG_2.jpg", 0, 9},
        {"IMG_1 2.jpg", 1, 11},
        {"IMG_1 copy.jpg", 1, 14},
        {"Kopya.JPG", 1, 9},
        {"report-1.pdf", 1, 12},
        {"IMG_12.jpg", 0, 10},   // "_1" followed by a digit is no marker
        {"photo_1.jpg", 1, 11},
        {"Tatil (2).png", 1, 13},
        {"ОТПУСК КОПИЯ.jpg", 1, 16},  // lower-cased before the test, beyond ASCII too
        {"Tatil Kopyası.heic", 1, 18},
        {"Café.jpg", 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaItem m = makeItem(0, QStringLiteral("/x/") + QString::fromUtf8(c.name), 1, 0, 0);
        const Library::KeeperRank r = Library::keeperRank(m);
        EXPECT_EQ(r.marker, c.marker);
        EXPECT_EQ(r.length, c.length);
        EXPECT_EQ(r.fileCreated, m.fileCreated);
    }
    EXPECT_EQ(Library::copyMarkers().size(), 15);
    EXPECT_EQ(Library::copyMarkers().at(6), QStringLiteral(" 2."));
}

TEST(LibraryFindExact, Table)
{
    const QByteArray x = bytes('x', 5000), y = bytes('y', 5000);
    QByteArray big1 = bytes('b', 100000), big2 = big1;
    big2[99999] = 'c';
    QByteArray look1 = bytes('l', 5000), look2 = look1;
    look2[4096] = 'm';  // the first byte after the first 4 KiB
    QByteArray past1 = bytes('p', 65537), past2 = past1;
    past2[65536] = 'q';  // the first byte after the head
    const QByteArray head = bytes('h', 65536);
    QByteArray headLast = head;
    headLast[65535] = 'i';
    struct Case {
        const char* name;
        QList<FileSpec> files;
        QList<QList<int>> groups;  // file indices, keeper first
    };
    QList<Case> cases = {
        {"markers beat order, copies by name",
         {{"IMG_1 copy.jpg", x}, {"IMG_1 2.jpg", x}, {"IMG_1.jpg", x}},
         {{2, 1, 0}}},
        {"earlier file date keeps", {{"b.jpg", x, 10}, {"a.jpg", x, 5}}, {{1, 0}}},
        {"equal file dates: earliest captured keeps", {{"b.jpg", x, 5}, {"a.jpg", x, 5}}, {{0, 1}}},
        {"Kopya.JPG carries a marker", {{"Kopya.JPG", x}, {"longername.JPG", x}}, {{1, 0}}},
        {"report-1.pdf carries a marker", {{"report-1.pdf", x}, {"report-12.pdf", x}}, {{1, 0}}},
        {"equal heads, different tails", {{"big1.mov", big1}, {"big2.mov", big2}}, {}},
        {"equal heads and tails", {{"big1.mov", big1}, {"big2.mov", big1}}, {{0, 1}}},
        {"empty files", {{"e1.jpg", {}}, {"e2.jpg", {}}, {"e3.jpg", {}}}, {}},
        {"unreadable file matches nothing",
         {{"a.jpg", x}, {"b.jpg", x, 0, true}, {"c.jpg", x}},
         {{0, 2}}},
        {"two unreadable files", {{"a.jpg", x, 0, true}, {"b.jpg", x, 0, true}}, {}},
        {"titles by number value, case ignored",
         {{"img10.jpg", x}, {"img10 copy.jpg", x}, {"IMG2.jpg", y}, {"IMG2 copy.jpg", y}},
         {{2, 3}, {0, 1}}},
        {"copies sorted by code point, case-sensitive",
         {{"a.jpg", x}, {"b copy.jpg", x}, {"B copy.jpg", x}, {"ab copy.jpg", x}},
         {{0, 2, 3, 1}}},
        {"one file listed twice", {{"a.jpg", x}, {"sub/../a.jpg", x}}, {}},
        {"one file listed twice beside a real copy",
         {{"a.jpg", x}, {"sub/../a.jpg", x}, {"b.jpg", x}},
         {{0, 2}}},
        {"equal first 4 KiB, different after", {{"a.jpg", look1}, {"b.jpg", look2}}, {}},
        {"equal heads, different in the byte after them", {{"a.mov", past1}, {"b.mov", past2}}, {}},
        {"files of exactly 64 KiB", {{"a.mov", head}, {"b.mov", headLast}, {"c.mov", head}}, {{0, 2}}},
        {"grown past the head since the listing",
         {{"a.jpg", x}, {"b.jpg", x + bytes('z', 70000), 0, false, 5000}, {"c.jpg", x}},
         {{0, 2}}},
        {"shrunk since the listing", {{"a.mov", big1.left(5000), 0, false, 100000}, {"b.mov", big1}}, {}},
        {"both shrunk alike since the listing",
         {{"a.mov", x, 0, false, 100000}, {"b.mov", x, 0, false, 100000}},
         {{0, 1}}},
    };
    // One size group of 5,000 files alike in their first 4 KiB: ten of them are copies of the first ten.
    Case many{"a size group of 5,000 files", {}, {}};
    for (int k = 0; k < 5000; ++k) {
        QByteArray content = bytes('s', 5000);
        const int n = k < 4990 ? k : k - 4990;
        std::memcpy(content.data() + 4200, &n, sizeof(n));
        many.files << FileSpec{QString::asprintf(k < 4990 ? "f%04d.jpg" : "f%04d copy.jpg", n), content};
        if (k >= 4990)
            many.groups << QList<int>{n, k};
    }
    cases << many;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Once with a hasher handed in, once over files on disk with the scan's own hash.
        for (const bool onDisk : {false, true}) {
            SCOPED_TRACE(onDisk ? "files on disk" : "hasher handed in");
            FakeFiles files;
            fovatest::TempEnv env;
            const QList<MediaItem> items = onDisk ? itemsOnDisk(c.files, env, QStringLiteral("src")) : itemsOf(c.files, files);
            const QList<MediaGroup> groups = onDisk ? Library::findExact(items, {}, Analyzer::sha256)
                                                    : Library::findExact(items, {}, files.fn());
            ASSERT_EQ(groups.size(), c.groups.size());
            for (qsizetype g = 0; g < groups.size(); ++g) {
                QList<qint64> want;
                for (int i : c.groups.at(g))
                    want << items.at(i).id;
                EXPECT_EQ(groups.at(g).items, want);
                EXPECT_EQ(groups.at(g).best, want.first());
                EXPECT_EQ(groups.at(g).title, paths::lastComponent(items.at(c.groups.at(g).first()).url));
                EXPECT_FALSE(groups.at(g).detail.has_value());
            }
        }
    }
}

TEST(LibraryFindExact, FilesOnDiskAreReadInStages)
{
    fovatest::TempEnv env;
    QByteArray a = bytes('d', 70000), b = a, c = a;
    b[0] = 'e';
    c[1] = 'e';
    const QList<FileSpec> specs = {
        {"a.mov", a}, {"b.mov", b},                                // differ in the first 4 KiB: looked at only
        {"c.mov", c}, {"d.mov", c},                                // copies past the head: read whole too
        {"e.jpg", bytes('f', 3000)}, {"f.jpg", bytes('f', 3000)},  // within 4 KiB: the head is the first read
        {"g.jpg", bytes('g', 5000)}, {"h.jpg", bytes('g', 5000)},  // within the head: no whole read
    };
    const QList<MediaItem> items = itemsOnDisk(specs, env, QStringLiteral("src"));
    Library::ExactStats stats;
    const QList<MediaGroup> groups = Library::findExact(items, {}, Analyzer::sha256, &stats);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(0).items, (QList<qint64>{2, 3}));
    EXPECT_EQ(stats.looks, 6);
    EXPECT_EQ(stats.heads, 6);
    EXPECT_EQ(stats.wholes, 2);
}

TEST(LibraryFindExact, HashesOnlyWhatItMustAndReportsProgress)
{
    FakeFiles files;
    QList<FileSpec> specs;
    // Distinct sizes: never hashed. Same size, different heads: head only. Same heads: whole.
    specs << FileSpec{"solo1.jpg", bytes('a', 70000)} << FileSpec{"solo2.jpg", bytes('a', 70001)};
    QByteArray h1 = bytes('h', 80000), h2 = h1;
    h2[0] = 'H';
    specs << FileSpec{"head1.jpg", h1} << FileSpec{"head2.jpg", h2};
    specs << FileSpec{"twin1.jpg", bytes('t', 90000)} << FileSpec{"twin2.jpg", bytes('t', 90000)};
    specs << FileSpec{"small1.jpg", bytes('s', 100)} << FileSpec{"small2.jpg", bytes('s', 100)};
    const QList<MediaItem> items = itemsOf(specs, files);
    QList<double> progress;
    bool onCaller = true;  // the callback may touch the caller's state without a lock
    const QList<MediaGroup> groups = Library::findExact(
        items,
        [&](double f) {
            progress << f;
            onCaller = onCaller && QThread::currentThread() == QCoreApplication::instance()->thread();
        },
        files.fn());
    ASSERT_EQ(groups.size(), 2);

    QHash<QString, QList<std::optional<qint64>>> perFile;
    for (const auto& [path, limit] : files.calls)
        perFile[paths::lastComponent(path)] << limit;
    EXPECT_FALSE(perFile.contains(QStringLiteral("solo1.jpg")));
    EXPECT_FALSE(perFile.contains(QStringLiteral("solo2.jpg")));
    const QList<std::optional<qint64>> headOnly{65536};
    const QList<std::optional<qint64>> headThenWhole{65536, std::nullopt};
    EXPECT_EQ(perFile.value(QStringLiteral("head1.jpg")), headOnly);
    EXPECT_EQ(perFile.value(QStringLiteral("twin1.jpg")), headThenWhole);
    EXPECT_EQ(perFile.value(QStringLiteral("twin2.jpg")), headThenWhole);
    // These small files exist only here, so their size cannot be checked again: hashed whole too.
    EXPECT_EQ(perFile.value(QStringLiteral("small1.jpg")), headThenWhole);

    ASSERT_EQ(progress.size(), 3);  // one step per size group with copies
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_DOUBLE_EQ(progress.last(), 1.0);
    EXPECT_TRUE(onCaller);
}

TEST(LibraryFindExact, HardLinksAreNoCopies)
{
    fovatest::TempEnv env;
    const QByteArray content = bytes('q', 3000);
    const QString a = env.path(QStringLiteral("a.jpg")), b = env.path(QStringLiteral("b.jpg")),
                  c = env.path(QStringLiteral("c.jpg"));
    for (const QString& p : {a, c}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    auto realHash = [](const QString& p, std::optional<qint64> limit) -> std::optional<QString> {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return hex(limit ? f.read(*limit) : f.readAll());
    };
    const QList<MediaItem> links{makeItem(0, a, 3000, 0, 0), makeItem(1, b, 3000, 1, 0)};
    EXPECT_TRUE(Library::findExact(links, {}, realHash).isEmpty());

    const QList<MediaItem> all{makeItem(0, a, 3000, 0, 0), makeItem(1, b, 3000, 1, 0), makeItem(2, c, 3000, 2, 0)};
    const QList<MediaGroup> groups = Library::findExact(all, {}, realHash);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first().items, (QList<qint64>{0, 2}));

    // The waste counts the real copy only.
    LibraryEnv e;
    fovatest::setItems(*e.lib, all);
    e.lib->setExactGroups(groups);
    EXPECT_EQ(e.lib->exactWaste(), 3000);
}

TEST(LibraryFindExact, SmallFilesAreHashedOnceUnlessTheyGrew)
{
    fovatest::TempEnv env;
    auto write = [&](const QString& name, const QByteArray& data) {
        QFile f(env.path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    };
    const QByteArray small = bytes('s', 4000);
    const QString a = write(QStringLiteral("a.png"), small), b = write(QStringLiteral("b.png"), small);
    // c and d had a's size and content when they were read; since then both have grown, alike in
    // their first 64 KiB and different after.
    const QString c = write(QStringLiteral("c.png"), small + bytes('z', 70000) + "1");
    const QString d = write(QStringLiteral("d.png"), small + bytes('z', 70000) + "2");
    QList<std::optional<qint64>> limits;
    std::mutex lock;
    auto realHash = [&](const QString& p, std::optional<qint64> limit) -> std::optional<QString> {
        {
            std::lock_guard<std::mutex> g(lock);
            limits << limit;
        }
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return hex(limit ? f.read(*limit) : f.readAll());
    };
    const QList<MediaGroup> twins = Library::findExact({makeItem(0, a, 4000, 0, 0), makeItem(1, b, 4000, 1, 0)}, {}, realHash);
    ASSERT_EQ(twins.size(), 1);
    EXPECT_EQ(limits, (QList<std::optional<qint64>>{65536, 65536}));
    EXPECT_TRUE(Library::findExact({makeItem(2, c, 4000, 0, 0), makeItem(3, d, 4000, 1, 0)}, {}, realHash).isEmpty());
}

namespace {

// A fake folder of n files: file k has size 1000 + k % 7 (so copies meet), date descending with k;
// every 10th file is not readable as media.
struct FakeFolder {
    qint64 n = 0;
    FakeFiles files;
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};
    std::atomic<int> finished{0};
    QSemaphore* gate = nullptr;  // when set, reads of ids >= gateFrom wait for a permit
    qint64 gateFrom = 0;

    QString path(qint64 k) const { return QStringLiteral("/src/f%1.jpg").arg(k); }

    Library::Io io()
    {
        for (qint64 k = 0; k < n; ++k)
            files.contents.insert(path(k), bytes(char('a' + k % 7), 1000));
        Library::Io io = fovatest::emptyIo();
        io.listFiles = [this](const QStringList& roots) {
            QStringList out;
            if (roots == QStringList{QStringLiteral("/src")})
                for (qint64 k = 0; k < n; ++k)
                    out << path(k);
            return out;
        };
        io.read = [this](const QString& p, qint64 id) -> std::optional<MediaItem> {
            const int now = ++inFlight;
            int seen = maxInFlight.load();
            while (now > seen && !maxInFlight.compare_exchange_weak(seen, now)) {
            }
            if (gate && id >= gateFrom)
                gate->acquire();
            --inFlight;
            ++finished;
            if (id % 10 == 9)
                return std::nullopt;
            MediaItem m = makeItem(id, p, 1000, int(n - id) * 60, 0);
            return m;
        };
        io.sha256 = files.fn();
        return io;
    }
};

}  // namespace

TEST(LibraryScan, PublishesSortedItemsAndExactGroups)
{
    FakeFolder folder;
    folder.n = 100;
    LibraryEnv e(folder.io());
    Library& lib = *e.lib;
    lib.setSources({QStringLiteral("/src")});
    lib.setAnalysis({{5, Analysis{}}});
    lib.setDidSimilar(true);

    QList<std::optional<QString>> busy;
    QList<double> progress;
    QObject::connect(&lib, &Library::busyChanged, [&] { busy << lib.busy(); });
    QObject::connect(&lib, &Library::progressChanged, [&] { progress << lib.progress(); });
    bool itemsBeforeGroups = false;
    QObject::connect(&lib, &Library::exactGroupsChanged, [&] { itemsBeforeGroups = !lib.items().isEmpty(); });

    lib.scan();
    EXPECT_TRUE(lib.analysis().isEmpty());
    EXPECT_FALSE(lib.didSimilar());
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::scanFinished));

    const QList<std::optional<QString>> wantBusy{QStringLiteral("Dosyalar taranıyor…"), QStringLiteral("100 dosya okunuyor…"),
                                                 QStringLiteral("Birebir kopyalar aranıyor…"), std::nullopt};
    EXPECT_EQ(busy, wantBusy);
    ASSERT_EQ(lib.items().size(), 90);
    for (qsizetype i = 0; i < lib.items().size(); ++i) {
        EXPECT_EQ(lib.byID().value(lib.items().at(i).id), i);
        if (i > 0) {
            EXPECT_LE(lib.items().at(i - 1).date, lib.items().at(i).date);
        }
        EXPECT_NE(lib.items().at(i).id % 10, 9);
    }
    EXPECT_EQ(lib.byID().size(), 90);
    EXPECT_EQ(lib.exactGroups().size(), 7);
    EXPECT_TRUE(itemsBeforeGroups);
    EXPECT_TRUE(lib.scanDate().has_value());
    EXPECT_EQ(lib.progress(), 0);
    EXPECT_LE(folder.maxInFlight.load(), 12);
    // Reading reports at 40 and 80 reads; the search then moves on from 0.7.
    ASSERT_GE(progress.size(), 3);
    EXPECT_DOUBLE_EQ(progress.at(0), 0.7 * 40 / 100);
    EXPECT_DOUBLE_EQ(progress.at(1), 0.7 * 80 / 100);
    EXPECT_GE(progress.at(2), 0.7);
    EXPECT_EQ(progress.last(), 0);
}

// Reads end in any order; items of one date stand in scan order, so the list, and the persons and
// groups built from it, are the same after every scan.
TEST(LibraryScan, ItemsOfOneDateKeepTheScanOrder)
{
    FakeFolder folder;
    folder.n = 8;
    Library::Io io = folder.io();
    // The first read ends last: it waits for the other seven, which all run at once beside it.
    QSemaphore othersDone;
    io.read = [&othersDone](const QString& p, qint64 id) -> std::optional<MediaItem> {
        if (id == 0)
            EXPECT_TRUE(othersDone.tryAcquire(7, 10000));
        else
            othersDone.release();
        return makeItem(id, p, 1000, 60, 0);
    };
    LibraryEnv e(io);
    Library& lib = *e.lib;
    lib.setSources({QStringLiteral("/src")});
    lib.scan();
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::scanFinished));
    QList<qint64> ids;
    for (const MediaItem& m : lib.items())
        ids << m.id;
    EXPECT_EQ(ids, (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(LibraryScan, GuardsAndEmptySources)
{
    FakeFolder folder;
    folder.n = 5;
    LibraryEnv e(folder.io());
    Library& lib = *e.lib;
    fovatest::setItems(lib, {makeItem(1, QStringLiteral("/old.jpg"), 1, 0, 0)});

    lib.setSources({QStringLiteral("/src")});
    lib.setBusy(QStringLiteral("başka iş"));
    lib.scan();  // busy: nothing happens
    EXPECT_EQ(lib.items().size(), 1);
    EXPECT_EQ(lib.busy(), QStringLiteral("başka iş"));

    lib.setBusy(std::nullopt);
    lib.setSources({});
    lib.scan();  // no sources: the old results go, no job starts
    EXPECT_TRUE(lib.items().isEmpty());
    EXPECT_FALSE(lib.busy().has_value());

    // A folder that yields nothing still completes.
    lib.setSources({QStringLiteral("/gone")});
    lib.scan();
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::scanFinished));
    EXPECT_TRUE(lib.items().isEmpty());
    EXPECT_FALSE(lib.busy().has_value());
}

TEST(LibraryScan, CancelKeepsWhatWasRead)
{
    QSemaphore gate;
    FakeFolder folder;
    folder.n = 1000;
    folder.gate = &gate;
    folder.gateFrom = 100;
    LibraryEnv e(folder.io());
    Library& lib = *e.lib;
    lib.setSources({QStringLiteral("/src")});
    lib.setCancelled(true);  // cleared by the start
    lib.scan();
    EXPECT_FALSE(lib.cancelled());

    // Reads 0…99 finish; the next twelve wait at the gate. Cancel, then let them go.
    ASSERT_TRUE(fovatest::spinUntil([&] { return folder.finished.load() == 100 && folder.inFlight.load() == 12; }));
    lib.setCancelled(true);
    gate.release(1000);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::scanFinished));

    // The 100 reads before the cancel (90 items) and the one whose end revealed it.
    EXPECT_EQ(folder.finished.load(), 112);
    EXPECT_TRUE(lib.items().size() == 90 || lib.items().size() == 91) << lib.items().size();
    for (qsizetype i = 1; i < lib.items().size(); ++i) {
        EXPECT_LE(lib.items().at(i - 1).date, lib.items().at(i).date);
    }
    EXPECT_EQ(lib.exactGroups().size(), 7);
    EXPECT_TRUE(lib.cancelled());
    EXPECT_FALSE(lib.busy().has_value());
}

namespace {

// Folders of 40 readable files each, named after the folder.
Library::Io foldersIo()
{
    Library::Io io = fovatest::emptyIo();
    io.listFiles = [](const QStringList& roots) {
        QStringList out;
        for (const QString& r : roots)
            for (int k = 0; k < 40; ++k)
                out << r + QStringLiteral("/x%1.jpg").arg(k);
        return out;
    };
    io.read = [](const QString& p, qint64 id) -> std::optional<MediaItem> {
        return makeItem(id, p, 1000 + id, int(id), 0);
    };
    return io;
}

}  // namespace

// A source removed while the scan runs (here from its first progress report) never comes back:
// the scan does not publish what it read, and scans what is left afresh.
TEST(LibraryScan, RemovedSourceStaysRemoved)
{
    struct Case {
        const char* name;
        QStringList sources;
        QString remaining;  // the folder whose items the scan ends with; empty for none
    } cases[] = {
        {"the last source", {QStringLiteral("/a")}, QString()},
        {"one of two", {QStringLiteral("/a"), QStringLiteral("/b")}, QStringLiteral("/b")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryEnv e(foldersIo());
        Library& lib = *e.lib;
        lib.setSources(c.sources);
        bool removed = false;
        QObject::connect(&lib, &Library::progressChanged, &lib, [&] {
            if (!removed && lib.progress() > 0) {
                removed = true;
                lib.removeSource(QStringLiteral("/a"));
            }
        });
        qsizetype published = 0;
        QObject::connect(&lib, &Library::itemsChanged, &lib, [&] {
            for (const MediaItem& m : lib.items())
                published += removed && m.url.startsWith(QStringLiteral("/a/")) ? 1 : 0;
        });
        int finished = 0;
        QObject::connect(&lib, &Library::scanFinished, &lib, [&] { ++finished; });
        lib.scan();
        ASSERT_TRUE(fovatest::waitFor(lib, &Library::scanFinished));
        EXPECT_TRUE(removed);
        EXPECT_EQ(published, 0);
        EXPECT_FALSE(lib.busy().has_value());
        EXPECT_EQ(finished, 1);
        if (c.remaining.isEmpty()) {
            EXPECT_TRUE(lib.items().isEmpty());
        } else {
            ASSERT_EQ(lib.items().size(), 40);
            for (const MediaItem& m : lib.items())
                EXPECT_TRUE(m.url.startsWith(c.remaining + QLatin1Char('/')));
        }
        EXPECT_EQ(lib.byID().size(), lib.items().size());
    }
}
