#include "platform/photolib/cachingimagemanager.h"
#include "platform/photolib/imagecache.h"

#include "platform/imagedecode.h"
#include "platform/photolib/photolibrary.h"

#include "decodegate.h"

#include "support/photolib_fixtures.h"
#include "support/tempenv.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

using photolib::Asset;
using photolib::CachingImageManager;
using photolib::ContentMode;
using photolib::ImageManager;
using photolib::ImageRequestOptions;
using photolib::ImageResultInfo;

namespace {

// A library of n generated photos p0.jpg … and their assets in that order.
struct Photos {
    explicit Photos(int n, int width = 320, int height = 240) : fixture([&] {
        QJsonArray assets;
        for (int i = 0; i < n; ++i)
            assets.append(QJsonObject{{"name", QStringLiteral("p%1.jpg").arg(i)}, {"width", width}, {"height", height}});
        return QJsonObject{{"assets", assets}};
    }())
    {
        QStringList ids;
        for (int i = 0; i < n; ++i)
            ids << fixture.id(QStringLiteral("p%1.jpg").arg(i));
        for (const Asset& a : fixture.library().fetchAssets(ids))
            assets << a;
    }
    fovatest::FixtureLibrary fixture;
    QList<Asset> assets;
};

QImage syncImage(ImageManager& m, const Asset& a, QSize target, ContentMode mode = ContentMode::AspectFit)
{
    ImageRequestOptions o;
    o.synchronous = true;
    QImage out;
    m.requestImage(a, target, mode, o, [&](const QImage& image, const ImageResultInfo&) { out = image; });
    return out;
}

// A decoder that draws the size asked for, at once.
QImage drawn(const QString&, ImageManager::SourceKind, int maxPixel)
{
    QImage img(imagedecode::fitted({320, 240}, maxPixel), QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    return img;
}

}  // namespace

// Whoever asks first decodes; the prefetch and every other request of the same key wait for it or
// take the cached picture.
TEST(CachingImageManager, PrefetchAndEightThreadsDecodeEachAssetOnce)
{
    fovatest::TempEnv env;
    Photos photos(20);
    ASSERT_EQ(photos.assets.size(), 20);
    CachingImageManager manager(photos.fixture.library());
    const QSize size(128, 128);
    manager.startCachingImages(photos.assets, size, ContentMode::AspectFit, {});
    std::atomic<int> nulls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            QList<Asset> order = photos.assets;
            std::shuffle(order.begin(), order.end(), std::mt19937(unsigned(t)));
            for (const Asset& a : order)
                nulls += syncImage(manager, a, size).isNull();
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(nulls.load(), 0);
    EXPECT_EQ(manager.decodeCount(), 20);
    const CachingImageManager::Stats s = manager.stats();
    EXPECT_EQ(s.entries, 20);
    EXPECT_EQ(s.pinned, 20);
    EXPECT_EQ(s.decoded, 20);
    // Another size or mode is another picture.
    EXPECT_EQ(syncImage(manager, photos.assets.first(), size, ContentMode::AspectFill).size(), QSize(171, 128));
    EXPECT_EQ(manager.decodeCount(), 21);
}

// The limit holds through many requests; pinned pictures stay, unpinned ones go oldest first.
TEST(CachingImageManager, StaysWithinItsLimit)
{
    fovatest::TempEnv env;
    Photos photos(5);
    CachingImageManager manager(photos.fixture.library());
    EXPECT_EQ(manager.cacheLimitBytes(), 256ll * 1024 * 1024);
    manager.setDecoder(drawn);
    const qint64 limit = 1024 * 1024;
    manager.setCacheLimitBytes(limit);
    const QSize pinnedSize(200, 200);  // 200 × 150 × 4 bytes
    manager.startCachingImages(photos.assets.mid(0, 2), pinnedSize, ContentMode::AspectFit, {});
    for (const Asset& a : photos.assets.mid(0, 2))
        ASSERT_FALSE(syncImage(manager, a, pinnedSize).isNull());
    // A picture handed out outlives its cache entry.
    const QImage handedOut = syncImage(manager, photos.assets.at(4), {100, 100});
    const qint64 pinnedDecodes = manager.decodeCount() - 1;
    ASSERT_EQ(pinnedDecodes, 2);

    for (int i = 0; i < 500; ++i) {
        const QSize size(64 + i % 100 * 2, 64 + i % 100 * 2);
        ASSERT_FALSE(syncImage(manager, photos.assets.at(i % 5), size).isNull());
        const CachingImageManager::Stats s = manager.stats();
        ASSERT_LE(s.bytes, limit) << i;
    }
    const CachingImageManager::Stats s = manager.stats();
    EXPECT_LE(s.peakBytes, limit);
    EXPECT_GT(s.entries, 2);
    const qint64 before = manager.decodeCount();
    for (const Asset& a : photos.assets.mid(0, 2))
        ASSERT_FALSE(syncImage(manager, a, pinnedSize).isNull());
    EXPECT_EQ(manager.decodeCount(), before);  // still cached

    // Once unpinned they may go; a lower limit takes pinned ones too.
    manager.setCacheLimitBytes(100 * 1024);
    EXPECT_LE(manager.stats().bytes, 100 * 1024);
    manager.setCacheLimitBytes(0);
    EXPECT_EQ(manager.stats().bytes, 0);
    EXPECT_EQ(manager.stats().entries, 0);
    ASSERT_EQ(handedOut.size(), QSize(100, 75));
    EXPECT_EQ(handedOut.pixelColor(99, 74), QColor(Qt::darkGreen));
}

// Stopping unpins and drops the prefetches not yet started; the two already decoding finish.
TEST(CachingImageManager, StoppingDropsQueuedPrefetches)
{
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "stop for all assets" : "stop for these assets");
        fovatest::TempEnv env;
        Photos photos(10);
        DecodeGate gate;
        {
            CachingImageManager manager(photos.fixture.library());
            manager.setDecoder(gate.decoder(drawn));
            manager.startCachingImages(photos.assets, {64, 64}, ContentMode::AspectFill, {});
            ASSERT_TRUE(gate.waitForEntered(2));
            CachingImageManager::Stats s = manager.stats();
            EXPECT_EQ(s.queued, 8);
            EXPECT_EQ(s.pinned, 10);
            if (all) {
                manager.stopCachingImagesForAllAssets();
            } else {
                // Another size is another key: it stops nothing.
                manager.stopCachingImages(photos.assets, {65, 65}, ContentMode::AspectFill, {});
                EXPECT_EQ(manager.stats().queued, 8);
                manager.stopCachingImages(photos.assets, {64, 64}, ContentMode::AspectFill, {});
            }
            s = manager.stats();
            EXPECT_EQ(s.queued, 0);
            EXPECT_EQ(s.pinned, 0);
            gate.open();
        }  // waits for the two
        EXPECT_EQ(gate.entered(), 2);
    }
}

// A start counted twice needs two stops before its prefetch is dropped.
TEST(CachingImageManager, StartsAndStopsAreCounted)
{
    fovatest::TempEnv env;
    Photos photos(3);
    DecodeGate gate;
    {
        CachingImageManager manager(photos.fixture.library());
        manager.setDecoder(gate.decoder(drawn));
        manager.startCachingImages(photos.assets, {64, 64}, ContentMode::AspectFit, {});
        ASSERT_TRUE(gate.waitForEntered(2));
        const QList<Asset> third{photos.assets.at(2)};
        manager.startCachingImages(third, {64, 64}, ContentMode::AspectFit, {});
        manager.stopCachingImages(third, {64, 64}, ContentMode::AspectFit, {});
        EXPECT_EQ(manager.stats().queued, 1);
        EXPECT_EQ(manager.stats().pinned, 3);
        manager.stopCachingImages(third, {64, 64}, ContentMode::AspectFit, {});
        EXPECT_EQ(manager.stats().queued, 0);
        EXPECT_EQ(manager.stats().pinned, 2);
        gate.open();
    }
    EXPECT_EQ(gate.entered(), 2);
}

// A picture kept from before consent was withdrawn is not handed out.
TEST(CachingImageManager, CachedPicturesNeedAccessToo)
{
    fovatest::TempEnv env;
    Photos photos(1);
    photolib::Consent consent(photolib::Consent::defaultRecordFile());
    const auto levels = {photolib::AccessLevel::readWrite, photolib::AccessLevel::addOnly};
    ASSERT_FALSE(consent.decide(photos.fixture.folder(), levels, 3));
    photolib::PhotoLibrary::Config c = photos.fixture.config();
    c.consentFile = photolib::Consent::defaultRecordFile();
    photolib::PhotoLibrary gated(c);
    CachingImageManager manager(gated);
    ASSERT_FALSE(syncImage(manager, photos.assets.first(), {64, 64}).isNull());
    ASSERT_EQ(manager.stats().entries, 1);
    ASSERT_FALSE(consent.decide(photos.fixture.folder(), levels, 2));
    ImageRequestOptions o;
    o.synchronous = true;
    std::optional<photolib::Error> error;
    QImage image;
    manager.requestImage(photos.assets.first(), {64, 64}, ContentMode::AspectFit, o,
                         [&](const QImage& i, const ImageResultInfo& info) {
                             image = i;
                             error = info.error;
                         });
    EXPECT_TRUE(image.isNull());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1);
}

// Pictures the cache drops come back to the engine, which lets them go outside its lock: the least
// recently used to make room, a replaced one, and those a lower limit takes, pinned ones last.
TEST(ImageCache, DroppedPicturesAreHandedBack)
{
    using photolib::detail::ImageCache;
    using photolib::detail::ImageKey;
    auto key = [](int i) { return ImageKey{QStringLiteral("a%1").arg(i), 1.0, {10, 10}, ContentMode::AspectFit}; };
    std::vector<QImage> given;
    for (int i = 0; i < 5; ++i) {
        given.emplace_back(10, 10, QImage::Format_RGB32);  // 400 bytes each
        given.back().fill(Qt::black);
    }
    auto released = [](ImageCache& c) {
        std::vector<qint64> out;
        for (const QImage& i : c.takeReleased())
            out.push_back(i.cacheKey());
        return out;
    };
    auto keys = [&](std::initializer_list<int> picks) {
        std::vector<qint64> out;
        for (int i : picks)
            out.push_back(given[size_t(i)].cacheKey());
        return out;
    };
    ImageCache cache(1200);
    cache.pin(key(0));
    cache.pin(key(1));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cache.insert(key(i), given[size_t(i)]));
    EXPECT_TRUE(released(cache).empty());
    ASSERT_TRUE(cache.insert(key(3), given[3]));  // the unpinned a2 makes room
    EXPECT_EQ(released(cache), keys({2}));
    ASSERT_TRUE(cache.insert(key(3), given[4]));  // replaced
    EXPECT_EQ(released(cache), keys({3}));
    // Below the pinned pictures: the unpinned one goes first, then the pinned from the oldest.
    cache.setLimit(500);
    EXPECT_EQ(released(cache), keys({4, 0}));
    EXPECT_EQ(cache.bytes(), 400);
    EXPECT_TRUE(cache.contains(key(1)));
    cache.setLimit(0);
    EXPECT_EQ(released(cache), keys({1}));
    EXPECT_EQ(cache.bytes(), 0);
    EXPECT_FALSE(cache.insert(key(5), given[0]));
    EXPECT_TRUE(released(cache).empty());
}

// Pages given back are used again for the next picture of their length: each copy holds its own
// picture's pixels, also while an earlier one is still alive.
TEST(ImageCache, PagedCopiesHoldTheirOwnPixels)
{
    QImage kept;
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::white)}) {
        SCOPED_TRACE(colour.name().toStdString());
        QImage source(37, 23, QImage::Format_ARGB32_Premultiplied);
        source.fill(colour);
        source.setPixelColor(36, 22, Qt::black);
        const QImage copy = photolib::detail::pagedCopy(source);
        EXPECT_NE(copy.constBits(), source.constBits());
        EXPECT_EQ(copy, source);
        if (!kept.isNull()) {
            EXPECT_NE(copy.constBits(), kept.constBits());
            EXPECT_EQ(kept.pixelColor(0, 0), QColor(Qt::red));
        } else {
            kept = copy;
        }
    }
}
