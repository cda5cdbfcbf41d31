#include "core/media/thumbcache.h"

#include "support/tempenv.h"
#include "support/waits.h"
#include "support/thumbs_fixtures.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

struct Answer {
    bool called = false;
    QImage image;
    bool onUiThread = false;
};

// Loads and waits (on the event loop, 10 s at most) for the completion.
Answer loadAndWait(ThumbCache& cache, const QString& path, int size, bool* calledAtOnce = nullptr)
{
    Answer a;
    QEventLoop loop;
    QObject ctx;
    cache.load(path, MediaKind::photo, size, &ctx, [&](const QImage& img) {
        a.called = true;
        a.image = img;
        a.onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        loop.quit();
    });
    if (calledAtOnce)
        *calledAtOnce = a.called;
    if (!a.called) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return a;
}

// A maker that counts its calls and answers a grey square of the size asked for, or nothing for
// paths containing "broken".
struct CountingMaker {
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> offUi = std::make_shared<std::atomic<bool>>(true);

    std::function<QImage(const QString&, MediaKind, int)> fn() const
    {
        return [calls = calls, offUi = offUi](const QString& path, MediaKind, int size) {
            ++*calls;
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                *offUi = false;
            if (path.contains(QStringLiteral("broken")))
                return QImage();
            QImage img(size, size, QImage::Format_RGB32);
            img.fill(Qt::gray);
            return img;
        };
    }
};

constexpr qint64 kTile100 = 100 * 100 * 4;

}  // namespace

TEST(ThumbCache, MissThenHitIgnoringTheSizeAlwaysLater)
{
    ThumbCache cache;
    CountingMaker maker;
    cache.setMaker(maker.fn());

    bool atOnce = true;
    const Answer first = loadAndWait(cache, QStringLiteral("/p/a.jpg"), 360, &atOnce);
    EXPECT_FALSE(atOnce);
    ASSERT_TRUE(first.called);
    EXPECT_EQ(first.image.size(), QSize(360, 360));
    EXPECT_TRUE(first.onUiThread);
    EXPECT_TRUE(*maker.offUi);
    EXPECT_EQ(cache.count(), 1);
    EXPECT_EQ(cache.bytes(), 360 * 360 * 4);

    // A hit is answered through the event loop too, with the image made at 360.
    const Answer second = loadAndWait(cache, QStringLiteral("/p/a.jpg"), 720, &atOnce);
    EXPECT_FALSE(atOnce);
    ASSERT_TRUE(second.called);
    EXPECT_EQ(second.image.size(), QSize(360, 360));
    EXPECT_TRUE(second.onUiThread);
    EXPECT_EQ(*maker.calls, 1);
    ASSERT_TRUE(cache.cached(QStringLiteral("/p/a.jpg")).has_value());

    cache.remove(QStringLiteral("/p/a.jpg"));
    EXPECT_FALSE(cache.cached(QStringLiteral("/p/a.jpg")).has_value());
    EXPECT_EQ(cache.bytes(), 0);
    loadAndWait(cache, QStringLiteral("/p/a.jpg"), 720);
    EXPECT_EQ(*maker.calls, 2);
    EXPECT_EQ(cache.cached(QStringLiteral("/p/a.jpg"))->size(), QSize(720, 720));
}

TEST(ThumbCache, FailureIsAnsweredAndNotRemembered)
{
    ThumbCache cache;
    CountingMaker maker;
    cache.setMaker(maker.fn());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const Answer a = loadAndWait(cache, QStringLiteral("/p/broken.jpg"), 360);
        ASSERT_TRUE(a.called);
        EXPECT_TRUE(a.image.isNull());
        EXPECT_EQ(cache.count(), 0);
        EXPECT_EQ(*maker.calls, round);
    }
}

TEST(ThumbCache, CountAndByteBudgetEvictTheLeastRecentlyUsed)
{
    struct Case {
        const char* name;
        int countLimit;
        qint64 budget;
    } cases[] = {
        {"byte budget of three tiles", 1500, 3 * kTile100},
        {"count of three", 3, 1ll << 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThumbCache cache(c.countLimit, c.budget);
        CountingMaker maker;
        cache.setMaker(maker.fn());
        for (const char* p : {"/p/1", "/p/2", "/p/3"})
            loadAndWait(cache, QString::fromLatin1(p), 100);
        EXPECT_EQ(cache.count(), 3);
        ASSERT_TRUE(cache.cached(QStringLiteral("/p/1")).has_value());  // 1 is now the most recent
        loadAndWait(cache, QStringLiteral("/p/4"), 100);
        EXPECT_EQ(cache.count(), 3);
        EXPECT_LE(cache.bytes(), 3 * kTile100);
        EXPECT_TRUE(cache.cached(QStringLiteral("/p/1")).has_value());
        EXPECT_FALSE(cache.cached(QStringLiteral("/p/2")).has_value());
        EXPECT_TRUE(cache.cached(QStringLiteral("/p/4")).has_value());
    }

    // A tile larger than the whole budget is answered but not kept, and evicts nothing.
    ThumbCache small(1500, 3 * kTile100);
    CountingMaker maker;
    small.setMaker(maker.fn());
    loadAndWait(small, QStringLiteral("/p/1"), 100);
    const Answer huge = loadAndWait(small, QStringLiteral("/p/huge"), 400);
    EXPECT_EQ(huge.image.size(), QSize(400, 400));
    EXPECT_EQ(small.count(), 1);
    small.clear();
    EXPECT_EQ(small.count(), 0);
    EXPECT_EQ(small.bytes(), 0);
}

TEST(ThumbCache, CompletionIsDroppedWhenItsContextIsGone)
{
    ThumbCache cache;
    CountingMaker maker;
    cache.setMaker(maker.fn());
    loadAndWait(cache, QStringLiteral("/p/a.jpg"), 100);

    bool goneCalled = false;
    auto gone = std::make_unique<QObject>();
    cache.load(QStringLiteral("/p/a.jpg"), MediaKind::photo, 100, gone.get(), [&](const QImage&) { goneCalled = true; });
    gone.reset();
    // Completions run in order, so once this later one has run the earlier one had its turn.
    const Answer later = loadAndWait(cache, QStringLiteral("/p/a.jpg"), 100);
    EXPECT_TRUE(later.called);
    EXPECT_FALSE(goneCalled);
}

TEST(ThumbCache, StatsCountLoadsDecodesAndWhatIsStillPending)
{
    ThumbCache cache;
    CountingMaker maker;
    cache.setMaker(maker.fn());
    loadAndWait(cache, QStringLiteral("/p/a.jpg"), 100);  // a miss
    loadAndWait(cache, QStringLiteral("/p/a.jpg"), 100);  // a hit
    auto gone = std::make_unique<QObject>();
    cache.load(QStringLiteral("/p/b.jpg"), MediaKind::photo, 100, gone.get(), [](const QImage&) {});
    EXPECT_EQ(cache.stats().pending, 1);
    gone.reset();
    // A dropped completion is no longer pending once its turn came. The two loads of b.jpg may end
    // in either order on the pool, so wait for both.
    loadAndWait(cache, QStringLiteral("/p/b.jpg"), 100);
    ASSERT_TRUE(fovatest::spinUntil([&] { return cache.stats().pending == 0; }));
    const ThumbCache::Stats s = cache.stats();
    EXPECT_EQ(s.requested, 4);
    EXPECT_EQ(s.decoded, *maker.calls);
    EXPECT_GE(s.decoded, 2);
    EXPECT_EQ(s.pending, 0);
    EXPECT_EQ(s.cancelled, 0);
    EXPECT_EQ(s.coalesced, 0);
}

TEST(ThumbCache, DefaultMakerDecodesTheFile)
{
    fovatest::TempEnv env;
    const QString path = env.path(QStringLiteral("a.jpg"));
    ASSERT_TRUE(fovatest::markedImage(800, 600).save(path, "JPEG"));
    ThumbCache cache;
    const Answer a = loadAndWait(cache, path, 200);
    ASSERT_TRUE(a.called);
    EXPECT_EQ(a.image.size(), QSize(200, 150));
    const Answer missing = loadAndWait(cache, env.path(QStringLiteral("missing.jpg")), 200);
    ASSERT_TRUE(missing.called);
    EXPECT_TRUE(missing.image.isNull());
    EXPECT_EQ(cache.count(), 1);
}

TEST(ThumbCache, MadeOffTheUiThreadStillAnswersOnIt)
{
    std::unique_ptr<ThumbCache> cache;
    std::thread([&] { cache = std::make_unique<ThumbCache>(); }).join();
    CountingMaker maker;
    cache->setMaker(maker.fn());
    const Answer a = loadAndWait(*cache, QStringLiteral("/p/a.jpg"), 100);
    ASSERT_TRUE(a.called);
    EXPECT_TRUE(a.onUiThread);
}

// Many loads at once over a few paths with a tight budget: every completion arrives once and the
// bounds hold while the workers store and evict concurrently.
TEST(ThumbCache, ConcurrentLoadsKeepTheBounds)
{
    ThumbCache cache(1500, 5 * kTile100);
    CountingMaker maker;
    cache.setMaker(maker.fn());
    constexpr int kLoads = 120;
    int answered = 0;
    QEventLoop loop;
    QObject ctx;
    for (int i = 0; i < kLoads; ++i)
        cache.load(QStringLiteral("/p/%1").arg(i % 12), MediaKind::photo, 100, &ctx, [&](const QImage& img) {
            EXPECT_EQ(img.size(), QSize(100, 100));
            if (++answered == kLoads)
                loop.quit();
        });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(answered, kLoads);
    EXPECT_LE(cache.count(), 5);
    EXPECT_LE(cache.bytes(), 5 * kTile100);
    EXPECT_EQ(cache.bytes(), cache.count() * kTile100);
}
