#include "platform/settings.h"
#include "support/tempenv.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& json)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json);
}

}  // namespace

TEST(Settings, TypedValuesRoundTripAndKeepTheirTypes)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    {
        settings::Store s(file);
        s.setBool(QStringLiteral("b"), true);
        s.setInt(QStringLiteral("i"), 7);
        s.setDouble(QStringLiteral("d"), 29.5);
        s.setText(QStringLiteral("t"), QStringLiteral("yearDate"));
        s.setDate(QStringLiteral("when"), QDateTime(QDate(2024, 5, 17), QTime(8, 30), QTimeZone::utc()));
        s.setTextArray(QStringLiteral("a"), {QStringLiteral("/x"), QStringLiteral("/y")});
        s.setMap(QStringLiteral("m"), QJsonObject{{QStringLiteral("12"), QStringLiteral("Ayşe")}});
    }
    settings::Store s(file);
    EXPECT_EQ(s.boolValue(QStringLiteral("b")), true);
    EXPECT_EQ(s.intValue(QStringLiteral("i")), 7);
    EXPECT_EQ(s.doubleValue(QStringLiteral("d")), 29.5);
    EXPECT_EQ(s.text(QStringLiteral("t")), QStringLiteral("yearDate"));
    EXPECT_EQ(s.date(QStringLiteral("when")), QDateTime(QDate(2024, 5, 17), QTime(8, 30), QTimeZone::utc()));
    EXPECT_EQ(s.textArray(QStringLiteral("a")), (QStringList{QStringLiteral("/x"), QStringLiteral("/y")}));
    EXPECT_EQ(s.map(QStringLiteral("m"))->value(QStringLiteral("12")).toString(), QStringLiteral("Ayşe"));
    // A value of another type reads as absent.
    EXPECT_FALSE(s.intValue(QStringLiteral("t")));
    EXPECT_FALSE(s.text(QStringLiteral("i")));
    EXPECT_FALSE(s.boolValue(QStringLiteral("i")));
    EXPECT_FALSE(s.map(QStringLiteral("when")));  // a date is no map
    EXPECT_FALSE(s.intValue(QStringLiteral("d")));  // 29.5 is no integer
    EXPECT_EQ(s.doubleValue(QStringLiteral("i")), 7.0);
    EXPECT_FALSE(s.textArray(QStringLiteral("m")));
}

TEST(Settings, NumberStoredAsTextIsAbsent)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    writeFile(file, R"({"benzerlik": "7", "n": 7, "f": 1.0, "arr": ["a", 2]})");
    settings::Store s(file);
    EXPECT_FALSE(s.intValue(QStringLiteral("benzerlik")));
    EXPECT_EQ(s.intValue(QStringLiteral("n")), 7);
    EXPECT_EQ(s.intValue(QStringLiteral("f")), 1);
    EXPECT_FALSE(s.textArray(QStringLiteral("arr")));
    EXPECT_TRUE(s.array(QStringLiteral("arr")));
}

TEST(Settings, BrokenFileReadsAsEmptyAndRemoveDeletesTheKey)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    writeFile(file, "{not json");
    settings::Store s(file);
    EXPECT_FALSE(s.contains(QStringLiteral("x")));
    s.setText(QStringLiteral("klasorHedef"), QStringLiteral("/a"));
    s.remove(QStringLiteral("klasorHedef"));
    settings::Store again(file);
    EXPECT_FALSE(again.contains(QStringLiteral("klasorHedef")));
}

TEST(Settings, CommandLineOverridesForOneRunOnly)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    writeFile(file, R"({"testModu": false})");
    settings::Store::setCommandLine({QStringLiteral("-testModu"), QStringLiteral("true"), QStringLiteral("-adSablon"),
                                     QStringLiteral("{ad}"), QStringLiteral("stray")});
    settings::Store s(file);
    settings::Store::setCommandLine({});
    EXPECT_EQ(s.boolValue(QStringLiteral("testModu")), true);
    EXPECT_EQ(s.text(QStringLiteral("adSablon")), QStringLiteral("{ad}"));
    s.setInt(QStringLiteral("other"), 1);  // a write keeps the override out of the file
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\"testModu\": false"));
}

TEST(Settings, DefaultPathFollowsXdgConfigHome)
{
    fovatest::TempEnv env;
    EXPECT_EQ(settings::Store::defaultPath(), env.settingsFile());
}
