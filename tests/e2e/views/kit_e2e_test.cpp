// The mark bar end to end: the lab on the "small" fixture marks two files, presses the trash
// button and grabs.
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The standard deviation of the grey levels, 0…1: near 0 for a blank picture.
double spread(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0, sum2 = 0;
    const double n = double(grey.width()) * grey.height();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            const double v = line[x] / 255.0;
            sum += v;
            sum2 += v * v;
        }
    }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

}  // namespace

// The suite is named for the ctest entry "views.kit.…".
TEST(kit, markTwoAndTrash)
{
    fovatest::TempEnv env;
    const QString state = env.path(QStringLiteral("state.json"));
    const QString png = env.path(QStringLiteral("markbar.png"));
    const fovatest::DevRun run = fovatest::viewLab(
        {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--fixture"), QStringLiteral("small"),
         QStringLiteral("--do"), QStringLiteral("mark:1,2"), QStringLiteral("--do"), QStringLiteral("click:markBar.trash"),
         QStringLiteral("--do"), QStringLiteral("wait-idle"), QStringLiteral("--grab"), png, QStringLiteral("--state"), state},
        120000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    QFile f(state);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject engine = QJsonDocument::fromJson(f.readAll()).object()[QStringLiteral("engine")].toObject();
    const QJsonObject plan = engine[QStringLiteral("plan")].toObject();
    EXPECT_EQ(plan[QStringLiteral("steps")].toInt(), 2);
    EXPECT_EQ(engine[QStringLiteral("items")].toInt(), 24);

    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(spread(picture), 0.002);
}
