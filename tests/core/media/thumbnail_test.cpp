#include "core/media/analyzer.h"

#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <gtest/gtest.h>

// Each kind reaches its decoder; the content-specific cases are covered with the decoders.
TEST(Thumbnail, EachKindGoesToItsDecoder)
{
    fovatest::TempEnv env;
    const QString jpeg = env.path(QStringLiteral("p.jpg"));
    ASSERT_TRUE(fovatest::writeFile(jpeg, fovatest::jpegWithOrientation(fovatest::markedImage(400, 300), 6)));
    const QString dng = env.path(QStringLiteral("r.dng"));
    QImage preview(240, 180, QImage::Format_RGB32);
    preview.fill(Qt::red);
    ASSERT_TRUE(fovatest::writeFile(dng, fovatest::dngWithPreview(preview, 1000, 800)));
    const QString mp4 = env.path(QStringLiteral("v.mp4"));
    ASSERT_TRUE(fovatest::makeVideo(mp4, QStringLiteral("testsrc2=s=320x240:r=25:d=1.2")));

    struct Case {
        const char* name;
        QString path;
        MediaKind kind;
        int maxPixel;
        QSize size;
    } cases[] = {
        {"photo, upright", jpeg, MediaKind::photo, 200, {150, 200}},
        {"raw preview", dng, MediaKind::raw, 360, {240, 180}},
        {"raw developed at half size", dng, MediaKind::raw, 1600, {500, 400}},
        {"video frame", mp4, MediaKind::video, 160, {160, 120}},
        {"missing", env.path(QStringLiteral("none.jpg")), MediaKind::photo, 160, QImage().size()},
        {"missing video", env.path(QStringLiteral("none.mp4")), MediaKind::video, 160, QImage().size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = Analyzer::thumbnail(c.path, c.kind, c.maxPixel);
        EXPECT_EQ(img.size(), c.size);
    }
    EXPECT_EQ(Analyzer::videoFrame(mp4, 80).size(), QSize(80, 60));
}
