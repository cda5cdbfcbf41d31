/*
 * Checks vision::TextDetector on sample photos and on images drawn in the test. Most tests pass an
 * image to textLines() and condense the returned boxes with measure() into a TextStats, whose
 * document() rule gives the verdict that is compared. Sample photos are shrunk by thumbnail()
 * first, while drawn images go in at the size they are made. Other tests call the static
 * looksLikeText() on single crops, compare detectors constructed with true and with false, and
 * share one detector among threads.
 */
#include "platform/vision/textdetector.h"

#include "support/samples.h"
#include "support/vision_fixtures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <thread>

namespace {

struct TextStats {
    qsizetype lines = 0;
    double coverage = 0;
    // Either condition is enough: a few large lines pass by area, many thin ones by number. Three
    // boxes of 0.8 by 0.05 give a coverage of 0.12 and pass, while eleven lines covering 0.05 do
    // not.
    bool document() const { return coverage > 0.1 || lines >= 12; }
};

TextStats measure(const QList<QRectF>& lines)
{
    TextStats s;
    s.lines = lines.size();
    // The boxes are fractions of the image, so their areas add up to a share of the page without
    // its size being known. Overlapping boxes are counted more than once, so the sum is not capped
    // at 1.
    for (const QRectF& r : lines)
        s.coverage += r.width() * r.height();
    return s;
}

// As analysis sees a photo: a thumbnail of at most 768 pixels.
QImage thumbnail(const QString& path)
{
    QImage img(path);
    const int side = std::max(img.width(), img.height());
    // Only shrinks: a 1536 by 1024 photo is scaled by 768 / 1536 = 0.5, a smaller one is passed on
    // as it is. A file that cannot be read gives a side of 0, so the division is not reached.
    if (side > 768)
        img = fovatest::scaledBy(img, 768.0 / side);
    return img;
}

struct SampleCase {
    const char* file;
    bool document;
    // GoogleTest finds this function by argument-dependent lookup and prints the file name for a
    // parameter instead of the bytes of the struct.
    friend void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.file; }
};

class DebianSamples : public ::testing::TestWithParam<SampleCase> {};

// Printed pages, a scanned book page and rotated print are documents; textures, food, animals and
// portraits are not, though layout analysis finds "lines" in most of them.
TEST_P(DebianSamples, DocumentRule)
{
    const SampleCase c = GetParam();
    const QString path = fovatest::findSample(QString::fromLatin1(c.file));
    if (path.isEmpty())
        GTEST_SKIP() << "sample image " << c.file << " is not unpacked (run scripts/setup): skipping";
    vision::TextDetector detector;
    const TextStats s = measure(detector.textLines(thumbnail(path)));
    EXPECT_EQ(s.document(), c.document) << c.file << ": " << s.lines << " lines, coverage " << s.coverage;
}

INSTANTIATE_TEST_SUITE_P(Images, DebianSamples,
                         ::testing::Values(SampleCase{"page.png", true}, SampleCase{"imageTextN.png", true},
                                           SampleCase{"imageTextR.png", true}, SampleCase{"grass.png", false},
                                           SampleCase{"gravel.png", false}, SampleCase{"brick.png", false},
                                           SampleCase{"coffee.png", false}, SampleCase{"chelsea.png", false},
                                           SampleCase{"astronaut.png", false},
                                           SampleCase{"hubble_deep_field.jpg", false}),
                         [](const auto& info) {
                             // The returned text becomes part of the test name, which must be
                             // unique and may hold no dot, so the extension is cut off:
                             // hubble_deep_field.jpg gives hubble_deep_field. Two samples that
                             // differ only in their extension would clash.
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST(TextDetector, RenderedPageIsADocumentWithBoxesWhereTheTextIs)
{
    // Text only in the upper half of a white page: with the origin at the lower left, every box
    // lies above the middle.
    QImage page(600, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The block ends the painter before the detector reads the page.
        QPainter p(&page);
        p.drawImage(0, 0, fovatest::renderedPage(QSize(600, 400), 14, 14));
    }
    vision::TextDetector detector;
    const QList<QRectF> lines = detector.textLines(page);
    const TextStats s = measure(lines);
    EXPECT_TRUE(s.document()) << s.lines << " lines, coverage " << s.coverage;
    for (const QRectF& r : lines) {
        EXPECT_GE(r.left(), 0.0);
        EXPECT_LE(r.right(), 1.0 + 1e-9);
        // top() is the smaller y, which is the lower edge of the box when the origin is at the
        // lower left. The print fills rows 0 to 400 of 800, that is y from 0.5 upwards, so 0.45
        // allows a box to reach 40 pixels too low.
        EXPECT_GT(r.top(), 0.45) << "box " << r.x() << "," << r.y();
        EXPECT_LE(r.bottom(), 1.0 + 1e-9);
    }
}

TEST(TextDetector, ScreenshotsDarkModeAndTransparentAreDocuments)
{
    QImage dark = fovatest::renderedPage(QSize(768, 480), 12, 13);
    dark.invertPixels();
    // Black text on a transparent canvas reads as it is shown: on white.
    QImage transparent(768, 480, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    {
        QImage page = fovatest::renderedPage(QSize(768, 480), 12, 13).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < page.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(page.scanLine(y));
            // Grey is turned into opacity: black print (0) gets alpha 255, white paper (255) gets
            // alpha 0, and the soft edges of the letters stay partly transparent. The colour is
            // black throughout, so only alpha tells the print from the canvas.
            for (int x = 0; x < page.width(); ++x)
                row[x] = qRgba(0, 0, 0, 255 - qGray(row[x]));
        }
        QPainter(&transparent).drawImage(0, 0, page);
    }
    vision::TextDetector detector;
    for (const QImage& img : {dark, transparent}) {
        const TextStats s = measure(detector.textLines(img));
        EXPECT_TRUE(s.document()) << s.lines << " lines, coverage " << s.coverage;
    }
}

TEST(TextDetector, NoiseFlatAndTinyImagesHaveNoText)
{
    QImage noise(640, 480, QImage::Format_RGB32);
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    QRandomGenerator rng(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            const int v = int(rng.bounded(256));
            noise.setPixel(x, y, qRgb(v, v, v));
        }
    QImage flat(640, 480, QImage::Format_RGB32);
    flat.fill(QColor(128, 128, 128));
    vision::TextDetector detector;
    // Noise may still yield a few boxes as long as the document rule rejects them; the flat, null
    // and 3 by 1 images must yield none.
    EXPECT_FALSE(measure(detector.textLines(noise)).document());
    EXPECT_TRUE(detector.textLines(flat).isEmpty());
    EXPECT_TRUE(detector.textLines(QImage()).isEmpty());
    EXPECT_TRUE(detector.textLines(QImage(3, 1, QImage::Format_RGB32)).isEmpty());
}

TEST(TextDetector, LineShapeCheck)
{
    // Words as tightly boxed as layout analysis boxes them, a texture patch, a flat strip and a
    // square block of print.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    const QString text = QStringLiteral("payment due");
    QImage word(QFontMetrics(font).horizontalAdvance(text) + 4, 22, QImage::Format_Grayscale8);
    word.fill(255);
    {
        QPainter p(&word);
        p.setFont(font);
        // The y given to drawText() is the baseline: at 17 of 22 rows it leaves room below for the
        // tails of p and y.
        p.drawText(QPoint(2, 17), text);
    }
    QImage texture(160, 24, QImage::Format_Grayscale8);
    QRandomGenerator rng(3);
    // The grey values run from 96 to 159, so the patch has contrast but neither black ink nor
    // white paper.
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x)
            texture.scanLine(y)[x] = uchar(96 + rng.bounded(64));
    QImage flat(160, 24, QImage::Format_Grayscale8);
    flat.fill(200);
    const QImage square = fovatest::renderedPage(QSize(200, 200), 8, 12).convertToFormat(QImage::Format_Grayscale8);

    EXPECT_TRUE(vision::TextDetector::looksLikeText(word));
    EXPECT_FALSE(vision::TextDetector::looksLikeText(texture));
    EXPECT_FALSE(vision::TextDetector::looksLikeText(flat));
    EXPECT_FALSE(vision::TextDetector::looksLikeText(square));
    EXPECT_FALSE(vision::TextDetector::looksLikeText(QImage()));
}

TEST(TextDetector, ConfirmationOnlyRemovesLines)
{
    FOVA_REQUIRE_SAMPLE(grass, "grass.png");
    const QImage img = thumbnail(grass);
    vision::TextDetector confirmed(true);
    vision::TextDetector all(false);
    const qsizetype raw = all.textLines(img).size();
    // 12 is the line count at which TextStats::document() says yes. The raw count must reach it
    // first, since a detector that found nothing at all would also satisfy the second expectation.
    EXPECT_GE(raw, 12) << "layout analysis no longer finds texture lines: the check is untested here";
    EXPECT_LT(confirmed.textLines(img).size(), 12);
}

TEST(TextDetector, ThreadsGetTheSameLines)
{
    const QImage page = fovatest::renderedPage(QSize(640, 480), 10, 14);
    vision::TextDetector detector;
    const QList<QRectF> expected = detector.textLines(page);
    // Four empty results would equal an empty expectation, so the test stops here when no line is
    // found.
    ASSERT_FALSE(expected.isEmpty());
    // The vector has its full size before the threads start and each thread writes only the
    // element of its own index, so the results need no lock. Only the detector and the page are
    // shared.
    std::vector<QList<QRectF>> got(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            for (int k = 0; k < 3; ++k)
                got[i] = detector.textLines(page);
        });
    for (auto& t : threads)
        t.join();
    for (const auto& g : got)
        EXPECT_EQ(g, expected);
}

}  // namespace
