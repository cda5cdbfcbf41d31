#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"
#include "support/waits.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using fovatest::FovaProcess;
using fovatest::e2e::startOnFivePhotos;

namespace {

// "cek" into the file, and the picture once it is there.
QImage picture(FovaProcess& fova, const QString& file)
{
    QFile::remove(file);
    fova.send(QStringLiteral("cek:") + file);
    QImage image;
    fovatest::spinUntil([&] { return QFile::exists(file) && image.load(file); }, 10000);
    return image;
}

}  // namespace

// A trash plan of the marked copy opens its sheet over the window; the picture of the program is the
// sheet's. Cancelling it closes the sheet, and the picture is the whole window again.
TEST(MainWindowE2E, PlanSheetOverTheWindowAndCancelled)
{
    FovaProcess fova;
    ASSERT_TRUE(startOnFivePhotos(fova));
    const QImage window = picture(fova, fova.path(QStringLiteral("bilder/ana.png")));
    ASSERT_FALSE(window.isNull());
    EXPECT_GE(window.width(), 900);
    EXPECT_GE(window.height(), 600);

    fova.send(QStringLiteral("kopya-isaretle"));
    fova.send(QStringLiteral("cop"));
    const auto planned = fova.waitState([](const QJsonObject& s) { return s.contains("plan"); });
    ASSERT_TRUE(planned);
    EXPECT_EQ((*planned)["isaretli"].toInt(), 1);
    const QImage sheet = picture(fova, fova.path(QStringLiteral("bilder/sayfa.png")));
    ASSERT_FALSE(sheet.isNull());
    // The sheet is the window-modal dialog over the window: smaller than it in both directions.
    EXPECT_LT(sheet.width(), window.width());
    EXPECT_LT(sheet.height(), window.height());
    EXPECT_GE(sheet.width(), 300);

    fova.send(QStringLiteral("vazgec"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return !s.contains("plan"); }));
    const QImage again = picture(fova, fova.path(QStringLiteral("bilder/ana2.png")));
    EXPECT_EQ(again.size(), window.size());
    fova.stop();
}
