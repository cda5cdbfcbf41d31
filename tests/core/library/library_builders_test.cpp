/*
 * Checks how Library sorts photos into screenshots, documents, dark and blurry shots, groups faces
 * into persons with lasting names, and groups items by place. A typical test makes a Library
 * through an Env, publishes items, sets their analysis, runs a build method and compares the
 * resulting lists; the build reads what was set before it, so that order matters. Settings and
 * stored names go through the Env's store, which a build consults again when it runs. FaceScene
 * wraps this sequence for made-up face prints, while the RealPersons tests scan image files with
 * the real services and skip when those or the example photos are absent.
 */
#include "core/library/library.h"

#include "platform/vision/providers.h"
#include "support/face_fixture.h"
#include "support/libscan_fixtures.h"
#include "support/libstate_fixtures.h"
#include "support/vision_fixtures.h"

#include <QFile>
#include <QFileInfo>

#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using Env = fovatest::libstate::Env;
using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

// The defaults fall into no quality class: sharpness 100 is above the default blur limit of 30,
// and 0.5 for brightness and dark tail is well above the dark limits. A case can therefore change
// one field and know that this field decided the result.
Analysis plain(double sharpness = 100)
{
    Analysis a;
    a.sharpness = sharpness;
    a.brightness = 0.5;
    a.darkTail = 0.5;
    return a;
}

// The default date source is the file name because an EXIF date rules a PNG out as a screenshot;
// callers pass another source to test just that.
MediaItem picture(qint64 id, const QString& name, qint64 w, qint64 h, DateSource source = DateSource::filename)
{
    MediaItem m = makeItem(id, QStringLiteral("/p/") + name, 1000 + id, MediaKind::photo, QDateTime(), source);
    m.width = w;
    m.height = h;
    return m;
}

// A face whose print starts with the given coordinates (the rest zeros, to the print's length), so
// distances are those of the short vectors; an empty print stays empty.
FaceInfo face(QVector<float> print, QRectF box = QRectF(0.1, 0.1, 0.2, 0.2))
{
    FaceInfo f;
    f.box = box;
    // Without this check an empty print would be padded into a full-length print of zeros, which
    // lies at distance 0 from face({0, 0}) and would join that person.
    if (!print.isEmpty())
        print.resize(kFacePrintLength, 0.0f);
    f.print = std::move(print);
    return f;
}

// A face with a print of another descriptor's length.
FaceInfo faceOfLength(qsizetype length)
{
    // The print is not resized to kFacePrintLength here. Two of these faces are identical, so they
    // would form a person if prints of this length were compared at all.
    FaceInfo f;
    f.box = QRectF(0.1, 0.1, 0.2, 0.2);
    f.print = QVector<float>(length, 0.0f);
    return f;
}

// Sets didFaces along with the list, so the entry counts as searched for faces even when the list
// is empty.
Analysis withFaces(QList<FaceInfo> faces)
{
    Analysis a = plain();
    a.faces = std::move(faces);
    a.didFaces = true;
    return a;
}

// Keeps just the item ids, because group ids are new after each face build. Comparing the result
// checks both the order of the groups and the order of the items inside them.
QList<QList<qint64>> members(const QList<MediaGroup>& groups)
{
    QList<QList<qint64>> out;
    for (const MediaGroup& g : groups)
        out << g.items;
    return out;
}

QStringList titles(const QList<MediaGroup>& groups)
{
    QStringList out;
    for (const MediaGroup& g : groups)
        out << g.title;
    return out;
}

// Works on its own copy of the item, so it can wrap a makeItem call inside a list.
MediaItem located(MediaItem m, double lat, double lon)
{
    m.lat = lat;
    m.lon = lon;
    return m;
}

}  // namespace

// The cases start from a 1170 x 2532 PNG dated by its file name and mostly change one property at
// a time, so a failure points at the condition that changed. A height of 2531 instead of 2532 is
// enough to fail: sizes must match exactly, though either orientation counts.
TEST(LibraryBuilders, ScreenshotTest)
{
    Env e;
    Library& lib = e.make();
    // Differs from the first case by the camera name alone, so the camera is what turns the result
    // to false.
    MediaItem withCamera = picture(0, QStringLiteral("a.png"), 1170, 2532);
    withCamera.camera = QStringLiteral("Phone");
    // A JPEG with an EXIF date and 4000 x 3000 pixels would fail the ordinary test several times
    // over, which leaves the hint as the sole reason for true.
    MediaItem hinted = picture(0, QStringLiteral("a.jpg"), 4000, 3000, DateSource::exif);
    hinted.screenshotHint = true;
    const struct {
        const char* name;
        MediaItem item;
        bool expected;
    } cases[] = {
        {"phone size, filename date", picture(0, QStringLiteral("a.png"), 1170, 2532), true},
        {"the same turned", picture(0, QStringLiteral("a.png"), 2532, 1170), true},
        {"desktop size", picture(0, QStringLiteral("a.png"), 1920, 1080), true},
        {"upper-case extension", picture(0, QStringLiteral("a.PNG"), 1080, 1920), true},
        {"file date", picture(0, QStringLiteral("a.png"), 1080, 1920, DateSource::file), true},
        {"EXIF date", picture(0, QStringLiteral("a.png"), 1170, 2532, DateSource::exif), false},
        {"with a camera", withCamera, false},
        {"not a PNG", picture(0, QStringLiteral("a.jpg"), 1170, 2532), false},
        {"PNG in the name only", picture(0, QStringLiteral("a.png.jpg"), 1170, 2532), false},
        {"unknown size", picture(0, QStringLiteral("a.png"), 0, 0), false},
        {"no screen size", picture(0, QStringLiteral("a.png"), 1170, 2531), false},
        {"hint wins over everything", hinted, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lib.isScreenshot(c.item), c.expected);
    }
    // Pins the number of known screen sizes, so adding or dropping one has to be matched here.
    EXPECT_EQ(Library::screenSizes().size(), 29);
}

TEST(LibraryBuilders, QualityClasses)
{
    // The values double as indexes into expected[5] further down, so that array must grow with
    // this list. The entry for none collects ids that belong to no list.
    enum List { none, screenshots, documents, dark, blurry };
    // Wraps a changed copy of plain() in an optional, so that a table row can tell an analysis
    // with ordinary values from no analysis at all (std::nullopt).
    auto with = [](auto change) {
        Analysis a = plain();
        change(a);
        return std::optional<Analysis>(a);
    };
    MediaItem hintedJpeg = picture(0, QStringLiteral("s.jpg"), 4000, 3000);
    hintedJpeg.screenshotHint = true;
    // Neighbouring rows bracket the limits. Twelve lines make a document and 11 do not; coverage
    // 0.11 does and 0.1 does not. Dark needs both values low: 0.12 with 0.31 passes, while
    // brightness 0.13 or a dark tail of 0.32 fails. Rows that meet several conditions fix the
    // precedence: screenshot, document, dark, blurry.
    const struct {
        const char* name;
        MediaItem item;
        std::optional<Analysis> analysis;
        List expected;
    } cases[] = {
        {"screenshot without analysis", picture(0, QStringLiteral("s.png"), 1170, 2532), std::nullopt, screenshots},
        {"screenshot before document", picture(0, QStringLiteral("s.png"), 1170, 2532), with([](Analysis& a) { a.textLines = 40; }), screenshots},
        {"hinted JPEG without analysis", hintedJpeg, std::nullopt, screenshots},
        {"no analysis", picture(0, QStringLiteral("a.jpg"), 10, 10), std::nullopt, none},
        {"11 lines, coverage 0.1", picture(0, QStringLiteral("a.jpg"), 10, 10), with([](Analysis& a) { a.textLines = 11; a.textCoverage = 0.1; }), none},
        {"12 lines", picture(0, QStringLiteral("a.jpg"), 10, 10), with([](Analysis& a) { a.textLines = 12; }), documents},
        {"coverage above 0.1", picture(0, QStringLiteral("a.jpg"), 10, 10), with([](Analysis& a) { a.textCoverage = 0.11; }), documents},
        {"document before dark and blurry", picture(0, QStringLiteral("a.jpg"), 10, 10),
         with([](Analysis& a) { a.textLines = 12; a.brightness = 0.01; a.darkTail = 0.01; a.sharpness = 0; }), documents},
        {"brightness 0.13", picture(0, QStringLiteral("a.jpg"), 10, 10), with([](Analysis& a) { a.brightness = 0.13; a.darkTail = 0.1; }), none},
        {"dark tail 0.32", picture(0, QStringLiteral("a.jpg"), 10, 10), with([](Analysis& a) { a.brightness = 0.12; a.darkTail = 0.32; }), none},
        {"dark", picture(0, QStringLiteral("a.jpg"), 10, 10), with([](Analysis& a) { a.brightness = 0.12; a.darkTail = 0.31; }), dark},
        {"dark before blurry", picture(0, QStringLiteral("a.jpg"), 10, 10),
         with([](Analysis& a) { a.brightness = 0.05; a.darkTail = 0.1; a.sharpness = 1; }), dark},
        {"sharpness 29.9", picture(0, QStringLiteral("a.jpg"), 10, 10), with([](Analysis& a) { a.sharpness = 29.9; }), blurry},
        {"sharpness 30", picture(0, QStringLiteral("a.jpg"), 10, 10), with([](Analysis& a) { a.sharpness = 30; }), none},
        {"entry flagged as not analysed", picture(0, QStringLiteral("a.jpg"), 10, 10),
         with([](Analysis& a) { a.sharpness = 3; a.didQuality = false; }), blurry},
        {"no thumbnail could be made", picture(0, QStringLiteral("a.jpg"), 10, 10), std::optional<Analysis>(Analysis{}), none},
        {"video", makeItem(0, QStringLiteral("/p/v.mov"), 5, MediaKind::video), with([](Analysis& a) { a.sharpness = 1; }), none},
        {"raw", makeItem(0, QStringLiteral("/p/r.nef"), 5, MediaKind::raw), with([](Analysis& a) { a.sharpness = 1; }), blurry},
    };

    Env e;
    Library& lib = e.make();
    QList<MediaItem> items;
    QHash<qint64, Analysis> analysis;
    qint64 id = 100;
    // With 18 rows the ids run from 100 down to 49, so none of them is a valid position in items.
    // Code that used an id as an index would fail here.
    for (const auto& c : cases) {
        MediaItem m = c.item;
        m.id = id;  // ids are not positions: leave gaps and a falling order
        id -= 3;
        items << m;
        // A row without analysis leaves its id out of the hash. That differs from the row holding
        // a default Analysis{}, which has an entry but still ends in no list.
        if (c.analysis)
            analysis.insert(m.id, *c.analysis);
    }
    publishItems(lib, items);
    lib.setAnalysis(analysis);
    // The spy is attached after the items and the analysis are set, so the single signal expected
    // below comes from buildQuality itself.
    QSignalSpy done(&lib, &Library::didQualityChanged);
    lib.buildQuality();
    EXPECT_TRUE(lib.didQuality());
    EXPECT_EQ(done.count(), 1);

    QList<qint64> expected[5];
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const qint64 itemId = items[i].id;
        // Reports the first list that holds the id. A photo wrongly placed in both documents and
        // dark would still show as documents here; the comparison of whole lists after the loop is
        // what catches the extra entry.
        const List got = lib.screenshots().contains(itemId) ? screenshots
                         : lib.documents().contains(itemId) ? documents
                         : lib.dark().contains(itemId)      ? dark
                         : lib.blurry().contains(itemId)    ? blurry
                                                            : none;
        EXPECT_EQ(got, cases[i].expected);
        // Filling the expected lists in items order makes the later comparisons check order as
        // well as content.
        expected[cases[i].expected] << itemId;
    }
    // Each list in items order, each photo in at most one.
    EXPECT_EQ(lib.screenshots(), expected[screenshots]);
    EXPECT_EQ(lib.documents(), expected[documents]);
    EXPECT_EQ(lib.dark(), expected[dark]);
    EXPECT_EQ(lib.blurry(), expected[blurry]);
    // Guards against a comparison of two empty lists passing without testing anything.
    for (Section s : {Section::screenshots, Section::documents, Section::dark, Section::blurry})
        EXPECT_FALSE(lib.ids(s).isEmpty());
    // ids() must hand out the same list as the matching accessor, so a mix-up of two sections
    // shows up here.
    EXPECT_EQ(lib.ids(Section::blurry), lib.blurry());
    EXPECT_EQ(lib.ids(Section::screenshots), lib.screenshots());
    EXPECT_EQ(lib.ids(Section::documents), lib.documents());
    EXPECT_EQ(lib.ids(Section::dark), lib.dark());
    // Sections that have no list of photo ids from this build give an empty list.
    for (Section s : {Section::pBlurry, Section::pDark, Section::pScreenshots, Section::pDocuments, Section::faces, Section::overview})
        EXPECT_TRUE(lib.ids(s).isEmpty());
}

TEST(LibraryBuilders, BlurThresholdFromSettings)
{
    // A stored JSON number is taken as it is, whole or fractional. A value of another type, even
    // the text "40", falls back to the default of 30.
    const struct {
        const char* name;
        QJsonValue stored;
        double expected;
    } cases[] = {
        {"absent", QJsonValue(QJsonValue::Undefined), 30},
        {"fraction", 12.5, 12.5},
        {"whole number", 40, 40},
        {"text", QStringLiteral("40"), 30},
        {"Boolean", true, 30},
    };
    // A new Env for each row keeps a stored value from reaching the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Env e;
        Library& lib = e.make();
        // The undefined value stands for a missing key, so nothing is written to the store.
        if (!c.stored.isUndefined())
            e.store.setRaw(QStringLiteral("bulanikEsik"), c.stored);
        EXPECT_EQ(lib.blurThreshold(), c.expected);
    }

    // Read afresh on every build.
    Env e;
    Library& lib = e.make();
    MediaItem m = picture(1, QStringLiteral("a.jpg"), 10, 10);
    publishItems(lib, {m});
    // Sharpness 40 lies between the two limits used here: it is not below the default 30, but it
    // is below the 50 stored next. The same analysis therefore changes class through the setting
    // alone.
    lib.setAnalysis({{1, plain(40)}});
    lib.buildQuality();
    EXPECT_TRUE(lib.blurry().isEmpty());
    // Neither the items nor the analysis is set again. If the limit were kept from the first
    // build, the second one would still find nothing.
    e.store.setDouble(QStringLiteral("bulanikEsik"), 50);
    lib.buildQuality();
    EXPECT_EQ(lib.blurry(), QList<qint64>{1});
}

namespace {

// Photos with given face prints; ids step by 10 so they are not positions.
struct FaceScene {
    // Open to the tests so they can write settings or stored names before build() is called.
    Env e;
    QList<MediaItem> items;
    // Keyed by item id. A test may replace an entry after build() and pass the hash to setAnalysis
    // again to imitate a new face search.
    QHash<qint64, Analysis> analysis;

    // The first photo gets id 10, the second 20 and so on, so a photo's position is id / 10 - 1.
    // The returned id is what the groups are expected to contain.
    qint64 photo(QList<FaceInfo> faces)
    {
        const qint64 id = 10 * (items.size() + 1);
        MediaItem m = makeItem(id, QStringLiteral("/p/%1.jpg").arg(id), 5000 + id);
        items << m;
        analysis.insert(id, withFaces(std::move(faces)));
        return id;
    }
    // Publishes everything collected so far, then builds. The Library belongs with e, so the
    // returned reference must not be used after the scene is gone.
    Library& build()
    {
        Library& lib = e.lib();
        publishItems(lib, items);
        lib.setAnalysis(analysis);
        lib.buildFaces();
        return lib;
    }
    // The Library is made before a test touches the store, so values written later take effect
    // only because buildFaces reads them when it runs.
    FaceScene() { e.make(); }
};

}  // namespace

TEST(LibraryBuilders, FacesClusterAndNumber)
{
    FaceScene s;
    // This box differs from the default one, so the cover check below can tell that it came from
    // this very face.
    const qint64 a1 = s.photo({face({0, 0}, QRectF(0.5, 0.5, 0.1, 0.1))});
    const qint64 b1 = s.photo({face({5, 0})});
    // The face at {0.1, 0} joins the first person at distance 0.1. The one at {9, 9} is far from
    // all others and remains in one photo, which is not enough for a group.
    const qint64 a2 = s.photo({face({0.1f, 0}), face({9, 9})});  // a stranger in the same photo
    const qint64 b2 = s.photo({face({5.1f, 0})});
    const qint64 a3 = s.photo({face({0, 0.1f})});
    // The two faces are only 0.05 apart, but a person needs two different photos, not two faces.
    const qint64 lone = s.photo({face({-7, 0}), face({-7, 0.05f})});  // two faces, one photo
    s.photo({face({})});                                              // an empty print
    // Prints of the older descriptor's length, alike, take no part (not even as a person of their own).
    s.photo({faceOfLength(2349)});
    s.photo({faceOfLength(2349)});
    FaceInfo noPrint;
    s.photo({noPrint});

    Library& lib = s.build();
    EXPECT_TRUE(lib.didFaces());
    // Three photos come before two: larger groups go first. Inside a group the photos keep their
    // order in items.
    EXPECT_EQ(members(lib.faceGroups()), (QList<QList<qint64>>{{a1, a2, a3}, {b1, b2}}));
    EXPECT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Kişi 1"), QStringLiteral("Kişi 2")}));
    // The best photo is the one in which the person was first found.
    EXPECT_EQ(lib.faceGroups()[0].best, a1);
    EXPECT_EQ(lib.faceGroups()[1].best, b1);
    ASSERT_EQ(lib.faceCovers().size(), 2);
    EXPECT_EQ(lib.faceCovers().value(lib.faceGroups()[0].id), (FaceCover{a1, QRectF(0.5, 0.5, 0.1, 0.1)}));
    EXPECT_EQ(lib.faceCovers().value(lib.faceGroups()[1].id).item, b1);
    // Covers exist for reported groups only, so a person dropped for having a single photo must
    // not leave one behind.
    for (const FaceCover& c : lib.faceCovers())
        EXPECT_NE(c.item, lone);

    // A rebuild gives new group ids and the same content.
    const QUuid before = lib.faceGroups()[0].id;
    lib.buildFaces();
    EXPECT_NE(lib.faceGroups()[0].id, before);
    EXPECT_EQ(members(lib.faceGroups()), (QList<QList<qint64>>{{a1, a2, a3}, {b1, b2}}));
}

// Three people's stored prints, as the learned print spreads them (two photos of one person about
// 0.3 apart, two people 0.7 and more), their photos interleaved: one group each, none mixed.
TEST(LibraryBuilders, ThreePeopleOneGroupEach)
{
    // The fixed seed gives the same prints on every run, so the result cannot change by chance.
    QRandomGenerator rng(7);
    // The Box-Muller method: two uniform numbers give one normally distributed number.
    // generateDouble can return 0, whose logarithm is minus infinity, hence the lower bound of
    // 1e-12.
    auto gaussian = [&] {
        const double u = std::max(rng.generateDouble(), 1e-12), v = rng.generateDouble();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * v);
    };
    // A random direction of the given length.
    auto vector = [&](double length) {
        // Independent normal values favour no direction. Dividing by the root of the summed
        // squares gives length 1, and the factor then sets the wanted length.
        QVector<float> v(kFacePrintLength);
        double n = 0;
        for (float& x : v) {
            x = float(gaussian());
            n += double(x) * x;
        }
        for (float& x : v)
            x = float(x * length / std::sqrt(n));
        return v;
    };
    auto plus = [](QVector<float> a, const QVector<float>& b) {
        for (qsizetype i = 0; i < a.size(); ++i)
            a[i] += b[i];
        return a;
    };
    // Random directions in so many dimensions are nearly perpendicular, so two vectors of length
    // 0.6 end up about 0.6 x 1.41 = 0.85 apart. In the same way, offsets of 0.2 put two photos of
    // one person about 0.28 apart. The default threshold of 0.62 lies between the two.
    const QVector<float> people[3] = {vector(0.6), vector(0.6), vector(0.6)};  // about 0.85 apart
    FaceScene s;
    QList<qint64> expected[3];
    // The starting person rotates: 0 1 2, then 1 2 0, then 2 0 1, and again. Each person gets six
    // photos, and no person's photos follow in one block.
    for (int round = 0; round < 6; ++round)
        for (int p : {round % 3, (round + 1) % 3, (round + 2) % 3})
            expected[p] << s.photo({face(plus(people[p], vector(0.2)))});  // each photo about 0.28 from another
    Library& lib = s.build();
    ASSERT_EQ(lib.faceGroups().size(), 3);
    // All three groups have the same size and their order is not the subject here, so both sides
    // are sorted before they are compared.
    QList<QList<qint64>> got = members(lib.faceGroups());
    for (QList<qint64>& g : got)
        std::sort(g.begin(), g.end());
    std::sort(got.begin(), got.end());
    QList<QList<qint64>> want = {expected[0], expected[1], expected[2]};
    for (QList<qint64>& g : want)
        std::sort(g.begin(), g.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

TEST(LibraryBuilders, FacesTiesSizesAndThreshold)
{
    {
        // Equidistant from two persons: the earlier one wins. Equal sizes keep cluster order.
        FaceScene s;
        const qint64 a1 = s.photo({face({0, 0})});
        const qint64 b1 = s.photo({face({1, 0})});
        const qint64 b2 = s.photo({face({1, 0})});
        // The value 0.5 is exact in floating point, so both distances are exactly equal and under
        // the threshold. Had this photo gone to the second person, a1 would be left alone and the
        // first group would vanish.
        const qint64 mid = s.photo({face({0.5f, 0})});
        const qint64 c1 = s.photo({face({9, 0})});
        const qint64 c2 = s.photo({face({9, 0})});
        Library& lib = s.build();
        EXPECT_EQ(members(lib.faceGroups()), (QList<QList<qint64>>{{a1, mid}, {b1, b2}, {c1, c2}}));
    }
    {
        // The threshold is strict and comes from "yuzEsik".
        const struct {
            const char* name;
            QJsonValue stored;
            int groups;
        } cases[] = {
            {"default 0.62 keeps 0.62 apart", QJsonValue(QJsonValue::Undefined), 0},
            {"wider", 0.63, 1},
            {"text is absent", QStringLiteral("5"), 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The scene is new for each row, and the setting is stored before build() reads it.
            FaceScene s;
            if (!c.stored.isUndefined())
                s.e.store.setRaw(QStringLiteral("yuzEsik"), c.stored);
            s.photo({face({0, 0})});
            s.photo({face({0.62f, 0})});
            EXPECT_EQ(s.build().faceGroups().size(), c.groups);
        }
    }
}

TEST(LibraryBuilders, FacesCompareWithTheFirstEightMembersOnly)
{
    FaceScene s;
    QList<qint64> first;
    // Eight identical prints use up all the places that later faces are compared with.
    for (int i = 0; i < 8; ++i)
        first << s.photo({face({0, 0})});
    // At 0.6 from the first eight this face is still under 0.62, so it joins, but it does not
    // become a point of comparison itself.
    first << s.photo({face({0.6f, 0})});              // ninth member, near the edge
    // If the ninth member counted, 0.6 would be close enough and everything would become one group
    // of 11 photos. As it does not, this face starts a second person.
    const qint64 far1 = s.photo({face({1.2f, 0})});  // 0.6 from the ninth, 1.2 from the first eight
    const qint64 far2 = s.photo({face({1.2f, 0})});
    Library& lib = s.build();
    EXPECT_EQ(members(lib.faceGroups()), (QList<QList<qint64>>{first, {far1, far2}}));
}

TEST(LibraryBuilders, PersonNamesSurviveARescan)
{
    Env e;
    Library& lib = e.make();
    // Imitates a full new scan: publish, set the analysis, build. Because ids are reassigned here,
    // the same id can mean another photo after each call.
    auto scan = [&](const QList<MediaItem>& files) {
        // A rescan numbers the files by their place in the listing.
        QList<MediaItem> items;
        QHash<qint64, Analysis> analysis;
        for (qsizetype i = 0; i < files.size(); ++i) {
            MediaItem m = files[i];
            m.id = i;
            items << m;
            // The file name decides the person: names with "ali" get a print at 0 and the others
            // one at 5, far beyond the threshold. Folder and position have no influence.
            const float x = m.url.contains(QLatin1String("ali")) ? 0.f : 5.f;
            analysis.insert(m.id, withFaces({face({x, 0})}));
        }
        publishItems(lib, items);
        lib.setAnalysis(analysis);
        lib.buildFaces();
    };
    // The number differs from file to file and stays with the file in each scan, while id and
    // position change.
    auto file = [](const char* name, int n) { return makeItem(0, QStringLiteral("/p/") + QLatin1String(name), 100 + n); };
    const MediaItem ali1 = file("ali1.jpg", 1), ali2 = file("ali2.jpg", 2), ayse1 = file("ayse1.jpg", 3),
                    ayse2 = file("ayse2.jpg", 4), ayse3 = file("ayse3.jpg", 5);
    // Ayşe's three photos outnumber Ali's two, so her group is first although his files are listed
    // first.
    scan({ali1, ali2, ayse1, ayse2, ayse3});
    ASSERT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Kişi 1"), QStringLiteral("Kişi 2")}));
    // A copy, because renameFace and the builds change the list that faceGroups() returns.
    const MediaGroup ayse = lib.faceGroups()[0];
    lib.renameFace(ayse, QStringLiteral("Ayşe"));
    EXPECT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Kişi 2")}));
    // A rename changes the title in place; the group keeps its id, unlike after a rebuild.
    EXPECT_EQ(lib.faceGroups()[0].id, ayse.id);

    // Ali's photos now come first in the listing, so Ayşe's group starts at the id Ali had.
    scan({ayse1, ayse2, ayse3, ali1, ali2});
    // The unnamed person is still "Kişi 2", not "Kişi 1": the number is the group's place in the
    // list, named groups included.
    EXPECT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Kişi 2")}));
    // Moved into a date folder: the name stays with the photo.
    MediaItem moved = ayse1;
    // The moved file is still the first of Ayşe's photos, but it now has id 1, and id 0, which it
    // had before, belongs to Ali. A name tied to the id or to the path would be lost or land on
    // the wrong person.
    moved.url = QStringLiteral("/p/2020/01/ayse1.jpg");
    scan({ali1, moved, ayse2, ayse3, ali2});
    EXPECT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Kişi 2")}));

    // Renaming to the empty text brings the numbered title back at once and after a rebuild.
    lib.renameFace(lib.faceGroups()[0], QString());
    EXPECT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Kişi 1"), QStringLiteral("Kişi 2")}));
    lib.buildFaces();
    EXPECT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Kişi 1"), QStringLiteral("Kişi 2")}));
}

TEST(LibraryBuilders, OlderNameKeysAreStillRead)
{
    FaceScene s;
    const qint64 a1 = s.photo({face({0, 0})});
    s.photo({face({0, 0})});
    const qint64 b1 = s.photo({face({5, 0})});
    s.photo({face({5, 0})});
    // The older keys are plain item ids. The one for b1 is the id of a photo in which a person
    // starts, so it names that person; a1 + 1 is 11, which matches no photo since ids step by 10.
    s.e.store.setMap(QStringLiteral("kisiAdlari"), QJsonObject{{QString::number(b1), QStringLiteral("Eski")},
                                                              {QString::number(a1 + 1), QStringLiteral("Kimse")}});
    Library& lib = s.build();
    EXPECT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Kişi 1"), QStringLiteral("Eski")}));

    // A rename stores the lasting key and drops the id key, which could name someone else later.
    lib.renameFace(lib.faceGroups()[1], QStringLiteral("Yeni"));
    // Read through a reopened store, so the test sees what was saved rather than what the Library
    // holds in memory.
    const QJsonObject names = s.e.reopenedStore()->map(QStringLiteral("kisiAdlari")).value_or(QJsonObject());
    EXPECT_FALSE(names.contains(QString::number(b1)));
    // The rename removes the id key of the renamed person only; an entry that matches nobody is
    // left as it is.
    EXPECT_TRUE(names.contains(QString::number(a1 + 1)));
    // A group's detail holds the key under which its name is stored.
    EXPECT_EQ(names.value(*lib.faceGroups()[1].detail), QStringLiteral("Yeni"));
    lib.buildFaces();
    EXPECT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Kişi 1"), QStringLiteral("Yeni")}));
}

// Persons who all start in one group photo (their second photo is its copy) have names of their
// own: naming one leaves the others numbered, also after a rebuild that lists the faces in another
// order.
TEST(LibraryBuilders, NamesArePerFaceInAGroupPhoto)
{
    // Prints 5 apart make three separate persons, and boxes that differ in their left edge make
    // each face recognisable in the checks below.
    const QList<FaceInfo> people = {face({0, 0}, QRectF(0.1, 0.4, 0.1, 0.1)), face({5, 0}, QRectF(0.4, 0.4, 0.1, 0.1)),
                                    face({10, 0}, QRectF(0.7, 0.4, 0.1, 0.1))};
    FaceScene s;
    // One photo alone would give no groups, so the same faces are added twice. All three persons
    // then start in this first photo.
    const qint64 group = s.photo(people);
    s.photo(people);
    Library& lib = s.build();
    ASSERT_EQ(lib.faceGroups().size(), 3);
    // A set, so equal keys would collapse. Missing details would all become the empty text and
    // also leave fewer than three.
    QSet<QString> keys;
    for (const MediaGroup& g : lib.faceGroups()) {
        EXPECT_EQ(g.best, group);
        keys << g.detail.value_or(QString());
    }
    EXPECT_EQ(keys.size(), 3);

    const MediaGroup middle = lib.faceGroups()[1];  // the second face from the left
    lib.renameFace(middle, QStringLiteral("Ayşe"));
    EXPECT_EQ(titles(lib.faceGroups()), (QStringList{QStringLiteral("Kişi 1"), QStringLiteral("Ayşe"), QStringLiteral("Kişi 3")}));

    // The detector lists the faces of the first photo the other way round now.
    QList<FaceInfo> reversed = people;
    std::reverse(reversed.begin(), reversed.end());
    // Only the first photo's faces are turned round. The items are unchanged, so new analysis and
    // a rebuild are enough.
    s.analysis.insert(group, withFaces(reversed));
    lib.setAnalysis(s.analysis);
    lib.buildFaces();
    // The order of the groups may follow the order of the faces, so the names are collected
    // without relying on positions.
    QStringList named;
    for (const MediaGroup& g : lib.faceGroups())
        if (!g.title.startsWith(QStringLiteral("Kişi ")))
            named << g.title;
    EXPECT_EQ(named, QStringList{QStringLiteral("Ayşe")});
    // Each person's cover is their own face.
    for (const MediaGroup& g : lib.faceGroups()) {
        // The box shows which face a group really stands for, so this ties the name to the middle
        // person and not merely to some group.
        const QRectF box = lib.faceCovers().value(g.id).box;
        if (g.title == QStringLiteral("Ayşe"))
            EXPECT_EQ(box, people[1].box);
        else
            EXPECT_TRUE(box == people[0].box || box == people[2].box);
    }
    EXPECT_EQ(lib.faceCovers().size(), 3);
}

// A name stored under the photo key of the version before names the person starting in that
// photo when only one does; when several start there it names none of them, and renaming one
// drops it.
TEST(LibraryBuilders, PhotoKeysOfTheVersionBefore)
{
    FaceScene s;
    const qint64 alone = s.photo({face({0, 0})});
    s.photo({face({0, 0})});
    const qint64 together = s.photo({face({5, 0}, QRectF(0.1, 0.4, 0.1, 0.1)), face({9, 0}, QRectF(0.6, 0.4, 0.1, 0.1))});
    s.photo({face({5, 0}), face({9, 0})});
    auto photoKey = [&](qint64 id) {
        // Turns an id made by FaceScene::photo back into its position: id 30 is the third photo,
        // at index 2.
        const MediaItem& m = s.items.at(id / 10 - 1);
        // The key is built from the size and the date in milliseconds, so it does not say which
        // face in the photo is meant.
        return QStringLiteral("foto:%1@%2").arg(m.size).arg(m.date.toMSecsSinceEpoch());
    };
    // The first key leads to one person and gives the name. The second leads to two, so its name
    // must appear in no title.
    s.e.store.setMap(QStringLiteral("kisiAdlari"), QJsonObject{{photoKey(alone), QStringLiteral("Tek")},
                                                              {photoKey(together), QStringLiteral("İkisi")}});
    Library& lib = s.build();
    ASSERT_EQ(lib.faceGroups().size(), 3);
    QStringList sorted = titles(lib.faceGroups());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("Kişi 2"), QStringLiteral("Kişi 3"), QStringLiteral("Tek")}));

    MediaGroup pair;
    // Both persons who start in the shared photo match, and the last one found is taken; either
    // serves the test.
    for (const MediaGroup& g : lib.faceGroups())
        if (g.best == together)
            pair = g;
    lib.renameFace(pair, QStringLiteral("Deniz"));
    const QJsonObject names = s.e.reopenedStore()->map(QStringLiteral("kisiAdlari")).value_or(QJsonObject());
    EXPECT_FALSE(names.contains(photoKey(together)));
    EXPECT_TRUE(names.contains(photoKey(alone)));
    // The key was copied before the rename, and it must still be the one the new name is stored
    // under.
    EXPECT_EQ(names.value(*pair.detail), QStringLiteral("Deniz"));
    lib.buildFaces();
    sorted = titles(lib.faceGroups());
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_EQ(sorted[0], QStringLiteral("Deniz"));
    // Just the prefix is checked, because the number depends on where the unnamed person stands in
    // the list.
    EXPECT_TRUE(sorted[1].startsWith(QStringLiteral("Kişi ")));
    EXPECT_EQ(sorted[2], QStringLiteral("Tek"));
}

namespace {

// Persons with the real services (face detection and the face print model).
class RealPersons : public ::testing::Test {
protected:
    // GTEST_SKIP here keeps the test body from running, so a machine without face detection
    // reports a skip and not a failure.
    void SetUp() override
    {
        if (!vision::faceProvider().available())
            GTEST_SKIP() << "face detection is unavailable: skipping";
        FOVA_REQUIRE_FACE_MODEL();
    }
    // Scans `dir` and runs the persons job; null when either did not finish.
    Library* scanAndFindPersons(const QString& dir)
    {
        // The standard services replace the test doubles before make() is called, so the Library
        // works with them from the start.
        e.io = Library::Io::standard();
        Library& lib = e.make();
        lib.setSources({dir});
        lib.scan();
        // The persons job needs the scanned items, so it is started only after the scan has
        // reported its end.
        if (!fovatest::waitFor(lib, &Library::scanFinished, 60000))
            return nullptr;
        lib.run(Library::Job::faces);
        return fovatest::waitFor(lib, &Library::jobFinished, 60000) ? &lib : nullptr;
    }
    Env e;
};

}  // namespace

// A group photo and its byte copy, scanned and searched for faces, give one person per face, all
// starting in the first photo; naming one names only them.
TEST_F(RealPersons, GroupPhotoAndItsCopyNamedOnePersonAtATime)
{
    const QImage group = fovatest::johnsGroupPhoto();
    if (group.isNull())
        GTEST_SKIP() << "dlib's example photos (libdlib19.1) are missing: skipping";
    const QString dir = e.dir(QStringLiteral("grup"));
    // The picture is encoded once and then copied as a file. Both files hold the same pixels, so
    // the same faces are expected in each and every person can have exactly two photos.
    ASSERT_TRUE(group.save(dir + QStringLiteral("/grup.jpg"), "JPEG", 92));
    ASSERT_TRUE(QFile::copy(dir + QStringLiteral("/grup.jpg"), dir + QStringLiteral("/grup kopya.jpg")));
    Library* found = scanAndFindPersons(dir);
    ASSERT_TRUE(found);
    Library& lib = *found;
    ASSERT_EQ(lib.items().size(), 2);

    // A copy, since the rename and the rebuild below replace the Library's own list while persons
    // is still in use.
    const QList<MediaGroup> persons = lib.faceGroups();
    // A lower bound, because the exact number depends on what the detector finds. It also
    // guarantees that persons[2] exists.
    ASSERT_GE(persons.size(), 5);
    QSet<QString> keys;
    QList<QRectF> covers;
    for (const MediaGroup& g : persons) {
        EXPECT_EQ(g.best, persons.first().best);  // every person starts in the same photo
        EXPECT_EQ(g.items.size(), 2);
        keys << g.detail.value_or(QString());
        covers << lib.faceCovers().value(g.id).box;
    }
    EXPECT_EQ(keys.size(), persons.size());
    for (qsizetype i = 0; i < covers.size(); ++i)
        for (qsizetype j = i + 1; j < covers.size(); ++j)
            EXPECT_NE(covers[i], covers[j]) << "two persons share a cover face";

    lib.renameFace(persons[2], QStringLiteral("Elif"));
    // The rebuild makes new groups, so the name has to come back from its stored key, and only for
    // that one person.
    lib.buildFaces();  // as after the next persons job
    QStringList named;
    for (const MediaGroup& g : lib.faceGroups())
        if (!g.title.startsWith(QStringLiteral("Kişi ")))
            named << g.title;
    EXPECT_EQ(named, QStringList{QStringLiteral("Elif")});
}

// One person found across different photos: four photos each of three men, scanned and searched
// for faces, make three persons, each holding exactly one man's photos.
TEST_F(RealPersons, OnePersonAcrossDifferentPhotos)
{
    const QStringList names = fovatest::johnNames();
    if (names.size() < 3)
        GTEST_SKIP() << "dlib's example photos (libdlib19.1) are missing: skipping";
    const QString dir = e.dir(QStringLiteral("arsiv"));
    // The files are named photo number, dash, man: "2-1.jpg" is the third photo of the second man.
    // In name order the men therefore alternate.
    for (int i = 0; i < 4; ++i)
        for (int p = 0; p < 3; ++p)
            ASSERT_TRUE(fovatest::johnPhoto(names[p], i * 2).save(dir + QStringLiteral("/%1-%2.jpg").arg(i).arg(p), "JPEG", 92));
    Library* found = scanAndFindPersons(dir);
    ASSERT_TRUE(found);
    Library& lib = *found;
    ASSERT_EQ(lib.items().size(), 12);

    ASSERT_EQ(lib.faceGroups().size(), 3);
    for (const MediaGroup& g : lib.faceGroups()) {
        // For "2-1" the part after the dash is "1", the man. One entry in the set means that the
        // group holds no photos of another man.
        QSet<QString> men;
        for (qint64 id : g.items)
            men << QFileInfo(lib.item(id)->url).baseName().section(QLatin1Char('-'), 1);
        EXPECT_EQ(g.items.size(), 4);
        EXPECT_EQ(men.size(), 1) << "a person holds photos of several men";
    }
    // A scan and a persons job that went well leave no message for the user.
    EXPECT_FALSE(lib.message().has_value());
}

TEST(LibraryBuilders, RenameWithMalformedNames)
{
    FaceScene s;
    s.photo({face({0, 0})});
    s.photo({face({0, 0})});
    // The value is a number where a text is expected, which makes the whole map count as
    // malformed.
    s.e.store.setMap(QStringLiteral("kisiAdlari"), QJsonObject{{QStringLiteral("x"), 5}});
    Library& lib = s.build();
    EXPECT_EQ(titles(lib.faceGroups()), QStringList{QStringLiteral("Kişi 1")});

    // Another shape reads as empty, so the rename saves only the new name.
    QSignalSpy spy(&lib, &Library::faceGroupsChanged);
    lib.renameFace(lib.faceGroups()[0], QStringLiteral("Deniz"));
    EXPECT_EQ(spy.count(), 1);
    const QJsonObject names = s.e.reopenedStore()->map(QStringLiteral("kisiAdlari")).value_or(QJsonObject());
    // The malformed entry "x" is gone: the map was read as empty before the new name was added.
    EXPECT_EQ(names.size(), 1);
    EXPECT_EQ(names.value(*lib.faceGroups()[0].detail), QStringLiteral("Deniz"));

    // A group of an older build is no longer found: the name is stored, no title changes.
    MediaGroup stale = lib.faceGroups()[0];
    // A random id matches no current group, while detail still holds a valid key. The signal count
    // therefore stays at one.
    stale.id = QUuid::createUuid();
    lib.renameFace(stale, QStringLiteral("Başka"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(titles(lib.faceGroups()), QStringList{QStringLiteral("Deniz")});
}

TEST(LibraryBuilders, Places)
{
    Env e;
    Library& lib = e.make();
    // The fake names a place by its rounded coordinates.
    publishItems(lib, {
                          located(makeItem(50, QStringLiteral("/p/a.jpg")), 41.0, 29.0),
                          located(makeItem(40, QStringLiteral("/p/b.jpg")), 39.9, 32.9),
                          makeItem(30, QStringLiteral("/p/nowhere.jpg")),
                          located(makeItem(20, QStringLiteral("/p/c.jpg")), 41.1, 28.9),
                          located(makeItem(10, QStringLiteral("/p/v.mov"), 0, MediaKind::video), -33.9, 18.4),
                          located(makeItem(60, QStringLiteral("/p/d.jpg")), 40.1, 33.1),
                          located(makeItem(70, QStringLiteral("/p/e.jpg")), 41.0, 29.1),
                      });
    lib.buildPlaces();
    EXPECT_TRUE(lib.didPlaces());
    // Groups go by size, here 3, 2 and 1, and items inside a group keep the published order, which
    // is why 20 stands between 50 and 70. Photo 30 has no position and is left out. Unlike a
    // person, a place needs only one item, and videos count as well.
    EXPECT_EQ(members(lib.placeGroups()), (QList<QList<qint64>>{{50, 20, 70}, {40, 60}, {10}}));
    // Rounding brings 41.1, 28.9 to "41,29" and both 39.9, 32.9 and 40.1, 33.1 to "40,33".
    EXPECT_EQ(titles(lib.placeGroups()), (QStringList{QStringLiteral("41,29"), QStringLiteral("40,33"), QStringLiteral("-34,18")}));
    // The first item represents the place, and detail stays empty, unlike for persons, where it
    // holds the name key.
    for (const MediaGroup& g : lib.placeGroups()) {
        EXPECT_EQ(g.best, g.items.first());
        EXPECT_FALSE(g.detail);
    }

    // No positions: no groups, and the pass still counts as done.
    Env empty;
    Library& none = empty.make();
    publishItems(none, {makeItem(1, QStringLiteral("/p/x.jpg"))});
    none.buildPlaces();
    EXPECT_TRUE(none.placeGroups().isEmpty());
    EXPECT_TRUE(none.didPlaces());
}

TEST(LibraryBuilders, PlacesWithTheCityTable)
{
    Env e;
    // Only the place lookup is replaced by the real one, and it is set before make() is called;
    // the rest of the Env stays as it was.
    e.io.placeName = Library::Io::standard().placeName;
    Library& lib = e.make();
    publishItems(lib, {
                          located(makeItem(1, QStringLiteral("/p/a.jpg")), 41.03, 28.95),   // in İstanbul
                          located(makeItem(2, QStringLiteral("/p/v.mp4"), 0, MediaKind::video), -33.9, 18.4),
                          located(makeItem(3, QStringLiteral("/p/b.jpg")), 40.98, 29.05),   // across the strait
                          located(makeItem(4, QStringLiteral("/p/c.jpg")), 39.95, 32.80),   // Ankara
                          located(makeItem(5, QStringLiteral("/p/d.jpg")), 39.90, 32.90),
                          located(makeItem(6, QStringLiteral("/p/e.jpg")), 40.0, 32.85),
                      });
    lib.buildPlaces();
    // Ankara has three photos and comes first although its earliest item is the fourth. Points on
    // both sides of the strait get the same city name and so share one group.
    EXPECT_EQ(members(lib.placeGroups()), (QList<QList<qint64>>{{4, 5, 6}, {1, 3}, {2}}));
    EXPECT_EQ(titles(lib.placeGroups()), (QStringList{QStringLiteral("Ankara"), QStringLiteral("İstanbul"), QStringLiteral("Cape Town")}));
}
