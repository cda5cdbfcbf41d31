/*
 * Decodes generated picture files of many formats and checks the size, pixel format and a few
 * colours of what comes back. The common test picture has a red area at its top left and another
 * colour elsewhere, so sampling a point or two shows whether it was turned, scaled or converted
 * properly, and sometimes which decoding path answered. Files come from Qt's writers, from
 * fixtures that assemble bytes, or from command-line tools. The last test also holds the
 * process-wide byte budget, to see which decodes wait for it.
 */
#include "platform/imagedecode.h"

#include "platform/bytebudget.h"
#include "platform/imageformat.h"

#include "support/samples.h"
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <QImageWriter>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <sys/stat.h>

namespace {

using fovatest::markedImage;

// The wide margins here and in the next two helpers absorb JPEG loss and the blending that scaling
// brings.
bool reddish(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
}
bool bluish(QRgb c)
{
    return qBlue(c) > 180 && qRed(c) < 80 && qGreen(c) < 80;
}
// Compares both other channels with green, so grey of any brightness passes, while pure red or
// blue is 255 away.
bool neutral(QRgb c)
{
    return std::abs(qRed(c) - qGreen(c)) < 30 && std::abs(qBlue(c) - qGreen(c)) < 30;
}

}  // namespace

// The red quarter sits top-left in the stored pixels; each orientation moves it to a known corner
// of the upright picture, and the sides swap for the quarter turns.
TEST(ImageDecode, JpegOrientationComesOutUpright)
{
    fovatest::TempEnv env;
    const QImage stored = markedImage(240, 120);
    struct Case {
        int orientation;
        QSize size;
        // The stored point (10, 10) lands about here. With orientation 6, stored (x, y) goes to
        // (119 - y, x), which gives (109, 10); with 8 it goes to (y, 239 - x), which gives (10,
        // 229).
        QPoint redAt;  // a point inside the red quarter of the upright image
    } cases[] = {
        {1, {240, 120}, {10, 10}},    // as stored
        {3, {240, 120}, {230, 110}},  // turned half round
        {6, {120, 240}, {110, 10}},   // turned a quarter clockwise for display
        {8, {120, 240}, {10, 230}},   // a quarter counter-clockwise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QString path = env.path(QStringLiteral("o%1.jpg").arg(c.orientation));
        ASSERT_TRUE(fovatest::writeFile(path, fovatest::jpegWithOrientation(stored, c.orientation)));
        // The limit of 1000 exceeds both sides, so no scaling takes part and the sizes are the
        // stored ones, swapped or not.
        const QImage img = imagedecode::decode(path, 1000);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), c.size);
        EXPECT_TRUE(reddish(img.pixel(c.redAt)));
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
    }
}

// Our own turn (PNG, WebP and TIFF read by the band decoders) matches the JPEG reader's for all
// eight values, mirrored ones included: the same picture, pixel for pixel, in every corner.
TEST(ImageDecode, OwnTurnMatchesTheJpegReaderForAllEight)
{
    fovatest::TempEnv env;
    QImage stored = markedImage(64, 32);
    // Orientation 6 sends this pixel from (63, 0) to (31, 63), the bottom right, while the
    // mirrored orientation 5 sends it to (0, 63), the bottom left.
    stored.setPixel(63, 0, qRgb(0, 255, 0));  // a green top-right pixel tells mirror from turn
    for (int o = 1; o <= 8; ++o) {
        SCOPED_TRACE(o);
        const QString jpeg = env.path(QStringLiteral("o%1.jpg").arg(o));
        ASSERT_TRUE(fovatest::writeFile(jpeg, fovatest::jpegWithOrientation(stored, o, 100)));
        const QString png = env.path(QStringLiteral("o%1.png").arg(o));
        ASSERT_TRUE(fovatest::writeFile(png, fovatest::pngWithOrientation(stored, o)));
        const QImage a = imagedecode::decode(jpeg, 100), b = imagedecode::decode(png, 100);
        // Must stop the test on a mismatch, since the probe points come from a's size and are read
        // from b too.
        ASSERT_EQ(a.size(), b.size());
        // Two pixels in from each corner, clear of the single green pixel.
        const QList<QPoint> probes{{2, 2}, {a.width() - 3, 2}, {2, a.height() - 3}, {a.width() - 3, a.height() - 3}};
        for (const QPoint& at : probes)
            EXPECT_EQ(reddish(a.pixel(at)), reddish(b.pixel(at))) << at.x() << "," << at.y();
        // The lone green pixel lands on the same corner.
        auto greenCorner = [](const QImage& img) {
            for (const QPoint& c : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1),
                                    QPoint(img.width() - 1, img.height() - 1)})
                if (qGreen(img.pixel(c)) > 150 && qRed(img.pixel(c)) < 100)
                    return c;
            return QPoint(-1, -1);
        };
        EXPECT_EQ(greenCorner(a), greenCorner(b));
        // Two pictures without any green corner would also compare equal, so one must really have
        // been found.
        EXPECT_NE(greenCorner(b), QPoint(-1, -1));
    }
}

TEST(ImageDecode, ScalesToTheLargerSideAndNeverUp)
{
    fovatest::TempEnv env;
    const QString big = env.path(QStringLiteral("big.jpg"));
    ASSERT_TRUE(markedImage(3000, 2000).save(big, "JPEG", 85));
    const QString portrait = env.path(QStringLiteral("portrait.png"));
    ASSERT_TRUE(markedImage(300, 900).save(portrait));
    struct Case {
        const char* name;
        QString path;
        int maxPixel;
        // The larger side becomes maxPixel and the other follows: 3000 × 2000 at 101 gives 101 ×
        // 67.3, so 67 rows. At 2000 the 300 × 900 portrait would have to grow, so it keeps its
        // size.
        QSize size;
    } cases[] = {
        {"jpeg scaled in the decoder", big, 360, {360, 240}},
        {"odd target", big, 101, {101, 67}},
        {"png portrait", portrait, 360, {120, 360}},
        {"small stays small", portrait, 2000, {300, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = imagedecode::decode(c.path, c.maxPixel);
        EXPECT_EQ(img.size(), c.size);
        EXPECT_TRUE(reddish(img.pixel(2, 2)));
    }
    // A limit of zero gives a null image, even for a good file.
    EXPECT_TRUE(imagedecode::decode(big, 0).isNull());
}

TEST(ImageDecode, DeepGreyAndIndexedImagesBecomeRgb32)
{
    fovatest::TempEnv env;
    QImage deep(64, 48, QImage::Format_RGBX64);
    deep.fill(QColor(0, 0, 255));
    QImage grey(64, 48, QImage::Format_Grayscale16);
    grey.fill(QColor(128, 128, 128));
    QImage indexed = markedImage(64, 48).convertToFormat(QImage::Format_Indexed8);
    QImage withAlpha(64, 48, QImage::Format_ARGB32);
    // Half transparent, which makes this the one case whose result must keep an alpha channel.
    withAlpha.fill(QColor(0, 0, 255, 128));
    struct Case {
        const char* name;
        QImage image;
        const char* format;
        QImage::Format expected;
    } cases[] = {
        {"16-bit png", deep, "png", QImage::Format_RGB32},
        {"16-bit tiff", deep, "tiff", QImage::Format_RGB32},
        {"16-bit grey png", grey, "png", QImage::Format_RGB32},
        {"indexed png", indexed, "png", QImage::Format_RGB32},
        {"indexed bmp", indexed, "bmp", QImage::Format_RGB32},
        {"alpha png", withAlpha, "png", QImage::Format_ARGB32_Premultiplied},
        {"webp", markedImage(64, 48), "webp", QImage::Format_RGB32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.path(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')) +
                                      QLatin1Char('.') + QString::fromLatin1(c.format));
        ASSERT_TRUE(c.image.save(path, c.format));
        // One pass without scaling and one that halves the 64-pixel side, because the output
        // format has to be the same on both paths.
        for (int side : {1000, 32}) {
            const QImage img = imagedecode::decode(path, side);
            ASSERT_FALSE(img.isNull()) << side;
            EXPECT_EQ(img.format(), c.expected) << side;
            EXPECT_EQ(std::max(img.width(), img.height()), std::min(side, 64)) << side;
        }
    }
}

// A panorama above Qt's default allocation limit (about 33 MP) decodes; a header that claims
// 3.6 gigapixels is refused before anything is allocated.
TEST(ImageDecode, BombLimitAllowsLargePanoramas)
{
    fovatest::TempEnv env;
    const QString pano = env.path(QStringLiteral("pano.png"));
    {
        // 36 million pixels at 4 bytes each make 144 million bytes.
        QImage img(12000, 3000, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QImageWriter w(pano, "png");
        w.setCompression(1);
        ASSERT_TRUE(w.write(img));
    }
    const QImage small = imagedecode::decode(pano, 400);
    // Both sides shrink by 30, from 12000 × 3000 to 400 × 100.
    EXPECT_EQ(small.size(), QSize(400, 100));
    EXPECT_TRUE(bluish(small.pixel(200, 50)));

    // A PNG signature and an IHDR for 60,000 × 60,000, then nothing.
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    png += QByteArray::fromHex("0000ea600000ea600806000000");
    png += QByteArray::fromHex("00000000");
    const QString bomb = env.path(QStringLiteral("bomb.png"));
    ASSERT_TRUE(fovatest::writeFile(bomb, png));
    EXPECT_TRUE(imagedecode::decode(bomb, 400).isNull());
}

TEST(ImageDecode, HostileAndOddFilesGiveNothing)
{
    fovatest::TempEnv env;
    QByteArray jpeg = fovatest::jpegWithOrientation(markedImage(400, 300), 1);
    const QString truncated = env.path(QStringLiteral("truncated.jpg"));
    ASSERT_TRUE(fovatest::writeFile(truncated, jpeg.left(300)));
    const QString garbage = env.path(QStringLiteral("garbage.heic"));
    // The explicit length of 24 keeps the zero bytes, at which a plain C string would end. The
    // literal is split after \x18 because the f that follows is a hex digit and would be read as
    // part of the escape.
    ASSERT_TRUE(fovatest::writeFile(garbage, QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24) +
                                                 QByteArray(5000, '\x7f')));
    QImage preview(240, 180, QImage::Format_RGB32);
    preview.fill(Qt::red);
    const QByteArray dng = fovatest::dngWithPreview(preview, 1000, 800);
    const QString cutDng = env.path(QStringLiteral("cut.dng"));
    ASSERT_TRUE(fovatest::writeFile(cutDng, dng.left(dng.size() / 2)));  // the IFDs are at the end
    const QString empty = env.path(QStringLiteral("empty.png"));
    ASSERT_TRUE(fovatest::writeFile(empty, {}));
    const QString fifo = env.path(QStringLiteral("fifo.jpg"));
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a decoder that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    env.path(QStringLiteral("folder.jpg/x"));  // makes the folder
    for (const QString& p : {truncated, garbage, cutDng, empty, fifo, env.root() + QStringLiteral("/folder.jpg"),
                             env.root() + QStringLiteral("/missing.jpg")}) {
        SCOPED_TRACE(p.toStdString());
        // The raw source is asked for as well, so files that are no raw images reach that path
        // too.
        for (auto src : {imagedecode::Source::automatic, imagedecode::Source::raw}) {
            const QImage img = imagedecode::decode(p, 360, src);
            // A truncated JPEG may still give its top rows; what matters is no crash and no hang.
            if (p != truncated) {
                EXPECT_TRUE(img.isNull());
            }
        }
    }
}

TEST(ImageDecode, HeifAndAvifFromHeifEnc)
{
    fovatest::TempEnv env;
    const QString png = env.path(QStringLiteral("src.png"));
    ASSERT_TRUE(markedImage(640, 480).save(png));
    struct Case {
        const char* name;
        QString out;
        QStringList args;
    } cases[] = {
        {"heic", env.path(QStringLiteral("a.heic")), {QStringLiteral("-q"), QStringLiteral("60")}},
        {"heic with thumbnail", env.path(QStringLiteral("t.heic")),
         {QStringLiteral("-q"), QStringLiteral("60"), QStringLiteral("-t"), QStringLiteral("320")}},
        {"avif", env.path(QStringLiteral("a.avif")), {QStringLiteral("-A"), QStringLiteral("-q"), QStringLiteral("60")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString log;
        // A skip ends the whole test, not just this case, so the remaining encodings and the PNG
        // check below are left out as well.
        if (!fovatest::runTool(QStringLiteral("heif-enc"), c.args + QStringList{QStringLiteral("-o"), c.out, png}, &log))
            GTEST_SKIP() << "heif-enc could not write " << c.name << ": " << log.toStdString();
        EXPECT_EQ(imageformat::ofFile(c.out), imageformat::Format::heif);
        for (int side : {160, 320, 2000}) {
            SCOPED_TRACE(side);
            const QImage img = imagedecode::decode(c.out, side);
            ASSERT_FALSE(img.isNull());
            // Expected widths are 160, 320 and 640. In the thumbnail case the last one can't come
            // from the 320-pixel thumbnail without enlarging it, so the main image has to answer.
            EXPECT_EQ(img.width(), std::min(side, 640));
            EXPECT_TRUE(reddish(img.pixel(img.width() / 8, img.height() / 8)));
            // One eighth and seven eighths of the way across stay inside the two colours at every
            // size: (80, 60) and (560, 420) at 640 × 480.
            EXPECT_TRUE(bluish(img.pixel(img.width() * 7 / 8, img.height() * 7 / 8)));
        }
    }
    EXPECT_EQ(imageformat::ofFile(png), imageformat::Format::png);
}

// The camera's preview serves sizes up to twice its own; far above that a half-size develop of the
// mosaic is worth its cost. The preview is red, the mosaic develops to grey, so the pixels tell
// which one answered.
TEST(ImageDecode, RawUsesPreviewThenHalfSizeDevelop)
{
    fovatest::TempEnv env;
    struct Case {
        const char* name;
        int orientation;
        int maxPixel;
        QSize size;
        bool fromPreview;
        // Defaulted so that only the rows with an uncompressed preview need to spell it out.
        bool jpegPreview = true;
    } cases[] = {
        {"preview at 360", 1, 360, {240, 180}, true},
        {"uncompressed preview at 360", 1, 360, {240, 180}, true, false},
        {"uncompressed preview turned", 6, 120, {90, 120}, true, false},
        {"preview scaled to 120", 1, 120, {120, 90}, true},
        {"preview at exactly twice its side", 1, 480, {240, 180}, true},
        {"half-size develop far above the preview", 1, 1600, {500, 400}, false},
        {"preview turned by the raw orientation", 6, 360, {180, 240}, true},
        {"develop turned by the raw orientation", 6, 1600, {400, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.path(QStringLiteral("r.dng"));
        QImage preview(240, 180, QImage::Format_RGB32);
        preview.fill(Qt::red);
        ASSERT_TRUE(fovatest::writeFile(
            path, fovatest::dngWithPreview(preview, 1000, 800, c.orientation, c.jpegPreview)));
        const QImage img = imagedecode::decode(path, c.maxPixel, imagedecode::Source::raw);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), c.size);
        // The middle is the same colour whichever way the picture is turned, so one probe serves
        // all the orientations.
        const QRgb mid = img.pixel(img.width() / 2, img.height() / 2);
        if (c.fromPreview)
            EXPECT_TRUE(reddish(mid)) << std::hex << mid;
        else
            EXPECT_TRUE(neutral(mid)) << std::hex << mid;
    }
}

// Qt cannot write CMYK, so ImageMagick makes these; the colours must survive the conversion.
TEST(ImageDecode, CmykJpegAndTiffBecomeRgb32)
{
    fovatest::TempEnv env;
    const QString png = env.path(QStringLiteral("src.png"));
    ASSERT_TRUE(markedImage(320, 240).save(png));
    for (const char* ext : {"jpg", "tif"}) {
        SCOPED_TRACE(ext);
        const QString out = env.path(QStringLiteral("cmyk.") + QString::fromLatin1(ext));
        QString log;
        // The tool picks the output format from the extension, so the same arguments make both the
        // JPEG and the TIFF.
        if (!fovatest::runTool(QStringLiteral("convert"),
                               {png, QStringLiteral("-colorspace"), QStringLiteral("CMYK"), QStringLiteral("-depth"),
                                QStringLiteral("8"), out},
                               &log))
            GTEST_SKIP() << "ImageMagick could not write a CMYK file: " << log.toStdString();
        const QImage img = imagedecode::decode(out, 160);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(160, 120));
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        // The picture is halved, so this samples around (40, 40) of the source, and the blue probe
        // around (280, 200).
        EXPECT_TRUE(reddish(img.pixel(20, 20))) << std::hex << img.pixel(20, 20);
        EXPECT_TRUE(bluish(img.pixel(140, 100))) << std::hex << img.pixel(140, 100);
    }
}

// PNG, TIFF and WebP are read a band of rows at a time (or scaled by their own decoder) in every
// layout they come in, and give the picture a whole decode would. The two 4100 × 4100 TIFFs hold
// one strip too large for a band, so they are read scanline by scanline.
TEST(ImageDecode, BandDecodersReadEveryLayout)
{
    fovatest::TempEnv env;
    const QImage colour = markedImage(1700, 900);
    // Red turns into a dark grey and white stays white. Qt's qGray weighs pure red as 255 × 11 /
    // 32 = 87 and white as 255, well apart from the bounds of 160 and 200 used below.
    const QImage grey = markedImage(1700, 900, Qt::white).convertToFormat(QImage::Format_Grayscale8);
    const QString src = env.path(QStringLiteral("src.png"));
    ASSERT_TRUE(colour.save(src));
    const QImage big = markedImage(4100, 4100, Qt::white);
    // Green outside the red area, unlike the first frame's blue, so an animated file answered with
    // its second frame fails the bluish check.
    const QString frame2 = env.path(QStringLiteral("frame2.png"));
    ASSERT_TRUE(markedImage(1700, 900, Qt::green).save(frame2));

    enum class Look { colour, grey };
    struct Case {
        const char* name;
        QString path;
        Look look;
        QSize full = {1700, 900};
    };
    std::vector<Case> cases;
    // Writes one case with Qt and adds it to the list. A failed ASSERT returns from the lambda
    // only, so that case is missing from the list while the others are still built and decoded. A
    // negative quality leaves the writer's default.
    auto qt = [&](const char* name, const QImage& img, const char* fmt, Look look, int quality = -1) {
        const QString p = env.path(QString::fromLatin1(name).replace(u' ', u'-') + u'.' + QString::fromLatin1(fmt));
        QImageWriter w(p, fmt);
        if (quality >= 0)
            w.setQuality(quality);
        ASSERT_TRUE(w.write(img)) << name;
        cases.push_back({name, p, look});
    };
    // Does the same through ImageMagick for layouts such as interlacing, tiles and animation. Here
    // a tool that can't run fails the test instead of skipping it.
    auto magick = [&](const char* name, const QStringList& args, const char* ext, Look look, QSize full = {1700, 900}) {
        const QString p = env.path(QString::fromLatin1(name).replace(u' ', u'-') + u'.' + QString::fromLatin1(ext));
        QString log;
        ASSERT_TRUE(fovatest::runTool(QStringLiteral("convert"), args + QStringList{p}, &log)) << name << log.toStdString();
        cases.push_back({name, p, look, full});
    };
    qt("png rgb", colour, "png", Look::colour);
    // The file has an alpha channel but every pixel is opaque, and the result is still expected as
    // RGB32, unlike the half-transparent PNG in the earlier test.
    qt("png alpha", colour.convertToFormat(QImage::Format_ARGB32), "png", Look::colour);
    qt("png 16-bit", colour.convertToFormat(QImage::Format_RGBX64), "png", Look::colour);
    qt("png grey", grey, "png", Look::grey);
    qt("png palette", colour.convertToFormat(QImage::Format_Indexed8), "png", Look::colour);
    magick("png interlaced", {src, QStringLiteral("-interlace"), QStringLiteral("PNG")}, "png", Look::colour);
    qt("tiff strips", colour, "tiff", Look::colour);
    // 900 rows per strip is the full height, so the whole picture is one strip.
    magick("tiff one strip", {src, QStringLiteral("-define"), QStringLiteral("tiff:rows-per-strip=900"),
                              QStringLiteral("-compress"), QStringLiteral("zip")}, "tif", Look::colour);
    magick("tiff tiles", {src, QStringLiteral("-define"), QStringLiteral("tiff:tile-geometry=256x256")}, "tif",
           Look::colour);
    magick("tiff palette", {src, QStringLiteral("-type"), QStringLiteral("Palette")}, "tif", Look::colour);
    magick("tiff 16-bit", {src, QStringLiteral("-depth"), QStringLiteral("16")}, "tif", Look::colour);
    for (const bool bilevel : {false, true}) {
        const char* name = bilevel ? "tiff bilevel strip" : "tiff huge strip";
        const QString p = env.path(QString::fromLatin1(name).replace(u' ', u'-') + QStringLiteral(".tif"));
        ASSERT_TRUE(fovatest::writeTiffOneStrip(p, big, bilevel));
        cases.push_back({name, p, Look::grey, big.size()});
    }
    qt("webp lossy", colour, "webp", Look::colour, 90);
    // Qt's WebP writer takes quality 100 to mean lossless and lower values to mean lossy.
    qt("webp lossless", colour, "webp", Look::colour, 100);
    magick("webp animated", {QStringLiteral("-delay"), QStringLiteral("10"), src, frame2}, "webp", Look::colour);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = imagedecode::decode(c.path, 400);
        ASSERT_FALSE(img.isNull());
        // The expected size comes from the decoder's own fitted() rule, so the rounding of the
        // shorter side agrees; the 4100 × 4100 files come out as 400 × 400.
        EXPECT_EQ(img.size(), imagedecode::fitted(c.full, 400));
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        const QRgb marked = img.pixel(10, 10), rest = img.pixel(img.width() - 10, img.height() - 10);
        if (c.look == Look::colour) {
            EXPECT_TRUE(reddish(marked)) << std::hex << marked;
            EXPECT_TRUE(bluish(rest)) << std::hex << rest;
        } else {
            EXPECT_LT(qGray(marked), 160) << std::hex << marked;
            EXPECT_GT(qGray(rest), 200) << std::hex << rest;
        }
    }
}

// A decode that must hold much memory (a progressive JPEG keeps every coefficient) waits while the
// process's byte budget is spoken for; a baseline JPEG scaled in its decoder does not.
TEST(ImageDecode, LargeDecodesWaitForTheByteBudget)
{
    fovatest::TempEnv env;
    const QImage img = markedImage(2400, 2400);
    const QString progressive = env.path(QStringLiteral("progressive.jpg"));
    {
        QImageWriter w(progressive, "jpeg");
        w.setProgressiveScanWrite(true);
        ASSERT_TRUE(w.write(img));
    }
    const QString baseline = env.path(QStringLiteral("baseline.jpg"));
    ASSERT_TRUE(img.save(baseline, "JPEG"));

    ByteBudget& budget = ByteBudget::shared();
    // Takes the entire budget, so any further reservation has to wait. The pointer lets the test
    // give it back at a chosen moment instead of at the end of the scope.
    auto all = std::make_unique<ByteBudget::Reservation>(budget.reserve(budget.total()));
    // Runs on the thread that holds the budget, so if this decode had to wait for it, the test
    // would never get past this line.
    EXPECT_EQ(imagedecode::decode(baseline, 400).size(), QSize(400, 400));
    std::atomic<bool> done{false};
    // A plain object written by the thread, so it may be read only after the join.
    QImage out;
    std::thread t([&] {
        out = imagedecode::decode(progressive, 400);
        done = true;
    });
    // The time limit turns a decode that never asks for the budget into a failed check instead of
    // an endless loop.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (budget.waiting() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    // These are EXPECTs because an early return here would destroy a thread that has not been
    // joined, which ends the process.
    EXPECT_EQ(budget.waiting(), 1);
    EXPECT_FALSE(done);
    // Has to come before the join: the thread is waiting for this memory, and joining first would
    // block both for good.
    all.reset();
    t.join();
    EXPECT_EQ(out.size(), QSize(400, 400));
    EXPECT_TRUE(reddish(out.pixel(20, 20)));
}
