/*
 * Covers the steps of a PhotosStore job that can be tested without running one: picking
 * candidates, merging one analysis into a record, and turning video frames into prints. The
 * candidate tests publish items and records into a PhotosEngine and ask its store, while the merge
 * tests hand plain values to static functions and compare the record that comes back. An unset
 * optional and an empty list mean different things here: unset is "not done yet", empty is "done,
 * nothing found". The last test needs real files, so it generates a clip and serves it through a
 * fixture library.
 */
#include "engine_fixture.h"

#include "core/media/analysis.h"
#include "platform/photolib/imagemanager.h"
#include "platform/settings.h"
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Engine = fovatest::PhotosEngine;
using Job = PhotosStore::Job;

PItem item(const QString& id, bool isVideo = false)
{
    PItem p;
    p.id = id;
    p.isVideo = isVideo;
    return p;
}

// Starts from a default PCache, so a field that the change leaves alone keeps its "not measured"
// value, and a record can be built inline in a table row.
PCache record(const std::function<void(PCache&)>& change)
{
    PCache r;
    change(r);
    return r;
}

QStringList idsOf(const QList<PItem>& items)
{
    QStringList out;
    for (const PItem& p : items)
        out << p.id;
    return out;
}

// An empty optional stands for a value the face pass could not give. Such a face still counts as a
// face, but it is left out of the averages in AnalyzedRecord below.
FaceInfo face(std::optional<bool> eyes, std::optional<float> quality, std::optional<QVector<float>> print = {})
{
    FaceInfo f;
    f.eyesOpen = eyes;
    f.quality = quality;
    f.print = std::move(print);
    return f;
}

// The face fields of a record that no face pass has touched.
bool newFaceFields(const PCache& r)
{
    // A face pass that found nobody leaves the same three values, so these alone don't prove that
    // no pass ran. The difference is in facePrints: unset before a pass, an empty list after it.
    return r.faces == 0 && r.eyesOpen == -1 && r.faceQ == -1;
}

}  // namespace

TEST(PhotosJobs, CandidatesByJob)
{
    Engine e;
    const QByteArray print = pcache::pack({1, 0});
    // "videoNone" has a print but no framePrints and so still needs the videos job. "videoDone"
    // has a list that is set but empty: being set is what counts, so a video that gave no frames
    // is not tried again.
    e.publish({item("noRecord"), item("printed"), item("videoNone", true), item("videoDone", true),
               item("measured"), item("facesDone"), item("videoNoRecord", true)},
              {{"printed", record([&](PCache& r) { r.print = print; })},
               {"videoNone", record([&](PCache& r) { r.print = print; })},
               {"videoDone", record([](PCache& r) { r.framePrints = QList<QByteArray>{}; })},
               {"measured", record([](PCache& r) { r.quality = true; })},
               {"facesDone", record([](PCache& r) { r.facesDone = true; })}});
    // Each job looks at its own mark: print for similar, framePrints for videos, the quality flag
    // and the facesDone flag for the other two. "printed" is therefore missing only from the
    // similar row among the photo jobs, and videos turn up in none of those.
    const struct {
        Job job;
        QStringList expected;
    } table[] = {
        {Job::similar, {"noRecord", "measured", "facesDone"}},
        {Job::videos, {"videoNone", "videoNoRecord"}},
        {Job::quality, {"noRecord", "printed", "facesDone"}},
        {Job::faces, {"noRecord", "printed", "measured"}},
    };
    for (const auto& row : table)
        EXPECT_EQ(idsOf(e.s().candidates(row.job)), row.expected) << int(row.job);
}

TEST(PhotosJobs, LimitKeepsTheNewest)
{
    Engine e;
    QList<PItem> items;
    // The items carry no dates, so "newest" means the end of the published list: with ten items
    // and a limit of 3, the ids 7, 8 and 9 remain, still in list order.
    for (int i = 0; i < 10; ++i)
        items << item(QString::number(i));
    e.publish(items);
    // A limit of 0 or below means no limit, as does an unset one, and a limit above the number of
    // items changes nothing.
    const struct {
        std::optional<qint64> limit;
        QStringList expected;
    } table[] = {
        {std::nullopt, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {0, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {-2, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {3, {"7", "8", "9"}},
        {20, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const auto& row : table) {
        // The engine is shared by the rows and a stored limit stays in it, so the row that tests
        // the unset setting has to come first.
        if (row.limit)
            e.env.store.setInt(QStringLiteral("fotoAnalizSiniri"), *row.limit);
        // The -99 is only a label in the failure message for the row without a limit.
        EXPECT_EQ(idsOf(e.s().candidates(Job::quality)), row.expected) << row.limit.value_or(-99);
    }
}

TEST(PhotosJobs, AnalyzedRecord)
{
    const QVector<float> print{0.6f, 0.8f};
    const QVector<float> facePrint{1, 0, 0};
    // None of these values is a default, so a row can tell fields that were kept from fields that
    // were reset.
    const PCache measuredFaces = record([](PCache& r) {
        r.faces = 2;
        r.eyesOpen = 0.5;
        r.faceQ = 0.7;
    });
    Analysis noFaces;  // a face pass that found nobody
    noFaces.sharpness = 50;
    noFaces.brightness = 0.3;
    noFaces.darkTail = 0.2;
    noFaces.didFacePass = true;
    Analysis printOnly;  // a similar job's print pass: no face pass
    printOnly.print = print;
    printOnly.sharpness = 50;
    // Sharpness 0 marks the light values as unmeasured too, which is why 0.9 must not reach the
    // record, while the text fields are still taken over.
    Analysis blank;  // sharpness 0
    blank.brightness = 0.9;
    blank.darkTail = 0.9;
    blank.textCoverage = 0.2;
    blank.textLines = 14;
    Analysis fiveFaces;
    fiveFaces.print = print;
    fiveFaces.didFacePass = true;
    fiveFaces.didFaces = true;
    // Four of the five faces have known eyes, three of them open, giving 3/4. Four have a quality,
    // giving (0.1 + 0.2 + 0.3 + 0.4) / 4 = 0.25. The divisor is the number of known values, not
    // the five faces.
    fiveFaces.faces = {face(true, 0.1f, facePrint), face(false, {}, {}), face({}, 0.2f, facePrint),
                       face(true, 0.3f, facePrint), face(true, 0.4f, facePrint)};

    const struct {
        const char* name;
        Job job;
        PCache before;
        Analysis analysis;
        std::function<void(const PCache&)> check;
    } table[] = {
        {"a faces job stores a missing print and the first four faces' prints", Job::faces, PCache{}, fiveFaces,
         [&](const PCache& r) {
             EXPECT_EQ(r.print, pcache::pack(print));
             EXPECT_EQ(r.faces, 5);
             EXPECT_DOUBLE_EQ(r.eyesOpen, 3.0 / 4.0);
             // The sum is formed in float and widened afterwards; adding doubles could round
             // differently.
             EXPECT_DOUBLE_EQ(r.faceQ, double(0.1f + 0.2f + 0.3f + 0.4f) / 4.0);
             ASSERT_TRUE(r.facePrints);
             // The fifth face has a print as well, but it lies beyond the first four, so the count
             // is 3 and not 4.
             EXPECT_EQ(r.facePrints->size(), 3);  // the second of the first four has none
             EXPECT_TRUE(r.facesDone);
             EXPECT_FALSE(r.quality);
         }},
        {"a quality job without faces keeps the face fields", Job::quality, measuredFaces, noFaces,
         [](const PCache& r) {
             // The analysis does say that a face pass ran and found nobody, yet a quality job
             // leaves the face fields alone. The next row feeds the same record and analysis to a
             // similar job, which resets them.
             EXPECT_EQ(r.faces, 2);
             EXPECT_EQ(r.eyesOpen, 0.5);
             EXPECT_EQ(r.faceQ, 0.7);
             EXPECT_TRUE(r.quality);
             EXPECT_EQ(r.sharp, 50);
             EXPECT_EQ(r.bright, 0.3);
             EXPECT_EQ(r.tail, 0.2);
         }},
        {"a similar job's face pass without faces stores 0, -1, -1 and an empty face-print list", Job::similar,
         measuredFaces, noFaces,
         [](const PCache& r) {
             EXPECT_TRUE(newFaceFields(r));
             EXPECT_EQ(r.facePrints, QList<QByteArray>{});
             // Only a faces job sets facesDone, so after a similar job the photo remains a
             // candidate for it.
             EXPECT_FALSE(r.facesDone);
         }},
        {"a similar job's print pass keeps the face fields", Job::similar, measuredFaces, printOnly,
         [&](const PCache& r) {
             EXPECT_EQ(r.print, pcache::pack(print));
             EXPECT_EQ(r.faces, 2);
             EXPECT_EQ(r.faceQ, 0.7);
             EXPECT_FALSE(r.facePrints);
         }},
        {"sharpness 0 keeps sharp, bright and tail", Job::quality,
         record([](PCache& r) {
             r.sharp = 80;
             r.bright = 0.4;
             r.tail = 0.1;
         }),
         blank,
         [](const PCache& r) {
             EXPECT_EQ(r.sharp, 80);
             EXPECT_EQ(r.bright, 0.4);
             EXPECT_EQ(r.tail, 0.1);
             EXPECT_EQ(r.textCov, 0.2);
             EXPECT_EQ(r.textLines, 14);
         }},
        {"a faces job on a photo with no face prints stores an empty list", Job::faces, measuredFaces, noFaces,
         [](const PCache& r) {
             EXPECT_TRUE(newFaceFields(r));
             EXPECT_EQ(r.facePrints, QList<QByteArray>{});
             EXPECT_TRUE(r.facesDone);
         }},
        {"an existing print stays when the analysis has none", Job::quality,
         record([](PCache& r) { r.print = QByteArray("keep"); }), blank,
         [](const PCache& r) { EXPECT_EQ(r.print, QByteArray("keep")); }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        row.check(PhotosStore::analyzedRecord(row.job, row.before, row.analysis));
    }
}

TEST(PhotosJobs, FramePrints)
{
    const QVector<float> a{1, 0};
    const QVector<float> b{0, 1};
    const QByteArray old = pcache::pack({0.5f, 0.5f});
    const struct {
        const char* name;
        std::optional<QByteArray> print;
        QList<QVector<float>> prints;
        std::optional<QByteArray> expectedPrint;
        QList<QByteArray> expectedFrames;
    } table[] = {
        {"the first frame becomes the print", std::nullopt, {a, b}, pcache::pack(a), {pcache::pack(a), pcache::pack(b)}},
        {"an existing print stays", old, {a, b}, old, {pcache::pack(a), pcache::pack(b)}},
        {"no frames: an empty list and no print", std::nullopt, {}, std::nullopt, {}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        PCache before;
        before.print = row.print;
        const PCache r = PhotosStore::withFramePrints(before, row.prints);
        EXPECT_EQ(r.print, row.expectedPrint);
        // The list has to be set even when there were no frames, since a video without one stays a
        // candidate for the videos job.
        ASSERT_TRUE(r.framePrints);
        EXPECT_EQ(*r.framePrints, row.expectedFrames);
    }
}

TEST(PhotosJobs, VideoPrints)
{
    fovatest::TempEnv env;
    const QString clip = env.path(QStringLiteral("src/clip.mp4"));
    const QString cut = env.path(QStringLiteral("src/cut.mp4"));
    ASSERT_TRUE(fovatest::makeVideo(clip, QStringLiteral("testsrc2=s=320x240:r=25:d=1.5")));
    {
        QFile in(clip);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        // Half of the bytes make a file that starts like a video and breaks off.
        ASSERT_TRUE(fovatest::writeFile(cut, bytes.left(bytes.size() / 2)));
    }
    auto video = [](const char* name, const QString& file, double duration) {
        QJsonObject o{{"name", name}, {"kind", "video"}, {"duration", duration}, {"width", 320}, {"height", 240}};
        // An empty path yields an asset whose content is "none"; otherwise the asset gets a copy
        // of the file. The duration is stated separately from the file, so "still.mp4" can claim 0
        // although its clip runs 1.5 seconds.
        o.insert(QStringLiteral("content"), file.isEmpty() ? QJsonValue(QStringLiteral("none"))
                                                             : QJsonValue(QJsonObject{{"copy", file}}));
        return o;
    };
    fovatest::FixtureLibrary fixture(QJsonObject{
        {"assets", QJsonArray{video("clip.mp4", clip, 1.5), video("still.mp4", clip, 0), video("gone.mp4", {}, 1.0),
                              video("cut.mp4", cut, 1.5)}}});
    ASSERT_TRUE(fixture.ok()) << fixture.error().toStdString();
    photolib::ImageManager manager(fixture.library());
    auto prints = [&](const char* name) {
        const auto asset = fixture.library().fetchAssets(QStringList{fixture.id(name)}).firstObject();
        // ASSERT_TRUE can't be used in a lambda that returns a value, so a missing asset is
        // reported here and then answered with an empty list instead of being dereferenced.
        EXPECT_TRUE(asset) << name;
        return asset ? PhotosStore::videoPrints(*asset, manager, {512, 512}) : QList<QVector<float>>{};
    };
    const QList<QVector<float>> frames = prints("clip.mp4");
    // Must stop the test on a mismatch, because the next line reads index 2.
    ASSERT_EQ(frames.size(), 3);
    EXPECT_NE(frames.at(0), frames.at(2));  // three moments, not one frame thrice
    // Duration 0: no frames are sampled; the still image stands in.
    EXPECT_EQ(prints("still.mp4").size(), 1);
    EXPECT_TRUE(prints("gone.mp4").isEmpty());
    // A truncated file gives what it can and returns.
    EXPECT_LE(prints("cut.mp4").size(), 3);
}
