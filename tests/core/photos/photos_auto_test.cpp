/*
 * Checks the automatic mode of the photo store against a real library that another process
 * changes. The watcher notices a change, new assets gather in pending(), a wait starts or starts
 * afresh, and at its end a run files the pending assets in albums and leaves a one-line report in
 * lastAuto(). The fixture records waits and reports through the store's signals. Tests change the
 * library inside blocked() and then handle events until a report arrives or, where none is due,
 * until the wait has ended.
 */
#include "core/photos/photosstore.h"

#include "support/watchercalls.h"

#include "core/library/library.h"
#include "platform/photolib/photolibrary.h"
#include "support/fovadev.h"
#include "support/libstate_fixtures.h"
#include "support/photolib_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/waits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Matches the report of a successful run; the captures are the number of new assets and the number
// of album additions. Battery and failure texts do not match, and their captures are then empty,
// so a comparison with a number fails.
const QRegularExpression kFiled(QStringLiteral("^\\d\\d:\\d\\d: (\\d+) yeni öğe, (\\d+) ekleme$"));

// Automatic mode on over a library of one old photo, looked at every 20 ms, a wait of 50 ms and a
// power-supply folder of our own (empty: mains). The library is changed by its owner's tool in
// another process while this thread (the UI thread) is blocked, so that a whole step lands within
// one wait.
class PhotosAuto : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    static void TearDownTestSuite() { QLocale::setDefault(QLocale::c()); }

    void SetUp() override
    {
        ASSERT_TRUE(fixture.ok()) << fixture.error().toStdString();
        env.make();
        photolib::PhotoLibrary::Config config = fixture.config();
        config.pollInterval = 20ms;
        photos = std::make_unique<photolib::PhotoLibrary>(config);
        PhotosStore::Options options;
        options.cacheFile = env.env.path(QStringLiteral("onbellek.plist"));
        options.autoDelay = 50ms;
        options.powerSupplyDir = power;
        store = std::make_unique<PhotosStore>(env.store, env.lib(), *photos, options);
        // A value in debounce() marks a live wait and an empty one its end. Both are recorded as
        // they happen, because a wait of 50 ms can come and go between two looks at the store.
        QObject::connect(store.get(), &PhotosStore::debounceChanged, store.get(), [this] {
            if (store->debounce())
                waits << *store->debounce();
            else
                ++waitsEnded;
        });
        QObject::connect(store.get(), &PhotosStore::lastAutoChanged, store.get(),
                         [this] { reports << store->lastAuto().value_or(QString()); });
        // Switched on after both connections, so no wait or report can slip by unrecorded.
        store->setAutoMode(true);
        ASSERT_TRUE(store->registered());
    }
    void TearDown() override
    {
        // Repeated here because a failed ASSERT leaves a test early, and a hook left in place
        // would reach the commits of later tests.
        photolib::testing::setBeforeCommit({});
        // The store goes before the library object it was built on.
        store.reset();
        photos.reset();
    }

    // The owner's tool on the library; blocks this thread without handling its events.
    QString tool(QStringList args)
    {
        // The library option is put in front, so callers pass just the command and its arguments.
        args = QStringList{QStringLiteral("--library"), fixture.folder()} + args;
        QProcess p;
        p.start(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
        // EXPECT, not ASSERT: gtest's fatal checks return without a value and do not compile in a
        // function that has a result.
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << args.join(u' ').toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // The steps run with this thread blocked, which then waits until a whole look of the watcher
    // begun after them has ended: every change they made is queued to the engine, and the wait
    // cannot end in between.
    void blocked(const std::function<void()>& steps)
    {
        steps();
        // The count is read after the steps, and one look more than the next is asked for: a look
        // may have been under way when the steps ended, and it could have missed the last change.
        const int after = looks.count();
        ASSERT_TRUE(looks.waitAbove(after + 1));
    }
    // Writes a small JPEG and has the tool import it. The tool's trimmed output is the new asset's
    // identifier, which tests compare with pending().
    QString import(const QString& name)
    {
        const QString file = env.env.path(QStringLiteral("gelen/") + name);
        EXPECT_TRUE(fovatest::writeJpeg(file, QSize(64, 48)));
        return tool({QStringLiteral("import"), file});
    }
    // n counts from the start of the test, not from this call: waitEnds(1) is true at once if a
    // wait has already ended.
    bool waitEnds(int n) { return fovatest::spinUntil([&] { return waitsEnded >= n; }, 10000); }
    // Distinct assets in the albums under "Fova".
    qsizetype filed()
    {
        // A set, so an asset lying in several albums counts once. Without a Fova folder the result
        // is 0.
        QSet<QString> ids;
        std::function<void(const photolib::CollectionList&)> walk = [&](const photolib::CollectionList& folder) {
            // Month albums lie several folders deep, as in Yıllar/2024, so the walk calls itself
            // for folders and gathers assets at the albums.
            for (const photolib::Collection& c : photos->fetchCollections(folder)) {
                if (const auto sub = photolib::asCollectionList(c))
                    walk(*sub);
                else if (const auto album = photolib::asAssetCollection(c))
                    for (const QString& id : photos->fetchAssets(*album).localIdentifiers())
                        ids.insert(id);
            }
        };
        for (const photolib::Collection& c : photos->fetchTopLevelUserCollections())
            if (const auto top = photolib::asCollectionList(c); top && c.localizedTitle == QStringLiteral("Fova"))
                walk(*top);
        return ids.size();
    }
    // Imitates the type and status files Linux keeps for a battery. Without this call the folder
    // is empty, which counts as mains.
    void setBattery(const char* status)
    {
        ASSERT_TRUE(fovatest::writeBytes(power + QStringLiteral("/BAT0/type"), "Battery\n"));
        ASSERT_TRUE(fovatest::writeBytes(power + QStringLiteral("/BAT0/status"), QByteArray(status) + '\n'));
    }

    fovatest::libstate::Env env;  // first: the temporary home the library lies in
    fovatest::FixtureLibrary fixture{QByteArray(R"({"assets": [{"name": "eski.jpg", "created": "2020-05-01T10:00:00"}]})")};
    fovatest::WatcherCalls looks;  // outlives the watcher, which calls it
    // Initialised from env, so it has to be declared after it.
    QString power = env.env.path(QStringLiteral("power_supply"));
    std::unique_ptr<photolib::PhotoLibrary> photos;
    std::unique_ptr<PhotosStore> store;
    // The value of each wait begun; two different values mean two waits.
    QList<quint64> waits;
    int waitsEnded = 0;
    // Each change of lastAuto() in order, an emptied one as an empty string.
    QStringList reports;
};

}  // namespace

TEST_F(PhotosAuto, ImportsWithinTheWaitMakeOneRunAndItsOwnCommitsStartNone)
{
    blocked([&] {
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            import(QString::fromLatin1(name));
    });
    // The wait for events starts only here, with the three imports already queued, so they fall
    // into one wait. The old photo is not counted, because a run files just what is pending.
    ASSERT_TRUE(fovatest::spinUntil([&] { return !reports.isEmpty(); }, 10000));
    ASSERT_EQ(reports.size(), 1);
    const QRegularExpressionMatch m = kFiled.match(reports.at(0));
    ASSERT_TRUE(m.hasMatch()) << reports.at(0).toStdString();
    EXPECT_EQ(m.captured(1), QStringLiteral("3"));
    EXPECT_EQ(m.captured(2), QStringLiteral("3")) << "one year-month album each";
    EXPECT_EQ(filed(), 3);
    EXPECT_TRUE(store->pending().isEmpty());
    const qsizetype waitsBefore = waits.size();

    // Every look begun after the writer returned has been handled: no wait is live, so no run follows.
    const int now = looks.count();
    // The run's own commits change the library too. After this look and the event handling below,
    // a wait they had caused would show.
    ASSERT_TRUE(looks.waitAbove(now + 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(store->debounce());
    EXPECT_EQ(waits.size(), waitsBefore);
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(PhotosAuto, AChangeWhileAssetsWaitStartsTheWaitAgain)
{
    blocked([&] { import(QStringLiteral("a.jpg")); });
    // The first wait must be live before the second change is made, otherwise both changes would
    // fall into one wait.
    ASSERT_TRUE(fovatest::spinUntil([&] { return store->debounce().has_value(); }));
    ASSERT_EQ(store->pending().size(), 1);
    // A favourite inserts nothing, yet the wait begins again.
    blocked([&] { tool({QStringLiteral("favorite"), fixture.id(QStringLiteral("eski.jpg")), QStringLiteral("on")}); });
    ASSERT_TRUE(waitEnds(1));
    ASSERT_EQ(waits.size(), 2) << "the import's wait, then the favourite's";
    // Different values show a fresh wait, not the first one announced twice.
    EXPECT_NE(waits.at(0), waits.at(1));
    ASSERT_TRUE(fovatest::spinUntil([&] { return !reports.isEmpty(); }, 10000));
    EXPECT_TRUE(kFiled.match(reports.at(0)).captured(1) == QStringLiteral("1")) << reports.at(0).toStdString();
}

TEST_F(PhotosAuto, OnBatteryTheAssetsWaitForMainsAndOneMoreChange)
{
    setBattery("Discharging");
    blocked([&] {
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            import(QString::fromLatin1(name));
    });
    ASSERT_TRUE(fovatest::spinUntil([&] { return !reports.isEmpty(); }, 10000));
    EXPECT_EQ(reports, QStringList{QStringLiteral("Pilde bekliyor: 3 yeni öğe")});
    EXPECT_EQ(store->pending().size(), 3);
    EXPECT_EQ(filed(), 0);

    // The battery still reads Discharging; a mains supply that is online outweighs it. Writing
    // these files is no library change, so the favourite below has to start the next wait.
    ASSERT_TRUE(fovatest::writeBytes(power + QStringLiteral("/AC/type"), "Mains\n"));
    ASSERT_TRUE(fovatest::writeBytes(power + QStringLiteral("/AC/online"), "1\n"));
    blocked([&] { tool({QStringLiteral("favorite"), fixture.id(QStringLiteral("eski.jpg")), QStringLiteral("on")}); });
    ASSERT_TRUE(fovatest::spinUntil([&] { return reports.size() == 2; }, 10000));
    // The three come from pending; the favourite adds none.
    EXPECT_EQ(kFiled.match(reports.at(1)).captured(1), QStringLiteral("3")) << reports.at(1).toStdString();
    EXPECT_EQ(filed(), 3);
    EXPECT_TRUE(store->pending().isEmpty());

    // Allowed on battery: filed at once.
    store->setAutoOnBattery(true);
    // Mains offline and the battery discharging put the store back on battery, where the new
    // setting lets the run go ahead.
    ASSERT_TRUE(fovatest::writeBytes(power + QStringLiteral("/AC/online"), "0\n"));
    blocked([&] { import(QStringLiteral("d.jpg")); });
    ASSERT_TRUE(fovatest::spinUntil([&] { return reports.size() == 3; }, 10000));
    EXPECT_EQ(kFiled.match(reports.at(2)).captured(1), QStringLiteral("1")) << reports.at(2).toStdString();
}

TEST_F(PhotosAuto, NothingToFileEmptiesPendingAndKeepsTheReport)
{
    store->setRuleDate(false);
    store->setRuleSource(false);
    store->setRulePlace(false);
    store->setRuleTypes(false);
    store->setLastAuto(QStringLiteral("önceki"));
    // setLastAuto() is itself recorded, so the list is cleared to leave just what a run would
    // report.
    reports.clear();
    blocked([&] { import(QStringLiteral("a.jpg")); });
    // No report is due, so the end of the wait is the sign that the run's turn has passed.
    ASSERT_TRUE(waitEnds(1));
    EXPECT_TRUE(store->pending().isEmpty());
    EXPECT_EQ(store->lastAuto(), QStringLiteral("önceki"));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(filed(), 0);
}

TEST_F(PhotosAuto, TestModeCollectsInOrderAndFilesNothing)
{
    env.store.setBool(QStringLiteral("testModu"), true);
    QStringList ids;
    blocked([&] {
        ids << import(QStringLiteral("a.jpg"));
        ids << import(QStringLiteral("b.jpg"));
    });
    ASSERT_TRUE(waitEnds(1));
    // The identifiers stay pending after the wait, in import order.
    EXPECT_EQ(store->pending().values(), ids);
    EXPECT_FALSE(store->lastAuto());
    EXPECT_EQ(filed(), 0);
}

TEST_F(PhotosAuto, AnAssetTrashedBeforeTheRunIsNeitherFiledNorCounted)
{
    QString b;
    blocked([&] {
        import(QStringLiteral("a.jpg"));
        b = import(QStringLiteral("b.jpg"));
    });
    // Both assets must be pending before b is trashed, or the test would not show that a run drops
    // a pending asset the library no longer offers.
    ASSERT_TRUE(fovatest::spinUntil([&] { return store->pending().size() == 2; }));
    blocked([&] { tool({QStringLiteral("trash"), QStringLiteral("--yes"), b}); });
    ASSERT_TRUE(fovatest::spinUntil([&] { return !reports.isEmpty(); }, 10000));
    const QRegularExpressionMatch m = kFiled.match(reports.at(0));
    EXPECT_EQ(m.captured(1), QStringLiteral("1")) << reports.at(0).toStdString();
    EXPECT_EQ(m.captured(2), QStringLiteral("1"));
    EXPECT_EQ(filed(), 1);
}

TEST_F(PhotosAuto, AutoModeSwitchedOffDuringTheWaitKeepsPending)
{
    blocked([&] { import(QStringLiteral("a.jpg")); });
    ASSERT_TRUE(fovatest::spinUntil([&] { return store->debounce().has_value(); }));
    // Switching off unregisters the watcher at once. The wait still comes to an end, but no run
    // follows and the asset stays pending.
    store->setAutoMode(false);
    EXPECT_FALSE(store->registered());
    ASSERT_TRUE(waitEnds(1));
    EXPECT_EQ(store->pending().size(), 1);
    EXPECT_FALSE(store->lastAuto());
    EXPECT_EQ(filed(), 0);
}

TEST_F(PhotosAuto, AFailedRunGivesItsAssetsBackAndSaysSo)
{
    // The hook acts on commits in this process. The imports are committed by the tool's process
    // and so succeed, while the run's commit fails.
    photolib::testing::setBeforeCommit(
        [] { return photolib::Error::make(photolib::Error::cannotOpen, {QStringLiteral("deneme")}); });
    QStringList ids;
    blocked([&] {
        ids << import(QStringLiteral("a.jpg"));
        ids << import(QStringLiteral("b.jpg"));
    });
    ASSERT_TRUE(fovatest::spinUntil([&] { return !reports.isEmpty(); }, 10000));
    // Removed only once the failed run has reported; the next run needs its commit to succeed.
    photolib::testing::setBeforeCommit({});
    EXPECT_EQ(reports, QStringList{QStringLiteral("Albümler tamamlanamadı: Fotoğraflar arşivi açılamadı: deneme")});
    // The assets return to pending in their old order, so nothing has to be imported again.
    EXPECT_EQ(store->pending().values(), ids);
    EXPECT_EQ(filed(), 0);

    // The next change files them.
    blocked([&] { tool({QStringLiteral("favorite"), fixture.id(QStringLiteral("eski.jpg")), QStringLiteral("on")}); });
    ASSERT_TRUE(fovatest::spinUntil([&] { return reports.size() == 2; }, 10000));
    EXPECT_EQ(kFiled.match(reports.at(1)).captured(1), QStringLiteral("2")) << reports.at(1).toStdString();
    EXPECT_EQ(filed(), 2);
    EXPECT_TRUE(store->pending().isEmpty());
}
