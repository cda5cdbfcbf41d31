/*
 * Checks the facts read from media files written to a temporary folder: capture date, upright
 * size, position, screenshot mark and duration. The image cases write the same 400 by 300 JPEG
 * under different names and tags and compare what AssetFacts::read returns; the video test does
 * likewise with a short clip.
 */
#include "core/photos/assetfacts.h"

#include "core/media/mediaitem.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using photolib::MediaType;

TEST(AssetFacts, FromTheFolderReader)
{
    fovatest::TempEnv env;
    // The zero offset makes 18:22:05 a UTC time, so capture below is the same number in whatever
    // zone the tests run.
    const imagemeta::Tags dated{{"Exif.Photo.DateTimeOriginal", "2023:07:14 18:22:05"}, {"Exif.Photo.OffsetTimeOriginal", "+00:00"}};
    const double capture = double(QDateTime(QDate(2023, 7, 14), QTime(18, 22, 5), QTimeZone::utc()).toSecsSinceEpoch());
    // Orientation 6 is a quarter turn, so the stored 400 by 300 must come out as 300 by 400. The
    // references S and W turn 41 and 29 degrees into -41 and -29.
    struct Case {
        const char* name;
        imagemeta::Tags tags;
        std::optional<double> date;
        qint64 width, height;
        std::optional<photolib::Coordinate> location = {};
        bool screenshot = false;
    } cases[] = {
        {"turned.jpg",
         dated + imagemeta::Tags{{"Exif.Image.Orientation", "6"},
                                 {"Exif.GPSInfo.GPSLatitude", "41/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLatitudeRef", "S"},
                                 {"Exif.GPSInfo.GPSLongitude", "29/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLongitudeRef", "W"}},
         capture, 300, 400, photolib::Coordinate{-41.0, -29.0}},
        {"Screenshot 2023-01-05 at 14.22.10.jpg", dated, capture, 400, 300, std::nullopt, true},
        // No media extension: the content decided it was a photo. Its metadata counts, a file date
        // is no capture date.
        {"dated.xyz", dated, capture, 400, 300},
        {"undated.xyz", {}, std::nullopt, 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.path(QString::fromUtf8(c.name));
        ASSERT_TRUE(fovatest::writeJpeg(path, QSize(400, 300), c.tags));
        const photolib::AssetFacts f = AssetFacts::read(path, MediaType::image);
        EXPECT_EQ(f.creationDate, c.date);
        EXPECT_EQ(f.pixelWidth, c.width);
        EXPECT_EQ(f.pixelHeight, c.height);
        EXPECT_EQ(f.location, c.location);
        EXPECT_EQ(f.screenshot, c.screenshot);
        EXPECT_EQ(f.duration, 0);
    }

    photolib::PhotoLibrary::Config config;
    AssetFacts::configure(config);
    // configure has to install a reader as well as the raw extensions; an empty readFacts would be
    // false here.
    EXPECT_TRUE(config.readFacts);
    EXPECT_EQ(config.rawExtensions, mediakind::rawExts());
}

TEST(AssetFacts, VideoLengthFromTheContainer)
{
    fovatest::TempEnv env;
    const QString path = env.path(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(fovatest::writeVideo(path));  // 0.3 s
    const photolib::AssetFacts f = AssetFacts::read(path, MediaType::video);
    EXPECT_NEAR(f.duration, 0.3, 0.05);
    EXPECT_EQ(f.pixelWidth, 320);
}
