#include "platform/vision/facedetector.h"

#include "support/face_fixture.h"
#include "support/samples.h"
#include "support/vision_fixtures.h"

#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

double meanEyeRatio(const vision::Face& f)
{
    if (!f.leftEye || !f.rightEye)
        return -1;
    return (vision::eyeRatio(*f.leftEye) + vision::eyeRatio(*f.rightEye)) / 2;
}

// A schematic 68-point face in a 400×400 image, upright: jaw 100…300 across, brows at y 120, chin at
// 330; each eye 40 wide and `eyeHeight` tall.
QList<QPointF> schematicFace(double eyeHeight)
{
    QList<QPointF> p(68);
    for (int i = 0; i <= 16; ++i) {
        const double a = M_PI * i / 16.0;  // from the left ear round the chin to the right ear
        p[i] = QPointF(200 - 100 * std::cos(a), 160 + 170 * std::sin(a));
    }
    for (int i = 17; i <= 26; ++i)
        p[i] = QPointF(120 + (i - 17) * 18, i == 21 || i == 22 ? 120 : 124);
    for (int i = 27; i <= 35; ++i)
        p[i] = QPointF(200, 160 + (i - 27) * 8);
    auto eye = [&](int first, double cx) {
        const double h = eyeHeight / 2;
        const QPointF pts[6] = {{cx - 20, 170}, {cx - 7, 170 - h}, {cx + 7, 170 - h},
                                {cx + 20, 170}, {cx + 7, 170 + h}, {cx - 7, 170 + h}};
        for (int k = 0; k < 6; ++k)
            p[first + k] = pts[k];
    };
    eye(36, 150);
    eye(42, 250);
    for (int i = 48; i < 68; ++i)
        p[i] = QPointF(170 + (i - 48) * 3, 260);
    return p;
}

QList<QPointF> rotatedAbout(const QList<QPointF>& pts, QPointF c, double degrees)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    t.translate(-c.x(), -c.y());
    QList<QPointF> out;
    for (const QPointF& p : pts)
        out.append(t.map(p));
    return out;
}

TEST(FaceFromLandmarks, BoxSpansJawAndBrowToChinWithLowerLeftOrigin)
{
    const vision::Face f = vision::FaceDetector::faceFromLandmarks(schematicFace(12), QSize(400, 400));
    EXPECT_NEAR(f.box.x(), 100.0 / 400, 1e-9);
    EXPECT_NEAR(f.box.width(), 200.0 / 400, 1e-9);
    // Brows at 120 down to the chin at 330 (top-left origin) → y from 1 − 330/400 up to 1 − 120/400.
    EXPECT_NEAR(f.box.y(), 1.0 - 330.0 / 400, 1e-9);
    EXPECT_NEAR(f.box.height(), 210.0 / 400, 1e-9);
    ASSERT_TRUE(f.leftEye && f.rightEye);
    EXPECT_EQ(f.leftEye->size(), 6);
    EXPECT_EQ(f.landmarks.size(), 68);
    // Eye points lie inside the box, y up: the eyes are in the upper part of the face.
    for (const QPointF& p : *f.leftEye + *f.rightEye) {
        EXPECT_GT(p.x(), 0.0);
        EXPECT_LT(p.x(), 1.0);
        EXPECT_GT(p.y(), 0.6);
        EXPECT_LT(p.y(), 1.0);
    }
    // Normalised to a box 200 wide and 210 tall: 12/40 × 200/210.
    EXPECT_NEAR(meanEyeRatio(f), 12.0 / 40 * 200 / 210, 1e-6);
}

TEST(FaceFromLandmarks, RollDoesNotOpenClosedEyes)
{
    // Nearly closed eyes (ratio about 0.1) must stay below the open threshold 0.16 however the
    // head is tilted; unlevelled, a 25° roll reads as about 0.5.
    const QList<QPointF> upright = schematicFace(4);
    const double reference = meanEyeRatio(vision::FaceDetector::faceFromLandmarks(upright, QSize(400, 400)));
    for (double roll : {-25.0, -10.0, 10.0, 25.0}) {
        SCOPED_TRACE(roll);
        const vision::Face f =
            vision::FaceDetector::faceFromLandmarks(rotatedAbout(upright, QPointF(200, 220), roll), QSize(400, 400));
        EXPECT_LT(meanEyeRatio(f), 0.16);
        // The box of the tilted face differs, so the ratio only stays close, not equal.
        EXPECT_NEAR(meanEyeRatio(f), reference, 0.05);
    }
}

TEST(FaceFromLandmarks, PointsOutsideTheImageAreClippedAndOddSetsGetNoEyes)
{
    QList<QPointF> pts = schematicFace(12);
    for (QPointF& p : pts)
        p -= QPointF(150, 0);  // half the face hangs over the left edge
    const vision::Face f = vision::FaceDetector::faceFromLandmarks(pts, QSize(400, 400));
    EXPECT_GE(f.box.x(), 0.0);
    EXPECT_GT(f.box.width(), 0.0);

    const vision::Face few = vision::FaceDetector::faceFromLandmarks({{10, 10}, {50, 60}, {30, 20}}, QSize(100, 100));
    EXPECT_FALSE(few.leftEye.has_value());
    EXPECT_FALSE(few.rightEye.has_value());
    EXPECT_NEAR(few.box.width(), 0.4, 1e-9);
    EXPECT_TRUE(vision::FaceDetector::faceFromLandmarks({}, QSize(100, 100)).box.isEmpty());
}

TEST(FaceDetector, MissingModelMeansUnavailableAndNoFaces)
{
    vision::FaceDetector d(QStringLiteral("/nonexistent/shape_predictor.dat"));
    EXPECT_FALSE(d.available());
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::gray);
    EXPECT_TRUE(d.faces(img).isEmpty());
}

class Detector : public fovatest::WithFaceDetector {};

TEST_F(Detector, AstronautHasOneFaceWithOpenEyesAQualityAndAPrint)
{
    FOVA_REQUIRE_SAMPLE(path, "astronaut.png");
    const QImage img(path);
    const QList<vision::Face> faces = detector().faces(img);
    ASSERT_EQ(faces.size(), 1);
    const vision::Face& f = faces.first();
    // Her face sits left of centre in the upper half.
    EXPECT_GT(f.box.width() * f.box.height(), 0.0025);
    EXPECT_GT(f.box.x(), 0.3);
    EXPECT_LT(f.box.x() + f.box.width(), 0.65);
    EXPECT_GT(f.box.y(), 0.45);
    EXPECT_GT(meanEyeRatio(f), 0.16);

    const QList<vision::CaptureQuality> q = detector().captureQuality(img, faces);
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(q[0].box, f.box);
    EXPECT_GT(q[0].quality, 0.3f);
    EXPECT_LE(q[0].quality, 1.0f);

    FOVA_REQUIRE_FACE_MODEL();
    const QRect crop = fovatest::faceCrop(f.box, img.size());
    ASSERT_FALSE(crop.isEmpty());
    const auto print = detector().facePrint(img, crop, &f);
    ASSERT_TRUE(print.has_value());
    EXPECT_EQ(print->size(), vision::FaceNet::kLength);
}

TEST_F(Detector, FindsFacesDownToTheAreaGateOnAThumbnail)
{
    // The astronaut's head pasted, ever smaller, into a 768×512 thumbnail: faces whose box is just
    // above the quarter-percent gate (about 31 px square here) are still found.
    FOVA_REQUIRE_SAMPLE(path, "astronaut.png");
    const QImage img(path);
    const QList<vision::Face> ref = detector().faces(img);
    ASSERT_EQ(ref.size(), 1);
    const double faceWidthPx = ref[0].box.width() * img.width();
    for (double targetWidth : {34.0, 40.0, 60.0}) {
        SCOPED_TRACE(targetWidth);
        const QImage small = fovatest::scaledBy(img, targetWidth / faceWidthPx);
        QImage canvas(768, 512, QImage::Format_RGB32);
        canvas.fill(QColor(110, 120, 115));
        QPainter(&canvas).drawImage(QPoint(200, 100), small);
        const QList<vision::Face> found = detector().faces(canvas);
        ASSERT_EQ(found.size(), 1);
        const double area = found[0].box.width() * found[0].box.height();
        EXPECT_GT(area, 0.0025);
        EXPECT_NEAR(found[0].box.width() * 768, targetWidth, targetWidth * 0.2);
    }
}

TEST_F(Detector, CaptureQualityFallsWithBlurDarknessAndSize)
{
    FOVA_REQUIRE_SAMPLE(path, "astronaut.png");
    const QImage img = QImage(path).convertToFormat(QImage::Format_RGB32);
    auto qualityOf = [&](const QImage& im) {
        const QList<vision::Face> f = detector().faces(im);
        return f.size() == 1 ? vision::FaceDetector::captureQualityOf(im, f[0]) : -1.0f;
    };
    const float base = qualityOf(img);
    ASSERT_GT(base, 0.0f);
    struct Case {
        const char* name;
        QImage image;
    };
    const Case worse[] = {
        {"blurred", fovatest::gaussianBlur(img, 2.5)},
        {"dark", fovatest::scaledLight(img, 0.3)},
        {"small", fovatest::scaledBy(img, 0.5)},
    };
    for (const Case& c : worse) {
        SCOPED_TRACE(c.name);
        const float q = qualityOf(c.image);
        EXPECT_GE(q, 0.0f) << "face not found";
        EXPECT_LT(q, base);
    }
    // A face box off the image has no quality to give.
    vision::Face off;
    off.box = QRectF(1.5, 1.5, 0.1, 0.1);
    EXPECT_EQ(vision::FaceDetector::captureQualityOf(img, off), 0.0f);
}

TEST_F(Detector, CaptureQualityFallsWithATurnedHeadAndClosedEyes)
{
    // The astronaut's own landmarks, then the nose tip moved towards one ear (a turned head) and
    // the eyelids brought together: the same pixels score lower.
    FOVA_REQUIRE_SAMPLE(path, "astronaut.png");
    const QImage img(path);
    const QList<vision::Face> faces = detector().faces(img);
    ASSERT_EQ(faces.size(), 1);
    const QList<QPointF> pts = faces[0].landmarks;
    const float base = vision::FaceDetector::captureQualityOf(img, faces[0]);

    QList<QPointF> turned = pts;
    turned[30] = pts[30] + (pts[16] - pts[30]) * 0.6;
    QList<QPointF> closed = pts;
    for (int first : {36, 42}) {
        const double mid = (pts[first].y() + pts[first + 3].y()) / 2;
        for (int k = first; k < first + 6; ++k)
            closed[k].setY(mid + (pts[k].y() - mid) * 0.15);
    }
    for (const auto& [name, changed] : {std::pair{"turned", turned}, std::pair{"closed eyes", closed}}) {
        SCOPED_TRACE(name);
        const vision::Face f = vision::FaceDetector::faceFromLandmarks(changed, img.size());
        EXPECT_LT(vision::FaceDetector::captureQualityOf(img, f), base);
    }
}

TEST_F(Detector, HostileAndTinyImagesGiveNoFaces)
{
    EXPECT_TRUE(detector().faces(QImage()).isEmpty());
    EXPECT_TRUE(detector().faces(QImage(1, 1, QImage::Format_RGB32)).isEmpty());
    QImage strip(4000, 8, QImage::Format_RGB32);
    strip.fill(Qt::white);
    EXPECT_TRUE(detector().faces(strip).isEmpty());
    QImage alpha(300, 300, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    EXPECT_TRUE(detector().faces(alpha).isEmpty());
    EXPECT_FALSE(detector().facePrint(QImage(), QRect(), nullptr).has_value());
}

TEST_F(Detector, ThreadsFindTheSameFaces)
{
    FOVA_REQUIRE_SAMPLE(path, "astronaut.png");
    const QImage img(path);
    const QList<vision::Face> expected = detector().faces(img);
    ASSERT_EQ(expected.size(), 1);
    std::vector<QList<vision::Face>> got(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { got[i] = detector().faces(img); });
    for (auto& t : threads)
        t.join();
    for (const auto& g : got) {
        ASSERT_EQ(g.size(), 1);
        EXPECT_EQ(g[0].box, expected[0].box);
        EXPECT_EQ(g[0].landmarks, expected[0].landmarks);
    }
}

}  // namespace
