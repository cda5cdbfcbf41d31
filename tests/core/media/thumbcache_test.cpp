#include "core/media/thumbcache.h"

#include "support/tempenv.h"
#include "support/waits.h"
#include "support/thumbs_fixtures.h"
#include "support/waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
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
    EXPECT_EQ(s.decoded, 2);  // the second load of b joined the first or hit its thumbnail
    EXPECT_EQ(s.pending, 0);
    EXPECT_EQ(s.cancelled, 0);
}

namespace {

// A maker that holds every decode until opened, and tells which keys it started.
struct GatedMaker {
    struct Gate {
        std::mutex m;
        std::condition_variable cv;
        bool open = false;
        QStringList started;
        int calls = 0;
    };
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();

    ThumbCache::Maker fn() const
    {
        return [gate = gate](const QString& key, MediaKind, int size) {
            std::unique_lock lock(gate->m);
            gate->started << key;
            ++gate->calls;
            gate->cv.wait(lock, [&] { return gate->open; });
            QImage img(size, size, QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            return img;
        };
    }
    int startedCount() const
    {
        std::lock_guard lock(gate->m);
        return int(gate->started.size());
    }
    QStringList started() const
    {
        std::lock_guard lock(gate->m);
        return gate->started;
    }
    int calls() const
    {
        std::lock_guard lock(gate->m);
        return gate->calls;
    }
    void open() const
    {
        {
            std::lock_guard lock(gate->m);
            gate->open = true;
        }
        gate->cv.notify_all();
    }
};

}  // namespace

// The six workers take the first six loads; the other fourteen wait in the queue and are cancelled
// there: they are never made and never answered.
TEST(ThumbCache, CancelledLoadsThatHaveNotStartedAreNeitherMadeNorAnswered)
{
    ThumbCache cache;
    GatedMaker maker;
    cache.setMaker(maker.fn());
    QObject ctx;
    QHash<QString, ThumbCache::Ticket> tickets;
    QStringList answered;
    for (int i = 0; i < 20; ++i) {
        const QString key = QStringLiteral("/p/%1.jpg").arg(i);
        tickets.insert(key, cache.load(key, MediaKind::photo, 50, &ctx, [&answered, key](const QImage& img) {
            EXPECT_FALSE(img.isNull());
            answered << key;
        }));
    }
    ASSERT_TRUE(fovatest::spinUntil([&] { return maker.startedCount() == 6; }));
    const QStringList started = maker.started();
    for (auto it = tickets.cbegin(); it != tickets.cend(); ++it)
        if (!started.contains(it.key()))
            cache.cancel(it.value());
    EXPECT_EQ(cache.stats().pending, 6);
    maker.open();
    ASSERT_TRUE(fovatest::spinUntil([&] { return answered.size() == 6 && cache.stats().pending == 0; }));
    // Cancelled decodes still pass through the queue; once it is empty none of them ran.
    cache.load(QStringLiteral("/p/last.jpg"), MediaKind::photo, 50, &ctx, {});
    ASSERT_TRUE(fovatest::spinUntil([&] { return cache.stats().pending == 0; }));
    QStringList sortedAnswered = answered, sortedStarted = started;
    sortedAnswered.sort();
    sortedStarted.sort();
    EXPECT_EQ(sortedAnswered, sortedStarted);
    const ThumbCache::Stats s = cache.stats();
    EXPECT_EQ(maker.calls(), 7);
    EXPECT_EQ(s.decoded, 7);
    EXPECT_EQ(s.cancelled, 14);
    EXPECT_EQ(s.requested, 21);
}

// Loads of one key while it is being made share the one decode; cancelling one of them leaves the
// others their answer.
TEST(ThumbCache, LoadsOfOneKeyJoinOneDecode)
{
    ThumbCache cache;
    GatedMaker maker;
    cache.setMaker(maker.fn());
    QObject ctx;
    int answers = 0;
    const QString key = QStringLiteral("/p/a.jpg");
    auto count = [&answers](const QImage& img) {
        EXPECT_FALSE(img.isNull());
        ++answers;
    };
    cache.load(key, MediaKind::photo, 50, &ctx, count);
    ASSERT_TRUE(fovatest::spinUntil([&] { return maker.startedCount() == 1; }));
    cache.load(key, MediaKind::photo, 50, &ctx, count);
    const ThumbCache::Ticket third = cache.load(key, MediaKind::photo, 50, &ctx, count);
    cache.cancel(third);
    maker.open();
    ASSERT_TRUE(fovatest::spinUntil([&] { return cache.stats().pending == 0; }));
    const ThumbCache::Stats s = cache.stats();
    EXPECT_EQ(maker.calls(), 1);
    EXPECT_EQ(s.decoded, 1);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(s.coalesced, 2);
    EXPECT_EQ(s.cancelled, 1);

    // A load right after the first joins it too, whether that one is still queued or running.
    ThumbCache queued;
    queued.setMaker(CountingMaker().fn());
    int queuedAnswers = 0;
    queued.load(key, MediaKind::photo, 50, &ctx, [&](const QImage&) { ++queuedAnswers; });
    queued.load(key, MediaKind::photo, 50, &ctx, [&](const QImage&) { ++queuedAnswers; });
    ASSERT_TRUE(fovatest::spinUntil([&] { return queuedAnswers == 2; }));
    EXPECT_EQ(queued.stats().decoded, 1);
    EXPECT_EQ(queued.stats().coalesced, 1);
}

// A decode that has started runs to its end and keeps its thumbnail; only the answer is dropped. A
// cancelled hit is not answered either.
TEST(ThumbCache, CancelAfterTheStartKeepsTheThumbnailButDropsTheAnswer)
{
    ThumbCache cache;
    GatedMaker maker;
    cache.setMaker(maker.fn());
    QObject ctx;
    bool answered = false;
    const QString key = QStringLiteral("/p/a.jpg");
    const ThumbCache::Ticket t = cache.load(key, MediaKind::photo, 50, &ctx, [&](const QImage&) { answered = true; });
    EXPECT_NE(t, 0u);
    ASSERT_TRUE(fovatest::spinUntil([&] { return maker.startedCount() == 1; }));
    cache.cancel(t);
    EXPECT_EQ(cache.stats().pending, 0);
    maker.open();
    ASSERT_TRUE(fovatest::spinUntil([&] { return cache.cached(key).has_value(); }));
    ASSERT_TRUE(loadAndWait(cache, QStringLiteral("/p/b.jpg"), 50).called);  // the first answer's turn has passed
    EXPECT_FALSE(answered);

    const ThumbCache::Ticket hit = cache.load(key, MediaKind::photo, 50, &ctx, [&](const QImage&) { answered = true; });
    cache.cancel(hit);
    cache.cancel(hit);  // a second cancel changes nothing
    ASSERT_TRUE(loadAndWait(cache, key, 50).called);
    EXPECT_FALSE(answered);
    EXPECT_EQ(cache.stats().cancelled, 2);
    EXPECT_EQ(maker.calls(), 2);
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
