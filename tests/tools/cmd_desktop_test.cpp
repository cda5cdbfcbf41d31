/*
 * Drives the desktop commands of fova-dev against a made-up application and checks exit codes,
 * JSON output and the arguments that reached the recorders. The steps share one environment and
 * build on each other: the system entry is found and launched first, and a user entry with the
 * same id then hides it. Malformed calls come last, together with a count showing that nothing
 * after the first launch started the application again.
 */
#include "platform/desktop/desktopentry.h"
#include "support/desktop_fixtures.h"
#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace fovatest;

// A fake Halvo in a temporary XDG tree: find reports it, launch hands it a hostile URL as one
// argument and nothing hidden in it runs, a Hidden entry at home hides it, open reaches xdg-open.
TEST(FovaDevDesktop, FindLaunchOpen)
{
    if (!QFileInfo(fovaDevPath()).isExecutable())
        GTEST_SKIP() << "fova-dev is not built beside the tests: skipping";
    TempEnv env;
    const QString id = QStringLiteral("io.nuv.Halvo");
    const QString system = env.systemDataDir() + QStringLiteral("/applications");
    const FakeSibling halvo = fakeSibling(
        env, id, {{QStringLiteral("Icon"), id}, {QStringLiteral("X-Nuv-Surum"), QStringLiteral("1.2.0")}}, system);

    const DevRun found = fovaDev({QStringLiteral("desktop"), QStringLiteral("find"), id});
    ASSERT_EQ(found.code, 0) << found.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(found.out).object();
    EXPECT_EQ(o.value(QStringLiteral("path")).toString(), halvo.entryFile);
    EXPECT_EQ(o.value(QStringLiteral("Name")).toString(), QStringLiteral("Halvo"));
    EXPECT_EQ(o.value(QStringLiteral("Exec")).toArray(), QJsonArray({halvo.recorder.program}));
    EXPECT_EQ(o.value(QStringLiteral("Icon")).toString(), id);
    // A missing key would read as undefined, for which isNull() is false, so the tool has to print
    // this key with an explicit null.
    EXPECT_TRUE(o.value(QStringLiteral("X-Nuv-Paket")).isNull());
    EXPECT_EQ(o.value(QStringLiteral("X-Nuv-Surum")).toString(), QStringLiteral("1.2.0"));

    // An encoded file path as the link sends it, and a raw `$(…)` that a shell would run.
    const QString witness = env.root() + QStringLiteral("/X");
    // The path arrives as /a/b%20%24%28touch%20X%29%0A%3Bc, with its slashes kept. The second
    // command stays raw and uses $IFS where a shell would need a blank, so the URL contains no
    // space.
    const QString url = QStringLiteral("halvo://ac?kaynak=fova&dosya=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("/a/b $(touch X)\n;c"), "/")) +
                        QStringLiteral("&yan=$(touch$IFS") + witness + QStringLiteral(");");
    const DevRun launched = fovaDev({QStringLiteral("desktop"), QStringLiteral("launch"), id, url});
    ASSERT_EQ(launched.code, 0) << launched.err.toStdString();
    // The checks for stray files mean something only once the program has run, hence the wait.
    ASSERT_TRUE(halvo.recorder.waitForRuns(1));
    EXPECT_EQ(halvo.recorder.runs(), QList<QStringList>{{url}});
    EXPECT_FALSE(QFile::exists(witness));
    // The encoded command names a relative X, which would appear in the working directory if it
    // were decoded and run there.
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/X")));

    desktop::DesktopEntry hidden;
    hidden.type = QStringLiteral("Application");
    hidden.name = QStringLiteral("Halvo");
    hidden.exec = QStringLiteral("halvo %u");
    hidden.hidden = true;
    // Entries in the user's data folder take precedence over system ones with the same id, and
    // Hidden means the entry counts as deleted.
    ASSERT_TRUE(putFile(env.dataHome() + QStringLiteral("/applications/") + id + QStringLiteral(".desktop"),
                        hidden.text().toUtf8()));
    EXPECT_EQ(fovaDev({QStringLiteral("desktop"), QStringLiteral("find"), id}).code, 1);
    EXPECT_EQ(fovaDev({QStringLiteral("desktop"), QStringLiteral("launch"), id}).code, 1);

    const Recorder opener = fakeXdgOpen(env);
    const DevRun opened = fovaDev({QStringLiteral("desktop"), QStringLiteral("open"), url});
    ASSERT_EQ(opened.code, 0) << opened.err.toStdString();
    ASSERT_TRUE(opener.waitForRuns(1));
    EXPECT_EQ(opener.runs(), QList<QStringList>{{url}});

    // Calls that are wrong in themselves, a relative path without a scheme or a launch without an
    // id, give 2; the hidden entry above gave 1.
    EXPECT_EQ(fovaDev({QStringLiteral("desktop"), QStringLiteral("open"), QStringLiteral("göreli/yol")}).code, 2);
    EXPECT_EQ(fovaDev({QStringLiteral("desktop"), QStringLiteral("launch")}).code, 2);
    EXPECT_EQ(halvo.recorder.runs().size(), 1);
}
