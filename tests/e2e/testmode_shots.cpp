#include "e2e/support/fovaprocess.h"

#include <QImage>

#include <gtest/gtest.h>

using fovatest::FovaProcess;

// The main window as "cek" draws it, on the platform scripts/shots runs (a virtual X server):
// tm-main.png.
TEST(E2eTestModeShots, MainWindow)
{
    if (qEnvironmentVariableIsEmpty("FOVA_SHOTS_DIR"))
        GTEST_SKIP() << "taken by scripts/shots";
    FovaProcess::Options options;
    options.platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    FovaProcess fova(options);
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());
    const QString file = fova.shot(QStringLiteral("tm-main"));
    ASSERT_FALSE(file.isEmpty());
    const QImage picture(file);
    EXPECT_GE(picture.width(), 900);
    EXPECT_GE(picture.height(), 600);
    fova.stop();
}
