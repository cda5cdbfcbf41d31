/*
 * Keeps a fova-dev watch running while another program adds a photo to the same library, then
 * checks what the watch printed and which album lines are new. The order is strict: the first two
 * files are imported and the album tree is noted before the watch starts, and the third photo goes
 * in only after the watch has printed its first line. The watch ends by itself, and its exit code
 * tells whether a report came. Calls without a change and with bad times follow.
 */
#include "photolibrun.h"
#include "support/fovadev.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"
#include "support/waits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using fovatest::photolibTool;

// Two files imported by Fova before the watch are not filed; a photo another program imports while
// it watches is reported and stands in its year and month album, beside what was there. Without a
// report the watch ends with 1.
TEST(PhotosAutoE2E, AnImportWhileWatchingIsFiled)
{
    fovatest::TempEnv env;
    // On a laptop's battery too.
    ASSERT_TRUE(fovatest::writeBytes(env.settingsFile(), R"({"fOtomatikPil": true})"));
    fovatest::makeGrantedLibrary(env, QStringLiteral("small.json"));
    // A fatal assertion inside a helper leaves only that helper, so the test has to stop itself
    // here.
    if (HasFatalFailure())
        return;
    const QString a = env.path(QStringLiteral("kaynak/a.jpg")), b = env.path(QStringLiteral("kaynak/b.mov")),
                  c = env.path(QStringLiteral("kaynak/c.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(a, QSize(160, 120)));
    ASSERT_TRUE(fovatest::writeVideo(b));
    // The capture date decides the album expected at the end: 2024:03:05 belongs under 2024, "03 ·
    // Mart".
    ASSERT_TRUE(fovatest::writeJpeg(c, QSize(160, 120),
                                    {{QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2024:03:05 12:00:00")}}));
    const qsizetype before = fovatest::liveAssets().size();
    const fovatest::DevRun imported =
        fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--import"), a, b, QStringLiteral("--yes")});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    EXPECT_EQ(fovatest::lastMessage(imported), QStringLiteral("2 dosya Fotoğraflar'a eklendi."));
    ASSERT_EQ(fovatest::liveAssets().size(), before + 2);

    const QStringList treeBefore = fovatest::albumTree();
    QProcess watch;
    watch.start(fovatest::fovaDevPath(), {QStringLiteral("photos"), QStringLiteral("--watch"), QStringLiteral("20"),
                                          QStringLiteral("--debounce"), QStringLiteral("300")});
    QByteArray out;
    // The first line is needed while the process still runs, so the output is gathered from the
    // signal as it arrives.
    QObject::connect(&watch, &QProcess::readyReadStandardOutput, &watch, [&] { out += watch.readAllStandardOutput(); });
    // The second condition ends the wait early if the watch exits without a line; the next
    // assertion then shows its error output.
    ASSERT_TRUE(fovatest::spinUntil([&] { return out.contains('\n') || watch.state() == QProcess::NotRunning; }, 30000));
    ASSERT_EQ(QJsonDocument::fromJson(out.split('\n').first()).object(), (QJsonObject{{QStringLiteral("watching"), true}}))
        << out.toStdString() << watch.readAllStandardError().toStdString();

    // The import goes through photolibTool and not fova-dev, so to the watch it is the work of
    // another program.
    const fovatest::DevRun third = photolibTool({QStringLiteral("import"), c});
    ASSERT_EQ(third.code, 0) << third.err.toStdString();
    ASSERT_TRUE(watch.waitForFinished(30000));
    // Adds what was still unread when the process ended, which may include the report line.
    out += watch.readAllStandardOutput();
    EXPECT_EQ(watch.exitCode(), 0) << watch.readAllStandardError().toStdString();
    const QList<QByteArray> lines = out.trimmed().split('\n');
    // The watching line and one report: a report about the two earlier files would make a third
    // line.
    ASSERT_EQ(lines.size(), 2) << out.toStdString();
    const QString report = QJsonDocument::fromJson(lines.at(1)).object().value(QStringLiteral("lastAuto")).toString();
    EXPECT_TRUE(report.contains(QStringLiteral(": 1 yeni öğe, 1 ekleme"))) << report.toStdString();
    // Each tree line ends in the album's item count. An old album that gained an item would no
    // longer match its earlier line and would stay in the list, so this also proves the old albums
    // untouched.
    QStringList filed = fovatest::albumTree();
    for (const QString& old : treeBefore)
        filed.removeOne(old);
    EXPECT_EQ(filed, QStringList{QStringLiteral("Fova › Yıllar › 2024 › 03 · Mart: 1")}) << treeBefore.join(u'\n').toStdString();

    // Nothing changes: no report within the second.
    const fovatest::DevRun quiet = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--watch"), QStringLiteral("1")});
    // Without a report the watch ends with 1, and its output is the watching line alone.
    EXPECT_EQ(quiet.code, 1);
    EXPECT_EQ(quiet.out.trimmed(), QByteArray(R"({"watching":true})"));
    // Usage errors, among them times the timers cannot hold.
    for (const QStringList& bad : {QStringList{QStringLiteral("x")}, QStringList{QStringLiteral("0")},
                                   QStringList{QStringLiteral("2147484")},
                                   QStringList{QStringLiteral("1"), QStringLiteral("--debounce"), QStringLiteral("-1")},
                                   QStringList{QStringLiteral("1"), QStringLiteral("--debounce"), QStringLiteral("2147483648")}})
        EXPECT_EQ(fovatest::fovaDev(QStringList{QStringLiteral("photos"), QStringLiteral("--watch")} + bad).code, 2)
            << bad.join(u' ').toStdString();
}
