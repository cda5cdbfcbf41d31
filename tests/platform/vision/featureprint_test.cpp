/*
 * Measures how far feature prints move when a picture changes, and holds the distances to bands.
 * Pairs are sorted into same, near, scene and apart; addVariants fills the first three from one
 * picture, the tests add the unrelated pairs, and expectBands checks the limits once everything is
 * collected. The 0.806 limit divides the scene band from the unrelated one. Other tests cover the
 * vector's form on odd images, single pairs close to a limit, steady growth of the distance, and
 * equal results from many threads.
 */
#include "platform/vision/featureprint.h"

#include "support/featureprint_fixtures.h"
#include "support/samples.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace fovatest::scenes;

namespace {

// Prints both pictures afresh on each call. For unit-length prints the result lies between 0 and
// 2, and 0.806 corresponds to a cosine of about 0.675.
float dist(const QImage& a, const QImage& b)
{
    const QVector<float> pa = vision::featurePrint(a), pb = vision::featurePrint(b);
    EXPECT_EQ(pa.size(), pb.size());
    double e = 0;
    for (qsizetype i = 0; i < pa.size(); ++i)
        e += double(pa[i] - pb[i]) * (pa[i] - pb[i]);
    return float(std::sqrt(e));
}

// Works on its own copy, so the caller's order survives the sort. An even count gives the upper
// middle, for example 3 from {1, 2, 3, 4}. An empty band gives NAN, which fails both less-than and
// greater-than checks, so a band nobody filled cannot pass.
float median(std::vector<float> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? NAN : v[v.size() / 2];
}

// The window is in fractions of the picture and leaves a margin of 0.15 on each side, which gives
// the shifted views room to move.
const QRectF kBase(0.15, 0.15, 0.7, 0.7);
// The offset counts in widths of the window, not of the picture: 0.15 moves it by 0.105, so its
// right edge goes from 0.85 to 0.955.
QRectF shifted(double dx)
{
    return kBase.translated(dx * kBase.width(), 0);
}
QRectF shrunk(double f)
{
    const double w = kBase.width() * f, h = kBase.height() * f;
    return QRectF(kBase.center().x() - w / 2, kBase.center().y() - h / 2, w, h);
}

// The names in sameNames belong to the first entries of same by index. Pairs added later without a
// name are reported as pages, so named pairs have to go in first.
struct Bands {
    std::vector<float> same, near, scene, apart;
    std::vector<std::string> sameNames, apartNames;
};

// One world's pairs of every band but the unrelated one.
void addVariants(Bands& b, const QImage& world, QSize out, const QImage* movedSubject)
{
    // Zoomed and shifted variants are cut from the world again, not from this base, so a shift
    // brings in real picture content at the edge as a moved camera would.
    const QImage base = view(world, kBase, out);
    // Must stay in the order of the image list in the loop below, since the names are paired by
    // counting.
    const char* names[] = {"jpeg 50", "jpeg 90", "half size", "png"};
    int n = 0;
    for (const QImage& v : {jpegRoundTrip(base, 50), jpegRoundTrip(base, 90), resized(base, 0.5), pngRoundTrip(base)}) {
        b.same.push_back(dist(base, v));
        b.sameNames.push_back(names[n++]);
    }
    for (const QImage& v : {view(world, shrunk(0.95), out), view(world, shifted(0.05), out), exposure(base, 0.3),
                            gamma(base, 0.85), gamma(base, 1.15), noise(base, 4, 1), blur(base, 1.0), rotated(base, 2.0)})
        b.near.push_back(dist(base, v));
    // Stronger versions of the changes above: a shift of 15 % instead of 5 %, and zooms to 0.85
    // and about 0.83 of the window instead of 0.95.
    for (const QImage& v : {view(world, shrunk(0.85), out), view(world, shifted(-0.15), out),
                            view(world, shrunk(1 / 1.2), out), exposure(base, -1)})
        b.scene.push_back(dist(base, v));
    // Null when there is no second version of the world with its subject elsewhere; the scene band
    // then gets four pairs from this world, not five.
    if (movedSubject)
        b.scene.push_back(dist(base, view(*movedSubject, kBase, out)));
}

// Call it after all pairs are in. The scene band must not be empty, because it is indexed
// directly.
void expectBands(const Bands& b)
{
    for (size_t i = 0; i < b.same.size(); ++i)
        EXPECT_LE(b.same[i], 0.15f) << (i < b.sameNames.size() ? b.sameNames[i] : std::string("page"));
    for (float d : b.near)
        EXPECT_LT(d, 0.38f);
    EXPECT_LT(median(b.near), 0.3f);
    std::vector<float> scene = b.scene;
    std::sort(scene.begin(), scene.end());
    EXPECT_GT(median(scene), 0.2f);
    EXPECT_LT(median(scene), 0.7f);
    // With the 10 scene pairs of the generated test the index is 9, and with the 9 of the sample
    // test it is 8. Both are the last element, so at these counts no scene pair at all may reach
    // the limit.
    EXPECT_LT(scene[scene.size() * 9 / 10], 0.806f);
    // The lower limit here equals the upper one of the scene band, so a single threshold can tell
    // the two apart.
    for (float d : b.apart)
        EXPECT_GE(d, 0.806f);
    EXPECT_GE(median(b.apart), 0.9f);
}

}  // namespace

TEST(FeaturePrint, Properties)
{
    QImage transparent(64, 48, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    QImage halfClear = scene(5, QSize(64, 48)).convertToFormat(QImage::Format_ARGB32);
    // Clears the upper 24 of 48 rows and leaves the rest opaque, so both kinds of pixel meet in
    // one picture.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 64; ++x)
            halfClear.setPixel(x, y, qRgba(0, 0, 0, 0));
    // Flat pictures have no edges to describe, yet they too must give a full vector of unit
    // length. Only the null image gets an empty one.
    QImage black(50, 50, QImage::Format_RGB32), white(50, 50, QImage::Format_RGB32), grey(50, 50, QImage::Format_Grayscale8);
    black.fill(Qt::black);
    white.fill(Qt::white);
    grey.fill(128);
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::red);
    const QImage indexed = scene(6, QSize(80, 60)).convertToFormat(QImage::Format_Indexed8);
    const struct {
        const char* name;
        QImage image;
    } cases[] = {
        {"black", black}, {"white", white}, {"grey8", grey}, {"1x1", one}, {"3x2", scene(1, QSize(3, 2))},
        {"10x3000", scene(2, QSize(10, 3000))}, {"3000x10", scene(2, QSize(3000, 10))}, {"transparent", transparent},
        {"half transparent", halfClear}, {"indexed", indexed}, {"scene", scene(4, QSize(320, 240))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<float> v = vision::featurePrint(c.image);
        ASSERT_EQ(v.size(), vision::featurePrintLength());
        double e = 0;
        for (float x : v) {
            ASSERT_TRUE(std::isfinite(x));
            e += double(x) * x;
        }
        EXPECT_NEAR(e, 1.0, 1e-4);
        EXPECT_EQ(vision::featurePrint(c.image), v);  // same input, same vector
    }
    EXPECT_TRUE(vision::featurePrint(QImage()).isEmpty());
    EXPECT_GT(vision::featurePrintLength(), 256);
}

TEST(FeaturePrint, BandsOnGeneratedPictures)
{
    Bands b;
    std::vector<QImage> bases;
    // Both pictures of a pair share the seed and differ only in the last argument, so the moved
    // one shows the same scene.
    for (quint32 s : {7u, 19u}) {
        const QImage world = scene(s, QSize(720, 540), 0.4);
        const QImage moved = scene(s, QSize(720, 540), 0.6);
        // The window covers 504 x 378 px of the world, so the base view is slightly reduced, not
        // enlarged.
        addVariants(b, world, QSize(480, 360), &moved);
        bases.push_back(view(world, kBase, QSize(480, 360)));
    }
    for (size_t i = 0; i < bases.size(); ++i)
        for (size_t j = i + 1; j < bases.size(); ++j)
            b.apart.push_back(dist(bases[i], bases[j]));
    // Hard negatives: pages of one document, three textures, two night views, two skies.
    std::vector<QImage> pages;
    for (int p = 0; p < 3; ++p) {
        pages.push_back(documentPage(4, p, QSize(360, 510)));
        // These pairs carry no names; they follow the eight named ones of the two worlds.
        b.same.push_back(dist(pages.back(), jpegRoundTrip(pages.back(), 60)));
        b.same.push_back(dist(pages.back(), resized(pages.back(), 0.6)));
        b.near.push_back(dist(pages.back(), gamma(pages.back(), 1.15)));
    }
    for (size_t i = 0; i < pages.size(); ++i)
        for (size_t j = i + 1; j < pages.size(); ++j)
            b.apart.push_back(dist(pages[i], pages[j]));
    const QImage grass = texture(Texture::grass, 1, QSize(200, 200)), gravel = texture(Texture::gravel, 1, QSize(200, 200)),
                 brick = texture(Texture::brick, 1, QSize(200, 200));
    b.apart.insert(b.apart.end(), {dist(grass, gravel), dist(grass, brick), dist(gravel, brick)});
    b.apart.push_back(dist(nightScene(1, QSize(240, 180)), nightScene(2, QSize(240, 180))));
    b.apart.push_back(dist(plainSky(1, QSize(240, 180)), plainSky(3, QSize(240, 180))));
    expectBands(b);
}

TEST(FeaturePrint, BandsOnSampleImages)
{
    FOVA_REQUIRE_SAMPLE(astronaut, "astronaut.png");
    FOVA_REQUIRE_SAMPLE(coffee, "coffee.png");
    FOVA_REQUIRE_SAMPLE(left, "motorcycle_left.png");
    FOVA_REQUIRE_SAMPLE(right, "motorcycle_right.png");
    FOVA_REQUIRE_SAMPLE(grass, "grass.png");
    FOVA_REQUIRE_SAMPLE(gravel, "gravel.png");
    FOVA_REQUIRE_SAMPLE(brick, "brick.png");
    FOVA_REQUIRE_SAMPLE(camera, "camera.png");
    auto load = [](const QString& p) { return QImage(p).scaled(640, 640, Qt::KeepAspectRatio, Qt::SmoothTransformation); };
    Bands b;
    std::vector<QImage> bases;
    for (const QString& p : {astronaut, coffee}) {
        const QImage world = load(p);
        // The output size shrinks by the same 0.7 as the window, so the base view keeps roughly
        // the scale of the loaded picture: 640 x 480 gives 448 x 336.
        addVariants(b, world, (QSizeF(world.size()) * 0.7).toSize(), nullptr);
        bases.push_back(view(world, kBase, (QSizeF(world.size()) * 0.7).toSize()));
    }
    b.scene.push_back(dist(load(left), load(right)));  // a stereo pair
    bases.push_back(load(camera));
    for (size_t i = 0; i < bases.size(); ++i)
        for (size_t j = i + 1; j < bases.size(); ++j)
            b.apart.push_back(dist(bases[i], bases[j]));
    const QImage g = load(grass), v = load(gravel), k = load(brick);
    b.apart.insert(b.apart.end(), {dist(g, v), dist(g, k), dist(v, k)});
    expectBands(b);
}

// Pairs that sat at the edges of their bands: a long strip turned by 2° (the square working grid
// must not steepen the tilt), 5 % shifts of a fine texture and of a chessboard, and two round fruits
// on one cloth that differ mainly in hue.
TEST(FeaturePrint, SamplePairsAtTheBandEdges)
{
    FOVA_REQUIRE_SAMPLE(notes, "notes.png");
    FOVA_REQUIRE_SAMPLE(baboon, "baboon.jpg");
    FOVA_REQUIRE_SAMPLE(board, "left01.jpg");
    FOVA_REQUIRE_SAMPLE(orange, "orange.jpg");
    FOVA_REQUIRE_SAMPLE(apple, "apple.jpg");
    auto load = [](const QString& p) {
        QImageReader reader(p);
        // Applies the orientation stored in the file, which QImageReader leaves alone by default.
        reader.setAutoTransform(true);
        return reader.read().convertToFormat(QImage::Format_RGB32).scaled(640, 640, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    // The window takes the same fraction of both sides, so one factor serves for width and height.
    // The result is then fitted to 480 px: a 640 x 480 world gives 448 x 336, enlarged to 480 x
    // 360.
    auto out = [](const QImage& world) { return (QSizeF(world.size()) * kBase.width()).toSize().scaled(480, 480, Qt::KeepAspectRatio); };
    const QImage strip = load(notes);
    const QImage stripBase = view(strip, kBase, out(strip));
    for (double deg : {2.0, -2.0})
        EXPECT_LT(dist(stripBase, rotated(stripBase, deg)), 0.38f) << "notes turned " << deg << "°";
    for (const QString& p : {baboon, board}) {
        const QImage world = load(p);
        const QImage base = view(world, kBase, out(world));
        // A shift of 0.05 is 3.5 % of the world, about 22 px at a width of 640. Both directions
        // are tried, since each brings in different content.
        for (double dx : {0.05, -0.05})
            EXPECT_LT(dist(base, view(world, shifted(dx), out(world))), 0.38f) << p.toStdString() << " shifted " << dx;
    }
    const QImage o = load(orange), a = load(apple);
    EXPECT_GE(dist(view(o, kBase, out(o)), view(a, kBase, out(a))), 0.806f);
}

TEST(FeaturePrint, DistanceGrowsWithOffsetAndBlur)
{
    const QImage world = scene(23, QSize(360, 270));
    const QImage base = view(world, kBase, QSize(240, 180));
    // Starting from 0 with a strict comparison means even the smallest offset must change the
    // print.
    float last = 0;
    for (double dx : {0.03, 0.08, 0.15, 0.25}) {
        const float d = dist(base, view(world, shifted(dx), QSize(240, 180)));
        EXPECT_GT(d, last) << "offset " << dx;
        last = d;
    }
    // Starts over, because the blur distances form a series of their own and need not exceed the
    // largest offset distance.
    last = 0;
    for (double sigma : {0.7, 1.5, 3.0, 6.0}) {
        const float d = dist(base, blur(base, sigma));
        EXPECT_GT(d, last) << "sigma " << sigma;
        last = d;
    }
}

TEST(FeaturePrint, SameVectorFromManyThreads)
{
    std::vector<QImage> images;
    for (quint32 s = 1; s <= 8; ++s)
        images.push_back(scene(s, QSize(160, 120)));
    std::vector<QVector<float>> serial;
    for (const QImage& img : images)
        serial.push_back(vision::featurePrint(img));
    // blockingMapped returns its results in input order, so they can be compared with the serial
    // ones by index. Equality is exact: state shared between calls would show up here as a
    // differing vector.
    const QList<QVector<float>> parallel =
        QtConcurrent::blockingMapped<QList<QVector<float>>>(images, [](const QImage& img) { return vision::featurePrint(img); });
    ASSERT_EQ(size_t(parallel.size()), serial.size());
    for (size_t i = 0; i < serial.size(); ++i)
        EXPECT_EQ(parallel[qsizetype(i)], serial[i]);
}
