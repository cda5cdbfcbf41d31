// Our face scan against the trained detector it reads its filters from: the same features, the same
// windows on a plain scan, and the same faces on an enlarged one.
#include "platform/vision/hogscan.h"

#include "support/samples.h"
#include "support/vision_fixtures.h"

#include <QPainter>
#include <QRandomGenerator>

#include <dlib/image_processing/frontal_face_detector.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vision::hogscan::Detection;

// Expects one byte per pixel. dlib takes rows before columns. The copy goes line by line because
// QImage pads its lines to four bytes: a picture 83 px wide occupies 84 per line, and one block
// copy would skew it.
dlib::array2d<unsigned char> toDlib(const QImage& grey)
{
    dlib::array2d<unsigned char> a(grey.height(), grey.width());
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), &a[y][0]);
    return a;
}

QImage greyAtMost(const QImage& img, int side)
{
    // Capped at 1, so small pictures keep their size and are never enlarged. A 1000 x 500 picture
    // with a limit of 768 becomes 768 x 384. The lower bound of 1 px below keeps very thin
    // pictures from vanishing.
    const double k = std::min(1.0, double(side) / std::max(img.width(), img.height()));
    return img.convertToFormat(QImage::Format_Grayscale8)
        .scaled(std::max(1, int(std::lround(img.width() * k))), std::max(1, int(std::lround(img.height() * k))),
                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Shapes and noise at an odd size, so the edge cells and the padding are exercised.
QImage patterned()
{
    QImage img(83, 61, QImage::Format_Grayscale8);
    // A fixed seed gives the same noise on each run. Noise of 0 to 39 plus a checker step of 0 or
    // 150 stays at 189 or less, so the byte cannot overflow.
    QRandomGenerator rng(7);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.scanLine(y)[x] = uchar(rng.bounded(40) + ((x / 9 + y / 7) % 2) * 150);
    QPainter p(&img);
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(QRect(20, 10, 30, 36));
    p.drawLine(0, 60, 82, 0);
    return img;
}

QList<dlib::rect_detection> reference(const QImage& grey)
{
    // Built once and kept, since unpacking the trained filters for each picture would be wasted
    // work.
    static dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    std::vector<dlib::rect_detection> dets;
    dlib::array2d<unsigned char> img = toDlib(grey);
    // The last argument shifts the detection threshold; 0 leaves it as trained.
    detector(img, dets, 0.0);
    return QList<dlib::rect_detection>(dets.begin(), dets.end());
}

// Maps through pixel centres: with a scale of 2, a left edge of 101 becomes 101.5 / 2 - 0.5 =
// 50.25. Dividing the edge alone would put it a quarter pixel off.
QRectF toRect(const dlib::rectangle& r, double scale)
{
    return QRectF((r.left() + 0.5) / scale - 0.5, (r.top() + 0.5) / scale - 0.5, r.width() / scale, r.height() / scale);
}

// One of `ours` on the same face: the centre within a third of the window, the size within 30 %.
bool matched(const QRectF& want, const std::vector<Detection>& ours)
{
    for (const Detection& d : ours) {
        // Converted to floating point first, because the centre of an integer rectangle is rounded
        // to whole pixels.
        const QRectF r(d.rect);
        const QPointF off = r.center() - want.center();
        const double ratio = r.width() / want.width();
        // For a wanted window 36 px wide the centre may be off by less than 12 px across and the
        // width must lie between about 25 and 47. The height is not compared.
        if (std::abs(off.x()) < want.width() / 3 && std::abs(off.y()) < want.height() / 3 && ratio > 0.7 && ratio < 1.3)
            return true;
    }
    return false;
}

}  // namespace

TEST(HogScan, FeaturesAreTheTrainedExtractorsOwn)
{
    QList<QImage> images{patterned()};
    // The photo is an extra; without it the drawn pattern alone still runs the test.
    if (const QString path = fovatest::findSample(QStringLiteral("astronaut.png")); !path.isEmpty())
        images.append(greyAtMost(QImage(path), 240));
    for (const QImage& img : images) {
        for (int cell : {8, 4}) {
            SCOPED_TRACE(QStringLiteral("%1x%2, cell %3").arg(img.width()).arg(img.height()).arg(cell).toStdString());
            dlib::array<dlib::array2d<float>> want;
            // The two tens are the filter rows and columns to pad for. Both extractors must get
            // the same pair, or their grids differ in size.
            dlib::extract_fhog_features(toDlib(img), want, cell, 10, 10);
            vision::hogscan::Features got;
            vision::hogscan::extract(img, cell, 10, 10, got);
            // Plane count and grid size are settled with fatal checks, because the loops below
            // index both results with the same numbers.
            ASSERT_EQ(want.size(), std::size_t(vision::hogscan::Features::kPlanes));
            ASSERT_EQ(got.rows, want[0].nr());
            ASSERT_EQ(got.cols, want[0].nc());
            // Only the largest difference is kept, so a mismatch gives one failure per picture and
            // cell size, not one per value.
            double worst = 0;
            for (int p = 0; p < vision::hogscan::Features::kPlanes; ++p)
                for (int y = 0; y < got.rows; ++y)
                    for (int x = 0; x < got.cols; ++x)
                        worst = std::max(worst, double(std::abs(got.plane(p)[y * got.cols + x] - want[p][y][x])));
            EXPECT_LT(worst, 1e-5);
        }
    }
}

TEST(HogScan, PlainScanGivesTheTrainedDetectorsWindows)
{
    const QString path = fovatest::dlibExample(QStringLiteral("faces/2008_002506.jpg"));
    if (path.isEmpty())
        GTEST_SKIP() << "dlib's example faces (libdlib19.1) are missing: skipping";
    const QImage grey = greyAtMost(QImage(path), 768);
    const QList<dlib::rect_detection> want = reference(grey);
    const std::vector<Detection> got = vision::hogscan::detect(grey, 1.0);
    // Keeps the comparison from passing on a picture where neither detector finds anything.
    ASSERT_GE(want.size(), 3);
    ASSERT_EQ(got.size(), std::size_t(want.size()));
    // Windows are paired by position, so our scan must return them in the reference's order as
    // well as in the same places.
    for (std::size_t i = 0; i < got.size(); ++i) {
        const dlib::rectangle& r = want[qsizetype(i)].rect;
        EXPECT_NEAR(got[i].rect.left(), r.left(), 1);
        EXPECT_NEAR(got[i].rect.top(), r.top(), 1);
        EXPECT_NEAR(got[i].rect.right(), r.right(), 1);
        EXPECT_NEAR(got[i].rect.bottom(), r.bottom(), 1);
        // The smaller levels are resampled apart, so the scores differ a little there.
        EXPECT_NEAR(got[i].confidence, want[qsizetype(i)].detection_confidence, 0.02);
    }
}

TEST(HogScan, EnlargedScanFindsWhatTheTrainedDetectorFindsTwiceAsLarge)
{
    // The group photos: faces down to about 18 px, which only the enlarged scan sees.
    const QStringList names{QStringLiteral("2007_007763.jpg"), QStringLiteral("2008_001009.jpg"),
                            QStringLiteral("2008_001322.jpg"), QStringLiteral("2008_002079.jpg"),
                            QStringLiteral("2008_002470.jpg"), QStringLiteral("2008_002506.jpg"),
                            QStringLiteral("2008_004176.jpg"), QStringLiteral("2008_007676.jpg"),
                            QStringLiteral("2009_004587.jpg"), QStringLiteral("dogs.jpg")};
    int faces = 0;
    for (const QString& name : names) {
        const QString path = fovatest::dlibExample(QStringLiteral("faces/") + name);
        if (path.isEmpty())
            GTEST_SKIP() << "dlib's example faces (libdlib19.1) are missing: skipping";
        SCOPED_TRACE(name.toStdString());
        const QImage grey = greyAtMost(QImage(path), 768);
        const QImage big = grey.scaled(grey.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The reference sees a picture that is really enlarged, while our scan gets the original
        // and the factor. Its windows are in coordinates of the original, so the reference's are
        // divided by 2 before they are compared.
        const QList<dlib::rect_detection> want = reference(big);
        const std::vector<Detection> got = vision::hogscan::detect(grey, 2.0);
        // Every clear face of the enlarged reference scan; a window of ours either side of the
        // threshold may differ.
        for (const dlib::rect_detection& d : want)
            if (d.detection_confidence > 0.3) {
                // Counts what the reference found, whether or not our scan matched it.
                ++faces;
                EXPECT_TRUE(matched(toRect(d.rect, 2.0), got)) << toRect(d.rect, 2.0).x() << "," << toRect(d.rect, 2.0).y();
            }
        // The reference's windows in our own type, so the same match can run the other way round.
        // All of them go in, weak ones included: a clear window of ours may rest on one the
        // reference scored below 0.3.
        std::vector<Detection> theirs;
        for (const dlib::rect_detection& d : want) {
            const QRectF r = toRect(d.rect, 2.0);
            theirs.push_back({r.toRect(), d.detection_confidence, 0});
        }
        // The reverse direction catches false finds, which the loop over the reference's faces
        // cannot see.
        for (const Detection& d : got) {
            if (d.confidence > 0.3) {
                EXPECT_TRUE(matched(QRectF(d.rect), theirs)) << d.rect.x() << "," << d.rect.y();
            }
        }
    }
    // A floor over all pictures together, so the test cannot pass merely because the reference had
    // few clear faces to look for.
    EXPECT_GT(faces, 30);
}

TEST(HogScan, BlankTinyAndWrongFormatImagesGiveNothing)
{
    // An even grey has no gradients, so nothing in it can resemble a face.
    QImage blank(300, 200, QImage::Format_Grayscale8);
    blank.fill(128);
    EXPECT_TRUE(vision::hogscan::detect(blank, 2.0).empty());
    // Smaller than a single 8 px cell in both directions.
    QImage tiny(5, 3, QImage::Format_Grayscale8);
    tiny.fill(0);
    EXPECT_TRUE(vision::hogscan::detect(tiny, 2.0).empty());
    vision::hogscan::Features f;
    vision::hogscan::extract(tiny, 8, 10, 10, f);
    // Too small a picture must leave an empty grid with no data behind it, not a grid made up of
    // padding alone.
    EXPECT_EQ(f.rows, 0);
    EXPECT_TRUE(f.data.empty());
    // The pixels are never set, so the empty result has to follow from the format and not from the
    // content.
    EXPECT_TRUE(vision::hogscan::detect(QImage(300, 200, QImage::Format_RGB32), 2.0).empty());
    // A scale of 0 leaves no picture to scan and must give an empty result too.
    EXPECT_TRUE(vision::hogscan::detect(blank, 0.0).empty());
}
