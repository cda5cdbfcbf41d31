/*
 * Tests the face print network at two levels. The FaceNet tests load the model folder itself,
 * intact or with one thing broken, and check the error text, the output length, sharing between
 * threads and memory growth. The FacePrints tests run the whole path on sample photos: detect
 * faces, crop, compute a print, then compare prints by Euclidean distance. Tests that need the
 * real model or the samples skip themselves when these are not installed.
 */
#include "platform/vision/facenet.h"

#include "platform/vision/facemodel.h"
#include "support/face_fixture.h"
#include "support/samples.h"
#include "support/tempenv.h"
#include "support/vision_fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

namespace {

// A file that cannot be opened gives the same empty array as an empty one, which the callers treat
// as "not there".
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The real model's two files, read once; empty when the model is not there.
struct ModelFiles {
    QByteArray manifest;
    QByteArray weights;
    static const ModelFiles& get()
    {
        // A function-local static is initialised once, even with several threads calling, and the
        // bytes then stay in memory until the process ends.
        static const ModelFiles m = [] {
            ModelFiles out;
            const QString dir = vision::facemodel::defaultDir();
            if (!dir.isEmpty()) {
                out.manifest = readAll(dir + QLatin1Char('/') + QLatin1String(vision::facemodel::kManifestName));
                out.weights = readAll(dir + QLatin1Char('/') + QLatin1String(vision::facemodel::kWeightsName));
            }
            return out;
        }();
        return m;
    }
};

// The manifest with `edit` applied to its list of tensors.
QByteArray editedManifest(const QByteArray& manifest, const std::function<void(QJsonArray&)>& edit)
{
    // The manifest is an array of groups, and only the first group's "weights" list is edited.
    // Qt's JSON accessors return copies, so the changed list has to be put back into the group and
    // the group back into the array, or the edit would be lost.
    QJsonArray groups = QJsonDocument::fromJson(manifest).array();
    QJsonObject group = groups.at(0).toObject();
    QJsonArray weights = group.value(QStringLiteral("weights")).toArray();
    edit(weights);
    group.insert(QStringLiteral("weights"), weights);
    groups[0] = group;
    return QJsonDocument(groups).toJson(QJsonDocument::Compact);
}

void setShape(QJsonArray& weights, int index, const QJsonArray& shape)
{
    QJsonObject t = weights.at(index).toObject();
    t.insert(QStringLiteral("shape"), shape);
    weights[index] = t;
}

// The loader and the network from one table: the real files, then each file broken in one way.
TEST(FaceNet, LoadsTheRealModelAndRefusesBrokenFilesClearly)
{
    const ModelFiles& real = ModelFiles::get();
    if (real.manifest.isEmpty() || real.weights.isEmpty())
        GTEST_SKIP() << "the face print model is not there (scripts/setup fetches it): skipping";
    struct Case {
        const char* name;
        std::optional<QByteArray> manifest;  // none: the file is missing
        std::optional<QByteArray> weights;
        const char* error;  // part of the error text; null: the network loads
    };
    const QByteArray truncated = real.weights.left(real.weights.size() - 1000);
    // Each case keeps the rest consistent so that the intended check fires. A first shape of
    // 7×7×3×33 needs 4851 values and 7×7×3×31 needs 4557; both must fail against the same weights,
    // so the loader has to insist on an exact size. The shape 100000×100000 means 10 billion
    // values, more than 32 bits can count. Where the last tensor is removed, the weights lose 256
    // × 128 = 32768 bytes as well, so the tensor count is reported and not a size mismatch.
    const Case cases[] = {
        {"the real model", real.manifest, real.weights, nullptr},
        {"weights cut short", real.manifest, truncated, "the shapes need"},
        {"weights with bytes left over", real.manifest, real.weights + QByteArray(4, '\0'), "the shapes need"},
        {"a shape too large for the file", editedManifest(real.manifest, [](QJsonArray& w) { setShape(w, 0, {7, 7, 3, 33}); }),
         real.weights, "the shapes need"},
        {"a shape too small for the file", editedManifest(real.manifest, [](QJsonArray& w) { setShape(w, 0, {7, 7, 3, 31}); }),
         real.weights, "the shapes need"},
        {"a huge shape", editedManifest(real.manifest, [](QJsonArray& w) { setShape(w, 0, {100000, 100000}); }),
         real.weights, "too large"},
        {"a tensor of another network",
         editedManifest(real.manifest,
                        [](QJsonArray& w) {
                            // Only the name changes; shape and byte count still fit the weights,
                            // which leaves the name as the one thing to object to.
                            QJsonObject t = w.at(w.size() - 1).toObject();
                            t.insert(QStringLiteral("name"), QStringLiteral("logits"));
                            w[w.size() - 1] = t;
                        }),
         real.weights, "the network expects"},
        {"tensors missing", editedManifest(real.manifest, [](QJsonArray& w) { w.removeLast(); }),
         real.weights.left(real.weights.size() - 256 * 128), "lists 116 tensors"},
        {"manifest not JSON", real.manifest.left(real.manifest.size() / 2), real.weights, "not JSON"},
        {"manifest missing", std::nullopt, real.weights, "no such file"},
        {"weights missing", real.manifest, std::nullopt, "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for every case, so a "missing" file cannot be one left behind by the case
        // before.
        fovatest::TempEnv env;
        const QString dir = env.root();
        // The file is closed when the lambda returns, so its bytes are flushed before the network
        // reads the folder. ASSERT needs a function returning void, and here it leaves the lambda
        // only.
        auto write = [&](const char* name, const std::optional<QByteArray>& bytes) {
            if (!bytes)
                return;
            QFile f(dir + QLatin1Char('/') + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(*bytes), bytes->size());
        };
        write(vision::facemodel::kManifestName, c.manifest);
        write(vision::facemodel::kWeightsName, c.weights);

        const vision::FaceNet net(dir);
        if (!c.error) {
            EXPECT_TRUE(net.ok()) << net.error().toStdString();
            QImage chip(vision::FaceNet::kChipSide, vision::FaceNet::kChipSide, QImage::Format_RGB32);
            chip.fill(QColor(180, 140, 120));
            const QVector<float> v = net.describe(chip);
            ASSERT_EQ(v.size(), vision::FaceNet::kLength);
            // A misread weight tends to spread through the layers as NaN or infinity, so finite
            // values are a cheap sign that the tensors were decoded sensibly.
            EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); }));
            EXPECT_TRUE(net.describe(chip.scaled(100, 100)).isEmpty()) << "a chip of another size";
            continue;
        }
        EXPECT_FALSE(net.ok());
        EXPECT_TRUE(net.error().contains(QLatin1String(c.error))) << net.error().toStdString();
        // A network that failed to load must still accept calls: even a chip of the right size
        // gives an empty print.
        QImage chip(vision::FaceNet::kChipSide, vision::FaceNet::kChipSide, QImage::Format_RGB32);
        chip.fill(Qt::gray);
        EXPECT_TRUE(net.describe(chip).isEmpty());
    }
    const vision::FaceNet none{QString()};
    EXPECT_FALSE(none.ok());
    EXPECT_TRUE(none.error().startsWith(QLatin1String("no face model in"))) << none.error().toStdString();
}

// One network serves every thread with the same prints, and the model, with eight threads using
// it, stays within 48 MB.
TEST(FaceNet, SharedByThreadsWithinItsMemory)
{
    const QString dir = vision::facemodel::defaultDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "the face print model is not there (scripts/setup fetches it): skipping";
    // Resident memory of this process in KB, or -1 when it cannot be read. From a line such as
    // "VmRSS:   51200 kB", mid(6) drops the label, trimming removes the padding, and the first
    // word gives 51200.
    auto residentKb = [] {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        return qint64(-1);
    };
    QImage chip(vision::FaceNet::kChipSide, vision::FaceNet::kChipSide, QImage::Format_RGB32);
    for (int y = 0; y < chip.height(); ++y)
        for (int x = 0; x < chip.width(); ++x)
            chip.setPixel(x, y, qRgb(x, y, (x * y) % 256));

    // The baseline is taken after the chip is built and before the network loads, so the growth
    // covers the weights, the working buffers and what the threads leave behind. Bytes that
    // ModelFiles already holds from an earlier test in the same process fall into the baseline.
    const qint64 before = residentKb();
    ASSERT_GT(before, 0);
    const vision::FaceNet net(dir);
    ASSERT_TRUE(net.ok()) << net.error().toStdString();
    const QVector<float> expected = net.describe(chip);
    // Sized before the threads start, so that each one writes only its own slot and no lock is
    // needed; i is captured by value because the loop goes on changing it.
    std::vector<QVector<float>> got(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            // Repeating the call makes it likelier that the threads really overlap; only the last
            // print is kept for the comparison.
            for (int k = 0; k < 3; ++k)
                got[i] = net.describe(chip);
        });
    for (auto& t : threads)
        t.join();
    const qint64 grown = residentKb() - before;
    for (const QVector<float>& g : got)
        EXPECT_LT(fovatest::euclidean(g, expected), 1e-4);
#if defined(__SANITIZE_ADDRESS__)
    (void)grown;  // the sanitizer's shadow and quarantine are no measure of the model
#else
    // The limit is in KB like residentKb(): 48 × 1024 = 49152.
    EXPECT_LE(grown, 48 * 1024) << grown << " KB";
#endif
}

// The learned print on the faces Debian ships: the same face after an everyday change stays close,
// different faces stay apart, each with a margin to the measured bands (same face 0.07–0.32,
// different faces 0.60–0.91).
class FacePrints : public fovatest::WithFaceDetector {
protected:
    struct Found {
        QString name;
        vision::Face face;
        QVector<float> print;
    };
    // An empty vector stands for "no print", whether the crop came out empty or the detector
    // returned nothing.
    static QVector<float> printOf(const QImage& image, const vision::Face& f)
    {
        const QRect crop = fovatest::faceCrop(f.box, image.size());
        if (crop.isEmpty())
            return {};
        return detector().facePrint(image, crop, &f).value_or(QVector<float>());
    }
    // Boxes are fractions of the image with the origin at the lower left, while pixels count from
    // the top, hence the flip. A box with y 0.5 and height 0.25 in an image 400 high has its
    // centre at (1 − 0.5 − 0.125) × 400 = 150 from the top.
    static QPointF centre(const vision::Face& f, QSize s)
    {
        return {(f.box.x() + f.box.width() / 2) * s.width(), (1 - f.box.y() - f.box.height() / 2) * s.height()};
    }
    // The print of the face of `image` nearest to `at` (pixels), none when no face is near.
    static QVector<float> printNear(const QImage& image, QPointF at, double tolerance)
    {
        // best points into the list declared next, so it may be used only while that list lives,
        // which is why the print is computed before returning.
        const vision::Face* best = nullptr;
        const QList<vision::Face> faces = detector().faces(image);
        for (const vision::Face& f : faces) {
            const QPointF d = centre(f, image.size()) - at;
            if (std::hypot(d.x(), d.y()) < tolerance) {
                // Tightening the tolerance to the distance just found means a later face must be
                // strictly nearer to replace this one.
                tolerance = std::hypot(d.x(), d.y());
                best = &f;
            }
        }
        return best ? printOf(image, *best) : QVector<float>();
    }
};

TEST_F(FacePrints, SameFaceStaysCloseDifferentFacesStayApart)
{
    FOVA_REQUIRE_FACE_MODEL();
    QList<std::pair<QString, QImage>> images;
    for (const char* name : {"astronaut.png", "face_swapped.jpg", "facereg.jpg", "julia_facedetect_sample.jpg"}) {
        const QString path = fovatest::findSample(QLatin1String(name));
        if (path.isEmpty())
            GTEST_SKIP() << "sample image " << name << " is not unpacked (run scripts/setup): skipping";
        images.append({QLatin1String(name), QImage(path).convertToFormat(QImage::Format_RGB32)});
    }

    struct Change {
        const char* name;
        std::function<QImage(const QImage&, double faceWidth)> apply;
        // Must describe the same movement as apply, or printNear would look for the face in the
        // wrong place.
        std::function<QPointF(QPointF, QSize)> map;  // where a point of the original lands
    };
    const auto same = [](QPointF p, QSize) { return p; };
    // A copy from (-6, -6) pads the top and left, so a point at (100, 50) lands at (106, 56); the
    // zoom moves it to (108, 54). Mirroring an image 400 wide takes x 100 to 300. The changes of
    // light leave points where they were.
    const Change changes[] = {
        {"shifted 6 px", [](const QImage& i, double) { return i.copy(-6, -6, i.width(), i.height()); },
         [](QPointF p, QSize) { return p + QPointF(6, 6); }},
        {"zoomed 8 %", [](const QImage& i, double) { return fovatest::scaledBy(i, 1.08); },
         [](QPointF p, QSize) { return p * 1.08; }},
        {"30 % brighter", [](const QImage& i, double) { return fovatest::scaledLight(i, 1.3); }, same},
        {"40 % darker", [](const QImage& i, double) { return fovatest::scaledLight(i, 0.6); }, same},
        {"mirrored", [](const QImage& i, double) { return i.mirrored(true, false); },
         [](QPointF p, QSize s) { return QPointF(s.width() - p.x(), p.y()); }},
        {"through 52 px",
         [](const QImage& i, double faceWidth) {
             // The image shrinks until the face is 52 px wide and then grows back, which loses
             // detail: a face of 104 px goes through factors 0.5 and 2. The last scaling to
             // i.size() removes rounding differences, so points keep their places.
             return fovatest::scaledBy(fovatest::scaledBy(i, 52.0 / faceWidth), faceWidth / 52.0).scaled(i.size());
         },
         same},
    };

    QList<Found> found;
    double worstSame = 0;
    for (const auto& [name, img] : images) {
        for (const vision::Face& f : detector().faces(img)) {
            // Faces covering a quarter of a percent of the image or less are left out; a box of
            // 0.05 × 0.05 is exactly at the limit and is skipped.
            if (f.box.width() * f.box.height() <= 0.0025)
                continue;
            const QVector<float> print = printOf(img, f);
            ASSERT_EQ(print.size(), vision::FaceNet::kLength) << name.toStdString();
            found.append({name, f, print});
            const double width = f.box.width() * img.width();
            for (const Change& c : changes) {
                SCOPED_TRACE(testing::Message() << name.toStdString() << " face " << found.size() << ", " << c.name);
                const QImage changed = c.apply(img, width);
                // The search radius is half the face's width, so a neighbour is not taken for the
                // same face: for a face 80 px wide the new centre must lie within 40 px of the
                // expected point.
                const QVector<float> again = printNear(changed, c.map(centre(f, img.size()), img.size()), width / 2);
                ASSERT_FALSE(again.isEmpty()) << "face lost";
                const double d = fovatest::euclidean(print, again);
                worstSame = std::max(worstSame, d);
                EXPECT_LT(d, 0.40);
            }
        }
    }
    // The astronaut, the man of face_swapped, the four of facereg and the painting.
    ASSERT_EQ(found.size(), 7);
    double nearestDifferent = INFINITY;
    // Starting j after i compares each pair once and no face with itself: 7 faces give 21 pairs.
    for (qsizetype i = 0; i < found.size(); ++i)
        for (qsizetype j = i + 1; j < found.size(); ++j) {
            const double d = fovatest::euclidean(found[i].print, found[j].print);
            nearestDifferent = std::min(nearestDifferent, d);
            EXPECT_GT(d, 0.55) << found[i].name.toStdString() << " " << i << " and " << found[j].name.toStdString() << " " << j;
        }
    // Compares the two extremes directly: as long as this holds, some single threshold separates
    // same from different on these images, even if one of the fixed bounds above has failed.
    EXPECT_LT(worstSame, nearestDifferent);
}

}  // namespace
