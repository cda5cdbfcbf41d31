/*
 * Fills a folder with pictures made for particular findings, runs the library command over it once
 * and checks the summary it prints. Quality lists and places are checked first, since they need
 * nothing beyond the generated files. Persons come last because they depend on dlib's photos and
 * on the face model: when either is missing the test ends there as skipped, after the earlier
 * checks have run.
 */
#include "platform/vision/facemodel.h"
#include "support/fovadev.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"
#include "support/vision_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// `fova-dev library DIR --quality --faces` prints what the passes found: the four quality lists,
// the person groups with their covers and the place groups.
TEST(FovaDevLibrary, QualityFacesAndPlaces)
{
    if (!QFileInfo(fovatest::fovaDevPath()).isExecutable())
        GTEST_SKIP() << "fova-dev is not built beside the tests: skipping";
    fovatest::TempEnv env;
    const QString dir = env.root() + QStringLiteral("/arsiv");
    ASSERT_TRUE(QDir().mkpath(dir));
    // A failing ASSERT returns from this lambda only; the test goes on but is still marked as
    // failed.
    auto save = [&](const QImage& img, const QString& name) { ASSERT_TRUE(img.save(dir + QLatin1Char('/') + name)); };

    QImage screen(1170, 2532, QImage::Format_RGB32);
    screen.fill(QColor(30, 120, 200));
    save(screen, QStringLiteral("Ekran 2024-05-01.png"));
    QImage dark(400, 300, QImage::Format_RGB32);
    dark.fill(QColor(8, 8, 10));
    save(dark, QStringLiteral("gece.jpg"));
    QImage flat(400, 300, QImage::Format_RGB32);
    // One even colour has no edges, so there is nothing sharp in it. Its middle brightness matters
    // too, as the dark list below must hold gece.jpg alone.
    flat.fill(QColor(128, 130, 120));
    save(flat, QStringLiteral("bulanik.jpg"));
    // Thirty lines at 14 px end at a baseline of 840, so all of them fit the 1000 px page.
    save(fovatest::renderedPage(QSize(800, 1000), 30, 14), QStringLiteral("fatura.png"));
    // Degrees, minutes and seconds as fractions: 41 + 0/60 + 29/3600 ≈ 41.0081 north and 28 +
    // 58/60 + 42/3600 ≈ 28.9783 east.
    ASSERT_TRUE(fovatest::writeJpeg(dir + QStringLiteral("/istanbul.jpg"), QSize(400, 300),
                                    {{QStringLiteral("Exif.GPSInfo.GPSLatitude"), QStringLiteral("41/1 0/1 29/1")},
                                     {QStringLiteral("Exif.GPSInfo.GPSLatitudeRef"), QStringLiteral("N")},
                                     {QStringLiteral("Exif.GPSInfo.GPSLongitude"), QStringLiteral("28/1 58/1 42/1")},
                                     {QStringLiteral("Exif.GPSInfo.GPSLongitudeRef"), QStringLiteral("E")}}));
    const QImage group = fovatest::johnsGroupPhoto();
    if (!group.isNull()) {
        save(group, QStringLiteral("grup.jpg"));
        // The copy has the same bytes, so each of the five people appears in exactly two files;
        // the item count for each person below rests on that.
        ASSERT_TRUE(QFile::copy(dir + QStringLiteral("/grup.jpg"), dir + QStringLiteral("/grup kopya.jpg")));
    }

    const fovatest::DevRun run =
        fovatest::fovaDev({QStringLiteral("library"), dir, QStringLiteral("--quality"), QStringLiteral("--faces")}, 120000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QJsonObject summary;
    // The output is read as one JSON object a line, and the last one with "items" is taken as the
    // summary. Lines that do not parse, such as the empty one after a final line break, give an
    // empty object and are passed over.
    for (const QByteArray& line : run.out.split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.contains(QStringLiteral("items")))
            summary = o;
    }
    // Compares file names only, as the folder is a temporary one. A key missing from the summary
    // gives an empty list.
    auto names = [&](const char* key) {
        QStringList out;
        for (const QJsonValue& v : summary.value(QLatin1String(key)).toArray())
            out << QFileInfo(v.toObject().value(QStringLiteral("path")).toString()).fileName();
        return out;
    };
    EXPECT_EQ(names("screenshots"), QStringList{QStringLiteral("Ekran 2024-05-01.png")});
    EXPECT_EQ(names("dark"), QStringList{QStringLiteral("gece.jpg")});
    // Other pictures with little detail may be listed as well, so the test asks only that this one
    // is among them.
    EXPECT_TRUE(names("blurry").contains(QStringLiteral("bulanik.jpg"))) << names("blurry").join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(names("documents"), QStringList{QStringLiteral("fatura.png")});

    const QJsonArray places = summary.value(QStringLiteral("placeGroups")).toArray();
    // istanbul.jpg is the one picture given coordinates, so there is one group with one item.
    ASSERT_EQ(places.size(), 1);
    EXPECT_EQ(places.at(0).toObject().value(QStringLiteral("items")).toArray().size(), 1);
    EXPECT_FALSE(places.at(0).toObject().value(QStringLiteral("title")).toString().isEmpty());

    // The key must hold an array even on machines where the checks on persons are skipped below.
    ASSERT_TRUE(summary.value(QStringLiteral("faceGroups")).isArray());
    if (group.isNull())
        GTEST_SKIP() << "dlib's example photos (libdlib19.1) are missing: persons not checked";
    if (vision::facemodel::defaultDir().isEmpty()) {
        // Faces are found, but no person can be made of them: the job says why.
        EXPECT_EQ(summary.value(QStringLiteral("message")).toString(),
                  QStringLiteral("Yüz modeli eksik olduğu için kişiler gruplanamıyor."));
        GTEST_SKIP() << "the face print model is not there (scripts/setup fetches it): persons not checked";
    }
    // With the model present nothing holds the grouping back, so the key must be absent, not
    // merely empty.
    EXPECT_FALSE(summary.contains(QStringLiteral("message")));
    const QJsonArray persons = summary.value(QStringLiteral("faceGroups")).toArray();
    // More than five groups are accepted, but every group must still pass the checks below, with
    // its two photos.
    EXPECT_GE(persons.size(), 5);
    for (const QJsonValue& v : persons) {
        const QJsonObject person = v.toObject();
        EXPECT_TRUE(person.value(QStringLiteral("title")).toString().startsWith(QStringLiteral("Kişi ")));
        EXPECT_EQ(person.value(QStringLiteral("items")).toArray().size(), 2);
        const QJsonObject cover = person.value(QStringLiteral("cover")).toObject();
        // The cover must show the same photo that the group names as its best.
        EXPECT_EQ(cover.value(QStringLiteral("id")), person.value(QStringLiteral("best")).toObject().value(QStringLiteral("id")));
        // A missing box would read as width 0, so this also proves that the cover carries one.
        EXPECT_GT(cover.value(QStringLiteral("box")).toObject().value(QStringLiteral("width")).toDouble(), 0);
    }
}
