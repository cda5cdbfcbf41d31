/*
 * Runs Analyzer::analyze on real pictures with the installed detectors and checks results loosely,
 * by ranges and thresholds rather than exact values. The fixture skips a test when no face
 * detector is available, and missing sample pictures or a missing face print model cut a test
 * short at the point where they are needed. What was checked before such a skip still counts.
 */
#include "core/media/analyzer.h"

#include "platform/vision/providers.h"
#include "support/samples.h"
#include "support/vision_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

// Analysis of real images through the installed detectors (dlib faces, Tesseract text lines).
namespace {

// GTEST_SKIP in SetUp keeps the test body from running, so the bodies may rely on a working face
// detector.
class AnalyzerRealImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!vision::faceProvider().available())
            GTEST_SKIP() << "face detection is unavailable (" << vision::faceProvider().name().toStdString()
                         << "; the landmark model comes with libdlib-data): skipping";
    }
};

TEST_F(AnalyzerRealImages, AstronautHasOneFaceWithOpenEyesQualityAndPrint)
{
    FOVA_REQUIRE_SAMPLE(path, "astronaut.png");
    const QImage img(path);
    // The flags are, in order: video, print, quality, faces. Quality brings the text lines, faces
    // brings the face prints.
    const Analysis a = Analyzer::analyze(img, false, true, true, true);
    ASSERT_EQ(a.faces.size(), 1);
    const FaceInfo& f = a.faces.first();
    // Box sides are fractions of the picture, so 0.0025 is a face of 5 % by 5 %; the analyzer
    // keeps only faces above that area.
    EXPECT_GT(f.box.width() * f.box.height(), 0.0025);
    ASSERT_TRUE(f.eyesOpen.has_value());
    EXPECT_TRUE(*f.eyesOpen);
    ASSERT_TRUE(f.quality.has_value());
    EXPECT_GT(*f.quality, 0.0f);
    EXPECT_LE(*f.quality, 1.0f);
    // A portrait, not a document.
    EXPECT_FALSE(a.textCoverage > 0.1 || a.textLines >= 12) << a.textLines << " lines, " << a.textCoverage;
    if (!Analyzer::facePrintsAvailable())
        GTEST_SKIP() << "the face print model is not there (scripts/setup fetches it): prints not checked";
    // Fatal because the print is dereferenced below for the distance.
    ASSERT_TRUE(f.hasCurrentPrint());

    // The same photo as a thumbnail of another size keeps the person: its face print stays within
    // the grouping threshold.
    const Analysis b = Analyzer::analyze(fovatest::scaledBy(img, 0.75), false, false, false, true);
    ASSERT_EQ(b.faces.size(), 1);
    ASSERT_TRUE(b.faces.first().print.has_value());
    EXPECT_LT(Analyzer::distance(*f.print, *b.faces.first().print), 0.62f);
}

TEST_F(AnalyzerRealImages, PrintOnlyFindsFacesWithoutPrintsAndVideoFramesFindNone)
{
    FOVA_REQUIRE_SAMPLE(path, "astronaut.png");
    const QImage img(path);
    // Only a print is asked for, yet faces are detected and get their capture quality; the face
    // prints wait for a faces request.
    const Analysis printOnly = Analyzer::analyze(img, false, true, false, false);
    ASSERT_EQ(printOnly.faces.size(), 1);
    EXPECT_TRUE(printOnly.faces.first().quality.has_value());
    EXPECT_FALSE(printOnly.faces.first().print.has_value());

    const Analysis video = Analyzer::analyze(img, true, true, true, true);
    EXPECT_TRUE(video.faces.isEmpty());
    EXPECT_EQ(video.textLines, 0);
}

TEST_F(AnalyzerRealImages, PagesAreDocumentsAndGroupPhotosHaveSeveralFaces)
{
    FOVA_REQUIRE_SAMPLE(page, "page.png");
    const Analysis p = Analyzer::analyze(QImage(page), false, false, true, false);
    // The same rule that the portrait must fail: coverage above 0.1 or at least 12 lines, either
    // one being enough.
    EXPECT_TRUE(p.textCoverage > 0.1 || p.textLines >= 12) << p.textLines << " lines, " << p.textCoverage;

    const QString group = fovatest::dlibExample(QStringLiteral("faces/2008_002470.jpg"));
    if (group.isEmpty())
        GTEST_SKIP() << "dlib's example photos (libdlib19.1) are missing: skipping the group photo";
    const Analysis g = Analyzer::analyze(QImage(group), false, false, false, true);
    EXPECT_GE(g.faces.size(), 5);
    if (!Analyzer::facePrintsAvailable())
        GTEST_SKIP() << "the face print model is not there (scripts/setup fetches it): prints not checked";
    // Each face needs its print before the pairs are compared, as the loop below dereferences both
    // sides. With 5 faces that makes 10 pairs. Their lower bound of 0.45 is under the 0.62 used
    // for the same person above, so small faces of two people may still fall within grouping
    // distance.
    for (const FaceInfo& f : g.faces)
        ASSERT_TRUE(f.hasCurrentPrint());
    // Faces of 30–50 px: different people stay apart, though not always past the grouping distance.
    for (qsizetype i = 0; i < g.faces.size(); ++i)
        for (qsizetype j = i + 1; j < g.faces.size(); ++j)
            EXPECT_GT(Analyzer::distance(*g.faces[i].print, *g.faces[j].print), 0.45f) << i << " and " << j;
}

}  // namespace
