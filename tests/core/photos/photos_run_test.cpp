/*
 * Runs whole PhotosStore jobs over a fixture library, with a fake analyser in place of the real
 * one, and checks what was asked of it, what was merged, what was signalled and what reached the
 * cache file. The fake knows a photo by its width, which the fixture makes unique, and logs each
 * call together with the face pass in force. Some tests hold a worker inside a call while the
 * store's thread cancels, deletes or clears, so that the event falls at a known point of the job.
 * Tests that read the cache file after a job call waitForCacheWrites() first.
 */
#include "engine_fixture.h"

#include "core/library/library.h"
#include "core/media/analysis.h"
#include "core/media/analyzer.h"
#include "core/photos/cachefile.h"
#include "platform/settings.h"
#include "platform/work.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

using Job = PhotosStore::Job;
using Analyzer::FacePass;

// What the fake analyser knows of one photo, which it recognises by its width.
struct Shot {
    float x = 0;  // the print is (x, 0): prints x apart are x apart
    double sharp = 10;
    QList<FaceInfo> faces;
};

FaceInfo eyes(bool open, float quality)
{
    FaceInfo f;
    f.eyesOpen = open;
    f.quality = quality;
    return f;
}

// Answers as the real analyser would under the face pass in force, and records each call.
struct FakeAnalyser {
    // Guards calls and wanted, which the hook appends to from worker threads. The shots have no
    // guard: set them before the job starts and leave them alone while it runs.
    std::mutex lock;
    QHash<int, Shot> shots;  // by image width; others get a default shot
    QList<std::pair<int, FacePass>> calls;
    QList<std::tuple<bool, bool, bool>> wanted;  // print, quality, faces
    std::atomic<int> count{0};
    std::function<void(int call)> onCall;  // on the worker thread, with the call's number from 1

    // With a print wanted, the pass splits the work: skip gives print and sharpness, only gives
    // just the faces, standard gives both. The function neither locks nor logs, so a test can call
    // it for reference answers without changing the counts.
    Analysis answer(int width, FacePass pass, bool p, bool q, bool f) const
    {
        // QHash::value() gives a default Shot for an unknown width, so such photos have sharpness
        // 10 rather than 0, which would count as unmeasured.
        const Shot shot = shots.value(width);
        const bool only = pass == FacePass::only;
        Analysis a;
        if (p && !only)
            a.print = QVector<float>{shot.x, 0};
        if ((p || q) && !only) {
            a.sharpness = shot.sharp;
            a.brightness = 0.4;
            a.darkTail = 0.3;
        }
        if (q && !only)
            a.textLines = 2;
        // didFacePass is set even when the shot has no faces; that is how "looked and found
        // nobody" differs from "didn't look". didFaces is set only when the faces themselves were
        // wanted.
        if ((p || f) && pass != FacePass::skip) {
            a.faces = shot.faces;
            a.didFacePass = true;
            a.didFaces = f;
        }
        return a;
    }
    // The returned function holds this, so the analyser has to outlive the store. The tests
    // declare it before the rig for that reason.
    PhotosStore::Options::Analyse hook()
    {
        return [this](const QImage& image, bool, bool p, bool q, bool f) {
            // The pass is not an argument; it has to be read inside the call, while it is in
            // force.
            const FacePass pass = Analyzer::currentFacePass();
            {
                // The lock is released before onCall, which may block for seconds and would
                // otherwise hold up the other workers and widths().
                std::lock_guard<std::mutex> g(lock);
                calls << std::make_pair(image.width(), pass);
                wanted << std::make_tuple(p, q, f);
            }
            // The atomic increment gives each call its own number even when workers run in
            // parallel, so a test for n == 201 matches once.
            const int n = ++count;
            if (onCall)
                onCall(n);
            return answer(image.width(), pass, p, q, f);
        };
    }
    QList<int> widths(FacePass pass)
    {
        std::lock_guard<std::mutex> g(lock);
        QList<int> out;
        for (const auto& c : calls)
            if (c.second == pass)
                out << c.first;
        // Workers finish in no fixed order, so the widths are sorted before a test compares them.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// n small photos a minute apart, the k-th (oldest first) 40 + k pixels wide.
QByteArray fixtureOf(int n)
{
    QJsonArray assets;
    // A fixed start in UTC keeps the dates independent of the machine's clock and time zone. One
    // minute between photos fixes their order, so item k is the one 40 + k pixels wide.
    const QDateTime start(QDate(2024, 3, 1), QTime(9, 0), QTimeZone::utc());
    for (int k = 0; k < n; ++k)
        assets << QJsonObject{{"name", QStringLiteral("p%1.png").arg(k, 3, 10, QLatin1Char('0'))},
                              {"kind", "photo"},
                              {"width", 40 + k},
                              {"height", 30},
                              {"created", start.addSecs(60 * k).toString(Qt::ISODate)},
                              {"modified", start.addSecs(60 * k).toString(Qt::ISODate)}};
    return QJsonDocument(QJsonObject{{"assets", assets}}).toJson(QJsonDocument::Compact);
}

// Scans on construction, since run() does nothing on an unscanned store. The clock always returns
// the same moment, so nothing the store times with it depends on how fast the test runs.
struct JobRig : fovatest::PhotosRig {
    explicit JobRig(FakeAnalyser& fake, int n)
        : PhotosRig(fixtureOf(n), 3, [&fake](PhotosStore::Options& o) {
              o.analyze = fake.hook();
              o.clock = [] { return std::chrono::steady_clock::time_point{}; };
          })
    {
        // ASSERT_TRUE contains a return statement, which a constructor doesn't allow, so a failed
        // scan is only reported here.
        EXPECT_TRUE(scan());
    }
    PhotosStore& s() { return *store; }
    QString idAt(int k) const { return store->items().at(k).id; }
};

QList<QStringList> groupItems(const QList<PGroup>& groups)
{
    QList<QStringList> out;
    for (const PGroup& g : groups)
        out << g.items;
    return out;
}

QStringList bests(const QList<PGroup>& groups)
{
    QStringList out;
    // A group without a best photo adds an empty string, which keeps this list in step with the
    // groups.
    for (const PGroup& g : groups)
        out << g.best.value_or(QString());
    return out;
}

}  // namespace

TEST(PhotosRun, GuardsAndNoCandidates)
{
    FakeAnalyser fake;
    {
        fovatest::PhotosRig unscanned(fixtureOf(2), 3, [&fake](PhotosStore::Options& o) { o.analyze = fake.hook(); });
        QSignalSpy never(unscanned.store.get(), &PhotosStore::jobFinished);
        unscanned.store->run(Job::quality);
        EXPECT_FALSE(unscanned.store->busy());
        // Lets queued signals arrive before the count is read; without it a late jobFinished would
        // go unnoticed.
        QCoreApplication::processEvents();
        EXPECT_EQ(never.count(), 0);
        EXPECT_FALSE(QFile::exists(unscanned.cacheFile));
    }

    JobRig rig(fake, 2);
    PhotosStore& s = rig.s();
    QSignalSpy never(&s, &PhotosStore::jobFinished);
    // A store that is busy with something else refuses the job and keeps the other label.
    s.setBusy(QStringLiteral("başka iş"));
    s.run(Job::quality);
    EXPECT_EQ(s.busy(), QStringLiteral("başka iş"));
    s.setBusy(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(never.count(), 0);
    EXPECT_EQ(fake.count, 0);

    // Everything measured: the job still runs its course.
    PhotosStore::Cache done;
    for (const PItem& m : s.items()) {
        PCache r;
        r.mod = m.modified;
        r.quality = true;
        r.bright = 0.01;  // dark
        r.tail = 0.1;
        done.insert(m.id, r);
    }
    s.setCache(done);
    QSignalSpy busy(&s, &PhotosStore::busyChanged);
    // Taken before the run, to show that the cache is saved even though nothing was analysed.
    const int dumps = rig.dumps;
    ASSERT_TRUE(rig.run(Job::quality));
    // Two changes: busy when the job starts and free again when it ends.
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(fake.count, 0);
    EXPECT_TRUE(s.didQuality());
    EXPECT_EQ(s.dark().size(), 2);
    EXPECT_EQ(s.analyzedCount(), 2);
    EXPECT_GT(rig.dumps, dumps);
    s.waitForCacheWrites();
    EXPECT_EQ(cachefile::load(rig.cacheFile).size(), 2);
}

TEST(PhotosRun, LimitAnalysesTheNewest)
{
    FakeAnalyser fake;
    JobRig rig(fake, 10);
    rig.env.store.setInt(QStringLiteral("fotoAnalizSiniri"), 3);
    ASSERT_TRUE(rig.run(Job::quality));
    // Ten photos are 40 to 49 pixels wide, oldest first, so a limit of 3 leaves 47, 48 and 49.
    EXPECT_EQ(fake.widths(FacePass::skip), (QList<int>{47, 48, 49}));
    EXPECT_EQ(rig.s().cache().size(), 3);
    EXPECT_TRUE(rig.s().cache().contains(rig.idAt(9)));
}

TEST(PhotosRun, BatchesOf200MergeAsTheyEnd)
{
    FakeAnalyser fake;
    JobRig rig(fake, 455);
    PhotosStore& s = rig.s();
    QList<qsizetype> merges;
    QList<double> progress;
    QObject::connect(&s, &PhotosStore::cacheChanged, [&] { merges << s.cache().size(); });
    QObject::connect(&s, &PhotosStore::progressChanged, [&] { progress << s.progress(); });
    ASSERT_TRUE(rig.run(Job::quality));

    // 455 photos make batches of 200, 200 and 55, merged as each ends. The fourth signal comes
    // without new records.
    EXPECT_EQ(merges, (QList<qsizetype>{200, 400, 455, 455}));
    ASSERT_GE(progress.size(), 2);
    // The last step reported is 450 of 455; after it the progress goes straight back to 0.
    EXPECT_DOUBLE_EQ(progress.at(progress.size() - 2), 450.0 / 455.0);
    EXPECT_EQ(progress.last(), 0);
    EXPECT_EQ(fake.count, 455);
    // No face pass in a quality job, and the print only where the record had none.
    EXPECT_EQ(fake.widths(FacePass::skip).size(), 455);
    for (const auto& w : fake.wanted)
        EXPECT_EQ(w, std::make_tuple(true, true, false));
    for (const PCache& r : s.cache()) {
        EXPECT_TRUE(r.quality);
        EXPECT_TRUE(r.print);
        EXPECT_EQ(r.sharp, 10);
    }
    EXPECT_EQ(s.analyzedCount(), 455);
    EXPECT_FALSE(s.busy());
    s.waitForCacheWrites();
    EXPECT_EQ(cachefile::load(rig.cacheFile).size(), 455);
    // The next run has nothing left to do.
    EXPECT_TRUE(s.candidates(Job::quality).isEmpty());
}

TEST(PhotosRun, CancelFinishesTheRunningBatch)
{
    FakeAnalyser fake;
    JobRig rig(fake, 455);
    PhotosStore& s = rig.s();
    // Call 201 is the first of the second batch. Its worker waits until the store's thread has set
    // the flag, so the cancel surely falls inside that batch. The batch is still finished, which
    // makes 400 calls, and the last 55 photos are never started.
    fake.onCall = [&](int n) {
        if (n != 201)
            return;
        QSemaphore told;
        work::post(&s, [&] {
            s.setCancelled(true);
            told.release();
        });
        EXPECT_TRUE(told.tryAcquire(1, 20000));
    };
    ASSERT_TRUE(rig.run(Job::quality));
    EXPECT_EQ(fake.count, 400);
    EXPECT_EQ(s.cache().size(), 400);
    EXPECT_FALSE(s.busy());
    EXPECT_EQ(s.progress(), 0);
    // A cancelled job still builds its lists from what it measured.
    EXPECT_TRUE(s.didQuality());
    s.waitForCacheWrites();
    EXPECT_EQ(cachefile::load(rig.cacheFile).size(), 400);
    // 455 - 400 = 55 photos are left for the next run.
    EXPECT_EQ(s.candidates(Job::quality).size(), 55);
}

namespace {

// Eight photos a minute apart: 0–1 alike at every level, 2–3 from level 1, 4–5 at level 2 only,
// 6 and 7 alone. Open eyes make 1 and 5 the best of their pairs once faces are measured.
void shoot(FakeAnalyser& fake)
{
    // The pairs lie 0.1, 0.45 and 0.55 apart. By sharpness alone 0, 3 and 4 would be best; open
    // eyes turn the first and last pair round, to 1 and 5. Photo 3 shows nobody but stays ahead of
    // photo 2, whose eyes are closed.
    fake.shots = {
        {40, {0.0f, 100, {eyes(false, 0.5f)}}}, {41, {0.1f, 90, {eyes(true, 0.5f)}}},
        {42, {5.0f, 50, {eyes(false, 0.9f)}}},  {43, {5.45f, 80, {}}},
        {44, {10.0f, 100, {eyes(false, 0.5f)}}}, {45, {10.55f, 95, {eyes(true, 0.5f)}}},
        {46, {20.0f, 70, {eyes(true, 0.8f)}}},   {47, {30.0f, 60, {}}},
    };
}

}  // namespace

TEST(PhotosRun, TwoPhasesGroupAsOnePass)
{
    FakeAnalyser fake;
    shoot(fake);
    JobRig rig(fake, 8);
    PhotosStore& s = rig.s();
    QList<double> progress;
    QObject::connect(&s, &PhotosStore::progressChanged, [&] { progress << s.progress(); });
    ASSERT_TRUE(rig.run(Job::similar));

    // Prints of all eight without faces; faces of the six in a group at the loosest level.
    EXPECT_EQ(fake.widths(FacePass::skip), (QList<int>{40, 41, 42, 43, 44, 45, 46, 47}));
    // Photos 6 and 7 have no neighbour even at the loosest level, so the face pass is spared for
    // them.
    EXPECT_EQ(fake.widths(FacePass::only), (QList<int>{40, 41, 42, 43, 44, 45}));
    EXPECT_TRUE(progress.contains(0.5));

    // One pass: every photo's print and faces at once.
    fovatest::PhotosEngine ref;
    // The reference cache takes print and faces from a single answer, merged by the same
    // analyzedRecord(). Equal groups and equal bests then show that splitting the work changes no
    // result.
    PhotosStore::Cache single;
    for (const PItem& m : s.items()) {
        PCache r;
        r.mod = m.modified;
        single.insert(m.id, PhotosStore::analyzedRecord(
                                Job::similar, r, fake.answer(m.width, FacePass::standard, true, false, false)));
    }
    ref.publish(s.items(), single);
    // Ends at the loosest level, so the check after the loop finds all three pairs.
    for (qint64 level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        rig.env.lib().setSimilarity(level);
        ref.env.lib().setSimilarity(level);
        s.buildSimilar();
        ref.s().buildSimilar();
        EXPECT_EQ(groupItems(s.similarGroups()), groupItems(ref.s().similarGroups()));
        EXPECT_EQ(bests(s.similarGroups()), bests(ref.s().similarGroups()));
    }
    EXPECT_EQ(bests(s.similarGroups()), (QStringList{rig.idAt(1), rig.idAt(3), rig.idAt(5)}));

    // After a restart the scan alone shows the groups, and nothing is left to print.
    const QList<PGroup> before = s.similarGroups();
    // From here on the store is fetched through rig.s(), because s was bound before the reopening.
    // The groups to compare with were copied beforehand.
    rig.reopen();
    ASSERT_TRUE(rig.scan());
    EXPECT_EQ(groupItems(rig.s().similarGroups()), groupItems(before));
    EXPECT_EQ(bests(rig.s().similarGroups()), bests(before));
    EXPECT_TRUE(rig.s().candidates(Job::similar).isEmpty());
    // The fake lives outside the rig and its log spans the restart, so the counts are compared
    // with those from before the second run.
    const int skips = fake.widths(FacePass::skip).size();
    const int onlys = fake.widths(FacePass::only).size();
    ASSERT_TRUE(rig.run(Job::similar));
    EXPECT_EQ(fake.widths(FacePass::skip).size(), skips);
    EXPECT_EQ(fake.widths(FacePass::only).size(), onlys) << "photo 3, which shows nobody, is not measured again";
    EXPECT_EQ(groupItems(rig.s().similarGroups()), groupItems(before));
}

TEST(PhotosRun, ALaterJobMeasuresTheOldPhotoANewOneJoins)
{
    FakeAnalyser fake;
    shoot(fake);
    JobRig rig(fake, 3);
    PhotosStore& s = rig.s();
    // Photo 0 was printed by an earlier job that found it alone.
    PCache old;
    // The record has a print but no face fields, the state of a photo that was alone when it was
    // printed.
    old.mod = s.items().at(0).modified;
    old.print = pcache::pack({0.0f, 0});
    old.sharp = 100;
    s.setCache({{rig.idAt(0), old}});
    ASSERT_TRUE(rig.run(Job::similar));
    EXPECT_EQ(fake.widths(FacePass::skip), (QList<int>{41, 42}));
    // Photo 1 lies 0.1 away and makes a group with photo 0, so both need their faces now. Photo 2,
    // at 5.0, stays alone.
    EXPECT_EQ(fake.widths(FacePass::only), (QList<int>{40, 41}));
    const PCache measured = s.cache().value(rig.idAt(0));
    EXPECT_EQ(measured.faces, 1);
    // The one face has closed eyes, a share of 0 rather than the -1 for unknown. That is why photo
    // 1 wins below, although photo 0 is sharper with 100 against 90.
    EXPECT_EQ(measured.eyesOpen, 0);
    EXPECT_EQ(bests(s.similarGroups()), QStringList{rig.idAt(1)});
}

// A faces job runs the whole face pass, keeps the face prints and prints only the unprinted.
TEST(PhotosRun, FacesJobTakesEveryFaceAndItsPrint)
{
    FakeAnalyser fake;
    FaceInfo withPrint = eyes(true, 0.6f);
    withPrint.print = QVector<float>{1, 0, 0};
    fake.shots = {{40, {0.0f, 50, {withPrint}}}, {41, {9.0f, 60, {}}}};
    JobRig rig(fake, 2);
    PhotosStore& s = rig.s();
    PCache printed;
    printed.mod = s.items().at(1).modified;
    printed.print = pcache::pack({9.0f, 0});
    s.setCache({{rig.idAt(1), printed}});
    ASSERT_TRUE(rig.run(Job::faces));
    EXPECT_EQ(fake.widths(FacePass::standard), (QList<int>{40, 41}));
    // The print only where the record had none.
    QList<std::tuple<bool, bool, bool>> wanted = fake.wanted;
    std::sort(wanted.begin(), wanted.end());
    // Sorted, false comes before true: the first entry is the photo that already had a print, the
    // second the one that still needed it.
    EXPECT_EQ(wanted, (QList<std::tuple<bool, bool, bool>>{{false, false, true}, {true, false, true}}));
    const PCache a = s.cache().value(rig.idAt(0));
    EXPECT_TRUE(a.facesDone);
    EXPECT_EQ(a.faces, 1);
    EXPECT_EQ(a.facePrints, QList<QByteArray>{pcache::pack({1, 0, 0})});
    // This photo shows nobody and is marked as done all the same, so the next faces job passes
    // over it.
    EXPECT_TRUE(s.cache().value(rig.idAt(1)).facesDone);
    EXPECT_TRUE(s.candidates(Job::faces).isEmpty());
}

// A photo deleted while the job runs gets no record back from the merges.
TEST(PhotosRun, DeletionDuringAJob)
{
    FakeAnalyser fake;
    JobRig rig(fake, 5);
    PhotosStore& s = rig.s();
    const QString gone = rig.idAt(4);
    rig.env.prompts.askAnswers = {0};
    QSemaphore deleted;
    // The worker is released by this signal, once the item is really gone from byID, and not by
    // the return of applyDelete().
    QObject::connect(&s, &PhotosStore::byIDChanged, [&] {
        if (!s.byID().contains(gone))
            deleted.release();
    });
    // Holding the first call until the deletion is through puts the deletion before the merge of
    // that batch, which was put together while the photo still existed.
    fake.onCall = [&](int n) {
        if (n != 1)
            return;
        work::post(&s, [&] {
            s.makeDeletePlan({gone}, QStringLiteral("Sil"));
            s.applyDelete(*s.deletePlan());
        });
        EXPECT_TRUE(deleted.tryAcquire(1, 20000));
    };
    ASSERT_TRUE(rig.run(Job::quality));
    EXPECT_FALSE(s.cache().contains(gone));
    // Five photos less the deleted one: its result is dropped at the merge, whether or not it was
    // analysed.
    EXPECT_EQ(s.cache().size(), 4);
    EXPECT_EQ(s.analyzedCount(), 4);
    s.waitForCacheWrites();
    EXPECT_FALSE(cachefile::load(rig.cacheFile).contains(gone));
}

// A cache cleared while a similar job runs stays empty: neither its batches nor its face pass,
// both built on the records taken before, bring any back.
TEST(PhotosRun, AClearedCacheStaysClearedThroughTheJob)
{
    FakeAnalyser fake;
    shoot(fake);
    JobRig rig(fake, 8);
    PhotosStore& s = rig.s();
    // Gives the cache something to lose, so that clearing it has an effect.
    PCache old;
    old.mod = s.items().at(7).modified;
    old.sharp = 5;
    s.setCache({{rig.idAt(7), old}});
    // The clearing happens during the first call, so all merges of this job come after it.
    fake.onCall = [&](int n) {
        if (n != 1)
            return;
        QSemaphore told;
        work::post(&s, [&] {
            s.clearCache();
            told.release();
        });
        EXPECT_TRUE(told.tryAcquire(1, 20000));
    };
    ASSERT_TRUE(rig.run(Job::similar));
    // Without this check an empty cache could also mean that the face pass never started, and its
    // merge would go untested.
    EXPECT_FALSE(fake.widths(FacePass::only).isEmpty()) << "the face pass ran";
    EXPECT_TRUE(s.cache().isEmpty());
    EXPECT_EQ(s.analyzedCount(), 0);
    s.waitForCacheWrites();
    EXPECT_TRUE(cachefile::load(rig.cacheFile).isEmpty());
}
