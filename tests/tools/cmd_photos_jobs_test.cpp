/*
 * Builds a library of four photos and two videos whose flaws and likenesses are made on purpose,
 * then runs the three analysis jobs of fova-dev on it twice. The pictures are written first, then
 * a JSON description that names them, and makeGrantedLibrary turns that into the library. runJobs
 * splits the output into job lines and a final summary, and names and groupNames reduce the
 * summary to file names that can be compared. The second run needs the first one's results to be
 * kept, as it must show the same summary with no candidates left.
 */
#include "photolibrun.h"
#include "platform/photolib/fixture.h"
#include "support/fovadev.h"
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Every pixel's channels scaled by the factor.
QImage scaled(QImage image, double factor)
{
    // The conversion gives each pixel the 32 bits of a QRgb, which the cast of the scan line below
    // relies on.
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The product is cut to a whole number: 200 * 0.97 gives 194. The factor must not exceed
        // 1, since qRgb keeps only the low 8 bits of a channel and a value above 255 would wrap
        // round; the callers pass 0.97 and 0.06.
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(int(qRed(line[x]) * factor), int(qGreen(line[x]) * factor), int(qBlue(line[x]) * factor));
    }
    return image;
}

struct Output {
    QList<QJsonObject> jobs;  // the {"job", "candidates"} lines
    QJsonObject summary;      // the last line
};

// A failed exit code is reported with EXPECT, as the fatal ASSERT macros cannot be used in a
// function that returns a value. The caller still gets what could be parsed.
Output runJobs()
{
    const fovatest::DevRun run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--scan"), QStringLiteral("--similar"),
                                                    QStringLiteral("--videos"), QStringLiteral("--quality")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    Output o;
    QList<QByteArray> lines = run.out.trimmed().split('\n');
    // Taking the last line out keeps the summary from being read as a job line. split returns at
    // least one piece, so this holds for empty output too.
    o.summary = QJsonDocument::fromJson(lines.takeLast()).object();
    for (const QByteArray& line : lines) {
        const QJsonObject x = QJsonDocument::fromJson(line).object();
        if (x.contains(QStringLiteral("job")))
            o.jobs << x;
    }
    return o;
}

// Sorted, so that the order of the members within a group, such as the best one first, does not
// matter to the comparison.
QStringList names(const QJsonArray& members)
{
    QStringList out;
    for (const QJsonValue& m : members)
        out << m.toObject().value(QStringLiteral("filename")).toString();
    out.sort();
    return out;
}

// The groups keep the order of the output; only the names inside each one are sorted.
QList<QStringList> groupNames(const QJsonValue& groups)
{
    QList<QStringList> out;
    for (const QJsonValue& g : groups.toArray())
        out << names(g.toObject().value(QStringLiteral("items")).toArray());
    return out;
}

}  // namespace

// A burst, a video and its copy, a dark and a blurred photo: the jobs find one group of each kind
// and the two poor shots; a second run has nothing left to analyse and shows the same.
TEST(PhotosJobsE2E, GroupsAndPoorShotsThenNothingLeft)
{
    fovatest::TempEnv env;
    const QString src = env.path(QStringLiteral("src"));
    ASSERT_TRUE(QDir().mkpath(src));
    // The size and the two seconds of this clip are repeated in the video entries below and have
    // to stay in step with them.
    ASSERT_TRUE(fovatest::makeVideo(src + QStringLiteral("/clip.mp4"), QStringLiteral("testsrc2=s=320x240:r=25:d=2")));
    const QImage burst1 = photolib::fixture::pattern(11, 640, 480);
    ASSERT_TRUE(burst1.save(src + QStringLiteral("/burst1.png")));
    // The second burst picture is the first one made 3% darker: alike to the eye, but not the same
    // file.
    ASSERT_TRUE(scaled(burst1, 0.97).save(src + QStringLiteral("/burst2.png")));
    // At 0.06 even a full channel of 255 falls to 15, so the whole picture is nearly black.
    ASSERT_TRUE(scaled(photolib::fixture::pattern(23, 640, 480), 0.06).save(src + QStringLiteral("/dark.png")));
    // Shrinking to 12 by 9 and enlarging again loses the fine detail but keeps the 640 by 480
    // size, so the picture differs from the others in sharpness and not in dimensions.
    ASSERT_TRUE(photolib::fixture::pattern(37, 640, 480)
                    .scaled(12, 9, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .save(src + QStringLiteral("/blurry.png")));
    auto photo = [](const char* name, const char* file, const char* created) {
        return QJsonObject{{"name", name}, {"created", created}, {"width", 640}, {"height", 480},
                           {"content", QJsonObject{{"copy", file}}}};
    };
    // Every video entry copies the same clip.mp4, which is what makes the two of them duplicates
    // under different names and dates.
    auto video = [](const char* name, const char* created) {
        return QJsonObject{{"name", name},   {"kind", "video"}, {"created", created}, {"duration", 2},
                           {"width", 320}, {"height", 240},   {"content", QJsonObject{{"copy", "clip.mp4"}}}};
    };
    QJsonObject burstA = photo("IMG_0001.PNG", "burst1.png", "2024-02-01T10:00:00Z");
    QJsonObject burstB = photo("IMG_0002.PNG", "burst2.png", "2024-02-01T10:00:01Z");
    // Both pictures carry the same burst name and were taken one second apart.
    burstA.insert(QStringLiteral("burst"), QStringLiteral("B1"));
    burstB.insert(QStringLiteral("burst"), QStringLiteral("B1"));
    const QJsonObject spec{{"assets", QJsonArray{burstA, burstB, photo("karanlik.png", "dark.png", "2024-02-02T21:00:00Z"),
                                                 photo("bulanik.png", "blurry.png", "2024-02-03T12:00:00Z"),
                                                 video("VID_0001.mp4", "2024-02-04T12:00:00Z"),
                                                 video("VID_0002.mp4", "2024-02-05T12:00:00Z")}}};
    ASSERT_TRUE(fovatest::writeFile(src + QStringLiteral("/jobs.json"), QJsonDocument(spec).toJson()));
    fovatest::makeGrantedLibrary(env, src + QStringLiteral("/jobs.json"));
    if (HasFatalFailure())
        return;

    const Output first = runJobs();
    ASSERT_EQ(first.jobs.size(), 3);
    // The four photos are candidates for both similar and quality, the two videos for videos
    // alone. The size check above keeps the index within this list.
    const QList<std::pair<const char*, int>> expected{{"similar", 4}, {"videos", 2}, {"quality", 4}};
    for (qsizetype i = 0; i < first.jobs.size(); ++i) {
        EXPECT_EQ(first.jobs.at(i).value(QStringLiteral("job")), QLatin1String(expected.at(i).first));
        EXPECT_EQ(first.jobs.at(i).value(QStringLiteral("candidates")), expected.at(i).second);
    }
    const QJsonObject& s = first.summary;
    // Each asset is counted once although the photos go through two jobs: 4 photos + 2 videos = 6.
    EXPECT_EQ(s.value(QStringLiteral("analyzed")), 6);
    // Comparing the full list also shows that the dark and the blurred photo were not drawn into a
    // group.
    EXPECT_EQ(groupNames(s.value(QStringLiteral("similarGroups"))), (QList<QStringList>{{"IMG_0001.PNG", "IMG_0002.PNG"}}));
    EXPECT_EQ(groupNames(s.value(QStringLiteral("videoGroups"))), (QList<QStringList>{{"VID_0001.mp4", "VID_0002.mp4"}}));
    EXPECT_EQ(names(s.value(QStringLiteral("dark")).toArray()), QStringList{"karanlik.png"});
    EXPECT_EQ(names(s.value(QStringLiteral("blurry")).toArray()), QStringList{"bulanik.png"});

    // No candidates, yet the same summary: the groups and poor shots now come from what the first
    // run stored. "analyzed" stays at 6 as well, so it counts the assets with results and not the
    // work done in this run.
    const Output second = runJobs();
    ASSERT_EQ(second.jobs.size(), 3);
    for (const QJsonObject& j : second.jobs)
        EXPECT_EQ(j.value(QStringLiteral("candidates")), 0) << j.value(QStringLiteral("job")).toString().toStdString();
    for (const char* k : {"similarGroups", "videoGroups", "dark", "blurry", "documents", "analyzed"})
        EXPECT_EQ(second.summary.value(QLatin1String(k)), s.value(QLatin1String(k))) << k;
}
