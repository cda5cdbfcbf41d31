#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"
#include "support/waits.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using fovatest::FovaProcess;

// The test mode's threshold while the settings window is open (the form follows the store): a
// number is stored, anything else removes the key, and the program goes on and ends cleanly.
TEST(SettingsE2E, ThresholdWrittenWhileTheWindowIsOpen)
{
    FovaProcess fova;
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());
    fova.send(QStringLiteral("ayarlar"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) {
        return s["onPencere"].toInteger() != 0 && s["onPencere"].toInteger() != s["anaPencere"].toInteger();
    }));

    const auto threshold = [&] { return fovatest::e2e::storedSetting(fova, QStringLiteral("bulanikEsik")); };
    fova.send(QStringLiteral("esik:45"));
    ASSERT_TRUE(fovatest::spinUntil([&] { return threshold().isDouble(); }, 15000)) << fova.stderrText().toStdString();
    EXPECT_EQ(threshold().toDouble(), 45.0);
    fova.send(QStringLiteral("esik:abc"));
    EXPECT_TRUE(fovatest::spinUntil([&] { return threshold().isUndefined(); }, 15000)) << "no number: the key is removed";
    EXPECT_TRUE(fova.running());
    fova.stop();
}
