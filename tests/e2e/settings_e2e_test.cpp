#include "e2e/support/fovaprocess.h"
#include "support/waits.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using fovatest::FovaProcess;

// The threshold written by the test mode while the settings window is open: the form follows it, and
// the program goes on and ends cleanly.
TEST(SettingsE2E, ThresholdWrittenWhileTheWindowIsOpen)
{
    FovaProcess fova;
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());
    fova.send(QStringLiteral("ayarlar"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) {
        return s["onPencere"].toInteger() != 0 && s["onPencere"].toInteger() != s["anaPencere"].toInteger();
    }));

    const QString settingsFile = fova.root() + QStringLiteral("/config/Fova/ayarlar.json");
    const auto threshold = [&]() -> QJsonValue {
        QFile f(settingsFile);
        if (!f.open(QIODevice::ReadOnly))
            return QJsonValue(QJsonValue::Undefined);
        return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("bulanikEsik"));
    };
    fova.send(QStringLiteral("esik:45"));
    ASSERT_TRUE(fovatest::spinUntil([&] { return threshold().isDouble(); }, 15000)) << fova.stderrText().toStdString();
    EXPECT_EQ(threshold().toDouble(), 45.0);
    fova.send(QStringLiteral("esik:abc"));
    EXPECT_TRUE(fovatest::spinUntil([&] { return threshold().isUndefined(); }, 15000)) << "no number: the key is removed";
    EXPECT_TRUE(fova.running());
    fova.stop();
}
