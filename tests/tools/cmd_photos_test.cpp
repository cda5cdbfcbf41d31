#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

fovatest::DevRun photolibTool(const QStringList& args)
{
    return fovatest::runProgram(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
}

}  // namespace

// Settings written as other tools may write them, a library made, chosen and granted by the
// owner's tool: the engine reads the grant, the strict and the lenient switches, and registers
// nothing at creation.
TEST(PhotosStateE2E, StateOfAGrantedLibrary)
{
    fovatest::TempEnv env;
    ASSERT_TRUE(fovatest::putFile(env.settingsFile(), R"({"fKuralKisi": "true", "fOtomatik": "YES"})"));
    const QString dir = env.root() + QStringLiteral("/D.photoslibrary");
    for (const QStringList& step : {QStringList{QStringLiteral("create"), dir}, QStringList{QStringLiteral("use"), dir},
                                    QStringList{QStringLiteral("access"), QStringLiteral("grant")}}) {
        const fovatest::DevRun r = photolibTool(step);
        ASSERT_EQ(r.code, 0) << step.join(u' ').toStdString() << ": " << r.err.toStdString();
    }
    const fovatest::DevRun run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--state")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QJsonParseError perr{};
    const QJsonObject o = QJsonDocument::fromJson(run.out, &perr).object();
    ASSERT_EQ(perr.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(run.out.count('\n'), 1);
    EXPECT_EQ(o.value(QStringLiteral("status")), 3);
    EXPECT_EQ(o.value(QStringLiteral("rulePeople")), false);
    EXPECT_EQ(o.value(QStringLiteral("autoMode")), true);
    EXPECT_EQ(o.value(QStringLiteral("registered")), false);
    EXPECT_EQ(o.value(QStringLiteral("ruleDate")), true);
    EXPECT_EQ(o.value(QStringLiteral("autoOnBattery")), false);
    EXPECT_EQ(o.value(QStringLiteral("rules")), QJsonArray());
    for (const char* k : {"status", "ruleDate", "ruleSource", "rulePlace", "rulePeople", "ruleTypes", "rules", "autoMode",
                          "autoOnBattery", "registered"})
        EXPECT_TRUE(o.contains(QLatin1String(k))) << k;
    EXPECT_EQ(o.size(), 10);

    const fovatest::DevRun bad = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--bogus")});
    EXPECT_EQ(bad.code, 2);
}
