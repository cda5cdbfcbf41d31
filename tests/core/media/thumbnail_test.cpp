#include "core/media/analyzer.h"

#include "core/media/scanner.h"
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

// Each kind reaches its decoder; the content-specific cases are covered with the decoders.
TEST(Thumbnail, EachKindGoesToItsDecoder)
{
    fovatest::TempEnv env;
    const QString jpeg = env.path(QStringLiteral("p.jpg"));
    ASSERT_TRUE(fovatest::writeFile(jpeg, fovatest::jpegWithOrientation(fovatest::markedImage(400, 300), 6)));
    const QString dng = env.path(QStringLiteral("r.dng"));
    QImage preview(240, 180, QImage::Format_RGB32);
    preview.fill(Qt::red);
    ASSERT_TRUE(fovatest::writeFile(dng, fovatest::dngWithPreview(preview, 1000, 800)));
    const QString mp4 = env.path(QStringLiteral("v.mp4"));
    ASSERT_TRUE(fovatest::makeVideo(mp4, QStringLiteral("testsrc2=s=320x240:r=25:d=1.2")));

    struct Case {
        const char* name;
        QString path;
        MediaKind kind;
        int maxPixel;
        QSize size;
    } cases[] = {
        {"photo, upright", jpeg, MediaKind::photo, 200, {150, 200}},
        {"raw preview", dng, MediaKind::raw, 360, {240, 180}},
        {"raw developed at half size", dng, MediaKind::raw, 1600, {500, 400}},
        {"video frame", mp4, MediaKind::video, 160, {160, 120}},
        {"missing", env.path(QStringLiteral("none.jpg")), MediaKind::photo, 160, QImage().size()},
        {"missing video", env.path(QStringLiteral("none.mp4")), MediaKind::video, 160, QImage().size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = Analyzer::thumbnail(c.path, c.kind, c.maxPixel);
        EXPECT_EQ(img.size(), c.size);
    }
    EXPECT_EQ(Analyzer::videoFrame(mp4, 80).size(), QSize(80, 60));
}

namespace {

bool reddish(QRgb c)
{
    return qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90;
}

}  // namespace

// Every format that carries an orientation comes out upright, and as large as the scan says: the
// red quarter sits top-left in the stored pixels, and each orientation moves it to a known corner
// (the sides swap for the quarter turns). HEIC carries the turn as its own transforms.
TEST(Thumbnail, EveryFormatComesOutUprightAsTheScanSaysIt)
{
    fovatest::TempEnv env;
    const QImage stored = fovatest::markedImage(240, 120);
    struct Turn {
        int orientation;
        QSize size;
        QPoint redAt;
    } turns[] = {
        {1, {240, 120}, {20, 20}},
        {3, {240, 120}, {220, 100}},
        {6, {120, 240}, {100, 20}},
        {8, {120, 240}, {20, 220}},
    };
    struct Format {
        const char* name;
        const char* ext;
        std::function<bool(const QString&, int)> write;
    } formats[] = {
        {"jpeg", "jpg", [&](const QString& p, int o) { return fovatest::writeFile(p, fovatest::jpegWithOrientation(stored, o)); }},
        {"tiff", "tif", [&](const QString& p, int o) { return fovatest::writeTiffWithOrientation(p, stored, o); }},
        {"png eXIf", "png", [&](const QString& p, int o) { return fovatest::writeFile(p, fovatest::pngWithOrientation(stored, o)); }},
        {"webp EXIF", "webp", [&](const QString& p, int o) { return fovatest::writeFile(p, fovatest::webpWithOrientation(stored, o)); }},
        {"lossless webp EXIF", "webp",
         [&](const QString& p, int o) { return fovatest::writeFile(p, fovatest::webpWithOrientation(stored, o, true)); }},
        {"heic transforms", "heic",
         [&](const QString& p, int o) { return fovatest::writeFile(p, fovatest::heicWithOrientation(stored, o)); }},
    };
    for (const Format& f : formats) {
        for (const Turn& t : turns) {
            SCOPED_TRACE(QStringLiteral("%1, orientation %2").arg(QString::fromLatin1(f.name)).arg(t.orientation).toStdString());
            const QString path = env.path(QStringLiteral("%1-%2.%3").arg(QString::fromLatin1(f.name).replace(u' ', u'-'))
                                              .arg(t.orientation).arg(QString::fromLatin1(f.ext)));
            ASSERT_TRUE(f.write(path, t.orientation));
            const QImage img = Analyzer::thumbnail(path, MediaKind::photo, 1000);
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), t.size);
            EXPECT_TRUE(reddish(img.pixel(t.redAt))) << std::hex << img.pixel(t.redAt);
            const auto item = Scanner::read(path, 1);
            ASSERT_TRUE(item);
            EXPECT_EQ(QSize(int(item->width), int(item->height)), t.size);
            // Scaled down, the turn is the same.
            EXPECT_EQ(Analyzer::thumbnail(path, MediaKind::photo, 120).size(), t.size.scaled(120, 120, Qt::KeepAspectRatio));
        }
    }
}

// The container decides, not the name: a JPEG named .heic turns by its EXIF orientation in the scan
// and in its thumbnail alike; a HEIC named .jpg keeps libheif's upright size.
TEST(Thumbnail, HeifIsDecidedByContent)
{
    fovatest::TempEnv env;
    const QImage stored = fovatest::markedImage(400, 300);
    const QString jpegNamedHeic = env.path(QStringLiteral("IMG_0001.heic"));
    ASSERT_TRUE(fovatest::writeFile(jpegNamedHeic, fovatest::jpegWithOrientation(stored, 6)));
    const QString heicNamedJpeg = env.path(QStringLiteral("IMG_0002.jpg"));
    ASSERT_TRUE(fovatest::writeFile(heicNamedJpeg, fovatest::heicWithOrientation(stored, 6)));
    for (const QString& path : {jpegNamedHeic, heicNamedJpeg}) {
        SCOPED_TRACE(path.toStdString());
        const auto item = Scanner::read(path, 1);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->width, 300);
        EXPECT_EQ(item->height, 400);
        EXPECT_EQ(Analyzer::thumbnail(path, MediaKind::photo, 200).size(), QSize(150, 200));
    }
}
