/*
 * Checks how the library groups look-alike photos, first on made-up items and then on a generated
 * folder. In the first part no image is read: items get chosen dates, cameras and sizes, and
 * prints are points on a line, so each pair's distance is picked exactly. The helper `build` loads
 * a scene into a library, sets the level, rebuilds and returns the groups as sorted ids. Other
 * tests call the choice of the best photo and its explanation directly. The last test draws JPEGs,
 * scans them and runs the similar job with the standard services, then compares groups by file
 * name at each level.
 */
#include "core/library/library.h"

#include "core/media/analyzer.h"
#include "core/media/scanner.h"
#include "platform/paths.h"
#include "support/libscan_fixtures.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTimeZone>

#include <random>

#include <gtest/gtest.h>

using fovatest::LibraryEnv;

namespace {

// Fixed and in UTC, so dates derived from it do not depend on the clock or time zone of the
// machine running the tests.
const QDateTime kBase = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

// A photo at `sec` seconds after the base; filename-dated unless told otherwise.
MediaItem photo(qint64 id, double sec, DateSource src = DateSource::filename, std::optional<QString> camera = {},
                qint64 w = 4000, qint64 h = 3000)
{
    // Path and size both follow the id, so two photos with different ids share neither. Tests that
    // need a copy of a picture say so through the prints or `setExactGroups`, not through equal
    // sizes.
    MediaItem m;
    m.id = id;
    m.url = QStringLiteral("/src/p%1.jpg").arg(id);
    m.size = 1000 + id;
    // Fractions of a second survive as milliseconds: 1.5 becomes 1500 ms. The limits under test
    // lie between values such as 2.0 and 2.5 s, so rounding to whole seconds would blur them.
    m.date = kBase.addMSecs(qint64(sec * 1000));
    m.dateSource = src;
    m.camera = camera;
    m.width = w;
    m.height = h;
    return m;
}

// A print on a line: the distance of two prints is the difference of their positions.
Analysis at(float x, double sharpness = 50)
{
    // `didQuality` stays false here, so a photo with this analysis does not count as a document
    // whatever its text fields hold. Tests of the document rule must set it themselves.
    Analysis a;
    a.print = QVector<float>{x, 0.f};
    a.sharpness = sharpness;
    return a;
}

// Input for one build. The analysis is keyed by item id, so a test can overwrite a print after
// `add` (as in `s.analysis[2] = ...`) without touching the item, and adding an id twice would
// leave two items sharing the later analysis.
struct Scene {
    QList<MediaItem> items;
    QHash<qint64, Analysis> analysis;
    void add(const MediaItem& m, const Analysis& a)
    {
        items << m;
        analysis.insert(m.id, a);
    }
};

// The similar groups' members as sets of ids, in group order.
QList<QList<qint64>> build(Library& lib, const Scene& s, qint64 level = 1)
{
    // Items, analysis and level all go in before the explicit build, which has to see the three
    // together. Calling this again on the same library replaces the scene, but exact groups set
    // beforehand are not touched here.
    fovatest::setItems(lib, s.items);
    lib.setAnalysis(s.analysis);
    lib.setSimilarity(level);
    lib.buildSimilar();
    QList<QList<qint64>> out;
    for (const MediaGroup& g : lib.similarGroups()) {
        QList<qint64> ids = g.items;
        // A group lists its best photo first, so the raw order depends on scores. Sorting lets a
        // test state membership alone; the order of the groups themselves is kept.
        std::sort(ids.begin(), ids.end());
        out << ids;
    }
    return out;
}

using Groups = QList<QList<qint64>>;

}  // namespace

// Levels outside 0 to 2 are clamped to the nearest end: -1 gives the limit of level 0 and 7 that
// of level 2.
TEST(LibrarySimilar, ThresholdClamps)
{
    const std::pair<qint64, float> table[] = {{-1, 0.38f}, {0, 0.38f}, {1, 0.5f}, {2, 0.62f}, {7, 0.62f}};
    for (const auto& [level, want] : table)
        EXPECT_EQ(Library::similarThreshold(level), want) << level;

    // The levels act on the pairs: 0.45 apart an hour apart joins from level 1 on.
    LibraryEnv e;
    // An hour between the shots rules out the burst and near-time rules, leaving the level's own
    // limit to decide. 0.45 lies between 0.38 and 0.5, so it fails at level 0 and joins at level
    // 1; 0.6 lies between 0.5 and 0.62, so it joins only at the top level.
    Scene s;
    s.add(photo(1, 0), at(0));
    s.add(photo(2, 3600), at(0.45f));
    EXPECT_EQ(build(*e.lib, s, -1), Groups{});
    EXPECT_EQ(build(*e.lib, s, 1), (Groups{{1, 2}}));
    s.analysis[2] = at(0.6f);
    EXPECT_EQ(build(*e.lib, s, 1), Groups{});
    EXPECT_EQ(build(*e.lib, s, 7), (Groups{{1, 2}}));
}

// Separates three ways a pair can join at level 1: a burst joins whatever the prints say, shots
// close in time get a looser near limit, and the rest must meet the base limit of 0.5.
TEST(LibrarySimilar, TimeRules)
{
    const QString cam = QStringLiteral("Kamera X");
    struct Case {
        const char* name;
        MediaItem a, b;
        float distance;
        bool joined;
    };
    // Distance 10 is beyond any print limit, so a join there can come only from the burst rule:
    // EXIF dates on both sides, at most about 2 s apart, same camera and pixel size. Distance 0.6
    // is over the base limit but within the near one, so it shows which applied: near at 10 s,
    // base at 10.5 s. A file date on either side rules out the near limit.
    const Case cases[] = {
        {"burst: EXIF, 1.5 s, same camera and size, far prints", photo(1, 0, DateSource::exif, cam),
         photo(2, 1.5, DateSource::exif, cam), 10.f, true},
        {"burst without cameras", photo(1, 0, DateSource::exif), photo(2, 2.0, DateSource::exif), 10.f, true},
        {"one filename date: no quick join", photo(1, 0, DateSource::exif, cam), photo(2, 1.5, DateSource::filename, cam),
         10.f, false},
        {"one filename date: near limit applies", photo(1, 0, DateSource::exif, cam),
         photo(2, 1.5, DateSource::filename, cam), 0.6f, true},
        {"other camera", photo(1, 0, DateSource::exif, cam), photo(2, 1.5, DateSource::exif, QStringLiteral("Y")), 10.f,
         false},
        {"other pixel size", photo(1, 0, DateSource::exif, cam), photo(2, 1.5, DateSource::exif, cam, 3000, 4000), 10.f,
         false},
        {"2.5 s is no burst", photo(1, 0, DateSource::exif, cam), photo(2, 2.5, DateSource::exif, cam), 10.f, false},
        {"10 s uses the near limit", photo(1, 0), photo(2, 10.0), 0.6f, true},
        {"10.5 s uses the base limit", photo(1, 0), photo(2, 10.5), 0.6f, false},
        {"10.5 s below the base limit", photo(1, 0), photo(2, 10.5), 0.49f, true},
        // Files copied together share file dates, which say nothing about when the shots were taken.
        {"file dates 3 s apart use the base limit", photo(1, 0, DateSource::file), photo(2, 3, DateSource::file), 0.6f,
         false},
        {"one file date uses the base limit", photo(1, 0, DateSource::exif), photo(2, 3, DateSource::file), 0.6f, false},
        {"video dates are capture dates", photo(1, 0, DateSource::video), photo(2, 3, DateSource::exif), 0.6f, true},
    };
    LibraryEnv e;
    // One library serves all cases, since `build` replaces the items and the analysis each time.
    // The trace names the row, because the expectation itself is the same line for each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.add(c.a, at(0));
        s.add(c.b, at(c.distance));
        EXPECT_EQ(build(*e.lib, s), (c.joined ? Groups{{1, 2}} : Groups{}));
    }
}

// Photos that read as documents join only as copies of one picture taken in one burst.
TEST(LibrarySimilar, DocumentRule)
{
    // Two documents need both a close print and a close capture time, as neighbouring pages of one
    // text print almost alike. This overrides the looser burst and near-time rules seen in
    // `TimeRules`.
    const QString cam = QStringLiteral("Telefon");
    // `didQuality` marks the text fields as measured; without it the line count and coverage are
    // ignored. The defaults make a document by line count alone, and 0 lines with 0.2 coverage
    // makes one by coverage alone.
    auto doc = [](float x, qint64 lines = 30, double coverage = 0) {
        Analysis a = at(x);
        a.textLines = lines;
        a.textCoverage = coverage;
        a.didQuality = true;
        return a;
    };
    struct Case {
        const char* name;
        MediaItem a, b;
        Analysis aa, ab;
        bool joined;
    };
    // The first rows bracket the copy limit: 0.14 joins and 0.2 does not, although the latter pair
    // is 1 s apart and would pass as a burst for ordinary photos. Six seconds apart, even 0.01 is
    // refused, and one document in the pair is enough for that. The rows that are no documents use
    // 0.3, which is under the limit of 0.38 at level 0, so they join at each level tested.
    const Case cases[] = {
        {"a burst of one page", photo(1, 0, DateSource::exif, cam), photo(2, 1, DateSource::exif, cam), doc(0), doc(0.1f),
         true},
        {"copies of one picture", photo(1, 0, DateSource::exif), photo(2, 0, DateSource::exif, {}, 1600, 1200), doc(0),
         doc(0.14f), true},
        {"by coverage alone", photo(1, 0, DateSource::exif, cam), photo(2, 1, DateSource::exif, cam),
         doc(0, 0, 0.2), doc(0.1f, 0, 0.2), true},
        {"a burst, but farther than copies", photo(1, 0, DateSource::exif, cam), photo(2, 1, DateSource::exif, cam),
         doc(0), doc(0.2f), false},
        {"the next page, printed alike", photo(1, 0, DateSource::exif, cam), photo(2, 6, DateSource::exif, cam), doc(0),
         doc(0.01f), false},
        {"file dates", photo(1, 0, DateSource::file), photo(2, 0, DateSource::file), doc(0), doc(0.01f), false},
        {"one of the two reads as a document", photo(1, 0, DateSource::exif, cam), photo(2, 6, DateSource::exif, cam),
         doc(0), at(0.01f), false},
        {"eleven lines are no document", photo(1, 0, DateSource::exif, cam), photo(2, 6, DateSource::exif, cam),
         doc(0, 11, 0.1), doc(0.3f, 11, 0.1), true},
        {"text not looked at", photo(1, 0, DateSource::exif, cam), photo(2, 6, DateSource::exif, cam),
         [] {
             Analysis a = at(0);
             a.textLines = 30;  // not from a text pass: didQuality is false
             return a;
         }(),
         at(0.3f), true},
    };
    LibraryEnv e;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The verdict must not move with the level: raising the similarity must not start to merge
        // pages, and lowering it must not split a page's burst.
        for (qint64 level : {0, 1, 2}) {
            SCOPED_TRACE(level);
            Scene s;
            s.add(c.a, c.aa);
            s.add(c.b, c.ab);
            EXPECT_EQ(build(*e.lib, s, level), (c.joined ? Groups{{1, 2}} : Groups{}));
        }
    }
}

// A pair already reported as exact copies must not come back as a similar group of its own, yet
// both copies may belong to a larger group through a third photo.
TEST(LibrarySimilar, ExactPairsAreSkippedButMayChain)
{
    LibraryEnv e;
    Library& lib = *e.lib;
    Scene s;
    s.add(photo(1, 0), at(0));
    s.add(photo(2, 3600), at(0));
    MediaGroup exact;
    exact.items = {1, 2};
    exact.best = 1;
    // Set once, before either build; the second expectation relies on the exact group still being
    // known then.
    lib.setExactGroups({exact});
    EXPECT_EQ(build(lib, s), Groups{});

    // Photo 3 is 0.1 from both copies, so the pairs 1-3 and 2-3 join and bring 1 and 2 into one
    // group, though the pair 1-2 itself is still skipped.
    s.add(photo(3, 7200), at(0.1f));
    EXPECT_EQ(build(lib, s), (Groups{{1, 2, 3}}));
}

// Up to 3000 photos each pair is compared; above that, a photo is compared only with those at most
// 200 places away. The two sizes, 3000 and 3001, sit on either side of that switch.
TEST(LibrarySimilar, WindowAboveThreeThousand)
{
    // Prints one unit apart along a line, an hour apart: nothing joins but the planted pairs.
    auto scene = [](int n) {
        // Neighbours are 1.0 apart, over the 0.5 limit of level 1, and an hour apart, so the time
        // rules stay out of it. Ids follow the dates, so a difference in ids is also a distance in
        // places.
        Scene s;
        for (int k = 0; k < n; ++k)
            s.add(photo(k, k * 3600.0), at(float(k)));
        // The planted pairs sit at negative positions, far from the ordinary prints at 0 and up
        // and from one another, so each can join only with its partner.
        s.analysis[0] = at(-1000);
        s.analysis[n - 1] = at(-1000);      // first and last: compared only without the window
        s.analysis[10] = at(-2000);
        s.analysis[210] = at(-2000);        // 200 apart: always compared
        s.analysis[20] = at(-3000);
        s.analysis[221] = at(-3000);        // 201 apart: not compared under the window
        return s;
    };
    LibraryEnv e;
    EXPECT_EQ(build(*e.lib, scene(3000)), (Groups{{0, 2999}, {10, 210}, {20, 221}}));
    EXPECT_EQ(build(*e.lib, scene(3001)), (Groups{{10, 210}}));
}

TEST(LibrarySimilar, GroupShapeAndOrder)
{
    // The first group has its best at 5 s and the second at 7200 s, which fixes the order in which
    // they are expected.
    LibraryEnv e;
    Library& lib = *e.lib;
    Scene s;
    // Two groups, ordered by the dates of their bests.
    s.add(photo(1, 0), at(100, 10));
    s.add(photo(2, 5), at(100.1f, 90));  // the sharpest: best of the first group
    s.add(photo(3, 8), at(100.2f, 40));
    s.add(photo(4, 7200), at(0, 20));
    s.add(photo(5, 7205), at(0.1f, 20));  // equal scores: the first member is best
    // Its print lies between those of photos 4 and 5 and its date is a second or two away, so only
    // its kind can keep it out of their group.
    MediaItem video = photo(6, 7206);
    video.kind = MediaKind::video;
    s.add(video, at(0.05f));
    s.add(photo(7, 7207), Analysis{});  // no print: left out
    build(lib, s);
    ASSERT_EQ(lib.similarGroups().size(), 2);
    const MediaGroup& g1 = lib.similarGroups().at(0);
    // The best comes first and the others keep their earlier order: photo 1 stays ahead of photo 3
    // although 3 is sharper (40 against 10).
    EXPECT_EQ(g1.items, (QList<qint64>{2, 1, 3}));
    EXPECT_EQ(g1.best, 2);
    EXPECT_EQ(g1.detail, QStringLiteral("3 benzer kare"));
    EXPECT_FALSE(g1.title.isEmpty());
    const MediaGroup& g2 = lib.similarGroups().at(1);
    EXPECT_EQ(g2.items, (QList<qint64>{4, 5}));
    EXPECT_EQ(g2.detail, QStringLiteral("2 benzer kare"));
    EXPECT_TRUE(lib.didSimilar());

    // A rebuild makes new groups of the same content.
    const QUuid first = g1.id;
    // The old id was copied out first, because the rebuild replaces the groups and `g1` should not
    // be used after it.
    lib.buildSimilar();
    EXPECT_NE(lib.similarGroups().at(0).id, first);
    EXPECT_EQ(lib.similarGroups().at(0).items, (QList<qint64>{2, 1, 3}));
}

// Each case pits one part of the score against another, so changing a weight or the way a value is
// scaled can flip a row.
TEST(LibrarySimilar, BestOfWeights)
{
    auto face = [](std::optional<bool> open, std::optional<float> quality) {
        FaceInfo f;
        f.box = QRectF(0.1, 0.1, 0.2, 0.2);
        f.eyesOpen = open;
        f.quality = quality;
        return f;
    };
    auto entry = [](double sharp, QList<FaceInfo> faces = {}) {
        Analysis a;
        a.sharpness = sharp;
        a.faces = faces;
        return std::optional<Analysis>(a);
    };
    // An empty `a` stands for a photo with no analysis entry at all, which differs from an entry
    // holding default values.
    struct Member {
        std::optional<Analysis> a;
        qint64 w = 1000, h = 1000;
    };
    struct Case {
        const char* name;
        QList<Member> members;
        int best;
    };
    // The expected winner is mostly the second member, since a tie or an ignored term would fall
    // back to the first. In the row with sharpness below 1, dividing by 1 keeps the gap between
    // 0.5 and 0.4 at 0.1, small enough for four times the pixels to win; dividing by the larger
    // value, 0.5, would double it to 0.2. In the row with an unknown eye state, the photo without
    // faces gains a bonus that makes up for 70 against 100.
    const QList<Case> cases = {
        {"sharper wins", {{entry(50)}, {entry(100)}}, 1},
        {"pixels count a tenth", {{entry(100), 1000, 1000}, {entry(95), 2000, 2000}}, 1},
        {"open eyes beat sharpness", {{entry(100, {face(false, 0.5f)})}, {entry(60, {face(true, 0.5f)})}}, 1},
        {"faces without eye state or quality get no bonus", {{entry(100, {face({}, {})})}, {entry(70)}}, 1},
        {"no entry scores pixels and the no-face bonus", {{std::nullopt, 2000, 2000}, {entry(0.5), 1000, 1000}}, 1},
        {"sharpness below 1 is divided by 1", {{entry(0.5), 1000, 1000}, {entry(0.4), 2000, 2000}}, 1},
        {"face quality adds a tenth", {{entry(100, {face(true, 0.f)})}, {entry(100, {face(true, 1.f)})}}, 1},
        {"equal scores: first", {{entry(40)}, {entry(40)}, {entry(40)}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryEnv e;
        QList<MediaItem> ms;
        QHash<qint64, Analysis> an;
        for (qsizetype i = 0; i < c.members.size(); ++i) {
            MediaItem m = photo(i + 1, double(i), DateSource::filename, {}, c.members[i].w, c.members[i].h);
            ms << m;
            // Members without an analysis are left out of the map rather than given a default, so
            // `bestOf` really meets a missing id.
            if (c.members[i].a)
                an.insert(m.id, *c.members[i].a);
        }
        // The items are not loaded into the library: `bestOf` takes them as its argument and needs
        // only the analysis by id.
        e.lib->setAnalysis(an);
        EXPECT_EQ(e.lib->bestOf(ms).id, ms.at(c.best).id);
    }
}

// The note on open eyes needs at least one face known to have them open and none known to have
// them closed. An unknown state neither earns nor blocks it: unknown plus open gets the note, open
// plus closed does not, and unknown alone does not. An id without analysis gives an empty string.
TEST(LibrarySimilar, ExplainBest)
{
    LibraryEnv e;
    auto withFaces = [](QList<std::optional<bool>> eyes) {
        Analysis a;
        for (const auto& open : eyes) {
            FaceInfo f;
            f.eyesOpen = open;
            a.faces << f;
        }
        return a;
    };
    e.lib->setAnalysis({{1, Analysis{}},
                        {2, withFaces({std::nullopt, true})},
                        {3, withFaces({true, false})},
                        {4, withFaces({std::nullopt})}});
    EXPECT_EQ(e.lib->explainBest(9), QString());
    EXPECT_EQ(e.lib->explainBest(1), QStringLiteral("en keskin"));
    EXPECT_EQ(e.lib->explainBest(2), QStringLiteral("en keskin · gözler açık"));
    EXPECT_EQ(e.lib->explainBest(3), QStringLiteral("en keskin"));
    EXPECT_EQ(e.lib->explainBest(4), QStringLiteral("en keskin"));
}

// --- the whole path over a generated folder, with the real reader, hashing, thumbnails and prints ---

namespace {

// A landscape-like picture: a sky gradient, ground and a few shapes placed by the seed; `shift`
// moves the camera, `moved` displaces one object and `zoom` crops in a little.
QImage scene(int seed, int shift = 0, int moved = 0, double zoom = 1.0)
{
    // The image starts with undefined pixels, so the sky and ground below must cover all of it
    // under each shift and zoom in use.
    QImage img(1024, 768, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to the centre before scaling and back afterwards makes `zoom` crop around
    // the middle instead of the top left corner. The vertical shift is half the horizontal one in
    // whole pixels: 9 gives 4.
    p.translate(512, 384);
    p.scale(zoom, zoom);
    p.translate(-512 + shift, -384 + shift / 2);
    // The generator depends on the seed alone, so calls that differ only in `shift`, `moved` or
    // `zoom` draw the same colours and shapes. Adding or reordering a draw changes each later one,
    // and with it the whole picture for a given seed.
    std::mt19937 rng(seed);
    auto r = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    QLinearGradient sky(0, 0, 0, 500);
    sky.setColorAt(0, QColor::fromHsv(r(0, 359), r(60, 200), r(150, 255)));
    sky.setColorAt(1, QColor::fromHsv(r(0, 359), r(20, 120), r(180, 255)));
    // Both fills reach 100 units past the left and right edges, so a shifted camera still sees sky
    // and ground there.
    p.fillRect(QRect(-100, -100, 1224, 600), sky);
    p.fillRect(QRect(-100, 500, 1224, 400), QColor::fromHsv(r(0, 359), r(80, 255), r(40, 160)));
    for (int k = 0; k < 7; ++k) {
        p.setBrush(QColor::fromHsv(r(0, 359), r(100, 255), r(60, 255)));
        p.setPen(Qt::NoPen);
        // `moved` is added after the random draw and only to the first shape, so the rest of the
        // picture stays identical.
        const QRect box(r(0, 900) + (k == 0 ? moved : 0), r(100, 650), r(40, 260), r(40, 260));
        if (k % 2)
            p.drawEllipse(box);
        else
            p.drawRect(box);
    }
    return img;
}

// A page of text lines whose words and line lengths follow the seed.
QImage page(int seed)
{
    QImage img(1024, 768, QImage::Format_RGB32);
    img.fill(QColor(245, 244, 240));
    QPainter p(&img);
    std::mt19937 rng(seed);
    auto r = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    QFont f = p.font();
    f.setPixelSize(r(18, 26));
    p.setFont(f);
    p.setPen(QColor(20, 20, 25));
    const char* words[] = {"fatura", "tutar", "tarih", "adres", "toplam", "vergi", "numara", "madde", "imza", "teslim"};
    int y = r(60, 120);
    // Baselines advance by 28 to 60 pixels while the font is at most 26 pixels high, so lines stay
    // apart; stopping at 720 leaves a margin above the bottom edge at 768.
    while (y < 720) {
        QString line;
        const int n = r(2, 11);
        for (int k = 0; k < n; ++k)
            line += QString::fromLatin1(words[r(0, 9)]) + QLatin1Char(' ');
        p.drawText(r(60, 140), y, line);
        y += r(28, 60);
    }
    return img;
}

// `quality` is the JPEG quality used on saving, so one image can be written as two files with
// different bytes.
struct Shot {
    QString name;
    QImage image;
    int quality = 90;
};

// Puts the capture time into the file name, counted from 10:00 UTC on a day in May 2024: `stamp(1,
// 3600)` gives `IMG_20240501_110000.jpg`.
QString stamp(int day, int sec)
{
    const QDateTime t = QDateTime(QDate(2024, 5, day), QTime(10, 0), Qt::UTC).addSecs(sec);
    return QStringLiteral("IMG_") + t.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".jpg");
}

}  // namespace

// The sets of names collected while drawing are the expected groups. Order matters in the first
// part, as later lines pick shots by index.
TEST(LibrarySimilarEndToEnd, GeneratedFolderAtEveryLevel)
{
    fovatest::TempEnv env;
    const QString dir = env.root() + QStringLiteral("/arsiv");
    ASSERT_TRUE(QDir().mkpath(dir));
    QList<Shot> shots;
    QStringList burst, nearDup, sameScene, pages, unrelated;
    // Four shots a second apart, with the camera moved by 0, 3, 6 and 9 pixels.
    for (int k = 0; k < 4; ++k) {
        shots << Shot{stamp(1, k), scene(11, k * 3)};
        burst << shots.last().name;
    }
    // One picture saved at two qualities, 5 s apart: the pixels nearly agree but the bytes do not,
    // so the pair must turn up as similar and not as exact.
    shots << Shot{stamp(1, 600), scene(22), 95} << Shot{stamp(1, 605), scene(22), 55};
    nearDup << shots.at(4).name << shots.at(5).name;
    // Shots 20 s apart fall outside the near limit, so the level's own limit decides. One object
    // moves by 70 pixels in the second and the third is zoomed, which is why the full group is
    // demanded only at level 2.
    shots << Shot{stamp(1, 3600), scene(33)} << Shot{stamp(1, 3620), scene(33, 8, 70)}
          << Shot{stamp(1, 3640), scene(33, -6, 0, 1.06)};
    for (int k = 6; k < 9; ++k)
        sameScene << shots.at(k).name;
    // Pages 3 s apart are close enough for the near limit that ordinary photos get, so only the
    // document rule keeps them separate.
    for (int k = 0; k < 3; ++k) {
        shots << Shot{stamp(1, 7200 + 3 * k), page(100 + k)};
        pages << shots.last().name;
    }
    for (int k = 0; k < 4; ++k) {
        shots << Shot{stamp(2 + k, 0), scene(500 + 37 * k)};
        unrelated << shots.last().name;
    }
    for (const Shot& s : shots)
        ASSERT_TRUE(s.image.save(dir + QLatin1Char('/') + s.name, "JPEG", s.quality)) << s.name.toStdString();
    // The first unrelated photo gets a byte-for-byte copy, the one exact group expected after the
    // scan. Since exact pairs are skipped and nothing else resembles them, neither file may appear
    // in a similar group.
    const QString original = dir + QLatin1Char('/') + unrelated.first();
    const QString copy = dir + QStringLiteral("/IMG_20240502_100000 copy.jpg");
    ASSERT_TRUE(QFile::copy(original, copy));

    // The services this needs come from other parts of the engine; skip while one is missing.
    if (Scanner::files({dir}).size() != shots.size() + 1)
        GTEST_SKIP() << "the folder reader (Scanner::files) does not list the generated photos yet";
    if (!Scanner::read(original, 0))
        GTEST_SKIP() << "the folder reader (Scanner::read) does not read a generated JPEG yet";
    if (!Analyzer::sha256(original))
        GTEST_SKIP() << "file hashing (Analyzer::sha256) gives no value yet";
    const QImage thumb = Analyzer::thumbnail(original, MediaKind::photo, 768);
    if (thumb.isNull())
        GTEST_SKIP() << "thumbnails (Analyzer::thumbnail) give no image yet";
    if (!Analyzer::featurePrint(thumb))
        GTEST_SKIP() << "the feature print (Analyzer::featurePrint) gives no value yet";

    LibraryEnv e(Library::Io::standard());
    Library& lib = *e.lib;
    lib.setSources({dir});
    lib.scan();
    // The scan reports its end through a signal, and the similar job works on the items and exact
    // groups it leaves behind, so the test waits before going on.
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::scanFinished, 60000));
    ASSERT_EQ(lib.items().size(), shots.size() + 1);
    ASSERT_EQ(lib.exactGroups().size(), 1);
    EXPECT_EQ(lib.exactGroups().first().title, unrelated.first());
    lib.run(Library::Job::similar);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished, 60000));

    auto nameOf = [&](qint64 id) { return paths::lastComponent(lib.item(id)->url); };
    auto groupsAt = [&](qint64 level) {
        lib.setSimilarity(level);  // rebuilds
        QList<QSet<QString>> out;
        for (const MediaGroup& g : lib.similarGroups()) {
            QSet<QString> names;
            for (qint64 id : g.items)
                names << nameOf(id);
            out << names;
        }
        return out;
    };
    auto asSet = [](const QStringList& l) { return QSet<QString>(l.begin(), l.end()); };
    QList<QSet<QString>> previous;
    // The levels must run upwards, because each result is compared with that of the level below.
    for (qint64 level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        const QList<QSet<QString>> groups = groupsAt(level);
        for (const QSet<QString>& g : groups) {
            QStringList dump(g.begin(), g.end());
            SCOPED_TRACE(dump.join(QStringLiteral(", ")).toStdString());
            // `intersect` changes the set it is called on, hence the copy of `g`; `subtract`
            // further down gets one for the same reason.
            EXPECT_LE(QSet<QString>(g).intersect(asSet(pages)).size(), 1) << "two document pages joined";
            for (const QString& u : unrelated)
                EXPECT_FALSE(g.contains(u)) << "an unrelated photo joined";
            EXPECT_FALSE(g.contains(paths::lastComponent(copy)));
            // No group mixes the scenes.
            int kinds = 0;
            for (const QStringList* set : {&burst, &nearDup, &sameScene, &pages})
                kinds += g.intersects(asSet(*set)) ? 1 : 0;
            // With the unrelated photos ruled out above, exactly one matching set means that the
            // group stays within one scene.
            EXPECT_EQ(kinds, 1);
        }
        EXPECT_TRUE(groups.contains(asSet(burst)));
        EXPECT_TRUE(groups.contains(asSet(nearDup)));
        if (level == 2) {
            EXPECT_TRUE(groups.contains(asSet(sameScene)));
        }
        // A higher level only ever joins more.
        for (const QSet<QString>& g : previous) {
            // A group from the lower level must lie wholly inside some group of this level: it may
            // grow or merge but not split. At level 0 `previous` is empty and nothing is checked.
            bool within = false;
            for (const QSet<QString>& h : groups)
                within = within || QSet<QString>(g).subtract(h).isEmpty();
            EXPECT_TRUE(within);
        }
        previous = groups;
    }
}
