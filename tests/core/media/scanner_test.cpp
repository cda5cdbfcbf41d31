/*
 * Checks the way from a folder to finished media items: which files are listed, and how size,
 * date, place, camera and screenshot hint are drawn from each one. Most tests write a real file
 * with chosen metadata into a temporary folder, set its modification time to fileDate, read it
 * through Scanner and compare the fields. Dates come from the embedded metadata first, then from
 * the file name, then from the file itself, and the item records which source won. The clock and
 * the zone are fixed, because local times and the limit on future dates depend on them.
 */
#include "core/media/scanner.h"

#include "platform/clock.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using imagemeta::Tags;

QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// Uses the zone in force at the moment of the call, so tables with local() dates have to be built
// inside a test body, once the fixture has set Istanbul.
QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), sysclock::timeZone()).toUTC();
}

// Given in UTC, so it doesn't depend on a zone although it is initialised before any fixture
// exists. It differs from the embedded and name dates in the tables, so a fallback to the file's
// date can be recognised.
const QDateTime fileDate = utc(2022, 2, 2, 10, 0, 0);

// Holds the zone and the temporary folder as members, which are built before SetUp and destroyed
// after TearDown. Each test therefore starts with an empty folder of its own.
class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override { sysclock::setNow([] { return utc(2024, 6, 1, 12, 0, 0); }); }
    void TearDown() override { sysclock::setNow({}); }

    // Reads a file whose modification date (and so its file date) is `fileDate`.
    MediaItem readDated(const QString& path)
    {
        // Has to come after the file is completely written, because any later write would move the
        // modification time again.
        EXPECT_TRUE(fovatest::setModified(path, fileDate));
        auto item = Scanner::read(path, 7);
        EXPECT_TRUE(item);
        // ASSERT can't be used in a function that returns a value. An empty item is returned
        // instead of dereferencing an empty optional, and the caller's comparisons then fail.
        return item ? *item : MediaItem{};
    }

    fovatest::ScopedTimeZone tz{"Europe/Istanbul"};
    fovatest::TempEnv env;
};

}  // namespace

// The decision rests on the path text: any component ending in a library suffix, in whatever case,
// counts, including the last one. "photoslibrary" without a dot and "x.photoslibrary.bak" don't
// count. Dot segments are resolved first, so "/a/x.photoslibrary/../y.jpg" is just "/a/y.jpg" and
// lies outside.
TEST(ScannerLibraryTest, PhotosLibraryComponents)
{
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"/a/Fotos.photoslibrary/originals/x.jpg", true},
        {"/a/FOTOS.PhotosLibrary", true},
        {"/a/old.photolibrary/x", true},
        {"/a/old.APLIBRARY/", true},
        {"/a/photoslibrary/x.jpg", false},
        {"/a/x.photoslibrary.bak/y.jpg", false},
        {"/a/x.photoslibrary/../y.jpg", false},
        {"/a/./x.photoslibrary//y.jpg", true},
        {"/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Scanner::isInsidePhotosLibrary(QString::fromUtf8(c.path)), c.inside);
    }
}

TEST_F(ScannerTest, ListingSkipsLibrariesAppsHiddenLinksAndRepeats)
{
    const QString root = env.path(QStringLiteral("src"));
    // Of these twelve files only four may be listed. The others lack a media extension, are hidden
    // or under a hidden folder, or lie in a photo library or an application folder.
    const QStringList made{"a.JPG",          "notes.txt",       "b.jpg.mov",     "noext",
                           "Lib.PhotosLibrary/in.jpg",        "Lib.PhotosLibrary/inner/f.jpg",
                           "MyApp.app/icon.png",              ".Trashes/501/old.jpg",
                           ".hidden.png",    "sub/c.heic",      "sub/deep/d.dng", "sub/x.photoslibrary/e.jpg"};
    // A single byte is enough, as listing goes by name and file type and doesn't look at the
    // content.
    for (const QString& rel : made)
        ASSERT_TRUE(fovatest::writeBytes(root + u'/' + rel, "x"));
    // Following this link would list a.JPG a second time under another name; the folder link below
    // would do the same for everything under sub.
    ASSERT_EQ(symlink(qPrintable(root + "/a.JPG"), qPrintable(root + "/link.jpg")), 0);
    ASSERT_EQ(symlink(qPrintable(root + "/sub"), qPrintable(root + "/linked")), 0);
    // The name looks like a photo, but opening a FIFO without a writer would block, so it must be
    // left out by its type.
    ASSERT_EQ(mkfifo(qPrintable(root + "/fifo.jpg"), 0600), 0);

    const QStringList expected{root + "/a.JPG", root + "/b.jpg.mov", root + "/sub/c.heic", root + "/sub/deep/d.dng"};
    EXPECT_EQ(Scanner::files({root}), expected);
    // Nested and repeated roots list each file once, the first root first.
    EXPECT_EQ(Scanner::files({root + "/sub", root, root + "/sub/"}),
              QStringList({root + "/sub/c.heic", root + "/sub/deep/d.dng", root + "/a.JPG", root + "/b.jpg.mov"}));
    // A root inside a library, or a library itself, lists nothing.
    EXPECT_TRUE(Scanner::files({root + "/Lib.PhotosLibrary", root + "/Lib.PhotosLibrary/inner",
                                root + "/sub/x.photoslibrary/"}).isEmpty());
    // An application folder given as a root is read; below a root it is not entered.
    EXPECT_EQ(Scanner::files({root + "/MyApp.app"}), QStringList({root + "/MyApp.app/icon.png"}));
    EXPECT_TRUE(Scanner::files({root + "/missing"}).isEmpty());
    // The callback is asked whether to stop. Answering true from the start gives an empty list,
    // not a partial one.
    EXPECT_TRUE(Scanner::files({root}, [] { return true; }).isEmpty());
}

TEST_F(ScannerTest, ImageMetadataRules)
{
    // The defaults describe a 400 by 300 JPEG without usable metadata, so a row names only what
    // should differ. The fields are filled by position: a row that expects a camera has to spell
    // out everything before it.
    struct Case {
        const char* name;
        Tags tags;
        // Orientation 6 is a quarter turn and swaps the sides. Orientation 4 only mirrors and
        // leaves them alone, and 0 and 9 lie outside the valid range of 1 to 8 and are ignored.
        qint64 width = 400, height = 300;
        // The digitised date stands in only when the original tag is absent, not when it is
        // unreadable. The TIFF date counts in a JPEG only together with a camera make, as a plain
        // one may come from an editing program. After that the file name has its turn, and the
        // file date comes last.
        DateSource source = DateSource::file;
        // An offset tag fixes the instant: 18:22:05 at -02:00 is 20:22:05 UTC. Without one the
        // text is Istanbul time, 15:22:05 UTC. The original's offset also serves the digitised
        // date.
        QDateTime date = fileDate;
        // Left empty unless both coordinates are usable. Exactly 0, 0 is dropped, and so are a
        // latitude of 95, a longitude of 181, a fraction with denominator 0 and a latitude without
        // its longitude.
        std::optional<double> lat = {}, lon = {};
        // The make is left out when the model already begins with it, ignoring case: "SONY" and
        // "sony ILCE-7M3" give just the model. "NIKON CORPORATION" isn't the start of "NIKON
        // D750", so both are joined. Blanks, tabs and NULs at the ends are trimmed first, and a
        // make without a model gives no camera.
        std::optional<QString> camera = {};
        // Set by a screenshot word in the user comment, in any case, or by the file name.
        bool hint = false;
    };
    // South and west turn the values negative, giving -41 and -29. The "gpslower.jpg" row shows
    // that lower-case "s" and "w" don't count and leave both positive.
    const Tags gps41S{{"Exif.GPSInfo.GPSLatitude", "41/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLatitudeRef", "S"},
                      {"Exif.GPSInfo.GPSLongitude", "29/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLongitudeRef", "W"}};
    const Case cases[] = {
        {"turned6.jpg", {{"Exif.Image.Orientation", "6"}}, 300, 400},
        {"mirrored4.jpg", {{"Exif.Image.Orientation", "4"}}},
        {"orientation9.jpg", {{"Exif.Image.Orientation", "9"}}},
        {"orientation0.jpg", {{"Exif.Image.Orientation", "0"}}},
        {"gps00.jpg", {{"Exif.GPSInfo.GPSLatitude", "0/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLatitudeRef", "N"},
                       {"Exif.GPSInfo.GPSLongitude", "0/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLongitudeRef", "E"}}},
        {"gpsS.jpg", gps41S, 400, 300, DateSource::file, fileDate, -41.0, -29.0},
        {"gpslower.jpg", {{"Exif.GPSInfo.GPSLatitude", "41/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLatitudeRef", "s"},
                          {"Exif.GPSInfo.GPSLongitude", "29/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLongitudeRef", "w"}},
         400, 300, DateSource::file, fileDate, 41.0, 29.0},
        {"gpsfar.jpg", {{"Exif.GPSInfo.GPSLatitude", "95/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLongitude", "10/1 0/1 0/1"}}},
        {"gpslon.jpg", {{"Exif.GPSInfo.GPSLatitude", "10/1 0/1 0/1"}, {"Exif.GPSInfo.GPSLongitude", "181/1 0/1 0/1"}}},
        {"gpsdiv0.jpg", {{"Exif.GPSInfo.GPSLatitude", "10/0 0/1 0/1"}, {"Exif.GPSInfo.GPSLongitude", "10/1 0/1 0/1"}}},
        {"gpshalf.jpg", {{"Exif.GPSInfo.GPSLatitude", "10/1 0/1 0/1"}}},
        {"offset.jpg", {{"Exif.Photo.DateTimeOriginal", "2023:07:14 18:22:05"}, {"Exif.Photo.OffsetTimeOriginal", "-02:00"}},
         400, 300, DateSource::exif, utc(2023, 7, 14, 20, 22, 5)},
        {"local.jpg", {{"Exif.Photo.DateTimeOriginal", "2023:07:14 18:22:05"}}, 400, 300, DateSource::exif,
         local(2023, 7, 14, 18, 22, 5)},
        {"digitized.jpg", {{"Exif.Photo.DateTimeDigitized", "2023:07:14 18:22:05"}, {"Exif.Photo.OffsetTimeOriginal", "+00:00"}},
         400, 300, DateSource::exif, utc(2023, 7, 14, 18, 22, 5)},
        // An unparsable original date does not fall back to the digitised one, but to the TIFF rule.
        {"badoriginal.jpg", {{"Exif.Photo.DateTimeOriginal", "unknown"}, {"Exif.Photo.DateTimeDigitized", "2023:07:14 18:22:05"},
                             {"Exif.Image.Make", "Canon"}, {"Exif.Image.DateTime", "2020:01:02 03:04:05"}},
         400, 300, DateSource::exif, local(2020, 1, 2, 3, 4, 5)},
        {"IMG_20190517_142210.jpg", {{"Exif.Photo.DateTimeOriginal", "0000:00:00 00:00:00"},
                                     {"Exif.Photo.DateTimeDigitized", "2023:07:14 18:22:05"}},
         400, 300, DateSource::filename, local(2019, 5, 17, 14, 22, 10)},
        {"tiffmake.jpg", {{"Exif.Image.Make", "Canon"}, {"Exif.Image.DateTime", "2020:01:02 03:04:05"}}, 400, 300,
         DateSource::exif, local(2020, 1, 2, 3, 4, 5)},
        {"2018-03-04 tiffonly.jpg", {{"Exif.Image.DateTime", "2020:01:02 03:04:05"}}, 400, 300, DateSource::filename,
         local(2018, 3, 4, 12, 0, 0)},
        {"tiffonly.jpg", {{"Exif.Image.DateTime", "2020:01:02 03:04:05"}}},
        {"canon.jpg", {{"Exif.Image.Make", "Canon"}, {"Exif.Image.Model", "Canon EOS R5"}}, 400, 300, DateSource::file,
         fileDate, {}, {}, QStringLiteral("Canon EOS R5")},
        {"nikon.jpg", {{"Exif.Image.Make", "NIKON CORPORATION"}, {"Exif.Image.Model", "NIKON D750"}}, 400, 300,
         DateSource::file, fileDate, {}, {}, QStringLiteral("NIKON CORPORATION NIKON D750")},
        {"caseless.jpg", {{"Exif.Image.Make", "SONY"}, {"Exif.Image.Model", "sony ILCE-7M3"}}, 400, 300,
         DateSource::file, fileDate, {}, {}, QStringLiteral("sony ILCE-7M3")},
        {"padded.jpg", {{"Exif.Image.Make", QStringLiteral(" Apple\t") + QChar(0)}, {"Exif.Image.Model", QStringLiteral("iPhone 13  ") + QChar(0) + QChar(0)}},
         400, 300, DateSource::file, fileDate, {}, {}, QStringLiteral("Apple iPhone 13")},
        {"modelonly.jpg", {{"Exif.Image.Model", "X100V"}}, 400, 300, DateSource::file, fileDate, {}, {},
         QStringLiteral("X100V")},
        {"makeonly.jpg", {{"Exif.Image.Make", "FUJIFILM"}, {"Exif.Image.Model", "   "}}},
        {"comment.jpg", {{"Exif.Photo.UserComment", "charset=Ascii iOS SCREENSHOT"}}, 400, 300, DateSource::file, fileDate,
         {}, {}, {}, true},
        // A screenshot name sets the hint next to EXIF data, and the EXIF date still wins over the name's.
        {"Screenshot 2023-01-05 at 14.22.10.jpg", {{"Exif.Photo.DateTimeOriginal", "2023:07:14 18:22:05"}}, 400, 300,
         DateSource::exif, local(2023, 7, 14, 18, 22, 5), {}, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's name becomes the real file name, because the name is itself a source for the
        // date and the screenshot hint. Renaming a row can therefore change its expected result.
        const QString path = env.path(QStringLiteral("img/") + QString::fromUtf8(c.name));
        // The pixels are 400 by 300 in every row, so swapped sides can only come from the
        // orientation tag.
        ASSERT_TRUE(fovatest::writeJpeg(path, {400, 300}, c.tags));
        const MediaItem m = readDated(path);
        EXPECT_EQ(m.kind, MediaKind::photo);
        EXPECT_EQ(m.width, c.width);
        EXPECT_EQ(m.height, c.height);
        EXPECT_EQ(m.dateSource, c.source);
        EXPECT_EQ(m.date, c.date);
        // The file's own date is kept even when the item's main date comes from another source.
        EXPECT_EQ(m.fileCreated, fileDate);
        EXPECT_EQ(m.camera, c.camera);
        EXPECT_EQ(m.screenshotHint, c.hint);
        // A position is either complete or absent; half a pair must never get through.
        EXPECT_EQ(m.lat.has_value(), m.lon.has_value());
        if (c.lat) {
            // Stops the test before the optionals are dereferenced below.
            ASSERT_TRUE(m.lat && m.lon);
            EXPECT_DOUBLE_EQ(*m.lat, *c.lat);
            EXPECT_DOUBLE_EQ(*m.lon, *c.lon);
        } else {
            EXPECT_FALSE(m.lat);
        }
    }
}

// Repeats the orientation rule at a camera's usual size: 4000 by 3000 pixels stored become 3000 by
// 4000 as shown.
TEST_F(ScannerTest, LargeTurnedPhoto)
{
    const QString path = env.path(QStringLiteral("big.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(path, {4000, 3000}, {{"Exif.Image.Orientation", "6"}}));
    const MediaItem m = readDated(path);
    EXPECT_EQ(m.width, 3000);
    EXPECT_EQ(m.height, 4000);
    EXPECT_GT(m.size, 0);
}

// HEIF keeps rotation in its own image properties, which decoders apply. Applying the EXIF
// orientation as well would turn the picture again, so 96 by 64 has to stay as it is in spite of
// orientation 6.
TEST_F(ScannerTest, HeifIsNotTurnedTwice)
{
    const QString path = env.path(QStringLiteral("a.heic"));
    ASSERT_TRUE(fovatest::writeHeic(path, {96, 64}, {{"Exif.Image.Orientation", "6"},
                                                     {"Exif.Photo.DateTimeOriginal", "2023:07:14 18:22:05"}}));
    const MediaItem m = readDated(path);
    EXPECT_EQ(m.width, 96);
    EXPECT_EQ(m.height, 64);
    // Shows that the EXIF block really was found, so the unchanged size isn't just the result of
    // missing tags.
    EXPECT_EQ(m.dateSource, DateSource::exif);
}

// A camera's files of one moment carry one date, whatever their container: each is read against
// its JPEG twin. The camera runs on Tokyo time here (the machine on Istanbul's): CR3 keeps the
// offset in its EXIF; CRW counts the camera's wall clock as if it were UTC, with the zone beside it
// when the camera knew one; AVI's IDIT is the camera's wall clock without a zone; a MOV's
// creation_time is UTC.
TEST_F(ScannerTest, CaptureDatesAgreeWithTheirJpegTwins)
{
    const QByteArray wall = "2023:07:14 18:22:05";
    // 18:22:05 at +09:00 is 09:22:05 UTC, the instant expected wherever the container knows its
    // zone.
    const Tags withOffset{{"Exif.Photo.DateTimeOriginal", QString::fromLatin1(wall)},
                          {"Exif.Photo.OffsetTimeOriginal", "+09:00"}};
    // Without an offset the same text is read in the machine's zone, Istanbul, and means 15:22:05
    // UTC.
    const Tags localOnly{{"Exif.Photo.DateTimeOriginal", QString::fromLatin1(wall)}};
    // Marked as UTC although it is the camera's wall clock, because that is how CRW counts its
    // seconds. The fourth row adds the zone as 9 * 3600 = 32400 seconds.
    const QDateTime wallClock(QDate(2023, 7, 14), QTime(18, 22, 5), Qt::UTC);
    struct Case {
        const char* name;
        // Each container needs a different writer. The lambdas capture wall and wallClock by
        // reference, which holds because both outlive the table.
        std::function<bool(const QString&)> write;
        Tags twin;
        // The source expected of the container file; its JPEG twin must always report EXIF.
        DateSource source;
    };
    const Case cases[] = {
        {"IMG_0001.CR3", [&](const QString& p) { return fovatest::writeBytes(p, fovatest::cr3(wall, "+09:00")); },
         withOffset, DateSource::exif},
        // exiv2 gives up at a later box it refuses; the dates it read before count.
        {"IMG_0002.CR3", [&](const QString& p) { return fovatest::writeBytes(p, fovatest::cr3(wall, "+09:00", true)); },
         withOffset, DateSource::exif},
        {"CRW_0003.CRW", [&](const QString& p) { return fovatest::writeBytes(p, fovatest::crw(wallClock)); },
         localOnly, DateSource::exif},
        {"CRW_0004.CRW", [&](const QString& p) { return fovatest::writeBytes(p, fovatest::crw(wallClock, 9 * 3600)); },
         withOffset, DateSource::exif},
        {"MVI_0005.AVI", [&](const QString& p) { return fovatest::writeAviWithIdit(p, "Fri Jul 14 18:22:05 2023\n"); },
         localOnly, DateSource::video},
        {"MVI_0006.MOV",
         [&](const QString& p) {
             // 09:22:05Z is 18:22:05 in Tokyo, so it must agree with the twin that carries the
             // +09:00 offset.
             return fovatest::writeVideo(p, {QStringLiteral("-metadata"), QStringLiteral("creation_time=2023-07-14T09:22:05Z")});
         },
         withOffset, DateSource::video},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.path(QStringLiteral("twins/") + QString::fromLatin1(c.name));
        // Appended to the full name, as in "IMG_0001.CR3.jpg"; the last suffix makes the twin a
        // photo.
        const QString twin = path + QStringLiteral(".jpg");
        ASSERT_TRUE(c.write(path));
        ASSERT_TRUE(fovatest::writeJpeg(twin, {64, 48}, c.twin));
        const MediaItem m = readDated(path);
        const MediaItem t = readDated(twin);
        EXPECT_EQ(m.dateSource, c.source);
        EXPECT_EQ(t.dateSource, DateSource::exif);
        // QDateTime compares instants, so the dates are equal even if they were stored with
        // different zones. The texts are printed because they show a wrong offset at a glance.
        EXPECT_EQ(m.date, t.date) << qPrintable(m.date.toString(Qt::ISODate)) << " vs "
                                  << qPrintable(t.date.toString(Qt::ISODate));
    }
}

// A raw file comes from a camera anyway, so its TIFF date counts without a make. The
// "tiffonly.jpg" row above has the same tag in a JPEG and falls back to the file's date.
TEST_F(ScannerTest, RawFileTakesTheTiffDateWithoutMake)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkGray);
    const QString path = env.path(QStringLiteral("DSC_0001.dng"));
    // The format is named because Qt can't derive a writer from the suffix "dng". DNG is built on
    // TIFF, so the result can carry the tags added next.
    ASSERT_TRUE(img.save(path, "TIFF"));
    ASSERT_TRUE(imagemeta::writeTags(path, {{"Exif.Image.DNGVersion", "1 4 0 0"},
                                            {"Exif.Image.DateTime", "2020:01:02 03:04:05"}}));
    const MediaItem m = readDated(path);
    EXPECT_EQ(m.kind, MediaKind::raw);
    EXPECT_EQ(m.dateSource, DateSource::exif);
    EXPECT_EQ(m.date, local(2020, 1, 2, 3, 4, 5));
    EXPECT_EQ(m.width, 40);
}

TEST_F(ScannerTest, VideoMetadataRules)
{
    // As with the photos, the defaults stand for a clip without usable metadata, and rows list
    // only what differs. A container date 60 seconds from the file's date is too close to count as
    // a date of its own, while one 600 seconds away does. A date in 2030 lies ahead of the fixed
    // clock and is refused.
    struct Case {
        const char* name;
        // Extra arguments for the program that writes the clip; they carry the metadata under
        // test.
        QStringList options;
        // Asks the writer for a turned clip, which must be reported as 240 by 320.
        bool turn = false;
        DateSource source = DateSource::file;
        QDateTime date = fileDate;
        qint64 width = 320, height = 240;
        // Location texts give latitude, then longitude, and may add a height, which is ignored
        // here. As with photos, 0, 0 and a latitude of 95 give no position.
        std::optional<double> lat = {}, lon = {};
        std::optional<QString> camera = {};
    };
    // For a UTC value Qt's ISO format ends in "Z", so the time can't be mistaken for local time.
    auto created = [](const QDateTime& t) {
        return QStringList{"-metadata", "creation_time=" + t.toString(Qt::ISODate)};
    };
    // Without this flag the MOV and MP4 writer drops keys it doesn't know, such as the
    // com.apple.quicktime ones.
    const QStringList qt{"-movflags", "use_metadata_tags"};
    // QuickTime's creation date wins over creation_time and brings its own offset: 13:00 at +0300
    // is 10:00 UTC. When it lies outside the accepted range, as in 1975, the file name is asked
    // before creation_time.
    const Case cases[] = {
        {"near.mp4", created(fileDate.addSecs(60))},
        {"far.mp4", created(fileDate.addSecs(600)), false, DateSource::video, fileDate.addSecs(600)},
        {"future.mp4", created(utc(2030, 1, 1, 0, 0, 0))},
        {"qt.mov", qt + created(fileDate.addSecs(600)) + QStringList{"-metadata", "com.apple.quicktime.creationdate=2021-05-03T13:00:00+0300"},
         false, DateSource::video, utc(2021, 5, 3, 10, 0, 0)},
        // Out of the window: the name's date comes next, before the container's own date.
        {"VID_20200101_101010.mov", qt + created(fileDate.addSecs(600)) + QStringList{"-metadata", "com.apple.quicktime.creationdate=1975-05-03T13:00:00Z"},
         false, DateSource::filename, local(2020, 1, 1, 10, 10, 10)},
        {"place.mov", qt + QStringList{"-metadata", "location=+41.0082+028.9784+050.000/", "-metadata", "com.apple.quicktime.model=iPhone 13"},
         false, DateSource::file, fileDate, 320, 240, 41.0082, 28.9784, QStringLiteral("iPhone 13")},
        {"nowhere.mov", {"-metadata", "location=+00.0000+000.0000/"}},
        {"offmap.mov", {"-metadata", "location=+95.0000+010.0000/"}},
        {"turned.mp4", {}, true, DateSource::file, fileDate, 240, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.path(QStringLiteral("vid/") + QString::fromUtf8(c.name));
        ASSERT_TRUE(fovatest::writeVideo(path, c.options, {320, 240}, c.turn));
        const MediaItem m = readDated(path);
        EXPECT_EQ(m.kind, MediaKind::video);
        EXPECT_EQ(m.dateSource, c.source);
        EXPECT_EQ(m.date, c.date);
        EXPECT_EQ(m.width, c.width);
        EXPECT_EQ(m.height, c.height);
        EXPECT_EQ(m.camera, c.camera);
        if (c.lat) {
            ASSERT_TRUE(m.lat && m.lon);
            EXPECT_DOUBLE_EQ(*m.lat, *c.lat);
            EXPECT_DOUBLE_EQ(*m.lon, *c.lon);
        } else {
            // Fails when either half is present, so a lone coordinate would be noticed too.
            EXPECT_FALSE(m.lat || m.lon);
        }
    }
}

// Content that can't be decoded is no reason to drop a file: its kind comes from the extension,
// and its date from the name or the file.
TEST_F(ScannerTest, UnreadableFilesKeepNameOrFileDates)
{
    const QString video = env.path(QStringLiteral("VID_20200101_101010.mp4"));
    ASSERT_TRUE(fovatest::writeBytes(video, "not a video"));
    MediaItem m = readDated(video);
    EXPECT_EQ(m.dateSource, DateSource::filename);
    EXPECT_EQ(m.date, local(2020, 1, 1, 10, 10, 10));
    EXPECT_EQ(m.width, 0);
    // The eleven characters of "not a video": the size comes from the file system even though the
    // container can't be read.
    EXPECT_EQ(m.size, 11);

    const QString photo = env.path(QStringLiteral("broken.png"));
    // The name holds no date this time, so only the file's own date is left.
    ASSERT_TRUE(fovatest::writeBytes(photo, QByteArray(100, '\x42')));
    m = readDated(photo);
    EXPECT_EQ(m.dateSource, DateSource::file);
    EXPECT_EQ(m.date, fileDate);
    EXPECT_EQ(m.width, 0);
}

TEST_F(ScannerTest, MissingFileGetsTheMomentOfReading)
{
    // The folder "gone" is never created, and the name holds no date that could step in.
    const QString path = env.path(QStringLiteral("gone/IMG_0001.jpg"));
    const auto m = Scanner::read(path, 3);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, 3);
    EXPECT_EQ(m->url, path);
    EXPECT_EQ(m->size, 0);
    // With no file to ask, the fixed clock supplies the date. This makes the result exact and not
    // merely close to now.
    EXPECT_EQ(m->fileCreated, utc(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(m->date, m->fileCreated);
    EXPECT_EQ(m->dateSource, DateSource::file);

    // Neither file exists, so the extension alone settles it: an unknown or absent one gives no
    // item, whereas a missing file with a media extension still does.
    EXPECT_FALSE(Scanner::read(env.path(QStringLiteral("notes.txt")), 1));
    EXPECT_FALSE(Scanner::read(env.path(QStringLiteral("noext")), 1));
    EXPECT_EQ(Scanner::read(env.path(QStringLiteral("a.jpg.mov")), 1)->kind, MediaKind::video);
}
