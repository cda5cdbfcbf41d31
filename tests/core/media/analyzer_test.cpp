/*
 * Checks the analyzer against fake detectors, so that the passes it runs, their order and the
 * values it derives can be compared exactly. The fixture registers fakes that append to one shared
 * log; a test sets what they find, calls Analyzer::analyze and compares both the log and the
 * result. Further tests feed made-up pixels, points and vectors to the analyzer's helpers for
 * eyes, crops, grey levels, distances and stored floats. The registered detectors are reached by
 * pointer, so the fixture takes them out again after each test.
 */
#include "core/media/analyzer.h"

#include "platform/vision/featureprint.h"
#include "platform/vision/providers.h"
#include "support/featureprint_fixtures.h"
#include "support/samples.h"

#include <gtest/gtest.h>

#include <QImageReader>

#include <cmath>
#include <stdexcept>
#include <limits>

namespace {

// Face and text detectors that report what they are told and log every call.
struct FakeFaces : vision::FaceProvider {
    // Has to be set before a detection call, which writes through it unchecked; SetUp points both
    // fakes at the fixture's log.
    QStringList* log = nullptr;
    QList<vision::Face> found;
    QList<vision::CaptureQuality> qualities;
    QList<QRect> printedRects;
    bool prints = true;  // false: as without the face print model
    QString name() const override { return QStringLiteral("fake"); }
    bool available() const override { return true; }
    QList<vision::Face> faces(const QImage&) override
    {
        *log << QStringLiteral("faces");
        return found;
    }
    QList<vision::CaptureQuality> captureQuality(const QImage&, const QList<vision::Face>&) override
    {
        *log << QStringLiteral("quality");
        return qualities;
    }
    bool printsFaces() const override { return prints; }
    // The call is logged and its rectangle kept before prints is looked at, so a refused print
    // still leaves its trace. The three floats are a mere token: the tests ask only whether a
    // print is present.
    std::optional<QVector<float>> facePrint(const QImage& image, const QRect& rect, const vision::Face*) override
    {
        *log << QStringLiteral("facePrint");
        printedRects << rect;
        // Fails the running test if the analyzer hands over a crop that reaches outside the
        // picture.
        EXPECT_TRUE(image.rect().contains(rect));
        if (!prints)
            return std::nullopt;
        return QVector<float>{1, 2, 3};
    }
};

struct FakeText : vision::TextProvider {
    QStringList* log = nullptr;
    QList<QRectF> lines;
    QString name() const override { return QStringLiteral("fake"); }
    bool available() const override { return true; }
    QList<QRectF> textLines(const QImage&) override
    {
        *log << QStringLiteral("text");
        return lines;
    }
};

// Builds a face whose eye outlines have the given height to width ratio; nullopt leaves that eye
// without an outline.
vision::Face face(QRectF box, std::optional<double> leftRatio = 0.5, std::optional<double> rightRatio = 0.5)
{
    vision::Face f;
    f.box = box;
    // The points span 0.1 in width and ratio * 0.1 in height: a ratio of 0.5 gives 0.05 / 0.1. The
    // third point lies on the base line and changes neither extent.
    auto eye = [](double ratio) { return QList<QPointF>{{0, 0}, {0.1, ratio * 0.1}, {0.05, 0}}; };
    if (leftRatio)
        f.leftEye = eye(*leftRatio);
    if (rightRatio)
        f.rightEye = eye(*rightRatio);
    return f;
}

class AnalyzerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        faces.log = &log;
        text.log = &log;
        vision::setFaceProvider(&faces);
        vision::setTextProvider(&text);
    }
    // The fakes are members and die with the fixture, so the providers must not keep pointing at
    // them.
    void TearDown() override
    {
        vision::setFaceProvider(nullptr);
        vision::setTextProvider(nullptr);
    }
    QStringList log;
    FakeFaces faces;
    FakeText text;
    QImage image = fovatest::scenes::scene(3, QSize(320, 240));
};

}  // namespace

TEST_F(AnalyzerTest, FlagsChooseThePasses)
{
    faces.found = {face({0.4, 0.4, 0.2, 0.2})};
    faces.qualities = {{{0.4, 0.4, 0.2, 0.2}, 0.7f}};
    text.lines = {{0.1, 0.1, 0.5, 0.1}, {0.1, 0.3, 0.5, 0.2}};
    for (int bits = 0; bits < 16; ++bits) {
        // Sixteen rounds cover each mix of flags. bits = 10 is print and faces: no text, then
        // faces, quality and facePrint in the log.
        const bool isVideo = bits & 1, wantPrint = bits & 2, wantQuality = bits & 4, wantFaces = bits & 8;
        SCOPED_TRACE(testing::Message() << "video " << isVideo << " print " << wantPrint << " quality "
                                        << wantQuality << " faces " << wantFaces);
        log.clear();
        const Analysis a = Analyzer::analyze(image, isVideo, wantPrint, wantQuality, wantFaces);
        const bool textRan = wantQuality && !isVideo;
        const bool facesRan = !isVideo && (wantPrint || wantFaces);
        QStringList expected;
        if (textRan)
            expected << QStringLiteral("text");
        // Capture quality belongs to the face pass and runs without wantQuality; that flag governs
        // the text pass instead.
        if (facesRan)
            expected << QStringLiteral("faces") << QStringLiteral("quality");
        if (facesRan && wantFaces)
            expected << QStringLiteral("facePrint");
        EXPECT_EQ(log, expected);

        // The print is made for video frames too; only the text and face passes leave them out.
        EXPECT_EQ(a.print.has_value(), wantPrint);
        if (a.print) {
            EXPECT_EQ(a.print->size(), vision::featurePrintLength());
        }
        // Coverage is the sum of the line boxes' areas: 0.5 * 0.1 + 0.5 * 0.2 = 0.15.
        EXPECT_DOUBLE_EQ(a.textCoverage, textRan ? 0.05 + 0.1 : 0.0);
        EXPECT_EQ(a.textLines, textRan ? 2 : 0);
        ASSERT_EQ(a.faces.size(), facesRan ? 1 : 0);
        if (facesRan) {
            EXPECT_EQ(a.faces[0].eyesOpen, std::optional<bool>(true));
            EXPECT_EQ(a.faces[0].quality, std::optional<float>(0.7f));
            EXPECT_EQ(a.faces[0].print.has_value(), wantFaces);
        }
        // Either flag triggers the grey measurement, for video as well. Without it the fields keep
        // their defaults: 0 for sharpness, 0.5 for brightness and darkTail.
        if (wantPrint || wantQuality) {
            EXPECT_GT(a.sharpness, 0);
            EXPECT_NE(a.brightness, 0.5);
        } else {
            EXPECT_EQ(a.sharpness, 0);
            EXPECT_EQ(a.brightness, 0.5);
            EXPECT_EQ(a.darkTail, 0.5);
        }
        // didQuality and didFaces follow the request even for a video frame, where neither
        // detector runs; didFacePass tells whether faces were really looked for. Video with faces
        // (bits = 9) gives didFaces true and didFacePass false.
        EXPECT_EQ(a.didQuality, wantQuality);
        EXPECT_EQ(a.didFaces, wantFaces);
        EXPECT_EQ(a.didFacePass, facesRan);
    }
}

// A print request split into its print pass and its face pass gives what one call gives; the
// five-argument call follows the pass set on its thread, and the scope restores the one before.
TEST_F(AnalyzerTest, FacePassSplitsAPrintRequest)
{
    faces.found = {face({0.4, 0.4, 0.2, 0.2})};
    faces.qualities = {{{0.4, 0.4, 0.2, 0.2}, 0.7f}};
    const Analysis whole = Analyzer::analyze(image, false, true, false, false);

    log.clear();
    const Analysis printPass = Analyzer::analyze(image, false, true, false, false, Analyzer::FacePass::skip);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(printPass.faces.isEmpty());
    EXPECT_EQ(printPass.print, whole.print);
    EXPECT_EQ(printPass.sharpness, whole.sharpness);

    Analysis facePass;
    {
        // Two different values are nested so that the end of the inner scope can be told apart
        // from a plain reset: it must bring back skip, and only the end of the outer one standard.
        const Analyzer::ScopedFacePass outer(Analyzer::FacePass::skip);
        {
            const Analyzer::ScopedFacePass inner(Analyzer::FacePass::only);
            log.clear();
            facePass = Analyzer::analyze(image, false, true, false, false);
            EXPECT_EQ(log, (QStringList{QStringLiteral("faces"), QStringLiteral("quality")}));
        }
        EXPECT_EQ(Analyzer::currentFacePass(), Analyzer::FacePass::skip);
    }
    EXPECT_EQ(Analyzer::currentFacePass(), Analyzer::FacePass::standard);
    // Under `only` the print and the grey measurement are left out although a print was requested;
    // they come from the print pass.
    EXPECT_FALSE(facePass.print.has_value());
    EXPECT_EQ(facePass.sharpness, 0);
    EXPECT_FALSE(facePass.didFaces);
    EXPECT_FALSE(printPass.didFacePass);
    EXPECT_TRUE(facePass.didFacePass);
    EXPECT_TRUE(whole.didFacePass);

    // Only faces and didFacePass are carried over. Equality with the whole result then shows that
    // the face pass adds nothing else; a new field filled by that pass would have to be joined
    // here too.
    Analysis joined = printPass;
    joined.faces = facePass.faces;
    joined.didFacePass = facePass.didFacePass;
    EXPECT_EQ(joined, whole);

    // A faces request under `only` still takes its face prints, and no text.
    log.clear();
    const Analysis facesOnly = Analyzer::analyze(image, false, false, true, true, Analyzer::FacePass::only);
    EXPECT_EQ(log, (QStringList{QStringLiteral("faces"), QStringLiteral("quality"), QStringLiteral("facePrint")}));
    ASSERT_EQ(facesOnly.faces.size(), 1);
    EXPECT_TRUE(facesOnly.faces[0].print.has_value());
    // Quality was requested but its pass was left out, so it must not be marked as done.
    EXPECT_FALSE(facesOnly.didQuality);
}

// Without the face print model faces, eye state and capture quality are still found, with no
// prints; the persons pass then counts as not done, so a later job with the model prints them.
TEST_F(AnalyzerTest, WithoutTheFacePrintModel)
{
    faces.prints = false;
    faces.qualities = {{{0.4, 0.4, 0.2, 0.2}, 0.7f}};
    EXPECT_FALSE(Analyzer::facePrintsAvailable());
    faces.found = {face({0.4, 0.4, 0.2, 0.2})};
    const Analysis a = Analyzer::analyze(image, false, false, false, true);
    ASSERT_EQ(a.faces.size(), 1);
    EXPECT_EQ(a.faces[0].eyesOpen, std::optional<bool>(true));
    EXPECT_EQ(a.faces[0].quality, std::optional<float>(0.7f));
    EXPECT_FALSE(a.faces[0].print.has_value());
    EXPECT_TRUE(a.didFacePass);
    EXPECT_FALSE(a.didFaces);

    faces.found.clear();  // nobody in the picture: nothing is missing
    EXPECT_TRUE(Analyzer::analyze(image, false, false, false, true).didFaces);
    // The flag changes on the provider already registered, so facePrintsAvailable() has to ask it
    // anew instead of remembering the earlier answer.
    faces.prints = true;
    EXPECT_TRUE(Analyzer::facePrintsAvailable());
}

TEST_F(AnalyzerTest, FacesTakenEyesAndQualityPairing)
{
    // Four faces go in and three come out, in order: a.faces[0] is the second one here, with an
    // area of 0.06 * 0.05 = 0.003.
    faces.found = {
        face({0.1, 0.1, 0.05, 0.05}),                 // area exactly 0.0025: dropped
        face({0.3, 0.1, 0.06, 0.05}),                 // kept, eyes open
        face({0.5, 0.5, 0.1, 0.1}, 0.5, std::nullopt),  // no right eye
        face({0.7, 0.5, 0.1, 0.1}, 0.1, 0.2),         // mean ratio 0.15: closed
    };
    // Two readings equally far from the second face: the first one wins.
    faces.qualities = {{{0.23, 0.1, 0.06, 0.05}, 0.2f}, {{0.37, 0.1, 0.06, 0.05}, 0.9f}};
    const Analysis a = Analyzer::analyze(image, false, true, false, false);
    ASSERT_EQ(a.faces.size(), 3);
    EXPECT_EQ(a.faces[0].box, QRectF(0.3, 0.1, 0.06, 0.05));
    EXPECT_EQ(a.faces[0].eyesOpen, std::optional<bool>(true));
    // The readings start at x 0.23 and 0.37, 0.07 to either side of the face at 0.3, so the order
    // in the list decides.
    EXPECT_EQ(a.faces[0].quality, std::optional<float>(0.2f));
    // One eye without an outline makes the state unknown, not closed, even though the other eye is
    // open.
    EXPECT_EQ(a.faces[1].eyesOpen, std::nullopt);
    EXPECT_EQ(a.faces[2].eyesOpen, std::optional<bool>(false));
    for (const FaceInfo& f : a.faces)
        EXPECT_FALSE(f.print.has_value());  // prints only when faces are asked for

    // Without a reading the face is kept and its quality stays absent rather than becoming 0.
    faces.qualities.clear();
    const Analysis none = Analyzer::analyze(image, false, false, false, true);
    ASSERT_EQ(none.faces.size(), 3);
    EXPECT_EQ(none.faces[0].quality, std::nullopt);
    EXPECT_TRUE(none.faces[0].print.has_value());
}

TEST(AnalyzerEyes, Ratio)
{
    EXPECT_EQ(Analyzer::eyeRatio({}), 0);
    // Both points share x = 0.5, so the width to divide by is zero; the ratio is defined as 0
    // there.
    EXPECT_EQ(Analyzer::eyeRatio({{0.5, 0.1}, {0.5, 0.3}}), 0);  // no width
    // y runs from -0.05 to 0.1 and x from 0 to 0.2: 0.15 / 0.2 = 0.75.
    EXPECT_DOUBLE_EQ(Analyzer::eyeRatio({{0, 0}, {0.2, 0.1}, {0.1, -0.05}}), 0.75);
    EXPECT_EQ(Analyzer::eyesOpen(QList<QPointF>{{0, 0}, {1, 1}}, std::nullopt), std::nullopt);
    EXPECT_EQ(Analyzer::eyesOpen(std::nullopt, std::nullopt), std::nullopt);
}

// Boxes are fractions with y counted from the bottom edge, while the crops count pixels from the
// top. For "25 x 5" the top is (1 - 0.5 - 0.0384) * 100 = 46.16; less the margin of 0.576 that is
// 45.58, rounded out to 45. For "inside", x 50 to 90 grows by 6 px a side to 44 to 96, a width of
// 52.
TEST_F(AnalyzerTest, FacePrintCropGate)
{
    const QImage img(200, 100, QImage::Format_RGB32);
    struct Case {
        const char* name;
        QRectF box;
        std::optional<QRect> rect;  // the 15 % crop
        std::optional<QRect> crop;  // what the print reads
    } cases[] = {
        // 16 px box at the right edge: enlarged by 2.4 px a side, clipped to 18.4 px wide.
        {"clipped to 18 px", {0.92, 0.4, 0.08, 0.2}, QRect(181, 37, 19, 26), std::nullopt},
        // 25 px wide after enlarging, only 5 px high: the height is not tested.
        {"25 x 5", {0.2, 0.5, 19.2 / 200, 3.84 / 100}, QRect(37, 45, 26, 6), QRect(37, 45, 26, 6)},
        {"inside", {0.25, 0.25, 0.2, 0.5}, QRect(44, 17, 52, 66), QRect(44, 17, 52, 66)},
        {"outside", {1.5, 0.5, 0.2, 0.2}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faces.printedRects.clear();
        EXPECT_EQ(Analyzer::faceCropRect(img.size(), c.box, Analyzer::kFacePrintMargin), c.rect);
        const auto rect = Analyzer::facePrintRect(img.size(), c.box);
        // The crop and the print part ways in the clipped case: faceCropRect still gives the 19 px
        // rectangle, but facePrintRect turns it down as too narrow.
        EXPECT_EQ(rect, c.crop);
        const auto print = Analyzer::facePrint(img, c.box);
        EXPECT_EQ(print.has_value(), c.crop.has_value());
        if (c.crop) {
            EXPECT_EQ(faces.printedRects, QList<QRect>{*c.crop});
        }
    }
}

// The longer side comes down to 512 and the other keeps the proportion, 3000 * 512 / 4000 = 384,
// but no side goes below 8: 10 x 3000 would be under 2 px wide and gets 8. Pictures already within
// these limits keep their size.
TEST(AnalyzerGrey, ReductionSizes)
{
    struct Case {
        QSize in, out;
    } cases[] = {{{4000, 3000}, {512, 384}}, {{10, 3000}, {8, 512}}, {{6, 6}, {8, 8}}, {{512, 100}, {512, 100}},
                 {{3000, 10}, {512, 8}}, {{1, 1}, {8, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.width() << "x" << c.in.height());
        EXPECT_EQ(Analyzer::greyReductionSize(c.in), c.out);
        QImage img(c.in, QImage::Format_Grayscale8);
        img.fill(128);
        const QImage g = Analyzer::greyReduction(img);
        EXPECT_EQ(g.size(), c.out);
        EXPECT_EQ(g.format(), QImage::Format_Grayscale8);
    }
}

TEST(AnalyzerGrey, FlatAndEdgeImages)
{
    struct Case {
        const char* name;
        QColor fill;
        QImage::Format format;
        double brightness, darkTail;
    } cases[] = {
        {"black", Qt::black, QImage::Format_RGB32, 0, 0},
        {"white", Qt::white, QImage::Format_RGB32, 1, 1},
        {"transparent counts as black", Qt::transparent, QImage::Format_ARGB32, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage img(300, 200, c.format);
        img.fill(c.fill);
        const auto m = Analyzer::sharpnessAndBrightness(img);
        EXPECT_DOUBLE_EQ(m.brightness, c.brightness);
        EXPECT_DOUBLE_EQ(m.darkTail, c.darkTail);
        EXPECT_EQ(m.sharpness, 0);
    }
    // A null image gives the same values as an analysis that measured nothing.
    const auto none = Analyzer::sharpnessAndBrightness(QImage());
    EXPECT_EQ(none.sharpness, 0);
    EXPECT_EQ(none.brightness, 0.5);
    EXPECT_EQ(none.darkTail, 0.5);

    // 95 % of the pixels at level 10 or below, the rest white.
    QImage split(100, 100, QImage::Format_Grayscale8);
    // 95 rows at level 10 and 5 at 255: the tail stays at 10 / 255, while the mean is (9.5 +
    // 12.75) / 255, about 0.087.
    split.fill(10);
    for (int y = 95; y < 100; ++y)
        std::fill_n(split.scanLine(y), 100, 255);
    const auto s = Analyzer::sharpnessAndBrightness(split);
    EXPECT_DOUBLE_EQ(s.darkTail, 10 / 255.0);
    EXPECT_NEAR(s.brightness, (0.95 * 10 + 0.05 * 255) / 255.0, 1e-9);
    EXPECT_GT(s.sharpness, 0);  // the edge lies in an inner row
}

TEST(AnalyzerGrey, BlurSeriesCrossesThirty)
{
    // A sharp scene on the 512 reduction falls below sharpness 30 at a blur of about 1.5–2 px.
    const QImage sharp = fovatest::scenes::scene(11, QSize(512, 384));
    // The scene already has its longer side at 512, so the reduction keeps its size and the blur
    // radii count in reduced pixels.
    const double s0 = Analyzer::sharpnessAndBrightness(sharp).sharpness;
    const double s1 = Analyzer::sharpnessAndBrightness(fovatest::scenes::blur(sharp, 1.0)).sharpness;
    const double s15 = Analyzer::sharpnessAndBrightness(fovatest::scenes::blur(sharp, 1.5)).sharpness;
    const double s2 = Analyzer::sharpnessAndBrightness(fovatest::scenes::blur(sharp, 2.0)).sharpness;
    const double s3 = Analyzer::sharpnessAndBrightness(fovatest::scenes::blur(sharp, 3.0)).sharpness;
    EXPECT_GT(s0, s1);
    EXPECT_GT(s1, 30);
    // The value at 1.5 is compared only with its neighbor, not with 30, because the crossing may
    // lie on either side of it.
    EXPECT_GT(s15, s2);
    EXPECT_LT(s2, 30);
    EXPECT_GT(s2, s3);
}

TEST(AnalyzerGrey, SharpSamplePhotosAboveThirty)
{
    FOVA_REQUIRE_SAMPLE(camera, "camera.png");
    FOVA_REQUIRE_SAMPLE(astronaut, "astronaut.png");
    for (const QString& path : {camera, astronaut}) {
        SCOPED_TRACE(path.toStdString());
        const QImage img(path);
        // An unreadable file would otherwise measure as sharpness 0 and look like a fault of the
        // measurement.
        ASSERT_FALSE(img.isNull());
        EXPECT_GT(Analyzer::sharpnessAndBrightness(img).sharpness, 30);
        const double blurred = Analyzer::sharpnessAndBrightness(fovatest::scenes::blur(img, 2.5)).sharpness;
        EXPECT_LT(blurred, 30);
    }
}

TEST(AnalyzerDistance, EdgeCases)
{
    const float inf = std::numeric_limits<float>::infinity();
    const QVector<float> a(768, 0.5f), b(767, 0.5f);
    EXPECT_EQ(Analyzer::distance(a, b), inf);
    // Two empty vectors are equal, yet their distance is infinite: absent prints must not pass for
    // a perfect match.
    EXPECT_EQ(Analyzer::distance({}, {}), inf);
    EXPECT_EQ(Analyzer::distance({}, {1}), inf);
    EXPECT_EQ(Analyzer::distance(a, a), 0);
    EXPECT_FLOAT_EQ(Analyzer::distance({0, 3}, {4, 0}), 5);
}

// The partial sums agree with a double-precision sum within float rounding, on lengths around
// the lane width and the print's own.
TEST(AnalyzerDistance, MatchesAPreciseSum)
{
    // A fixed start value repeats the same vectors in each run, so a failure can be reproduced.
    quint32 state = 12345;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly; the result lies from -0.5 up to, but not
        // including, 0.5.
        return float(state >> 8) / float(1 << 24) - 0.5f;
    };
    // 8 and 16 fill whole lanes; their neighbors leave a remainder that must be summed too.
    for (qsizetype n : {1, 7, 8, 9, 15, 16, 17, 768, vision::featurePrintLength()}) {
        SCOPED_TRACE(n);
        QVector<float> a(n), b(n);
        for (qsizetype i = 0; i < n; ++i) {
            a[i] = next();
            b[i] = next();
        }
        double s = 0;
        for (qsizetype i = 0; i < n; ++i)
            s += (double(a[i]) - double(b[i])) * (double(a[i]) - double(b[i]));
        const double want = std::sqrt(s);
        EXPECT_NEAR(Analyzer::distance(a, b), want, want * 1e-5);
        // Exact equality is fair here: swapping the vectors only flips the sign of each
        // difference, and the square drops it.
        EXPECT_EQ(Analyzer::distance(a, b), Analyzer::distance(b, a));
    }
}

TEST(AnalyzerFloats, StoredVectors)
{
    const float values[] = {1.5f, -2.0f};
    const QByteArray bytes(reinterpret_cast<const char*>(values), sizeof values);
    EXPECT_EQ(Analyzer::floats(bytes, true), (QVector<float>{1.5f, -2.0f}));
    EXPECT_EQ(Analyzer::floats(bytes + "xyz", true), (QVector<float>{1.5f, -2.0f}));  // whole floats only
    // The second argument tells whether a value is there at all. Three bytes hold no whole float,
    // which gives an empty vector, while false gives nullopt whatever the bytes are.
    EXPECT_EQ(Analyzer::floats("abc", true), QVector<float>{});
    EXPECT_EQ(Analyzer::floats(bytes, false), std::nullopt);
}

namespace {
struct ThrowingText : vision::TextProvider {
    QString name() const override { return QStringLiteral("throws"); }
    bool available() const override { return true; }
    QList<QRectF> textLines(const QImage&) override { throw std::runtime_error("broken"); }
};
}  // namespace

// Text comes first in the order of passes, so its exception strikes before the faces are looked
// for. The log shows that the face pass still ran in full, and the text fields keep their zeros.
TEST_F(AnalyzerTest, FailingDetectorLeavesItsDefaultsAndTheRestRuns)
{
    ThrowingText broken;
    vision::setTextProvider(&broken);
    faces.found = {face({0.4, 0.4, 0.2, 0.2})};
    const Analysis a = Analyzer::analyze(image, false, true, true, true);
    EXPECT_EQ(a.textLines, 0);
    EXPECT_EQ(a.textCoverage, 0);
    EXPECT_EQ(a.faces.size(), 1);
    EXPECT_TRUE(a.print.has_value());
    EXPECT_EQ(log, (QStringList{"faces", "quality", "facePrint"}));
}
