/*
 * Takes one hand-written plan through fova-dev exec, journal list and journal undo, checking files
 * on disk after the steps that change them. The operation id printed by exec ties the commands
 * together: it names the journal file, is found again in the list and selects what to undo. The
 * steps run in this order because undo needs the recorded operation, and a second undo needs the
 * first.
 */
#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace fovatest;

namespace {

// The plan file format by hand: a clash, a missing source and a trash step; then the journal lists
// the operation and undoes it.
TEST(FovaDevJournal, ExecListAndUndo)
{
    if (!QFileInfo(fovaDevPath()).isExecutable())
        GTEST_SKIP() << "fova-dev is not built beside the tests: skipping";
    TempEnv env;
    const QString src = env.path(QStringLiteral("src/a.jpg"));
    ASSERT_TRUE(putFile(src, "new"));
    ASSERT_TRUE(putFile(env.path(QStringLiteral("src/b.jpg")), "bin"));
    ASSERT_TRUE(putFile(env.path(QStringLiteral("dst/2024/05/a.jpg")), "old"));
    // Each step has its own outcome: the copy meets an existing a.jpg, the trash step succeeds,
    // and the move has no source file.
    const QJsonObject plan{
        {QStringLiteral("title"), QStringLiteral("Elle")},
        {QStringLiteral("steps"),
         QJsonArray{QJsonObject{{QStringLiteral("action"), QStringLiteral("copy")},
                                {QStringLiteral("from"), src},
                                {QStringLiteral("to"), env.root() + QStringLiteral("/dst/2024/05/a.jpg")}},
                    QJsonObject{{QStringLiteral("action"), QStringLiteral("trash")},
                                {QStringLiteral("from"), env.root() + QStringLiteral("/src/b.jpg")}},
                    QJsonObject{{QStringLiteral("action"), QStringLiteral("move")},
                                {QStringLiteral("from"), env.root() + QStringLiteral("/src/gone.jpg")},
                                {QStringLiteral("to"), env.root() + QStringLiteral("/dst/gone.jpg")}}}}};
    const QString planFile = env.path(QStringLiteral("plan.json"));
    ASSERT_TRUE(putFile(planFile, QJsonDocument(plan).toJson()));

    const DevRun exec = fovaDev({QStringLiteral("exec"), planFile});
    // One failed step is enough for exit 1, yet the other two are carried out and recorded: three
    // steps planned, one under failed, two under steps.
    EXPECT_EQ(exec.code, 1) << exec.err.toStdString();  // one step failed
    const QJsonObject op = QJsonDocument::fromJson(exec.out).object();
    EXPECT_EQ(op.value(QLatin1String("failed")).toArray().size(), 1);
    ASSERT_EQ(op.value(QLatin1String("steps")).toArray().size(), 2);
    // The clash is solved by a new name, a (2).jpg, and the existing file keeps its content "old".
    EXPECT_EQ(readFile(env.root() + QStringLiteral("/dst/2024/05/a (2).jpg")), "new");
    EXPECT_EQ(readFile(env.root() + QStringLiteral("/dst/2024/05/a.jpg")), "old");
    const QString id = op.value(QLatin1String("id")).toString();
    EXPECT_TRUE(QFile::exists(env.root() + QStringLiteral("/data/Fova/Gunluk/") + id + QStringLiteral(".json")));

    const DevRun list = fovaDev({QStringLiteral("journal"), QStringLiteral("list")});
    EXPECT_EQ(list.code, 0);
    // Parsing the whole output as one object works only while the journal holds a single
    // operation; a second line would make the parse fail and the id come back empty.
    EXPECT_EQ(QJsonDocument::fromJson(list.out.trimmed()).object().value(QLatin1String("id")).toString(), id);

    const DevRun undo = fovaDev({QStringLiteral("journal"), QStringLiteral("undo"), id});
    EXPECT_EQ(undo.code, 0) << undo.out.toStdString();
    // Undo reverses both recorded steps: the trashed file returns with its content, and the copy
    // is removed.
    EXPECT_EQ(readFile(env.root() + QStringLiteral("/src/b.jpg")), "bin");
    EXPECT_FALSE(QFile::exists(env.root() + QStringLiteral("/dst/2024/05/a (2).jpg")));
    EXPECT_EQ(fovaDev({QStringLiteral("journal"), QStringLiteral("undo"), id}).code, 1);  // already undone

    // A plan with an action that exec does not accept exits 2, unlike the 1 of a plan that ran
    // with a failed step.
    ASSERT_TRUE(putFile(planFile, R"({"steps":[{"action":"delete","from":"/x"}]})"));
    EXPECT_EQ(fovaDev({QStringLiteral("exec"), planFile}).code, 2);
}

}  // namespace
