/*
 * Checks what imagemeta::read gets out of image files by writing each one to a temporary folder
 * and reading it back. Support code writes the JPEG and HEIC files with their tags, while Qt saves
 * the other formats and imagemeta::writeTags adds tags to a file already there. In the result,
 * opened tells whether an image was recognised, and a field whose tag is absent stays unset.
 * Damaged input has to end in an ordinary return.
 */
#include "platform/imagemeta.h"

#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using imagemeta::Tags;

class ImageMetaTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so every test has an env of its own.
    fovatest::TempEnv env;
};

}  // namespace

TEST_F(ImageMetaTest, ReadsWhatWasWritten)
{
    const QString path = env.path(QStringLiteral("a.jpg"));
    // Some values carry padding: blanks and a tab around Make, blanks after Model, a charset
    // prefix and two NULs around the comment. The expectations below want all of it removed.
    ASSERT_TRUE(fovatest::writeJpeg(path, {64, 48},
                                    {{"Exif.Image.Orientation", "6"},
                                     {"Exif.Image.Make", "  Canon\t"},
                                     {"Exif.Image.Model", "Canon EOS R5   "},
                                     {"Exif.Image.DateTime", "2020:01:02 03:04:05"},
                                     {"Exif.Photo.DateTimeOriginal", "2021:02:03 04:05:06"},
                                     {"Exif.Photo.OffsetTimeOriginal", "+03:00"},
                                     {"Exif.Photo.UserComment", QStringLiteral("charset=Ascii My Screenshot") + QChar(0) + QChar(0)},
                                     {"Exif.GPSInfo.GPSLatitude", "41/1 30/1 36/1"},
                                     {"Exif.GPSInfo.GPSLatitudeRef", "S"},
                                     {"Exif.GPSInfo.GPSLongitude", "28/1 58/1 4212/100"},
                                     {"Exif.GPSInfo.GPSLongitudeRef", "E"}}));
    const auto p = imagemeta::read(path);
    EXPECT_TRUE(p.opened);
    EXPECT_EQ(p.pixelWidth, 64);  // the header's size, unturned
    EXPECT_EQ(p.pixelHeight, 48);
    // Orientation 6 stands for a quarter turn that read has not applied, so a caller showing the
    // picture has to swap 64 and 48 itself.
    EXPECT_FALSE(p.upright);
    EXPECT_EQ(p.orientation, 6);
    EXPECT_TRUE(p.hasMake);
    EXPECT_EQ(p.make, QStringLiteral("Canon"));
    EXPECT_EQ(p.model, QStringLiteral("Canon EOS R5"));
    EXPECT_EQ(p.dateTime, QStringLiteral("2020:01:02 03:04:05"));
    EXPECT_EQ(p.dateTimeOriginal, QStringLiteral("2021:02:03 04:05:06"));
    // This tag was not written, and the two dates that were do not stand in for it.
    EXPECT_FALSE(p.dateTimeDigitized);
    EXPECT_EQ(p.offsetTimeOriginal, QStringLiteral("+03:00"));
    EXPECT_EQ(p.userComment, QStringLiteral("My Screenshot"));
    // Stops the test if either is unset, as the next lines dereference both.
    ASSERT_TRUE(p.latitude && p.longitude);
    // Degrees, minutes and seconds are fractions: 41 + 30/60 + 36/3600 = 41.51. The reference is
    // S, yet the value stays positive, so the sign is left to whoever reads latitudeRef.
    EXPECT_NEAR(*p.latitude, 41.51, 1e-9);
    EXPECT_NEAR(*p.longitude, 28.0 + 58.0 / 60 + 42.12 / 3600, 1e-9);
    EXPECT_EQ(p.latitudeRef, QStringLiteral("S"));
    EXPECT_EQ(p.longitudeRef, QStringLiteral("E"));
}

TEST_F(ImageMetaTest, PlainImageAndMakeOfAnotherType)
{
    const QString path = env.path(QStringLiteral("plain.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(path, {30, 20}));
    auto p = imagemeta::read(path);
    EXPECT_TRUE(p.opened);
    EXPECT_EQ(p.pixelWidth, 30);
    EXPECT_FALSE(p.orientation || p.make || p.model || p.dateTimeOriginal || p.latitude);
    EXPECT_FALSE(p.hasMake);

    // A Make entry that holds no text still counts as present; its text does not.
    const QString odd = env.path(QStringLiteral("odd.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(odd, {30, 20}));
    ASSERT_TRUE(imagemeta::writeTags(odd, {{"Exif.Image.Make", "x"}}));
    p = imagemeta::read(odd);
    EXPECT_TRUE(p.hasMake);
}

TEST_F(ImageMetaTest, HeifSizeIsUpright)
{
    const QString path = env.path(QStringLiteral("a.heic"));
    ASSERT_TRUE(fovatest::writeHeic(path, {96, 64}, {{"Exif.Image.Make", "Apple"}, {"Exif.Image.Model", "iPhone 13"}}));
    const auto p = imagemeta::read(path);
    EXPECT_TRUE(p.opened);
    // Unlike the JPEG above, upright is set here: width and height need no further swap.
    EXPECT_TRUE(p.upright);
    EXPECT_EQ(p.pixelWidth, 96);
    EXPECT_EQ(p.pixelHeight, 64);
    EXPECT_EQ(p.model, QStringLiteral("iPhone 13"));
}

TEST_F(ImageMetaTest, DamagedFilesGiveNothing)
{
    QByteArray jpeg;
    {
        const QString path = env.path(QStringLiteral("good.jpg"));
        ASSERT_TRUE(fovatest::writeJpeg(path, {40, 30}, {{"Exif.Image.Model", "M"}}));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        jpeg = f.readAll();
    }
    // QByteArray copies on write, so the two bytes changed below leave jpeg whole for the cut.jpg
    // row.
    QByteArray lying = jpeg;
    // An EXIF block claiming more bytes than there are.
    const qsizetype app1 = lying.indexOf("\xff\xe1");
    ASSERT_GE(app1, 0);
    // The two bytes after the FF E1 marker hold the segment's length, high byte first, so FF FF
    // claims 65535 bytes.
    lying[app1 + 2] = char(0xff);
    lying[app1 + 3] = char(0xff);
    // Damaged or foreign bytes never throw or crash; those with no image at all give nothing.
    const struct {
        const char* name;
        // Literals with NULs inside are given their length, as they would otherwise end at the
        // first NUL. In cut.heic the literal is split after \x18 because the f of ftyp would be
        // read as one more hex digit.
        QByteArray bytes;
        bool raw;
        // Where this is false the result is left open, and the test only asks that reading
        // returns.
        bool noImage;
    } cases[] = {
        {"empty.jpg", {}, false, true},
        {"zeros.jpg", QByteArray(4096, '\0'), false, true},
        {"text.jpg", "not an image at all", false, true},
        {"cut.jpg", jpeg.left(jpeg.size() / 3), false, false},
        {"lying.jpg", lying, false, false},
        {"cut.heic", QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24), false, false},
        {"zeros.dng", QByteArray(2048, '\0'), true, true},
        {"tiff.nef", QByteArray("II*\0\x08\0\0\0\xff\xff", 10), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.path(QString::fromLatin1(c.name));
        ASSERT_TRUE(fovatest::writeBytes(path, c.bytes));
        const auto p = imagemeta::read(path, c.raw);
        if (c.noImage) {
            EXPECT_FALSE(p.opened);
            EXPECT_EQ(p.pixelWidth, 0);
        }
        // For rows with noImage set, opened must be false from memory as it is from the file. For
        // the others this holds whatever readBuffer reports, and the call itself is the test.
        EXPECT_EQ(imagemeta::readBuffer(c.bytes).opened && c.noImage, false);
    }
    EXPECT_FALSE(imagemeta::read(env.path(QStringLiteral("missing.jpg"))).opened);
}

TEST_F(ImageMetaTest, UrlLikeNamesAreOpenedAsFiles)
{
    const QString path = env.path(QStringLiteral("http:/example.com/a.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(path, {20, 10}));
    EXPECT_EQ(imagemeta::read(path).pixelWidth, 20);
}

TEST_F(ImageMetaTest, TiffBasedRawFile)
{
    // A small DNG: the TIFF layout with the DNG version entry.
    QImage img(32, 24, QImage::Format_RGB32);
    img.fill(Qt::gray);
    const QString tiff = env.path(QStringLiteral("a.dng"));
    // The format is named because Qt would otherwise pick it from the suffix, and dng is not one
    // it writes. Saving comes first, since it would overwrite tags written earlier.
    ASSERT_TRUE(img.save(tiff, "TIFF"));
    ASSERT_TRUE(imagemeta::writeTags(tiff, {{"Exif.Image.DNGVersion", "1 4 0 0"},
                                            {"Exif.Image.Make", "Canon"},
                                            {"Exif.Image.DateTime", "2019:01:02 03:04:05"}}));
    const auto p = imagemeta::read(tiff, true);
    EXPECT_TRUE(p.opened);
    EXPECT_EQ(p.pixelWidth, 32);
    EXPECT_EQ(p.pixelHeight, 24);
    EXPECT_EQ(p.dateTime, QStringLiteral("2019:01:02 03:04:05"));
}

TEST_F(ImageMetaTest, PixelSizeFromEachHeaderFormat)
{
    QImage img(70, 50, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    // Each name serves as file suffix and as Qt's format name. The sides differ, 70 by 50, so a
    // swapped width and height would show.
    for (const char* format : {"png", "bmp", "webp", "tiff", "jpeg"}) {
        SCOPED_TRACE(format);
        const QString path = env.path(QStringLiteral("a.") + QString::fromLatin1(format));
        if (!img.save(path, format)) {
            ADD_FAILURE() << "Qt cannot write " << format << " (qt6-image-formats-plugins)";
            continue;
        }
        const auto p = imagemeta::read(path);
        EXPECT_TRUE(p.opened);
        EXPECT_EQ(p.pixelWidth, 70);
        EXPECT_EQ(p.pixelHeight, 50);
    }
}
