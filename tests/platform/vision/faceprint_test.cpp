/*
 * Checks that face prints can be compared by plain distance. Odd crops must yield either no print
 * or a finite one of unit length, alignment must bring the eyes to fixed spots, and prints of
 * photos must fall on the right side of distance limits. For the photos, printOf chains detection,
 * cropping and printing, and dist compares two of its results. One face under changes has to stay
 * below 0.45 while different people have to stay above 0.62, so the two photo tests together keep
 * a gap between the limits.
 */
#include "platform/vision/faceprint.h"

#include "platform/vision/facedetector.h"
#include "support/face_fixture.h"
#include "support/samples.h"
#include "support/vision_fixtures.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Sums in double, so rounding in the many small float squares does not eat into the 1e-4 tolerance
// of the length check.
double norm(const QVector<float>& v)
{
    double s = 0;
    for (float x : v)
        s += double(x) * x;
    return std::sqrt(s);
}

double dist(const QVector<float>& a, const QVector<float>& b)
{
    // Infinity makes a missing print fail an upper limit, but it would pass a lower one. Callers
    // that expect a large distance must therefore rule out empty prints first.
    if (a.isEmpty() || a.size() != b.size())
        return INFINITY;
    double s = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        s += double(a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(s);
}

// True for an empty vector as well, so it says something only once the caller has set empty prints
// aside.
bool finite(const QVector<float>& v)
{
    return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
}

TEST(FacePrint, PropertiesOnOddCrops)
{
    EXPECT_EQ(vision::faceprint::length(),
              vision::faceprint::lbpBlockLength() + vision::faceprint::gradientBlockLength() + 1);
    EXPECT_TRUE(vision::faceprint::facePrint(QImage(), std::nullopt).isEmpty());

    QImage flat(60, 60, QImage::Format_RGB32);
    flat.fill(QColor(90, 90, 90));
    QImage gradient(60, 60, QImage::Format_RGB32);
    // The largest channel value is 59 * 4 = 236, so the ramps never wrap round at 255.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            gradient.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    QImage transparent(40, 40, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    const QImage strip = gradient.copy(0, 0, 25, 1);  // the crop gate lets 1 px high crops through
    const QImage huge = gradient.scaled(1600, 1600);
    struct Case {
        const char* name;
        QImage crop;
        std::optional<vision::faceprint::EyeCentres> eyes;
    };
    // The eye cases aim at the alignment arithmetic: two equal points have distance 0 and no
    // direction, NAN spreads through whatever it touches, and the last pair lies 14000 px apart on
    // a 60 px crop.
    const Case cases[] = {
        {"flat", flat, std::nullopt},
        {"gradient", gradient, std::nullopt},
        {"transparent", transparent, std::nullopt},
        {"one pixel high", strip, std::nullopt},
        {"large", huge, std::nullopt},
        {"eyes on one point", gradient, vision::faceprint::EyeCentres({30, 30}, {30, 30})},
        {"eyes not a number", gradient, vision::faceprint::EyeCentres({NAN, 20}, {40, 20})},
        {"eyes far outside", gradient, vision::faceprint::EyeCentres({-5000, 20}, {9000, 20})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<float> v = vision::faceprint::facePrint(c.crop, c.eyes);
        if (v.isEmpty())
            continue;  // no print is an acceptable answer; a broken one is not
        EXPECT_EQ(v.size(), vision::faceprint::length());
        EXPECT_TRUE(finite(v));
        EXPECT_NEAR(norm(v), 1.0, 1e-4);
        // Exact equality, not a tolerance: printing the same crop with the same eyes twice must
        // repeat each float.
        EXPECT_EQ(v, vision::faceprint::facePrint(c.crop, c.eyes));
    }
}

TEST(FacePrint, AlignedSquarePutsTheEyesInPlace)
{
    // Two dark dots as eyes on a light crop, tilted and off-centre: after alignment they land at
    // the fixed eye positions, whatever their place in the crop.
    constexpr int n = vision::faceprint::kSide;
    // The right eye is 55 px further along and 18 px higher, so the eye line is about 58 px long
    // and tilted by about 18 degrees. Alignment has to undo shift, scale and roll together.
    const QPointF left(40, 70), right(95, 52);
    QImage crop(160, 160, QImage::Format_RGB32);
    crop.fill(QColor(200, 200, 200));
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            if (std::hypot(x - left.x(), y - left.y()) < 4 || std::hypot(x - right.x(), y - right.y()) < 4)
                crop.setPixel(x, y, qRgb(20, 20, 20));
    const QVector<float> sq = vision::faceprint::alignedSquare(crop, vision::faceprint::EyeCentres(left, right));
    // Fatal, because the lookup below indexes the square without a range check.
    ASSERT_EQ(sq.size(), n * n);
    // Turns fractions of the side into a row-major index. Both fractions must stay below 1, or the
    // index leaves its row or the square.
    auto at = [&](double fx, double fy) { return sq[int(fy * n) * n + int(fx * n)]; };
    // The eye checks compare with this light spot on the middle column instead of a fixed grey
    // level, so they do not depend on any offset in the square's values.
    const float background = at(0.5, 0.7);
    EXPECT_LT(at(vision::faceprint::kLeftEyeX, vision::faceprint::kEyeY), background - 1.0f);
    EXPECT_LT(at(vision::faceprint::kRightEyeX, vision::faceprint::kEyeY), background - 1.0f);
    // Halfway between the eyes the crop is light. A wrong scale or turn that drags a dot here
    // shows up as a dark value.
    EXPECT_NEAR(at(0.5, vision::faceprint::kEyeY), background, 0.2f);
}

class FacePrints : public fovatest::WithFaceDetector {
protected:
    // The print of the face the detector is surest of (it comes first), made as analysis makes it.
    static QVector<float> printOf(const QImage& image)
    {
        const QList<vision::Face> faces = detector().faces(image);
        if (faces.isEmpty())
            return {};
        // Points into the faces list, which has to live until the print is made.
        const vision::Face* best = &faces.first();
        const QRect crop = fovatest::faceCrop(best->box, image.size());
        if (crop.isEmpty())
            return {};
        // The face is in whole-image coordinates while the copied pixels start at the crop's
        // corner, so the crop rectangle goes along to relate the two. A missing value becomes an
        // empty vector, which leaves callers one failure to test for.
        return detector().facePrint(image.copy(crop), crop, best).value_or(QVector<float>());
    }
};

TEST_F(FacePrints, SameFaceStaysCloseUnderEverydayChanges)
{
    FOVA_REQUIRE_SAMPLE(path, "astronaut.png");
    const QImage img = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QVector<float> ref = printOf(img);
    ASSERT_FALSE(ref.isEmpty());
    struct Case {
        const char* name;
        std::function<QImage(const QImage&)> change;
    };
    const Case cases[] = {
        {"light 0.6", [](const QImage& i) { return fovatest::scaledLight(i, 0.6); }},
        {"light 1.4", [](const QImage& i) { return fovatest::scaledLight(i, 1.4); }},
        {"scale 0.6", [](const QImage& i) { return fovatest::scaledBy(i, 0.6); }},
        {"scale 1.4", [](const QImage& i) { return fovatest::scaledBy(i, 1.4); }},
        {"roll -10", [](const QImage& i) { return fovatest::rotated(i, -10); }},
        {"roll 10", [](const QImage& i) { return fovatest::rotated(i, 10); }},
        {"jpeg 40", [](const QImage& i) { return fovatest::jpegRoundTrip(i, 40); }},
        {"blur 1", [](const QImage& i) { return fovatest::gaussianBlur(i, 1.0); }},
    };
    // Each change is applied to the whole photo and the face is then detected again, so shifts in
    // the found box and eyes count towards the distance too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<float> v = printOf(c.change(img));
        ASSERT_FALSE(v.isEmpty()) << "face lost";
        // For unit vectors the squared distance is 2 - 2 * cosine, so 0.45 asks for a cosine of
        // about 0.90.
        EXPECT_LT(dist(ref, v), 0.45);
    }
}

TEST_F(FacePrints, DifferentPeopleStayApart)
{
    // One photo each of five men Debian ships with dlib's examples, and the astronaut.
    QList<QImage> people;
    const QString johns = fovatest::dlibExample(QStringLiteral("johns"));
    if (johns.isEmpty())
        GTEST_SKIP() << "dlib's example faces (libdlib19.1) are missing: skipping";
    // Sorting by name keeps the indices in the failure message tied to the same people from run to
    // run.
    for (const QString& name : QDir(johns).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QStringList files = QDir(johns + QLatin1Char('/') + name).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        if (!files.isEmpty())
            people.append(fovatest::padded(QImage(johns + QLatin1Char('/') + name + QLatin1Char('/') + files.first()), 50));
    }
    const QString astronaut = fovatest::findSample(QStringLiteral("astronaut.png"));
    // The astronaut is optional, which is why five people suffice below: five give 10 pairs, six
    // give 15.
    if (!astronaut.isEmpty())
        people.append(QImage(astronaut));
    ASSERT_GE(people.size(), 5);

    QList<QVector<float>> prints;
    for (const QImage& p : people) {
        prints.append(printOf(p));
        // An empty print would be infinitely far from the others and pass the lower limit
        // unnoticed.
        ASSERT_FALSE(prints.last().isEmpty());
    }
    std::vector<double> d;
    for (qsizetype i = 0; i < prints.size(); ++i)
        for (qsizetype j = i + 1; j < prints.size(); ++j) {
            d.push_back(dist(prints[i], prints[j]));
            EXPECT_GT(d.back(), 0.62) << "people " << i << " and " << j;
        }
    std::sort(d.begin(), d.end());
    // Takes the upper middle for an even count: index 5 of 10 pairs, index 7 of 15. The typical
    // pair has to lie well beyond the floor that each pair must clear.
    EXPECT_GE(d[d.size() / 2], 0.75);
}

}  // namespace
