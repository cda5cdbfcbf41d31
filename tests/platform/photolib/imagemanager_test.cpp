/*
 * Exercises ImageManager on small libraries built from JSON descriptions: size and orientation of
 * delivered pictures, resize filters, handler threads, error codes, cancellation, consent and
 * video originals. spec() and copied() compose a description, Library turns it into a fixture with
 * a PhotoLibrary over it, and a manager made from that library serves assets looked up by name.
 * syncRequest() turns a callback request into a returned Result; tests concerned with threads,
 * failures or cancellation call requestImage themselves. Where a test needs exact pixels or
 * precise timing it installs its own decoder. Tests with a manager declare the library first, so
 * the manager is destroyed before it.
 */
#include "platform/photolib/imagemanager.h"

#include "platform/photolib/photolibrary.h"

#include "decodegate.h"

#include "support/photolib_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <sys/stat.h>

using photolib::Asset;
using photolib::ContentMode;
using photolib::ImageManager;
using photolib::ImageRequestOptions;
using photolib::ImageResultInfo;
using photolib::PhotoLibrary;
using photolib::ResizeMode;

namespace {

// Upper bound for waiting on an asynchronous handler. A passing test goes on as soon as the
// handler has run; a handler that never comes turns into a failure instead of a hang.
constexpr auto kWait = std::chrono::seconds(20);

QJsonObject spec(const QJsonArray& assets)
{
    return QJsonObject{{QStringLiteral("assets"), assets}};
}

// Describes an asset whose content is copied from an existing file. The extra fields come by value
// and the name and content are inserted last, so they replace any such keys the caller passed.
QJsonObject copied(const QString& name, const QString& file, QJsonObject more = {})
{
    more.insert(QStringLiteral("name"), name);
    more.insert(QStringLiteral("content"), QJsonObject{{QStringLiteral("copy"), file}});
    return more;
}

// A library built from the description, with the raw extension DNG.
struct Library {
    // The fixture may have failed at this point: tests check fixture.ok() before they use the
    // library. The PhotoLibrary is made in the body because its configuration comes from the
    // finished fixture and is altered first.
    explicit Library(const QJsonObject& description) : fixture(description)
    {
        PhotoLibrary::Config c = fixture.config();
        c.rawExtensions = {QStringLiteral("dng")};
        library = std::make_unique<PhotoLibrary>(c);
    }
    // Goes from the described name to the fixture's id and fetches that one asset. If the fetch
    // finds nothing the result is a default Asset, not a failure, so a mistyped name shows up
    // later as a failed request.
    Asset asset(const QString& name) const
    {
        return library->fetchAssets(QStringList{fixture.id(name)}).firstObject().value_or(Asset{});
    }
    // Must stay declared before the library: members are destroyed in reverse order, so the
    // PhotoLibrary goes while the fixture it was configured from still exists.
    fovatest::FixtureLibrary fixture;
    std::unique_ptr<PhotoLibrary> library;
};

struct Result {
    QImage image;
    ImageResultInfo info;
};

// Makes a synchronous request and returns what its handler was given. The handler writes to locals
// by reference, which works because a synchronous request calls it before returning. The count
// check catches a handler that is skipped or called twice; when skipped, the caller gets a null
// image and no error.
Result syncRequest(ImageManager& m, const Asset& a, QSize target, ContentMode mode, ResizeMode resize = ResizeMode::Fast)
{
    ImageRequestOptions o;
    o.synchronous = true;
    o.resizeMode = resize;
    Result r;
    int calls = 0;
    m.requestImage(a, target, mode, o, [&](const QImage& image, const ImageResultInfo& info) {
        r = {image, info};
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    return r;
}

}  // namespace

// Checks the size arithmetic alone, without a library or any decoding. Fit takes the smaller of
// the two scales and fill the larger, neither above 1. For 4000 × 3000 into 320 × 320 the scales
// are 0.08 and 0.1067; fill takes the second, and 426.67 × 320 becomes 427 × 320.
TEST(ImageManager, TargetForTable)
{
    struct Case {
        const char* name;
        QSize source, target;
        ContentMode mode;
        // The expected size is rounded to the nearest pixel but no side drops below 1: 10000 × 10
        // scaled by 0.01 would be 0.1 high and gives 100 × 1. The {} of the empty target row is a
        // default QSize, which is -1 × -1 and so differs from 0 × 0.
        QSize expected;
    } cases[] = {
        {"fit landscape", {4000, 3000}, {512, 512}, ContentMode::AspectFit, {512, 384}},
        {"fill landscape covers", {4000, 3000}, {320, 320}, ContentMode::AspectFill, {427, 320}},
        {"fit portrait", {3000, 4000}, {512, 512}, ContentMode::AspectFit, {384, 512}},
        {"fill portrait", {3000, 4000}, {320, 320}, ContentMode::AspectFill, {320, 427}},
        {"fit into a wide box", {4000, 3000}, {800, 100}, ContentMode::AspectFit, {133, 100}},
        {"fill a wide box", {4000, 3000}, {800, 100}, ContentMode::AspectFill, {800, 600}},
        {"never enlarged", {200, 100}, {512, 512}, ContentMode::AspectFit, {200, 100}},
        {"fill never enlarged", {200, 100}, {320, 320}, ContentMode::AspectFill, {200, 100}},
        {"a thin strip keeps a pixel", {10000, 10}, {100, 100}, ContentMode::AspectFit, {100, 1}},
        {"empty target", {4000, 3000}, {0, 320}, ContentMode::AspectFit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageManager::targetFor(c.source, c.target, c.mode), c.expected);
    }
}

// The picture of every kind of original, at its size and the right way up.
TEST(ImageManager, SizeTable)
{
    fovatest::TempEnv env;
    const QString oriented = env.path(QStringLiteral("src/turned.jpg"));
    const QString heic = env.path(QStringLiteral("src/photo.heic"));
    const QString dng = env.path(QStringLiteral("src/raw.dng"));
    const QString clip = env.path(QStringLiteral("src/clip.mp4"));
    const QString turnedClip = env.path(QStringLiteral("src/turned.mov"));
    // 400 × 300 stored, shown turned a quarter clockwise: the red quarter goes to the top right.
    ASSERT_TRUE(fovatest::writeFile(oriented, fovatest::jpegWithOrientation(fovatest::markedImage(400, 300), 6)));
    // Orientation 1 means stored upright, so this row checks HEIC decoding without a turn; turning
    // is covered by the JPEG and the .mov.
    ASSERT_TRUE(fovatest::writeFile(heic, fovatest::heicWithOrientation(fovatest::markedImage(640, 480), 1)));
    ASSERT_TRUE(fovatest::writeFile(dng, fovatest::dngWithPreview(fovatest::markedImage(600, 400), 1200, 800)));
    ASSERT_TRUE(fovatest::makeVideo(clip, QStringLiteral("testsrc2=s=320x240:r=25:d=1.5")));
    // 0.3 s long: shorter than the usual half second.
    ASSERT_TRUE(fovatest::writeVideo(turnedClip, {}, {320, 240}, true));

    // The widths and heights here are what the catalogue records, separate from the pixels in the
    // copied files. That separation lets the same JPEG appear twice, once with its shown size and
    // once with its stored one.
    const QJsonArray assets{
        QJsonObject{{"name", "big.jpg"}, {"width", 4000}, {"height", 3000}},
        QJsonObject{{"name", "small.png"}, {"width", 200}, {"height", 100}},
        copied(QStringLiteral("turned.jpg"), oriented, {{"width", 300}, {"height", 400}}),
        // The catalogue's size is the stored one here: the decoded picture corrects it.
        copied(QStringLiteral("turned-wrong.jpg"), oriented, {{"width", 400}, {"height", 300}}),
        copied(QStringLiteral("photo.heic"), heic, {{"width", 640}, {"height", 480}}),
        copied(QStringLiteral("raw.dng"), dng, {{"width", 1200}, {"height", 800}}),
        copied(QStringLiteral("clip.mp4"), clip, {{"kind", "video"}, {"duration", 1.5}, {"width", 320}, {"height", 240}}),
        copied(QStringLiteral("turned.mov"), turnedClip,
               {{"kind", "video"}, {"duration", 0.3}, {"width", 240}, {"height", 320}}),
    };
    Library lib(spec(assets));
    ASSERT_TRUE(lib.fixture.ok()) << lib.fixture.error().toStdString();
    ImageManager manager(*lib.library);

    struct Case {
        const char* asset;
        QSize target;
        ContentMode mode;
        // The size after correction by the decoded picture. For turned-wrong.jpg filling 200 ×
        // 100, the recorded 400 × 300 asks for 200 × 150; the picture is really 300 × 400, and
        // with a long side of 200 it would be just 150 wide. Covering a width of 200 takes 200 ×
        // 267.
        QSize expected;
        // Set for the rows made from the turned JPEG. Size alone would not catch a picture turned
        // the wrong way, since a quarter turn either way gives the same width and height.
        bool redTopRight = false;
    } cases[] = {
        {"big.jpg", {512, 512}, ContentMode::AspectFit, {512, 384}},
        {"big.jpg", {320, 320}, ContentMode::AspectFill, {427, 320}},
        {"small.png", {512, 512}, ContentMode::AspectFit, {200, 100}},
        {"small.png", {320, 320}, ContentMode::AspectFill, {200, 100}},
        {"turned.jpg", {200, 200}, ContentMode::AspectFit, {150, 200}, true},
        {"turned-wrong.jpg", {200, 200}, ContentMode::AspectFit, {150, 200}, true},
        {"turned-wrong.jpg", {100, 100}, ContentMode::AspectFill, {100, 134}, true},
        // Decoded at the recorded aspect the picture cannot cover the box: decoded again larger.
        {"turned-wrong.jpg", {200, 100}, ContentMode::AspectFill, {200, 267}, true},
        {"photo.heic", {320, 320}, ContentMode::AspectFit, {320, 240}},
        {"raw.dng", {300, 300}, ContentMode::AspectFit, {300, 200}},
        {"clip.mp4", {160, 160}, ContentMode::AspectFit, {160, 120}},
        {"turned.mov", {160, 160}, ContentMode::AspectFit, {120, 160}},
    };
    for (const Case& c : cases) {
        // Several rows share an asset, so the trace carries the mode and the target too.
        SCOPED_TRACE(std::string(c.asset) + (c.mode == ContentMode::AspectFit ? " fit " : " fill ") +
                     std::to_string(c.target.width()) + "x" + std::to_string(c.target.height()));
        const Result r = syncRequest(manager, lib.asset(QString::fromLatin1(c.asset)), c.target, c.mode);
        // Ends the test on a null image because the checks below read its pixels; the error's
        // description, if there is one, goes into the failure message.
        ASSERT_FALSE(r.image.isNull()) << (r.info.error ? r.info.error->description.toStdString() : "");
        EXPECT_FALSE(r.info.error);
        EXPECT_FALSE(r.info.degraded);
        EXPECT_EQ(r.image.size(), c.expected);
        if (c.redTopRight) {
            // Samples the middle of the top right and top left quarters, away from the edges where
            // scaling mixes colours. In a 150 × 200 result these are the pixels (112, 50) and (37,
            // 50). The loose thresholds leave room for JPEG loss.
            const QColor tr = r.image.pixelColor(r.image.width() * 3 / 4, r.image.height() / 4);
            const QColor tl = r.image.pixelColor(r.image.width() / 4, r.image.height() / 4);
            EXPECT_GT(tr.red(), 200);
            EXPECT_LT(tr.blue(), 60);
            EXPECT_GT(tl.blue(), 200);
        }
    }
}

// Fast and Exact give the asked size and differ only in the filter; None keeps the decoder's size.
TEST(ImageManager, ResizeModes)
{
    fovatest::TempEnv env;
    Library lib(spec({QJsonObject{{"name", "a.jpg"}, {"width", 4000}, {"height", 3000}}}));
    ASSERT_TRUE(lib.fixture.ok());
    ImageManager manager(*lib.library);
    // A one-pixel checkerboard a little larger than asked, as a decoder that rounds up gives.
    manager.setDecoder([](const QString&, ImageManager::SourceKind, int) {
        QImage img(500, 375, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
        return img;
    });
    // Counts the pixels that are neither nearly black nor nearly white. The board has none, so any
    // found were blended by the resize filter. Red alone is enough because the three channels are
    // equal.
    auto greys = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qRed(img.pixel(x, y)) > 20 && qRed(img.pixel(x, y)) < 235;
        return n;
    };
    const Asset a = lib.asset(QStringLiteral("a.jpg"));
    const Result fast = syncRequest(manager, a, {320, 320}, ContentMode::AspectFill, ResizeMode::Fast);
    const Result exact = syncRequest(manager, a, {320, 320}, ContentMode::AspectFill, ResizeMode::Exact);
    const Result none = syncRequest(manager, a, {320, 320}, ContentMode::AspectFill, ResizeMode::None);
    EXPECT_EQ(fast.image.size(), QSize(427, 320));
    EXPECT_EQ(exact.image.size(), QSize(427, 320));
    EXPECT_EQ(none.image.size(), QSize(500, 375));
    // Fast picks existing pixels and so leaves no grey, while Exact averages neighbours and
    // produces many. If the two shared a filter, one of these two checks would fail.
    EXPECT_EQ(greys(fast.image), 0);
    EXPECT_GT(greys(exact.image), 1000);
}

TEST(ImageManager, DeliveryThreads)
{
    fovatest::TempEnv env;
    Library lib(spec({QJsonObject{{"name", "a.jpg"}, {"width", 640}, {"height", 480}}}));
    ASSERT_TRUE(lib.fixture.ok());
    ImageManager manager(*lib.library);
    const Asset a = lib.asset(QStringLiteral("a.jpg"));

    ImageRequestOptions sync;
    sync.synchronous = true;
    bool returned = false;
    bool ranBeforeReturn = false;
    std::thread::id syncThread;
    photolib::ImageRequestId syncSeen = 0;
    const auto syncId = manager.requestImage(a, {256, 256}, ContentMode::AspectFit, sync,
                                             [&](const QImage& image, const ImageResultInfo& info) {
                                                 // The flag is still false while requestImage is
                                                 // running, so this records that the handler ran
                                                 // inside the call and not at some later moment.
                                                 ranBeforeReturn = !returned && !image.isNull();
                                                 syncThread = std::this_thread::get_id();
                                                 syncSeen = info.requestId;
                                             });
    returned = true;
    EXPECT_NE(syncId, photolib::kInvalidImageRequestId);
    // The handler learns the id from its info before the caller has the return value, so the two
    // can be compared only after the call.
    EXPECT_EQ(syncSeen, syncId);
    EXPECT_TRUE(ranBeforeReturn);
    EXPECT_EQ(syncThread, std::this_thread::get_id());

    // With this small picture each of the three delivery modes must give a single, final image: no
    // degraded one comes first, not even for Opportunistic.
    for (const auto mode : {photolib::DeliveryMode::Opportunistic, photolib::DeliveryMode::HighQualityFormat,
                            photolib::DeliveryMode::FastFormat}) {
        SCOPED_TRACE(int(mode));
        ImageRequestOptions async;
        async.deliveryMode = mode;
        std::promise<std::thread::id> where;
        // Atomic because the handler runs on another thread. It also guards the promise, since a
        // second set_value would throw.
        std::atomic<int> calls{0};
        photolib::ImageRequestId seen = 0;
        const auto id = manager.requestImage(a, {256, 256}, ContentMode::AspectFit, async,
                                             [&](const QImage& image, const ImageResultInfo& info) {
                                                 // Written before the promise is fulfilled. Waiting
                                                 // on the future orders this write before the test
                                                 // thread's read, so the plain variable needs no
                                                 // lock.
                                                 seen = info.requestId;
                                                 EXPECT_FALSE(image.isNull());
                                                 EXPECT_FALSE(info.degraded);
                                                 if (++calls == 1)
                                                     where.set_value(std::this_thread::get_id());
                                             });
        auto f = where.get_future();
        ASSERT_EQ(f.wait_for(kWait), std::future_status::ready);
        EXPECT_NE(f.get(), std::this_thread::get_id());
        EXPECT_EQ(seen, id);
        EXPECT_NE(id, syncId);
        EXPECT_EQ(calls.load(), 1);
    }
}

TEST(ImageManager, FailuresTable)
{
    fovatest::TempEnv env;
    const QString text = env.path(QStringLiteral("src/notes.jpg"));
    ASSERT_TRUE(fovatest::writeFile(text, "plain words, no picture"));
    Library lib(spec({
        QJsonObject{{"name", "gone.jpg"}, {"content", "none"}},
        copied(QStringLiteral("notes.jpg"), text),
        QJsonObject{{"name", "song.m4a"}, {"kind", "audio"}},
        QJsonObject{{"name", "ok.jpg"}, {"width", 64}, {"height", 48}},
    }));
    ASSERT_TRUE(lib.fixture.ok()) << lib.fixture.error().toStdString();
    ImageManager manager(*lib.library);
    struct Case {
        const char* asset;
        QSize target;
        // Code 2 covers both an original that is not there and an asset of a kind without a
        // picture, such as audio. Code 3 is for a file that is there but cannot be decoded. Code 7
        // is for an empty target: ok.jpg is a good picture, so the zero width alone causes it.
        int code;
    } cases[] = {
        {"gone.jpg", {100, 100}, 2},
        {"notes.jpg", {100, 100}, 3},
        {"song.m4a", {100, 100}, 2},
        {"ok.jpg", {0, 100}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        // The same code must come back either way. The promise serves both: a synchronous request
        // has already fulfilled it when the wait begins, an asynchronous one fulfils it later.
        for (bool synchronous : {true, false}) {
            ImageRequestOptions o;
            o.synchronous = synchronous;
            std::promise<Result> got;
            manager.requestImage(lib.asset(QString::fromLatin1(c.asset)), c.target, ContentMode::AspectFit, o,
                                 [&](const QImage& image, const ImageResultInfo& info) { got.set_value({image, info}); });
            auto f = got.get_future();
            ASSERT_EQ(f.wait_for(kWait), std::future_status::ready);
            const Result r = f.get();
            EXPECT_TRUE(r.image.isNull());
            // Must hold before the error is read below; the ASSERT leaves the test instead of
            // reading an empty error.
            ASSERT_TRUE(r.info.error);
            EXPECT_EQ(r.info.error->code, c.code);
            EXPECT_EQ(r.info.error->domain(), QStringLiteral("photolib"));
            EXPECT_FALSE(r.info.error->description.isEmpty());
        }
    }
}

// A cancelled request's handler never runs: one still queued is never decoded, one decoding ends
// without its handler.
TEST(ImageManager, CancelledHandlersNeverRun)
{
    fovatest::TempEnv env;
    QJsonArray assets;
    // Seven assets against a pool that runs six decodes at once: six fill it and the last stays
    // queued. If the pool's size changes, this count and the sixes and the five below must change
    // with it.
    for (int i = 0; i < 7; ++i)
        assets.append(QJsonObject{{"name", QStringLiteral("p%1.jpg").arg(i)}, {"width", 32}, {"height", 32}});
    Library lib(spec(assets));
    ASSERT_TRUE(lib.fixture.ok());
    // The gate, the counter and the ids live outside the inner block because handlers and decoders
    // may still use them while the manager is being destroyed.
    DecodeGate gate;
    std::atomic<int> handled{0};
    std::vector<photolib::ImageRequestId> ids;
    {
        ImageManager manager(*lib.library);
        // The gate holds each decode until it is opened, so the requests stay in a known state
        // while they are cancelled. The default options have to be asynchronous here: a
        // synchronous request would block the loop at its first turn.
        manager.setDecoder(gate.decoder([](const QString&, ImageManager::SourceKind, int) {
            return QImage(16, 16, QImage::Format_RGB32);
        }));
        for (int i = 0; i < 7; ++i)
            ids.push_back(manager.requestImage(lib.asset(QStringLiteral("p%1.jpg").arg(i)), {16, 16},
                                               ContentMode::AspectFit, {},
                                               [&](const QImage&, const ImageResultInfo&) { ++handled; }));
        // Without this wait the first request might still be queued when it is cancelled, and the
        // case of cancelling during a decode would go untested.
        ASSERT_TRUE(gate.waitForEntered(6));  // the pool is full
        manager.cancelImageRequest(ids[6]);  // queued
        manager.cancelImageRequest(ids[0]);  // decoding
        manager.cancelImageRequest(12345);   // unknown: nothing happens
        gate.open();
        EXPECT_EQ(manager.decodeCount(), 6);
    }  // waits for the running ones
    EXPECT_EQ(gate.entered(), 6);
    // Read after the manager is gone, so no handler can still be running. Of the seven requests,
    // the queued one and the decoding one were cancelled, which leaves 5 handlers; 6 decodes were
    // entered because the cancelled running one had already begun.
    EXPECT_EQ(handled.load(), 5);
}

TEST(ImageManager, ConsentWithdrawnGivesError1)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f(spec({QJsonObject{{"name", "a.jpg"}, {"width", 64}, {"height", 48}},
                                     QJsonObject{{"name", "v.mp4"}, {"kind", "video"}, {"content", "none"}}}));
    ASSERT_TRUE(f.ok());
    photolib::Consent consent(photolib::Consent::defaultRecordFile());
    const auto levels = {photolib::AccessLevel::readWrite, photolib::AccessLevel::addOnly};
    // decide() returns an error if it fails, so ASSERT_FALSE means that the decision was recorded.
    ASSERT_FALSE(consent.decide(f.folder(), levels, 3));
    PhotoLibrary::Config c = f.config();
    // The library reads the same record file that the Consent object writes, so each later
    // decide() acts on this library.
    c.consentFile = photolib::Consent::defaultRecordFile();
    PhotoLibrary gated(c);
    // Fetched while access is granted and reused afterwards. The refusals below therefore come
    // from the requests themselves, not from a fetch that found nothing.
    const Asset a = gated.fetchAssets(QStringList{f.id(QStringLiteral("a.jpg"))}).firstObject().value_or(Asset{});
    ImageManager manager(gated);
    EXPECT_FALSE(syncRequest(manager, a, {32, 32}, ContentMode::AspectFit).image.isNull());

    // The manager and the library are not rebuilt between decisions, so each request has to notice
    // the new value. The same asset at the same size was delivered just before, and that must not
    // let it through.
    for (int value : {2, 0}) {
        SCOPED_TRACE(value);
        ASSERT_FALSE(consent.decide(f.folder(), levels, value));
        const Result r = syncRequest(manager, a, {32, 32}, ContentMode::AspectFit);
        EXPECT_TRUE(r.image.isNull());
        ASSERT_TRUE(r.info.error);
        EXPECT_EQ(r.info.error->code, 1);
        int calls = 0;
        // The asset is a photo, which gives code 2 in a video request when access is granted.
        // Getting 1 here shows that consent is decided before the asset is looked at.
        manager.requestVideo(a, {}, [&](const std::optional<photolib::VideoFile>& file, const photolib::VideoResultInfo& info) {
            ++calls;
            EXPECT_FALSE(file);
            ASSERT_TRUE(info.error);
            EXPECT_EQ(info.error->code, 1);
        });
        EXPECT_EQ(calls, 1);
    }
}

// The video's original comes back at once; anything but a regular file inside the library is
// refused without waiting on it.
TEST(ImageManager, VideoRequests)
{
    fovatest::TempEnv env;
    const QString clip = env.path(QStringLiteral("src/clip.mp4"));
    ASSERT_TRUE(fovatest::makeVideo(clip, QStringLiteral("testsrc2=s=160x120:r=25:d=1")));
    Library lib(spec({copied(QStringLiteral("clip.mp4"), clip, {{"kind", "video"}, {"duration", 1.0}}),
                      copied(QStringLiteral("fifo.mp4"), clip, {{"kind", "video"}, {"duration", 1.0}}),
                      QJsonObject{{"name", "gone.mp4"}, {"kind", "video"}, {"content", "none"}},
                      QJsonObject{{"name", "photo.jpg"}, {"width", 32}, {"height", 32}}}));
    ASSERT_TRUE(lib.fixture.ok()) << lib.fixture.error().toStdString();
    ImageManager manager(*lib.library);

    // A FIFO planted where the library keeps the original.
    const Asset fifo = lib.asset(QStringLiteral("fifo.mp4"));
    // Asked for while the original is still a regular file; the path is then reused for the FIFO.
    const std::optional<QString> fifoPath = lib.library->resourceFile(fifo.resources.value(0));
    ASSERT_TRUE(fifoPath);
    // The copy has to go first, as mkfifo fails when the path already exists.
    ASSERT_TRUE(QFile::remove(*fifoPath));
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // Code that simply opened the original would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(*fifoPath).constData(), 0600), 0);

    struct Case {
        const char* asset;
        int code;  // 0: the file comes back
    } cases[] = {{"clip.mp4", 0}, {"fifo.mp4", 2}, {"gone.mp4", 2}, {"photo.jpg", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        const Asset a = lib.asset(QString::fromLatin1(c.asset));
        bool returned = false;
        int calls = 0;
        manager.requestVideo(a, {}, [&](const std::optional<photolib::VideoFile>& file, const photolib::VideoResultInfo& info) {
            ++calls;
            // Still false while requestVideo runs, so this fails if the handler is called after
            // the request has returned. No option asks for that: video requests are given default
            // options.
            EXPECT_FALSE(returned);
            if (c.code == 0) {
                ASSERT_TRUE(file);
                EXPECT_FALSE(info.error);
                // The file handed back is the library's own original at its own path, not a copy
                // made for the request.
                EXPECT_EQ(file->path, lib.library->resourceFile(a.resources.value(0)).value_or(QString()));
                EXPECT_TRUE(QFileInfo(file->path).isFile());
                EXPECT_DOUBLE_EQ(file->duration, 1.0);
            } else {
                EXPECT_FALSE(file);
                ASSERT_TRUE(info.error);
                EXPECT_EQ(info.error->code, c.code);
            }
        });
        returned = true;
        EXPECT_EQ(calls, 1);
    }
    // The frame of the FIFO's asset is refused the same way.
    const Result r = syncRequest(manager, fifo, {64, 64}, ContentMode::AspectFit);
    EXPECT_TRUE(r.image.isNull());
    ASSERT_TRUE(r.info.error);
    EXPECT_EQ(r.info.error->code, 2);
}
