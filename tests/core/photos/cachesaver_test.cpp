#include "core/photos/cachesaver.h"

#include "core/photos/photosstore.h"
#include "platform/photolib/photolibrary.h"
#include "support/libstate_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// A map big enough that its write is still running when the next request comes.
PCacheMap records(int n, double mod)
{
    PCacheMap map;
    for (int i = 0; i < n; ++i) {
        PCache r;
        r.mod = mod;
        r.print = QByteArray(3036, char(i));
        map.insert(QStringLiteral("A%1/L0/001").arg(i), r);
    }
    return map;
}

double modOf(const PCacheMap& map)
{
    return map.isEmpty() ? -1 : map.cbegin()->mod;
}

}  // namespace

TEST(CacheSaver, SavesLandInOrderAndAClearIsFinal)
{
    fovatest::TempEnv env;
    const QString path = env.path(QStringLiteral("c.plist"));
    CacheSaver saver(path);

    struct Case {
        const char* name;
        std::function<void()> ask;
        double mod;  // of the file once idle; -1: no file
    } cases[] = {
        {"one save", [&] { saver.save(records(10, 1)); }, 1},
        {"a save, then at once a clear", [&] { saver.save(records(3000, 2)); saver.clear(); }, -1},
        {"two quick saves leave the later",
         [&] {
             saver.save(records(3000, 3));
             saver.save(records(20, 4));
         },
         4},
        {"saves, a clear, then a save", [&] {
             saver.save(records(3000, 5));
             saver.save(records(3000, 6));
             saver.clear();
             saver.save(records(5, 7));
         }, 7},
        {"a clear without a file", [&] { saver.clear(); saver.clear(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.ask();
        saver.waitIdle();
        EXPECT_EQ(QFile::exists(path), c.mod >= 0);
        EXPECT_EQ(modOf(cachefile::load(path)), c.mod);
    }
    // No temporary file is left behind by an abandoned write.
    EXPECT_EQ(QDir(env.root()).entryList(QDir::Files), QStringList());
}

TEST(CacheSaver, TheSnapshotIsTheMapAtTheCall)
{
    fovatest::TempEnv env;
    const QString path = env.path(QStringLiteral("c.plist"));
    PCacheMap map = records(2000, 1);
    {
        CacheSaver saver(path);
        saver.save(map);
        // Later changes of the caller's map are its own.
        for (PCache& r : map)
            r.mod = 9;
        map.insert(QStringLiteral("new"), PCache());
    }
    // The saver finished the write before it went.
    const PCacheMap saved = cachefile::load(path);
    EXPECT_EQ(saved.size(), 2000);
    EXPECT_EQ(modOf(saved), 1);
}

TEST(SaveThrottle, SavesOncePerMinuteOfTheJob)
{
    auto now = std::chrono::steady_clock::time_point(100h);
    const auto start = now;
    SaveThrottle throttle([&] { return now; });
    QList<qint64> saves;
    // A merge every 10 s for 10 minutes, then the completion, which always saves.
    for (int s = 0; s <= 600; s += 10) {
        now = start + std::chrono::seconds(s);
        if (throttle.batchMerged())
            saves.append(s);
    }
    saves.append(600);
    EXPECT_EQ(saves, (QList<qint64>{0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 600}));

    // A clock that stands still or jumps back never saves early; one that jumps ahead saves at once.
    SaveThrottle odd([&] { return now; });
    now = start;
    EXPECT_TRUE(odd.batchMerged());
    EXPECT_FALSE(odd.batchMerged());
    now = start - 1h;
    EXPECT_FALSE(odd.batchMerged());
    now = start + 59s;
    EXPECT_FALSE(odd.batchMerged());
    now = start + 2h;
    EXPECT_TRUE(odd.batchMerged());
}

TEST(PhotosStoreCache, ClearForgetsTheAnalysisAndKeepsTheRest)
{
    fovatest::libstate::Env lib;
    photolib::PhotoLibrary photos({lib.env.path(QStringLiteral("P.photoslibrary"))});
    const QString path = lib.env.path(QStringLiteral("cache/c.plist"));
    PhotosStore store(lib.store, lib.make(), photos, PhotosStore::Options{path});
    EXPECT_EQ(PhotosStore::cacheURL(), lib.env.dataHome() + QStringLiteral("/Fova/FotograflarOnbellek.plist"));

    const PGroup group{QUuid::createUuid(), QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b")},
                       QStringLiteral("a"), std::nullopt};
    const auto fill = [&] {
        store.setCache(records(3, 1));
        store.setAnalyzedCount(3);
        store.setExactGroups({group});
        store.setScreenshots({QStringLiteral("s")});
        store.setMarked({QStringLiteral("m")});
        store.setSimilarGroups({group});
        store.setVideoGroups({group});
        store.setFaceGroups({group});
        store.setBlurry({QStringLiteral("b")});
        store.setDark({QStringLiteral("d")});
        store.setDocuments({QStringLiteral("t")});
        store.setDidSimilar(true);
        store.setDidVideos(true);
        store.setDidQuality(true);
    };
    const auto expectCleared = [&] {
        EXPECT_TRUE(store.cache().isEmpty());
        EXPECT_EQ(store.analyzedCount(), 0);
        EXPECT_TRUE(store.similarGroups().isEmpty() && store.videoGroups().isEmpty() && store.faceGroups().isEmpty());
        EXPECT_TRUE(store.blurry().isEmpty() && store.dark().isEmpty() && store.documents().isEmpty());
        EXPECT_FALSE(store.didSimilar() || store.didVideos() || store.didQuality());
        EXPECT_EQ(store.exactGroups(), QList<PGroup>{group});
        EXPECT_EQ(store.screenshots(), QStringList{QStringLiteral("s")});
        EXPECT_EQ(store.marked(), QSet<QString>{QStringLiteral("m")});
        EXPECT_FALSE(QFile::exists(path));
    };

    // No file: no error, and the results are cleared as with one.
    fill();
    QSignalSpy cacheSpy(&store, &PhotosStore::cacheChanged);
    store.clearCache();
    store.waitForCacheWrites();
    EXPECT_EQ(cacheSpy.size(), 1);
    expectCleared();

    // A save lands as the map was; a clear right behind it leaves no file.
    fill();
    store.saveCache();
    store.waitForCacheWrites();
    EXPECT_EQ(cachefile::load(path).size(), 3);
    store.setCache(records(3000, 2));
    store.saveCache();
    store.clearCache();
    store.waitForCacheWrites();
    expectCleared();
    // Clearing an empty cache notifies all the same.
    const qsizetype before = cacheSpy.size();
    store.clearCache();
    EXPECT_EQ(cacheSpy.size(), before + 1);
}
