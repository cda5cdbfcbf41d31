#include "core/library/library.h"

#include "core/media/analyzer.h"

#include "support/libscan_fixtures.h"

#include <QSemaphore>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using fovatest::LibraryEnv;

namespace {

const QDateTime kBase = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

MediaItem photo(qint64 id, MediaKind kind = MediaKind::photo)
{
    MediaItem m;
    m.id = id;
    m.url = QStringLiteral("/src/p%1.jpg").arg(id);
    m.kind = kind;
    m.size = 100;
    m.date = kBase.addSecs(id * 3600);
    return m;
}

FaceInfo face(bool withPrint)
{
    FaceInfo f;
    f.box = QRectF(0.2, 0.2, 0.3, 0.3);
    f.eyesOpen = true;
    if (withPrint)
        f.print = QVector<float>(kFacePrintLength, 0.5f);
    return f;
}

// A fake analyser that records what it was asked and answers as a real one would: a print when
// asked, faces without prints for a print pass and with prints for a faces pass.
struct FakeAnalyser {
    std::mutex lock;
    QList<QString> thumbnailed;
    QSet<QString> noThumbnail;
    QList<std::tuple<bool, bool, bool, bool>> asked;
    QList<Analyzer::FacePass> passes;
    QSemaphore* gate = nullptr;
    std::atomic<int> entered{0};

    Library::Io io()
    {
        Library::Io io = fovatest::emptyIo();
        io.thumbnail = [this](const QString& path, MediaKind, int maxPixel) {
            ++entered;
            if (gate)
                gate->acquire();
            {
                std::lock_guard<std::mutex> g(lock);
                thumbnailed << path;
            }
            if (noThumbnail.contains(path) || maxPixel != 768)
                return QImage();
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::gray);
            return img;
        };
        io.analyze = [this](const QImage&, bool isVideo, bool p, bool q, bool f) {
            {
                std::lock_guard<std::mutex> g(lock);
                asked << std::make_tuple(isVideo, p, q, f);
                passes << Analyzer::currentFacePass();
            }
            const Analyzer::FacePass pass = Analyzer::currentFacePass();
            const bool only = pass == Analyzer::FacePass::only;
            Analysis a;
            if (p && !only)
                a.print = QVector<float>{0.5f, 0.5f};
            if ((p || q) && !only) {
                a.sharpness = 77;
                a.brightness = 0.4;
            }
            if (q && !only) {
                a.textLines = 3;
                a.didQuality = true;
            }
            if ((p || f) && pass != Analyzer::FacePass::skip)
                a.faces = {face(f)};
            a.didFaces = f && pass != Analyzer::FacePass::skip;
            a.didFacePass = (p || f) && pass != Analyzer::FacePass::skip;
            return a;
        };
        return io;
    }
};

}  // namespace

TEST(LibraryAnalysisMerge, Table)
{
    Analysis facesJob;  // what a faces job left
    facesJob.faces = {face(true)};
    facesJob.didFaces = true;
    facesJob.sharpness = 12;
    facesJob.brightness = 0.3;
    facesJob.darkTail = 0.2;

    Analysis similarNew;  // a fresh print pass: a print, measures, faces without prints
    similarNew.print = QVector<float>{1.f};
    similarNew.sharpness = 40;
    similarNew.faces = {face(false)};

    Analysis qualityOld;
    qualityOld.print = QVector<float>{9.f};
    qualityOld.didQuality = true;
    qualityOld.textCoverage = 0.4;
    qualityOld.textLines = 14;
    qualityOld.sharpness = 55;

    Analysis fallback;  // no thumbnail

    struct Case {
        const char* name;
        Analysis fresh;
        std::optional<Analysis> old;
        Analysis want;
    };
    Analysis simAfterFaces = similarNew;
    simAfterFaces.faces = facesJob.faces;
    simAfterFaces.didFaces = true;

    Analysis printOverQuality = similarNew;
    printOverQuality.didQuality = true;
    printOverQuality.textCoverage = 0.4;
    printOverQuality.textLines = 14;

    Analysis facesNone;  // a faces job that found nobody
    facesNone.didFaces = true;
    facesNone.sharpness = 12;
    facesNone.brightness = 0.3;
    facesNone.darkTail = 0.2;

    const QList<Case> cases = {
        {"no old entry: the fresh one", similarNew, std::nullopt, similarNew},
        {"similar after faces keeps the faces", similarNew, facesJob, simAfterFaces},
        {"failed read keeps everything", fallback, qualityOld, qualityOld},
        {"quality results survive a print pass", similarNew, qualityOld, printOverQuality},
        {"a face pass survives a later print pass", similarNew,
         [&] {
             Analysis old = similarNew;
             old.didFacePass = true;
             return old;
         }(),
         [&] {
             Analysis w = similarNew;
             w.didFacePass = true;
             return w;
         }()},
        {"faces job without faces keeps earlier faces", facesNone, similarNew,
         [&] {
             Analysis w = facesNone;
             w.print = similarNew.print;
             w.faces = similarNew.faces;
             return w;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Library::merged(c.fresh, c.old), c.want);
    }
}

TEST(LibraryAnalysisJob, GuardsAndCandidates)
{
    FakeAnalyser fake;
    LibraryEnv e(fake.io());
    Library& lib = *e.lib;

    lib.run(Library::Job::similar);  // no items: nothing
    EXPECT_FALSE(lib.busy().has_value());

    QList<MediaItem> items;
    for (qint64 id = 0; id < 20; ++id)
        items << photo(id, id == 3 ? MediaKind::video : MediaKind::photo);
    fovatest::setItems(lib, items);
    Analysis has;
    has.print = QVector<float>{0.1f, 0.1f};
    lib.setAnalysis({{1, has}});

    lib.setBusy(QStringLiteral("başka iş"));
    lib.run(Library::Job::similar);  // busy: nothing
    EXPECT_TRUE(fake.thumbnailed.isEmpty());
    lib.setBusy(std::nullopt);

    QList<std::optional<QString>> busy;
    QList<double> progress;
    QObject::connect(&lib, &Library::busyChanged, [&] { busy << lib.busy(); });
    QObject::connect(&lib, &Library::progressChanged, [&] { progress << lib.progress(); });
    lib.setCancelled(true);
    lib.run(Library::Job::similar);
    EXPECT_FALSE(lib.cancelled());
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));

    // 18 candidates: the video and the photo with a print are skipped. All share one print, so all
    // form one group and come back for the second phase, the photo that had its print too: one
    // thumbnail each for the face pass and the text pass.
    EXPECT_EQ(QSet<QString>(fake.thumbnailed.begin(), fake.thumbnailed.end()).size(), 19);
    EXPECT_EQ(fake.thumbnailed.size(), 18 + 19);
    EXPECT_EQ(fake.passes.count(Analyzer::FacePass::skip), 18 + 19);
    EXPECT_EQ(fake.passes.count(Analyzer::FacePass::only), 19);
    EXPECT_FALSE(fake.thumbnailed.contains(QStringLiteral("/src/p3.jpg")));
    for (qsizetype k = 0; k < fake.asked.size(); ++k) {
        const auto& [isVideo, p, q, f] = fake.asked.at(k);
        EXPECT_FALSE(isVideo || f);
        EXPECT_NE(p, q);  // a print pass (phase 1 or faces), or the text pass
        EXPECT_EQ(q, fake.passes.at(k) == Analyzer::FacePass::skip && !p);
    }
    EXPECT_EQ(lib.analysis().size(), 19);
    for (qint64 id : lib.analysis().keys()) {
        const Analysis a = lib.analysis().value(id);
        EXPECT_TRUE(a.print && a.didFacePass && a.didQuality) << id;
    }
    EXPECT_EQ(lib.analysis().value(1).print, has.print);
    EXPECT_EQ(lib.analysis().value(1).textLines, 3);
    EXPECT_TRUE(lib.didSimilar());
    EXPECT_EQ(busy, (QList<std::optional<QString>>{QStringLiteral("Benzer fotoğraflar aranıyor…"), std::nullopt}));
    // Every 8 completions of each phase, the print pass on the first half of the bar and the second
    // phase on the other, in order; then back to 0.
    EXPECT_EQ(progress, (QList<double>{0.5 * 8 / 18, 0.5 * 16 / 18, 0.5, 0.5 + 0.5 * 8 / 19, 0.5 + 0.5 * 16 / 19, 0}));
    EXPECT_FALSE(lib.busy().has_value());

    // Everything has its print now: the job still shows busy, rebuilds and clears.
    busy.clear();
    fake.thumbnailed.clear();
    lib.setDidSimilar(false);
    lib.run(Library::Job::similar);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));
    EXPECT_TRUE(fake.thumbnailed.isEmpty());
    EXPECT_EQ(busy.size(), 2);
    EXPECT_TRUE(lib.didSimilar());
}

TEST(LibraryAnalysisJob, SimilarAfterFacesAndFailedThumbnails)
{
    FakeAnalyser fake;
    fake.noThumbnail.insert(QStringLiteral("/src/p2.jpg"));
    LibraryEnv e(fake.io());
    Library& lib = *e.lib;
    fovatest::setItems(lib, {photo(0), photo(1), photo(2)});

    lib.run(Library::Job::faces);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));
    EXPECT_TRUE(lib.analysis().value(0).didFaces);
    EXPECT_FALSE(lib.analysis().value(2).didFaces);  // the fallback: picked again next time
    EXPECT_FALSE(lib.analysis().value(0).print.has_value());
    for (const auto& [isVideo, p, q, f] : fake.asked)
        EXPECT_TRUE(f && !p && !q);

    fake.asked.clear();
    lib.run(Library::Job::similar);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));
    const Analysis a = lib.analysis().value(0);
    EXPECT_TRUE(a.print.has_value());
    EXPECT_TRUE(a.didFaces);
    ASSERT_EQ(a.faces.size(), 1);
    EXPECT_TRUE(a.faces.first().print.has_value());  // the faces job's prints stay
    EXPECT_FALSE(lib.analysis().value(2).print.has_value());

    // A quality job: the photo without a thumbnail still gets no flag; the others keep print and faces.
    lib.run(Library::Job::quality);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));
    const Analysis q = lib.analysis().value(1);
    EXPECT_TRUE(q.didQuality && q.didFaces && q.print.has_value());
    EXPECT_EQ(q.textLines, 3);
    EXPECT_FALSE(lib.analysis().value(2).didQuality);
}

// A print of another length (an older descriptor) counts as no persons pass: the photo is analysed
// again. Without the face print model the job says so once, in its result.
TEST(LibraryAnalysisJob, FacesJobRedoesOlderPrintsAndSaysWhenTheModelIsMissing)
{
    FakeAnalyser fake;
    LibraryEnv e(fake.io());
    Library& lib = *e.lib;
    lib.setFlashDelay(60000);
    fovatest::setItems(lib, {photo(0), photo(1), photo(2), photo(3), photo(4)});
    auto facesDone = [](std::optional<qsizetype> printLength) {
        Analysis a;
        a.didFaces = true;
        a.didFacePass = true;
        if (printLength) {
            FaceInfo f = face(false);
            f.print = QVector<float>(*printLength, 0.1f);
            a.faces = {f};
        }
        return a;
    };
    lib.setAnalysis({{0, facesDone(kFacePrintLength)},
                     {1, facesDone(2349)},        // the older descriptor
                     {2, facesDone(std::nullopt)},  // nobody in the picture
                     {3, facesDone(0)}});           // 4 was never analysed
    QStringList messages;
    QObject::connect(&lib, &Library::messageChanged, [&] {
        if (lib.message())
            messages << *lib.message();
    });

    lib.io().facePrintsAvailable = [] { return true; };
    lib.run(Library::Job::faces);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));
    QStringList redone = fake.thumbnailed;
    redone.sort();
    EXPECT_EQ(redone, (QStringList{QStringLiteral("/src/p1.jpg"), QStringLiteral("/src/p3.jpg"), QStringLiteral("/src/p4.jpg")}));
    EXPECT_TRUE(lib.analysis().value(1).faces.first().hasCurrentPrint());
    EXPECT_TRUE(messages.isEmpty());

    lib.io().facePrintsAvailable = [] { return false; };
    fake.thumbnailed.clear();
    lib.run(Library::Job::faces);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));
    EXPECT_TRUE(fake.thumbnailed.isEmpty());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Yüz modeli eksik olduğu için kişiler gruplanamıyor.")});
    EXPECT_TRUE(lib.didFaces());
}

TEST(LibraryAnalysisJob, CancelStopsBeforeTheNextCandidate)
{
    QSemaphore gate;
    FakeAnalyser fake;
    fake.gate = &gate;
    LibraryEnv e(fake.io());
    Library& lib = *e.lib;
    QList<MediaItem> items;
    for (qint64 id = 0; id < 200; ++id)
        items << photo(id);
    fovatest::setItems(lib, items);

    lib.run(Library::Job::similar);
    // Every worker is held inside its first candidate; cancel, then let them finish.
    ASSERT_TRUE(fovatest::spinUntil([&] { return fake.entered.load() >= 1; }));
    lib.setCancelled(true);
    const int started = fake.entered.load();
    gate.release(1000);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));

    // Only candidates begun before the cancel was read are analysed, and all of them are kept.
    EXPECT_GE(fake.entered.load(), started);
    EXPECT_LT(fake.entered.load(), 200);
    EXPECT_EQ(lib.analysis().size(), fake.entered.load());
    EXPECT_TRUE(lib.cancelled());
    EXPECT_FALSE(lib.busy().has_value());
    EXPECT_TRUE(lib.didSimilar());
}

namespace {

// What the analyser finds in one photo of the two-phase tests.
struct Shot {
    float x = 0;  // the print is (x, 0): distances are differences of x
    double sharpness = 0;
    QList<FaceInfo> faces;
    qint64 textLines = 0;
};

FaceInfo eyes(bool open, float quality)
{
    FaceInfo f;
    f.box = QRectF(0.3, 0.3, 0.2, 0.2);
    f.eyesOpen = open;
    f.quality = quality;
    return f;
}

// An analyser that answers from a table of shots as the real one would for each pass, and records
// every question; "/src/pN.jpg" is shot N. With a gate, each face pass waits on it.
struct ShotAnalyser {
    QHash<qint64, Shot> shots;
    std::mutex lock;
    struct Ask {
        qint64 id;
        Analyzer::FacePass pass;
        bool print, quality;
        friend auto operator<=>(const Ask&, const Ask&) = default;
    };
    QList<Ask> asked;
    QSemaphore* gate = nullptr;
    std::atomic<int> gated{0};

    Analysis answer(qint64 id, Analyzer::FacePass pass, bool p, bool q, bool f) const
    {
        const Shot s = shots.value(id);
        const bool only = pass == Analyzer::FacePass::only;
        Analysis a;
        if (p && !only)
            a.print = QVector<float>{s.x, 0.f};
        if ((p || q) && !only) {
            a.sharpness = s.sharpness;
            a.brightness = 0.45;
        }
        if (q && !only) {
            a.textLines = s.textLines;
            a.didQuality = true;
        }
        if ((p || f) && pass != Analyzer::FacePass::skip) {
            a.faces = s.faces;
            a.didFacePass = true;
        }
        a.didFaces = f && pass != Analyzer::FacePass::skip;
        return a;
    }

    Library::Io io()
    {
        Library::Io io = fovatest::emptyIo();
        io.thumbnail = [this](const QString& path, MediaKind, int) {
            const qint64 id = QStringView(path).mid(6).chopped(4).toInt();
            if (!shots.contains(id) || shots.value(id).sharpness < 0)
                return QImage();
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(qRgb(int(id % 256), int(id / 256), 0));
            return img;
        };
        io.analyze = [this](const QImage& img, bool, bool p, bool q, bool f) {
            const qint64 id = qRed(img.pixel(0, 0)) + 256 * qGreen(img.pixel(0, 0));
            const Analyzer::FacePass pass = Analyzer::currentFacePass();
            {
                std::lock_guard<std::mutex> g(lock);
                asked << Ask{id, pass, p, q};
            }
            if (gate && pass == Analyzer::FacePass::only) {
                ++gated;
                gate->acquire();
            }
            return answer(id, pass, p, q, f);
        };
        return io;
    }
};

QList<MediaItem> shotItems(qint64 count, qint64 video = -1)
{
    QList<MediaItem> items;
    for (qint64 id = 0; id < count; ++id)
        items << photo(id, id == video ? MediaKind::video : MediaKind::photo);
    return items;
}

}  // namespace

// The similar job takes faces and text only for photos in a group (at the loosest level), and
// stores groups, best shots and explanations exactly as a single pass with every pass for every
// photo would.
TEST(LibraryAnalysisJob, SecondPhaseOnlyForGroupMembers)
{
    ShotAnalyser fake;
    fake.shots = {
        {0, {0.0f, 100, {eyes(false, 0.5f)}}},  // sharper, eyes shut
        {1, {0.1f, 90, {eyes(true, 0.5f)}}},    // best only because of open eyes
        {2, {5.0f, 50, {eyes(false, 0.9f)}}},   // a faces job was here first
        {3, {5.1f, 80, {}}},
        {4, {30.0f, 100, {eyes(false, 0.5f)}}},  // 0.55 apart: a group at level 2 only
        {5, {30.55f, 95, {eyes(true, 0.5f)}}},
        {6, {60.0f, 70, {eyes(true, 0.8f)}}},  // alone
        {8, {90.0f, -1, {}}},                  // no thumbnail
    };
    const QList<MediaItem> items = shotItems(9, 7);
    Analysis facesJob;
    facesJob.didFaces = true;
    facesJob.didFacePass = true;
    facesJob.faces = {face(true)};
    facesJob.faces.first().eyesOpen = true;

    LibraryEnv e(fake.io());
    Library& lib = *e.lib;
    fovatest::setItems(lib, items);
    lib.setAnalysis({{2, facesJob}});
    lib.setSimilarity(1);
    lib.run(Library::Job::similar);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));

    using Ask = ShotAnalyser::Ask;
    const auto skip = Analyzer::FacePass::skip, only = Analyzer::FacePass::only;
    QList<Ask> asked = fake.asked;
    std::sort(asked.begin(), asked.end());
    // Every photo with a thumbnail once for its print; the face pass for group members only, not
    // for the one a faces job saw nor for the loner; the text pass for every group member.
    EXPECT_EQ(asked, (QList<Ask>{{0, skip, false, true}, {0, skip, true, false}, {0, only, true, false},
                                 {1, skip, false, true}, {1, skip, true, false}, {1, only, true, false},
                                 {2, skip, false, true}, {2, skip, true, false},
                                 {3, skip, false, true}, {3, skip, true, false}, {3, only, true, false},
                                 {4, skip, false, true}, {4, skip, true, false}, {4, only, true, false},
                                 {5, skip, false, true}, {5, skip, true, false}, {5, only, true, false},
                                 {6, skip, true, false}}));

    // The single pass: every photo's every pass from the start, merged with what was there.
    QHash<qint64, Analysis> single{{2, facesJob}};
    for (qint64 id : fake.shots.keys())
        if (id != 8)
            single.insert(id, Library::merged(fake.answer(id, Analyzer::FacePass::standard, true, true, false),
                                              id == 2 ? std::optional<Analysis>(facesJob) : std::nullopt));
    LibraryEnv r;
    Library& ref = *r.lib;
    fovatest::setItems(ref, items);
    ref.setAnalysis(single);

    const Analysis kept = lib.analysis().value(2);  // a similar job after a faces job keeps the faces
    EXPECT_TRUE(kept.didFaces);
    EXPECT_EQ(kept.faces, facesJob.faces);
    EXPECT_TRUE(kept.print.has_value());

    for (qint64 level : {1, 0, 2}) {
        SCOPED_TRACE(level);
        lib.setSimilarity(level);
        ref.setSimilarity(level);
        ref.buildSimilar();
        const QList<MediaGroup> got = lib.similarGroups(), want = ref.similarGroups();
        ASSERT_EQ(got.size(), want.size());
        for (qsizetype g = 0; g < got.size(); ++g) {
            EXPECT_EQ(got[g].items, want[g].items);
            EXPECT_EQ(got[g].best, want[g].best);
            EXPECT_EQ(got[g].title, want[g].title);
            EXPECT_EQ(got[g].detail, want[g].detail);
            EXPECT_EQ(lib.explainBest(*got[g].best), ref.explainBest(*want[g].best));
            for (qint64 id : got[g].items)
                EXPECT_EQ(lib.analysis().value(id), single.value(id)) << id;
        }
    }
    // The open eyes decide both groups at level 2.
    QList<std::optional<qint64>> bests;
    for (const MediaGroup& g : lib.similarGroups())
        bests << g.best;
    EXPECT_EQ(bests, (QList<std::optional<qint64>>{1, 3, 5}));
    EXPECT_EQ(lib.explainBest(1), QStringLiteral("en keskin · gözler açık"));
}

// A similar job cancelled in its second phase leaves photos without faces; the next similar job
// gives them their face and text passes, so the two jobs end where one uncancelled job ends.
TEST(LibraryAnalysisJob, CancelInTheSecondPhaseThenRerunEqualsOneRun)
{
    // Pairs of shots: the sharper one has its eyes shut, so only the faces make the other best.
    QHash<qint64, Shot> shots;
    for (qint64 id = 0; id < 80; ++id)
        shots.insert(id, {float(id / 2) * 10 + (id % 2 ? 0.1f : 0.0f), id % 2 ? 80.0 : 100.0,
                          {eyes(id % 2 == 1, 0.5f)}, id % 4 == 0 ? 5 : 0});
    const QList<MediaItem> items = shotItems(80);

    ShotAnalyser once;
    once.shots = shots;
    LibraryEnv r(once.io());
    fovatest::setItems(*r.lib, items);
    r.lib->run(Library::Job::similar);
    ASSERT_TRUE(fovatest::waitFor(*r.lib, &Library::jobFinished));

    QSemaphore gate;
    ShotAnalyser twice;
    twice.shots = shots;
    twice.gate = &gate;
    LibraryEnv e(twice.io());
    Library& lib = *e.lib;
    fovatest::setItems(lib, items);
    lib.run(Library::Job::similar);
    // The workers that took a photo of phase 2 wait inside its face pass; cancel, then let them go.
    ASSERT_TRUE(fovatest::spinUntil([&] { return twice.gated.load() >= 1; }));
    lib.setCancelled(true);
    gate.release(1000);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));
    qsizetype withoutFaces = 0;
    for (const Analysis& a : lib.analysis())
        withoutFaces += a.didFacePass ? 0 : 1;
    ASSERT_GT(withoutFaces, 0) << "the cancel came after the last photo was taken";

    twice.gate = nullptr;
    lib.run(Library::Job::similar);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished));
    EXPECT_EQ(lib.analysis(), r.lib->analysis());
    const QList<MediaGroup> got = lib.similarGroups(), want = r.lib->similarGroups();
    ASSERT_EQ(got.size(), 40);
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype g = 0; g < got.size(); ++g) {
        EXPECT_EQ(got[g].items, want[g].items);
        EXPECT_EQ(got[g].best, want[g].best);
        EXPECT_EQ(*got[g].best % 2, 1);  // the open eyes
    }
}
