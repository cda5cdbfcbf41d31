/*
 * Drives the fova-photolib executable end to end: each test makes a library in a temporary folder,
 * runs the tool once per command and judges it by exit code, output and the files left on disk.
 * State passes from one command to the next only through the library folder, so the order of the
 * runs matters and later expectations build on earlier changes. Commands go through photolibTool,
 * which returns when the run is over. Where a test must talk to a running process, to answer a
 * question or to watch for changes, it uses QProcess directly.
 */
#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/photolib_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Finds the tool by swapping the file name on fova-dev's path: /x/tools/fova-dev gives
// /x/tools/fova-photolib. The two programs must therefore stay in one folder.
fovatest::DevRun photolibTool(const QStringList& args)
{
    return fovatest::runProgram(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
}

}  // namespace

// Import, trash, restore and check through the owner's tool, each a process of its own.
TEST(PhotolibChangesE2E, ImportTrashRestoreCheck)
{
    fovatest::TempEnv env;
    const QString dir = env.root() + QStringLiteral("/D.photoslibrary");
    const QString a = env.path(QStringLiteral("kaynak/a.jpg"));
    const QString b = env.path(QStringLiteral("kaynak/b.mov"));
    ASSERT_TRUE(fovatest::writeJpeg(a, QSize(320, 240)));
    ASSERT_TRUE(fovatest::writeVideo(b));
    // Taken before the import, so that the comparison further down can show that importing left
    // the source files as they were.
    const auto sources = fovatest::treeDigests(env.root() + QStringLiteral("/kaynak"));
    // Prepends the folder first and the option second, which yields "--library <dir> <args>". The
    // exit code is checked with EXPECT because gtest's ASSERT macros cannot be used in a lambda
    // that returns a value; a failed run is recorded and the test goes on.
    auto run = [&](QStringList args) {
        args.prepend(dir);
        args.prepend(QStringLiteral("--library"));
        const fovatest::DevRun r = photolibTool(args);
        EXPECT_EQ(r.code, 0) << args.join(u' ').toStdString() << ": " << r.err.toStdString();
        return r;
    };

    ASSERT_EQ(photolibTool({QStringLiteral("create"), dir}).code, 0);
    // The tool prints one id per line. Skipping empty parts keeps a final newline from counting as
    // a third id.
    const QStringList ids = QString::fromUtf8(run({QStringLiteral("import"), a, b}).out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(ids.size(), 2);
    run({QStringLiteral("trash"), QStringLiteral("--yes"), ids.at(0)});
    EXPECT_EQ(QJsonDocument::fromJson(run({QStringLiteral("list"), QStringLiteral("--json")}).out).array().size(), 1);
    run({QStringLiteral("restore"), QStringLiteral("--all")});

    const QJsonArray listed = QJsonDocument::fromJson(run({QStringLiteral("list"), QStringLiteral("--json")}).out).array();
    QStringList listedIds, names;
    for (const QJsonValue& v : listed) {
        listedIds << v.toObject().value(QStringLiteral("id")).toString();
        names << v.toObject().value(QStringLiteral("filename")).toString();
    }
    listedIds.sort();
    // A sorted copy, since ids itself must keep the order of its output: the cases below still
    // take one id by position to trash and the other to restore.
    QStringList expected = ids;
    expected.sort();
    EXPECT_EQ(listedIds, expected);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.mov")}));

    // run() also expects exit code 0 here, so a library without findings has to pass by its code
    // as well as by its report.
    const QJsonObject check = QJsonDocument::fromJson(run({QStringLiteral("check"), QStringLiteral("--json")}).out).object();
    EXPECT_EQ(check.value(QStringLiteral("missingFiles")).toArray().size(), 0);
    EXPECT_EQ(check.value(QStringLiteral("orphanFiles")).toArray().size(), 0);
    EXPECT_EQ(check.value(QStringLiteral("sizeMismatches")).toArray().size(), 0);
    EXPECT_TRUE(check.value(QStringLiteral("integrityOk")).toBool());
    EXPECT_EQ(fovatest::treeDigests(env.root() + QStringLiteral("/kaynak")), sources);

    // Refusals exit with 1 and say why in Turkish.
    struct Case {
        const char* name;
        QStringList args;
    } cases[] = {
        {"trash of an unknown id", {QStringLiteral("trash"), QStringLiteral("--yes"), QStringLiteral("0A1B2C3D-0000-4000-8000-000000000000")}},
        {"restore of a live asset", {QStringLiteral("restore"), ids.at(1)}},
        {"import of a text file", {QStringLiteral("import"), env.path(QStringLiteral("kaynak/../metin.jpg"))}},
    };
    // The last case names this file through "kaynak/..", which resolves to the root. It must exist
    // before the loop runs, so that the refusal is about its content: five bytes of text under a
    // .jpg name.
    ASSERT_TRUE(fovatest::putFile(env.root() + QStringLiteral("/metin.jpg"), "metin"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called without run(), which would record the expected exit code 1 as a failure.
        const fovatest::DevRun r = photolibTool(QStringList{QStringLiteral("--library"), dir} + c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("Hata: "))) << r.err.toStdString();
    }
    // Without --yes the question is asked on the terminal; "2" is "Vazgeç".
    QProcess asked;
    asked.start(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"),
                {QStringLiteral("--library"), dir, QStringLiteral("trash"), ids.at(0)});
    asked.write("2\n");
    // Ends the tool's standard input after the one answer. A further read then meets the end of
    // input instead of waiting until the 30 seconds are over.
    asked.closeWriteChannel();
    ASSERT_TRUE(asked.waitForFinished(30000));
    EXPECT_EQ(asked.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(asked.readAllStandardError()).contains(QStringLiteral("1 öğe silinsin mi?")));
    // Both assets are still live, so declining changed nothing.
    EXPECT_EQ(QJsonDocument::fromJson(run({QStringLiteral("list"), QStringLiteral("--json")}).out).array().size(), 2);
}

// The folder and album tree of tests/data/photolib/small.json, and a check that finds, then removes,
// a file no row names.
TEST(PhotolibChangesE2E, AlbumsCheckRepairAndPurge)
{
    fovatest::TempEnv env;
    const QString spec = qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/tests/data/photolib/small.json");
    const QString dir = env.root() + QStringLiteral("/D.photoslibrary");
    ASSERT_EQ(photolibTool({QStringLiteral("fixture"), spec, dir}).code, 0);
    // Takes the expected exit code because check answers 1 when it has findings, even though its
    // JSON is complete and worth parsing.
    auto run = [&](QStringList args, int code = 0) {
        args.prepend(dir);
        args.prepend(QStringLiteral("--library"));
        const fovatest::DevRun r = photolibTool(args);
        EXPECT_EQ(r.code, code) << args.join(u' ').toStdString() << ": " << r.err.toStdString();
        return QJsonDocument::fromJson(r.out);
    };

    const QJsonArray expected = QJsonDocument::fromJson(R"([
        {"title": "Fova", "kind": "folder", "children": [
            {"title": "Yıllar", "kind": "folder", "children": [{"title": "2023", "kind": "album", "count": 2}]}]},
        {"title": "Tatil", "kind": "album", "count": 1}])").array();
    // Array equality is strict about the order of the nodes and about their keys, so a folder with
    // a "count" or an album with "children" would fail. The order of keys within an object does
    // not matter.
    EXPECT_EQ(run({QStringLiteral("albums"), QStringLiteral("--json")}).array(), expected);

    // The fixture's video has no file: reported missing, not repaired.
    const QString orphan = QStringLiteral("ozgunler/0A/0A1B2C3D-0000-4000-8000-000000000000_0.jpg");
    // The path is kept relative to the library because check reports it that way; the same string
    // serves to write the file and to compare the report.
    ASSERT_TRUE(fovatest::putFile(dir + QLatin1Char('/') + orphan, "x"));
    QJsonObject check = run({QStringLiteral("check"), QStringLiteral("--json")}, 1).object();
    EXPECT_EQ(check.value(QStringLiteral("orphanFiles")).toArray(), QJsonArray{orphan});
    const QJsonArray missing = check.value(QStringLiteral("missingFiles")).toArray();
    EXPECT_EQ(missing.size(), 2);  // the audio and the video asset were described without files
    // Still exit code 1: repairing deletes the orphan, which moves from orphanFiles to
    // removedFiles, but the two missing files remain as findings.
    check = run({QStringLiteral("check"), QStringLiteral("--repair"), QStringLiteral("--json")}, 1).object();
    EXPECT_EQ(check.value(QStringLiteral("removedFiles")).toArray(), QJsonArray{orphan});
    EXPECT_EQ(check.value(QStringLiteral("orphanFiles")).toArray(), QJsonArray());
    EXPECT_EQ(check.value(QStringLiteral("missingFiles")).toArray(), missing);
    EXPECT_FALSE(QFileInfo::exists(dir + QLatin1Char('/') + orphan));

    // The fixture's trashed asset, purged now, takes its file along.
    const QJsonObject before = run({QStringLiteral("info"), QStringLiteral("--json")}).object();
    ASSERT_EQ(before.value(QStringLiteral("trashed")).toInt(), 1);
    // Counted after the repair, so the deleted orphan cannot be mistaken for the file that the
    // purge removes.
    const int filesBefore = int(fovatest::filesBelow(dir + QStringLiteral("/ozgunler")).size());
    // Bypasses run() because purge prints a bare count, not a JSON object or array, and the text
    // itself is compared.
    const fovatest::DevRun purged = photolibTool({QStringLiteral("--library"), dir, QStringLiteral("purge"), QStringLiteral("--now")});
    EXPECT_EQ(QString::fromUtf8(purged.out).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(run({QStringLiteral("info"), QStringLiteral("--json")}).object().value(QStringLiteral("trashed")).toInt(), 0);
    EXPECT_EQ(fovatest::filesBelow(dir + QStringLiteral("/ozgunler")).size(), filesBefore - 1);
}

// A watcher in one process sees the import of another.
TEST(PhotolibWatchE2E, WatchSeesAnImport)
{
    fovatest::TempEnv env;
    const QString dir = env.root() + QStringLiteral("/D.photoslibrary");
    const QString a = env.path(QStringLiteral("a.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(a, QSize(64, 48)));
    ASSERT_EQ(photolibTool({QStringLiteral("create"), dir}).code, 0);

    QProcess watch;
    watch.start(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"),
                {QStringLiteral("--library"), dir, QStringLiteral("watch"), QStringLiteral("--count"), QStringLiteral("1"),
                 QStringLiteral("--timeout"), QStringLiteral("20")});
    ASSERT_TRUE(watch.waitForStarted(10000));
    // One waitForReadyRead may deliver only part of a line, hence the loop. It ends once a whole
    // line is buffered, or when no new output comes within 10 seconds or the process ends; the
    // assertion after it tells these apart.
    while (!watch.canReadLine() && watch.waitForReadyRead(10000)) {
    }
    ASSERT_TRUE(watch.canReadLine()) << watch.readAllStandardError().toStdString();
    // The import must not start before this line: a change made while the watcher is still
    // starting could be missed. Reading the line also removes it from the buffer, so the first
    // line read later is the change report.
    EXPECT_EQ(QJsonDocument::fromJson(watch.readLine()).object(), (QJsonObject{{QStringLiteral("ready"), true}}));

    const fovatest::DevRun imported = photolibTool({QStringLiteral("--library"), dir, QStringLiteral("import"), a});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    const QString id = QString::fromUtf8(imported.out).trimmed();
    // Longer than the watcher's own 20 seconds, so a watcher that saw nothing ends by itself and
    // shows up in the exit code rather than as a failed wait.
    ASSERT_TRUE(watch.waitForFinished(25000));
    EXPECT_EQ(watch.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(watch.exitCode(), 0);
    const QList<QByteArray> lines = watch.readAllStandardOutput().split('\n');
    ASSERT_GE(lines.size(), 1);
    // The whole object is compared: one import must appear as exactly one inserted id, with
    // nothing removed or changed alongside it.
    EXPECT_EQ(QJsonDocument::fromJson(lines.first()).object(),
              (QJsonObject{{QStringLiteral("inserted"), QJsonArray{id}},
                           {QStringLiteral("removed"), QJsonArray()},
                           {QStringLiteral("changed"), QJsonArray()}}));
    const QJsonArray listed =
        QJsonDocument::fromJson(photolibTool({QStringLiteral("--library"), dir, QStringLiteral("list"), QStringLiteral("--json")}).out).array();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.at(0).toObject().value(QStringLiteral("id")).toString(), id);

    // A watcher that sees nothing gives up at its time-out with 1.
    const fovatest::DevRun idle = photolibTool({QStringLiteral("--library"), dir, QStringLiteral("watch"), QStringLiteral("--timeout"), QStringLiteral("1")});
    EXPECT_EQ(idle.code, 1);
}
