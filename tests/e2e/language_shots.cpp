#include "e2e/support/fovaprocess.h"

#include <QImage>
#include <QJsonArray>

#include <gtest/gtest.h>

using fovatest::FovaProcess;

// The main window of a program started in Arabic and in English as "cek" draws it, on the
// platform scripts/shots runs: lang-ar-main.png, lang-en-main.png.
TEST(LanguageE2EShots, MainWindow)
{
    if (qEnvironmentVariableIsEmpty("FOVA_SHOTS_DIR"))
        GTEST_SKIP() << "taken by scripts/shots";
    for (const char* code : {"ar", "en"}) {
        SCOPED_TRACE(code);
        FovaProcess::Options options;
        options.platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
        options.settings.insert(QStringLiteral("AppleLanguages"), QJsonArray{QString::fromLatin1(code)});
        FovaProcess fova(options);
        ASSERT_TRUE(fova.start());
        ASSERT_TRUE(fova.waitArmed());
        const QString file = fova.shot(QStringLiteral("lang-%1-main").arg(QString::fromLatin1(code)));
        ASSERT_FALSE(file.isEmpty());
        EXPECT_GE(QImage(file).width(), 900);
        fova.stop();
    }
}
