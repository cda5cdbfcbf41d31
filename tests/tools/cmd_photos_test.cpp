/*
 * Runs fova-dev photos against a library made with photolibTool and checks the exit codes and the
 * JSON on stdout. The state test writes settings and grants access, then reads both back through
 * --state. The scan tests go through scanFixture, which splits the output of --scan into busy
 * lines and a closing summary. Each test creates its TempEnv first, because the settings file, the
 * library and the later commands depend on it, and the library has to be granted before a scan can
 * succeed.
 */
#include "photolibrun.h"
#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using fovatest::photolibTool;

// Settings written as other tools may write them, a library made, chosen and granted by the
// owner's tool: the engine reads the grant, the strict and the lenient switches, and registers
// nothing at creation.
TEST(PhotosStateE2E, StateOfAGrantedLibrary)
{
    fovatest::TempEnv env;
    // Both switches hold strings instead of JSON booleans. The strict fKuralKisi does not accept
    // "true", so rulePeople stays false below, while the lenient fOtomatik accepts "YES" and
    // autoMode becomes true.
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
    // A single newline means the whole state is one line of output, not indented JSON.
    EXPECT_EQ(run.out.count('\n'), 1);
    EXPECT_EQ(o.value(QStringLiteral("status")), 3);
    EXPECT_EQ(o.value(QStringLiteral("rulePeople")), false);
    EXPECT_EQ(o.value(QStringLiteral("autoMode")), true);
    EXPECT_EQ(o.value(QStringLiteral("registered")), false);
    // Nothing was written for ruleDate or autoOnBattery, so these are the defaults: on and off.
    EXPECT_EQ(o.value(QStringLiteral("ruleDate")), true);
    EXPECT_EQ(o.value(QStringLiteral("autoOnBattery")), false);
    EXPECT_EQ(o.value(QStringLiteral("rules")), QJsonArray());
    // A missing key reads as Undefined, which equals neither false nor an empty array, so the
    // comparisons above already prove their keys exist. The loop adds ruleSource, rulePlace and
    // ruleTypes, whose values are left open, and the size of 10 rules out extra keys.
    for (const char* k : {"status", "ruleDate", "ruleSource", "rulePlace", "rulePeople", "ruleTypes", "rules", "autoMode",
                          "autoOnBattery", "registered"})
        EXPECT_TRUE(o.contains(QLatin1String(k))) << k;
    EXPECT_EQ(o.size(), 10);

    // An unknown option exits 2, apart from the 1 that a scan without access gives.
    const fovatest::DevRun bad = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--bogus")});
    EXPECT_EQ(bad.code, 2);
}

namespace {

// The library of tests/data/photolib/scan.json made, chosen and granted by the owner's tool, then
// `fova-dev photos --scan`: its busy lines, and the summary as the last line.
QJsonObject scanFixture(const fovatest::TempEnv& env, QList<QByteArray>* busyLines = nullptr)
{
    fovatest::makeGrantedLibrary(env, QStringLiteral("scan.json"));
    const fovatest::DevRun run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--scan")});
    // EXPECT and not ASSERT, since a fatal assertion can only return from a void function; after a
    // failure the caller still gets an object, possibly an empty one.
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // Without trimmed() the closing newline would leave an empty last element, and takeLast()
    // would pass that to the parser. takeLast() also removes the summary, so only busy lines
    // remain.
    QList<QByteArray> lines = run.out.trimmed().split('\n');
    QJsonParseError perr{};
    const QJsonObject summary = QJsonDocument::fromJson(lines.takeLast(), &perr).object();
    EXPECT_EQ(perr.error, QJsonParseError::NoError) << run.out.toStdString();
    if (busyLines)
        *busyLines = lines;
    return summary;
}

}  // namespace

TEST(PhotosScanE2E, SourcesAndCounts)
{
    fovatest::TempEnv env;
    QList<QByteArray> busy;
    const QJsonObject o = scanFixture(env, &busy);
    // Fatal, because at(0) and at(1) below need both lines.
    ASSERT_EQ(busy.size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(busy.at(0)).object().value(QStringLiteral("busy")), QStringLiteral("Fotoğraflar arşivi okunuyor…"));
    // The null text follows the message and marks the end of the busy state.
    EXPECT_EQ(QJsonDocument::fromJson(busy.at(1)).object().value(QStringLiteral("busy")), QJsonValue(QJsonValue::Null));
    for (const char* k : {"status", "items", "photos", "videos", "analyzed", "sources", "exactGroups", "similarGroups",
                          "videoGroups", "blurry", "dark", "screenshots", "documents", "faceGroups"})
        EXPECT_TRUE(o.contains(QLatin1String(k))) << k;
    EXPECT_EQ(o.value(QStringLiteral("status")), 3);
    // The hidden copy and the audio recording are no items.
    EXPECT_EQ(o.value(QStringLiteral("items")), 14);
    EXPECT_EQ(o.value(QStringLiteral("photos")), 13);
    EXPECT_EQ(o.value(QStringLiteral("videos")), 1);
    EXPECT_EQ(o.value(QStringLiteral("analyzed")), 0);
    // The sources divide the items without overlap: 3 + 2 + 2 + 3 + 4 = 14, the same total as 13
    // photos and 1 video.
    EXPECT_EQ(o.value(QStringLiteral("sources")).toObject(),
              (QJsonObject{{QStringLiteral("camera"), 3}, {QStringLiteral("whatsapp"), 2}, {QStringLiteral("screenshot"), 2},
                           {QStringLiteral("download"), 3}, {QStringLiteral("other"), 4}}));
    // exactGroups is not in this list: identical copies are found without analysis, as the next
    // test shows on the same fixture.
    for (const char* k : {"similarGroups", "videoGroups", "faceGroups", "blurry", "dark", "documents"})
        EXPECT_EQ(o.value(QLatin1String(k)), QJsonArray()) << k << ": nothing analysed";

    // Access is withdrawn from the library just scanned. The next scan must print nothing at all,
    // neither busy lines nor a summary of zeros that could pass for an empty library.
    ASSERT_EQ(photolibTool({QStringLiteral("access"), QStringLiteral("deny")}).code, 0);
    const fovatest::DevRun denied = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--scan")});
    EXPECT_EQ(denied.code, 1);
    EXPECT_TRUE(denied.out.isEmpty());
}

TEST(PhotosScanE2E, IdenticalGroupTitledByItsFavourite)
{
    fovatest::TempEnv env;
    const QJsonObject o = scanFixture(env);
    const QJsonArray groups = o.value(QStringLiteral("exactGroups")).toArray();
    ASSERT_EQ(groups.size(), 1) << "the hidden third copy stays out";
    const QJsonObject g = groups.at(0).toObject();
    EXPECT_EQ(g.value(QStringLiteral("title")), QStringLiteral("tatil-kopyasi-uzun.jpg"));
    EXPECT_EQ(g.value(QStringLiteral("best")).toObject().value(QStringLiteral("filename")), QStringLiteral("tatil-kopyasi-uzun.jpg"));
    const QJsonArray items = g.value(QStringLiteral("items")).toArray();
    ASSERT_EQ(items.size(), 2);
    // The copy that is not the best one comes second in the group.
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("filename")), QStringLiteral("IMG_5000.JPG"));
}
