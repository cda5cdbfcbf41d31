#include "core/library/library.h"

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
        f.print = QVector<float>{1.f, 2.f};
    return f;
}

// A fake analyser that records what it was asked and answers as a real one would: a print when
// asked, faces without prints for a print pass and with prints for a faces pass.
struct FakeAnalyser {
    std::mutex lock;
    QList<QString> thumbnailed;
    QSet<QString> noThumbnail;
    QList<std::tuple<bool, bool, bool, bool>> asked;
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
            }
            Analysis a;
            if (p)
                a.print = QVector<float>{0.5f, 0.5f};
            if (p || q) {
                a.sharpness = 77;
                a.brightness = 0.4;
            }
            if (q) {
                a.textLines = 3;
                a.didQuality = true;
            }
            if (p || f)
                a.faces = {face(f)};
            a.didFaces = f;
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

    // 18 candidates: the video and the photo with a print are skipped.
    EXPECT_EQ(fake.thumbnailed.size(), 18);
    EXPECT_FALSE(fake.thumbnailed.contains(QStringLiteral("/src/p1.jpg")));
    EXPECT_FALSE(fake.thumbnailed.contains(QStringLiteral("/src/p3.jpg")));
    for (const auto& [isVideo, p, q, f] : fake.asked) {
        EXPECT_FALSE(isVideo);
        EXPECT_TRUE(p);
        EXPECT_FALSE(q || f);
    }
    EXPECT_EQ(lib.analysis().size(), 19);
    EXPECT_EQ(lib.analysis().value(1), has);
    EXPECT_TRUE(lib.analysis().value(0).print.has_value());
    EXPECT_TRUE(lib.didSimilar());
    EXPECT_EQ(busy, (QList<std::optional<QString>>{QStringLiteral("Benzer fotoğraflar aranıyor…"), std::nullopt}));
    // Every 8 completions: 8/18 and 16/18, then back to 0.
    std::sort(progress.begin(), progress.end() - 1);
    EXPECT_EQ(progress, (QList<double>{8.0 / 18, 16.0 / 18, 0}));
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
