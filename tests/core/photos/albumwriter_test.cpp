#include "core/photos/albumwriter.h"

#include "support/watchercalls.h"

#include "platform/photolib/changeblock.h"
#include "platform/photolib/changeobserver.h"
#include "platform/photolib/consent.h"
#include "platform/photolib/photolibrary.h"
#include "support/photolib_fixtures.h"
#include "support/tempenv.h"
#include "support/waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>

namespace {

using photolib::CollectionKind;
using photolib::PhotoLibrary;

// A library of three assets with a user album "Videolar" at the top level.
struct Rig {
    fovatest::TempEnv env;
    fovatest::FixtureLibrary fixture{QByteArray(R"({"assets": [
        {"name": "a.jpg", "content": "none"},
        {"name": "b.jpg", "content": "none"},
        {"name": "v.mov", "kind": "video", "content": "none"}],
        "albums": [{"path": [], "title": "Videolar", "assets": []}]})")};
    QString a = fixture.id(QStringLiteral("a.jpg")), b = fixture.id(QStringLiteral("b.jpg")),
            v = fixture.id(QStringLiteral("v.mov"));

    PhotoLibrary& lib() { return fixture.library(); }
    AlbumWriter::Result apply(const QList<AlbumPlan::Entry>& entries, QList<double>* seen = nullptr)
    {
        AlbumWriter::Result r;
        EXPECT_TRUE(fovatest::runOffUi([&] {
            r = AlbumWriter::apply(lib(), entries, [seen](double p) {
                if (seen)
                    *seen << p;
            });
        }));
        return r;
    }
    // Every folder and album below the top level, one line each: "path/title" and an album's
    // members' names.
    QStringList tree()
    {
        QStringList out;
        walk(lib().fetchTopLevelUserCollections(), QString(), out);
        return out;
    }
    void walk(const photolib::FetchResult<photolib::Collection>& level, const QString& prefix, QStringList& out)
    {
        for (const photolib::Collection& c : level) {
            const QString here = prefix + c.localizedTitle.value_or(QStringLiteral("?"));
            if (c.kind == CollectionKind::folder) {
                out << here + u'/';
                walk(lib().fetchCollections(*photolib::asCollectionList(c)), here + u'/', out);
            } else {
                QStringList names;
                for (const QString& id : lib().fetchAssets(*photolib::asAssetCollection(c)).localIdentifiers())
                    names << (id == a ? QStringLiteral("a") : id == b ? QStringLiteral("b") : QStringLiteral("v"));
                out << here + u'[' + names.join(u' ') + u']';
            }
        }
    }
};

AlbumPlan::Entry entry(const QStringList& path, const QString& album, const QStringList& items)
{
    AlbumPlan::Entry e;
    e.path = path;
    e.album = album;
    e.items = items;
    return e;
}

}  // namespace

TEST(AlbumWriter, EmptyPlanStillMakesTheTopFolder)
{
    Rig rig;
    ASSERT_TRUE(rig.fixture.ok()) << rig.fixture.error().toStdString();
    const AlbumWriter::Result r = rig.apply({});
    EXPECT_EQ(r.albums, 0);
    EXPECT_EQ(r.added, 0);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(rig.tree(), (QStringList{QStringLiteral("Videolar[]"), QStringLiteral("Fova/")}));
}

TEST(AlbumWriter, SecondApplyAddsNothing)
{
    Rig rig;
    ASSERT_TRUE(rig.fixture.ok());
    const QString gone = QStringLiteral("silindi-sonra");
    const QList<AlbumPlan::Entry> plan{
        entry({QStringLiteral("Kurallarım")}, QStringLiteral(" Tatil "), {rig.a, rig.a, gone}),
        entry({QStringLiteral("Türler")}, QStringLiteral("Videolar"), {rig.v}),
        entry({QStringLiteral("Yıllar"), QStringLiteral("2024")}, QStringLiteral("03 · Mart"), {rig.a, rig.b}),
    };
    QList<double> seen;
    AlbumWriter::Result r = rig.apply(plan, &seen);
    EXPECT_FALSE(r.error) << r.error.value_or(QString()).toStdString();
    EXPECT_EQ(r.albums, 3);
    EXPECT_EQ(r.added, 6);  // the identifier twice and the deleted one are counted
    EXPECT_EQ(seen, (QList<double>{1.0 / 3, 2.0 / 3, 1.0}));
    const QStringList expected{
        QStringLiteral("Videolar[]"),  // the user's own, not reused
        QStringLiteral("Fova/"),
        QStringLiteral("Fova/Kurallarım/"),
        QStringLiteral("Fova/Kurallarım/ Tatil [a]"),
        QStringLiteral("Fova/Türler/"),
        QStringLiteral("Fova/Türler/Videolar[v]"),
        QStringLiteral("Fova/Yıllar/"),
        QStringLiteral("Fova/Yıllar/2024/"),
        QStringLiteral("Fova/Yıllar/2024/03 · Mart[a b]"),
    };
    EXPECT_EQ(rig.tree(), expected);

    r = rig.apply(plan);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.albums, 3);
    EXPECT_EQ(r.added, 1);  // only the identifier no album can hold
    EXPECT_EQ(rig.tree(), expected);
}

TEST(AlbumWriter, FailedChangeStopsTheRun)
{
    Rig rig;
    ASSERT_TRUE(rig.fixture.ok());
    const QList<AlbumPlan::Entry> plan{entry({QStringLiteral("Türler")}, QStringLiteral("Videolar"), {rig.v})};
    int changes = 0;
    photolib::testing::setBeforeCommit([&]() -> std::optional<photolib::Error> {
        // The top folder goes through; the next change fails.
        if (++changes == 2)
            return photolib::Error::make(photolib::Error::invalid);
        return std::nullopt;
    });
    const AlbumWriter::Result r = rig.apply(plan);
    photolib::testing::setBeforeCommit({});
    EXPECT_EQ(r.error, photolib::Error::make(photolib::Error::invalid).description);
    EXPECT_EQ(r.albums, 0);
    EXPECT_EQ(rig.tree(), (QStringList{QStringLiteral("Videolar[]"), QStringLiteral("Fova/")}));
}

// The run's many commits reach an observer as one change, after it.
TEST(AlbumWriter, ObserversSeeTheRunAsOneChange)
{
    Rig rig;
    ASSERT_TRUE(rig.fixture.ok());
    photolib::PhotoLibrary::Config config = rig.fixture.config();
    config.pollInterval = std::chrono::milliseconds(20);
    fovatest::WatcherCalls looks;  // outlives the watcher, which calls it
    PhotoLibrary lib(config);
    struct Counter : photolib::ChangeObserver {
        std::atomic<int> changes{0};
        void photoLibraryDidChange(const photolib::Change&) override { ++changes; }
    } counter;
    lib.registerChangeObserver(&counter);
    const QList<AlbumPlan::Entry> plan{
        entry({QStringLiteral("Yıllar"), QStringLiteral("2024")}, QStringLiteral("03 · Mart"), {rig.a, rig.b}),
        entry({QStringLiteral("Yıllar"), QStringLiteral("2024")}, QStringLiteral("04 · Nisan"), {rig.v}),
        entry({QStringLiteral("Türler")}, QStringLiteral("Videolar"), {rig.v}),
    };
    AlbumWriter::Result r;
    ASSERT_TRUE(fovatest::runOffUi([&] { r = AlbumWriter::apply(lib, plan); }));
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.added, 4);
    // Once a look begun after the first change has ended, a second would have been told.
    ASSERT_TRUE(looks.waitUntil([&](int) { return counter.changes > 0; }));
    ASSERT_TRUE(looks.waitAbove(looks.count() + 1));
    EXPECT_EQ(counter.changes, 1);
    lib.unregisterChangeObserver(&counter);
}

// Two writers at once find what the other made: one tree, every album once.
TEST(AlbumWriter, ConcurrentWritersMakeOneTree)
{
    Rig rig;
    ASSERT_TRUE(rig.fixture.ok());
    const QList<AlbumPlan::Entry> plan{
        entry({QStringLiteral("Yıllar"), QStringLiteral("2024")}, QStringLiteral("03 · Mart"), {rig.a, rig.b}),
        entry({QStringLiteral("Yıllar"), QStringLiteral("2024")}, QStringLiteral("04 · Nisan"), {rig.v}),
    };
    // A library object of its own for each, as two parts of the application would hold.
    PhotoLibrary other(rig.fixture.config());
    AlbumWriter::Result r1, r2;
    std::thread t1([&] { r1 = AlbumWriter::apply(rig.lib(), plan); });
    std::thread t2([&] { r2 = AlbumWriter::apply(other, plan); });
    t1.join();
    t2.join();
    EXPECT_FALSE(r1.error);
    EXPECT_FALSE(r2.error);
    EXPECT_EQ(r1.added + r2.added, 3);
    EXPECT_EQ(rig.tree(), (QStringList{
                              QStringLiteral("Videolar[]"),
                              QStringLiteral("Fova/"),
                              QStringLiteral("Fova/Yıllar/"),
                              QStringLiteral("Fova/Yıllar/2024/"),
                              QStringLiteral("Fova/Yıllar/2024/03 · Mart[a b]"),
                              QStringLiteral("Fova/Yıllar/2024/04 · Nisan[v]"),
                          }));
}

// A collection made but not to be fetched afterwards (the user withdrew access in between): the
// top folder gives the error "Fova", a sub-folder the writer's own error, an album is skipped.
// What was made stays.
TEST(AlbumWriter, CollectionMadeButNotFetched)
{
    struct Case {
        const char* name;
        int change;  // the change after whose commit access is gone
        std::optional<QString> error;
        QStringList tree;
    } cases[] = {
        {"top folder", 1, QStringLiteral("Fova"), {QStringLiteral("Videolar[]"), QStringLiteral("Fova/")}},
        {"sub-folder", 2, QStringLiteral("İşlem tamamlanamadı. (Fova hatası 1.)"),
         {QStringLiteral("Videolar[]"), QStringLiteral("Fova/"), QStringLiteral("Fova/Türler/")}},
        {"album", 3, std::nullopt,
         {QStringLiteral("Videolar[]"), QStringLiteral("Fova/"), QStringLiteral("Fova/Türler/"),
          QStringLiteral("Fova/Türler/Videolar[]")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        ASSERT_TRUE(rig.fixture.ok());
        photolib::PhotoLibrary::Config config = rig.fixture.config();
        config.consentFile = rig.env.path(QStringLiteral("fotoarsivi.json"));
        photolib::Consent consent(config.consentFile);
        ASSERT_FALSE(consent.decide(config.folder, {photolib::AccessLevel::readWrite}, 3));
        PhotoLibrary gated(config);
        int changes = 0;
        photolib::testing::setBeforeCommit([&]() -> std::optional<photolib::Error> {
            if (++changes == c.change) {
                EXPECT_FALSE(consent.decide(config.folder, {photolib::AccessLevel::readWrite}, 2));
            }
            return std::nullopt;
        });
        AlbumWriter::Result r;
        EXPECT_TRUE(fovatest::runOffUi([&] {
            r = AlbumWriter::apply(gated, {entry({QStringLiteral("Türler")}, QStringLiteral("Videolar"), {rig.v})});
        }));
        photolib::testing::setBeforeCommit({});
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.albums, 0);
        EXPECT_EQ(r.added, 0);
        EXPECT_EQ(rig.tree(), c.tree);  // read through the library no consent gates
    }
}

namespace {

// True while some process waits for a lock on the file (the kernel's list of locks shows a
// waiter, "->", on its inode).
bool lockAwaited(const QString& file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inode = ':' + QByteArray::number(quint64(st.st_ino)) + ' ';
    for (const QByteArray& line : locks.readAll().split('\n'))
        if (line.contains("->") && line.contains(inode))
            return true;
    return false;
}

}  // namespace

// Another process (a second copy of the program, or another user of a shared library) holds the
// lock: the run starts only once it is released.
TEST(AlbumWriter, WaitsForTheLockAnotherProcessHolds)
{
    Rig rig;
    ASSERT_TRUE(rig.fixture.ok());
    const QString lockFile = QDir(rig.lib().folder()).filePath(QStringLiteral("albumler.kilit"));
    const QString released = rig.env.path(QStringLiteral("birakildi"));
    QProcess holder;
    holder.start(QStringLiteral("flock"),
                 {lockFile, QStringLiteral("-c"), QStringLiteral("echo tutuyor; read x; : > '%1'").arg(released)});
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << "the lock is held";
    bool releasedFirst = false;
    int commits = 0;
    photolib::testing::setBeforeCommit([&]() -> std::optional<photolib::Error> {
        if (++commits == 1)
            releasedFirst = QFile::exists(released);
        return std::nullopt;
    });
    AlbumWriter::Result r;
    std::thread writer([&] { r = AlbumWriter::apply(rig.lib(), {}); });
    const bool waited = fovatest::spinUntil([&] { return lockAwaited(lockFile); }, 10000);
    holder.write("\n");
    EXPECT_TRUE(holder.waitForBytesWritten(10000));
    holder.closeWriteChannel();
    if (!holder.waitForFinished(10000))
        holder.kill();  // the writer must not wait for ever
    writer.join();
    photolib::testing::setBeforeCommit({});
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(releasedFirst);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(rig.tree(), (QStringList{QStringLiteral("Videolar[]"), QStringLiteral("Fova/")}));
}

// A lock file that cannot be opened (here a folder in its place, which fails for root as well as
// a file of another user without read access): nothing is written, and the error says so, also
// to done.
TEST(AlbumWriter, NoLockNoRun)
{
    Rig rig;
    ASSERT_TRUE(rig.fixture.ok());
    ASSERT_TRUE(QDir(rig.lib().folder()).mkdir(QStringLiteral("albumler.kilit")));
    std::optional<QString> told;
    AlbumWriter::Result r;
    ASSERT_TRUE(fovatest::runOffUi([&] {
        r = AlbumWriter::apply(rig.lib(), {}, {}, [&](const AlbumWriter::Result& d) { told = d.error; });
    }));
    ASSERT_TRUE(r.error);
    EXPECT_TRUE(r.error->startsWith(QStringLiteral("Albüm kilidi alınamadı: "))) << r.error->toStdString();
    EXPECT_EQ(told, r.error);
    EXPECT_EQ(rig.tree(), QStringList{QStringLiteral("Videolar[]")});
}
