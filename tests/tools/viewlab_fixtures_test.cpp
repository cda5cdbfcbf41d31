// The view lab's fixtures, built in this process: what the later view tests and shots rely on.
#include "core/media/analyzer.h"
#include "fova-viewlab/fixtures/labengines.h"
#include "fova-viewlab/fixtures/labfixtures.h"
#include "fova-viewlab/fixtures/smallfolder.h"
#include "fova-viewlab/fixtures/synthetic.h"
#include "support/samples.h"
#include "support/tempenv.h"

#include <gtest/gtest.h>

namespace {

QString names(const Library& lib, const QList<qint64>& ids)
{
    QStringList out;
    for (qint64 id : ids)
        out << (lib.item(id) ? QFileInfo(lib.item(id)->url).fileName() : QString::number(id));
    return out.join(QStringLiteral(", "));
}

LabFixtures::Outcome build(LabEngines& e, const QString& name)
{
    QString message;
    const auto outcome = LabFixtures::build(name, e, &message);
    EXPECT_EQ(outcome, LabFixtures::Outcome::built) << message.toStdString();
    return outcome;
}

}  // namespace

TEST(ViewLabFixtures, SmallIsReallyScanned)
{
    fovatest::TempEnv env;
    LabEngines e(env.root());
    ASSERT_EQ(build(e, QStringLiteral("small")), LabFixtures::Outcome::built);
    const Library& lib = e.library;
    ASSERT_EQ(lib.items().size(), smallfolder::kFiles);

    // The first four in scan order (ids are scan positions; the list is in date order): three
    // dated photos with a place, and a video.
    for (qint64 id = 0; id < 3; ++id) {
        const auto m = lib.item(id);
        ASSERT_TRUE(m);
        SCOPED_TRACE(m->url.toStdString());
        EXPECT_EQ(m->kind, MediaKind::photo);
        EXPECT_EQ(m->dateSource, DateSource::exif);
        EXPECT_TRUE(m->lat.has_value());
    }
    ASSERT_TRUE(lib.item(3));
    EXPECT_EQ(lib.item(3)->kind, MediaKind::video);
    EXPECT_EQ(lib.item(3)->dateSource, DateSource::video);
    const QList<MediaItem>& items = lib.items();

    EXPECT_EQ(lib.exactGroups().size(), 3);
    ASSERT_EQ(lib.placeGroups().size(), 2);
    EXPECT_EQ(lib.placeGroups()[0].title, QStringLiteral("Ankara"));
    EXPECT_EQ(lib.placeGroups()[1].title, QString::fromUtf8("İzmir"));
    EXPECT_EQ(lib.count(DateSource::filename), 3);  // two named photos and the screenshot

    // The truncated JPEG is listed but gives no picture.
    const auto broken = std::find_if(items.begin(), items.end(),
                                     [](const MediaItem& m) { return m.url.endsWith(QStringLiteral("IMG_0060.jpg")); });
    ASSERT_NE(broken, items.end());
    EXPECT_TRUE(Analyzer::thumbnail(broken->url, broken->kind, 360).isNull());
}

TEST(ViewLabFixtures, SmallAfterTheJobs)
{
    fovatest::TempEnv env;
    LabEngines e(env.root());
    ASSERT_EQ(build(e, QStringLiteral("small+jobs")), LabFixtures::Outcome::built);
    const Library& lib = e.library;
    EXPECT_TRUE(lib.didSimilar() && lib.didQuality() && lib.didFaces());

    // The burst, and the crops of one photo when the face sample is there.
    const qsizetype crops = fovatest::findSample(QStringLiteral("astronaut.png")).isEmpty() ? 0 : 1;
    ASSERT_EQ(lib.similarGroups().size(), 1 + crops);
    const auto burst = std::find_if(lib.similarGroups().begin(), lib.similarGroups().end(),
                                    [](const MediaGroup& g) { return g.items.size() == 4; });
    ASSERT_NE(burst, lib.similarGroups().end());
    EXPECT_TRUE(names(lib, burst->items).startsWith(QStringLiteral("IMG_002"))) << names(lib, burst->items).toStdString();
    EXPECT_EQ(lib.dark().size(), 3) << names(lib, lib.dark()).toStdString();
    // The two blurry frames; the undecodable photo is in no list (nothing was measured of it).
    EXPECT_EQ(names(lib, lib.blurry()), QStringLiteral("IMG_0040.jpg, IMG_0041.jpg"));
    EXPECT_EQ(lib.screenshots().size(), 1) << names(lib, lib.screenshots()).toStdString();
    EXPECT_EQ(lib.documents().size(), 1) << names(lib, lib.documents()).toStdString();

    if (fovatest::findSample(QStringLiteral("astronaut.png")).isEmpty())
        GTEST_SKIP() << "sample image astronaut.png is not unpacked (run scripts/setup): no person to check";
    // The three crops make one person, the first and largest. The detector also takes her mission
    // patch and a fold of her suit for faces in two of them, and the face print finds those two
    // alike, so they can make a second "person".
    ASSERT_GE(lib.faceGroups().size(), 1);
    EXPECT_LE(lib.faceGroups().size(), 2);
    EXPECT_EQ(names(lib, lib.faceGroups()[0].items), QStringLiteral("kisi_1.jpg, kisi_2.jpg, kisi_3.jpg"));
}

TEST(ViewLabFixtures, SyntheticStateAndTiles)
{
    fovatest::TempEnv env;
    LabEngines e(env.root());
    ASSERT_EQ(build(e, QStringLiteral("synthetic:40,exact=3,similar=2,persons=3,places=2,quality")),
              LabFixtures::Outcome::built);
    const Library& lib = e.library;
    EXPECT_EQ(lib.items().size(), 40);
    EXPECT_EQ(lib.item(39)->url, synthetic::pathOf(39));
    EXPECT_EQ(lib.exactGroups().size(), 3);
    EXPECT_EQ(lib.exactWaste(), lib.item(1)->size + lib.item(3)->size + lib.item(5)->size);
    ASSERT_EQ(lib.similarGroups().size(), 2);
    EXPECT_EQ(lib.similarGroups()[0].items, (QList<qint64>{6, 7, 8, 9}));  // after the copies
    EXPECT_EQ(lib.similarGroups()[0].best, 7);
    ASSERT_EQ(lib.faceGroups().size(), 3);
    EXPECT_EQ(lib.faceGroups()[0].items.size(), 13);
    EXPECT_EQ(lib.faceGroups()[1].items.size(), 12);
    EXPECT_EQ(lib.faceGroups()[2].items.size(), 2);
    EXPECT_EQ(lib.faceCovers().size(), 3);
    EXPECT_EQ(lib.placeGroups().size(), 2);
    EXPECT_TRUE(lib.didSimilar() && lib.didFaces() && lib.didPlaces() && lib.didQuality());
    EXPECT_FALSE(lib.blurry().isEmpty() || lib.dark().isEmpty() || lib.screenshots().isEmpty() || lib.documents().isEmpty());

    // The maker paints numbered tiles of the size asked for.
    QImage tile;
    e.thumbs.load(synthetic::pathOf(5), MediaKind::photo, 120, nullptr, [&](const QImage& img) { tile = img; });
    ASSERT_TRUE(e.waitIdle(10000));
    EXPECT_EQ(tile.size(), QSize(120, 120));
}

TEST(ViewLabFixtures, NamesThatAreNoFixture)
{
    fovatest::TempEnv env;
    LabEngines e(env.root());
    QString message;
    for (const char* name : {"nope", "synthetic:", "synthetic:x", "synthetic:10,exact", "synthetic:10,bogus=2",
                             "dir:relative/path", "dir:/nonexistent-folder-of-the-lab"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LabFixtures::build(QString::fromUtf8(name), e, &message), LabFixtures::Outcome::badArgument);
        EXPECT_FALSE(message.isEmpty());
    }
    EXPECT_TRUE(e.library.items().isEmpty());
}
