#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"
#include "support/waits.h"

#include <QColor>
#include <QImage>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

using fovatest::FovaProcess;
using fovatest::e2e::picture;
using fovatest::e2e::startOnFivePhotos;

namespace {

// The lengths of the horizontal runs of one colour longer than `least` pixels, one per band of rows
// (a bar is a few rows high; its longest row counts), top to bottom.
QList<int> bars(const QImage& image, const QColor& color, int least)
{
    const auto near = [&](QRgb p) {
        return std::abs(qRed(p) - color.red()) <= 3 && std::abs(qGreen(p) - color.green()) <= 3 &&
               std::abs(qBlue(p) - color.blue()) <= 3;
    };
    QList<int> out;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int longest = 0;
        for (int x = 0, run = 0; x < image.width(); ++x) {
            run = near(image.pixel(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest > least) {
            if (!inBand)
                out << longest;
            out.last() = std::max(out.last(), longest);
        }
        inBand = longest > least;
    }
    return out;
}

}  // namespace

// Five photos dated by EXIF (3), by name (1) and by the file (1): after the scan the window shows
// the overview, whose date bars divide one width 3 : 1 : 1, green for the first two, orange for
// the file dates.
TEST(OverviewE2E, DateBarsAfterTheScan)
{
    FovaProcess fova;
    const auto state = startOnFivePhotos(fova);
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["bolum"].toString(), "overview");

    // The engine is idle; the window's views catch up on their next turn, which may come after the
    // picture command: pictures are taken until they show the result.
    QList<int> green, orange;
    const bool shown = fovatest::spinUntil([&] {
        const QImage image =
            picture(fova, fova.path(QStringLiteral("bilder/genel.png"))).convertToFormat(QImage::Format_RGB32);
        green = bars(image, QColor::fromRgbF(0.19f, 0.78f, 0.46f), 60);
        orange = bars(image, QColor::fromRgbF(1.0f, 0.58f, 0.19f), 60);
        return green.size() == 2 && orange.size() == 1;
    });
    ASSERT_TRUE(shown) << "bars: " << green.size() << " green (exif and filename; the video bar is empty), "
                       << orange.size() << " orange (the file dates)";
    const double exif = green.at(0), name = green.at(1), byFile = orange.at(0);
    EXPECT_NEAR(exif / name, 3.0, 0.15);
    EXPECT_NEAR(byFile / name, 1.0, 0.1);
    fova.stop();
}
