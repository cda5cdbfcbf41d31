// Faults around the journal: a run killed at any point, a full file system, a failing write, a run
// still going elsewhere. After each, the history holds every file that was moved, copied or trashed,
// and undo puts each one back byte for byte.
#include "core/library/writeahead.h"

#include "core/library/executor.h"
#include "core/library/journal.h"
#include "platform/clock.h"
#include "platform/fileops.h"
#include "platform/storedfile.h"
#include "support/fileops_fixtures.h"
#include "support/libplans_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace fovatest;

namespace {

class WriteAheadTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        storedfile::testing::setFault({});
        fileops::testing::setBeforeCommit({});
        Executor::testing::setBeforeStep({});
    }
    QString journal() const { return env.root() + QStringLiteral("/journal"); }

    // n files in src/; every fifth is copied, every fifth trashed, the rest moved into dst/<i % 3>/.
    // dst/0/f3.jpg is taken already, so that step gets a numbered name.
    QList<Step> plan(int n, const QString& dst)
    {
        QList<Step> steps;
        for (int i = 0; i < n; ++i) {
            const QString name = QStringLiteral("f%1.jpg").arg(i);
            const QString from = env.root() + QStringLiteral("/src/") + name;
            EXPECT_TRUE(putFile(from, QByteArray("photo ") + QByteArray::number(i) + QByteArray(i % 7, 'x')));
            const QString to = dst + QStringLiteral("/%1/").arg(i % 3) + name;
            steps << (i % 5 == 0   ? step(Step::Action::copy, from, to)
                      : i % 5 == 1 ? step(Step::Action::trash, from)
                                   : step(Step::Action::move, from, to));
        }
        EXPECT_TRUE(putFile(dst + QStringLiteral("/0/f3.jpg"), "someone else's"));
        return steps;
    }

    // Runs the plan in a child process that `arm` sets up to die by SIGKILL somewhere.
    void runAndKill(const QList<Step>& steps, const std::function<void()>& arm)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            arm();
            WriteAhead record(journal());
            Executor::Options o;
            o.record = &record;
            Executor::apply(QStringLiteral("Tarihe göre düzenle"), steps, 0, o);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run was not killed";
    }

    // Every step whose effect is on the disk is in the operation.
    static void expectEveryDoneStepListed(const QList<Step>& steps, const Operation& op)
    {
        QSet<QUuid> listed;
        for (const Step& s : op.steps)
            listed.insert(s.id);
        for (const Step& s : steps) {
            const bool done = s.action == Step::Action::copy ? QFile::exists(*s.to) : !QFile::exists(s.from);
            EXPECT_EQ(listed.contains(s.id), done) << qPrintable(s.from);
        }
    }

    TempEnv env;
};

// A run killed before its first step, between two record writes, right after one and in the middle
// of a copy across volumes: the next load lists one operation with every file that moved, and its
// undo gives back the tree byte for byte.
TEST_F(WriteAheadTest, RunKilledAnywhereIsInTheHistoryAndUndoesWhole)
{
    // A volume of its own (its Trash goes with it), for the copies across volumes.
    ScratchMount other(env.path(QStringLiteral("vol")));
    struct Case {
        const char* name;
        int files;
        int killAtStep;   // -1: killed by the n-th name commit instead
        int killAtCommit;
        bool otherVolume;
    };
    const Case cases[] = {
        {"before the first step", 40, 0, 0, false},
        {"between record writes", 40, 23, 0, false},
        {"right after a record write", WriteAhead::kEverySteps + 60, int(WriteAhead::kEverySteps), 0, false},
        {"past a record write", WriteAhead::kEverySteps + 60, int(WriteAhead::kEverySteps) + 37, 0, false},
        {"inside a copy across volumes", 40, -1, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherVolume && !other.mounted()) {
            std::printf("note: case \"%s\" left out: a second volume needs root (mounting a tmpfs)\n", c.name);
            continue;
        }
        QDir(env.root() + QStringLiteral("/src")).removeRecursively();
        QDir(journal()).removeRecursively();
        const QString dst = c.otherVolume ? other.path() + QStringLiteral("/dst") : env.root() + QStringLiteral("/dst");
        QDir(dst).removeRecursively();
        const QList<Step> steps = plan(c.files, dst);
        const QMap<QString, QString> before = treeDigests(env.root() + QStringLiteral("/src"));
        const QMap<QString, QString> dstBefore = treeDigests(dst);

        int commits = 0;
        runAndKill(steps, [&] {
            if (c.killAtStep >= 0) {
                Executor::testing::setBeforeStep([k = c.killAtStep](qsizetype i) {
                    if (i == k)
                        ::raise(SIGKILL);
                });
            } else {
                fileops::testing::setBeforeCommit([&commits, k = c.killAtCommit](const QString&) {
                    if (++commits == k)
                        ::raise(SIGKILL);
                });
            }
        });

        Journal j(journal());
        ASSERT_EQ(j.operations().size(), 1);
        const Operation op = j.operations().first();
        EXPECT_EQ(op.title, QStringLiteral("Tarihe göre düzenle"));
        expectEveryDoneStepListed(steps, op);
        EXPECT_FALSE(QFile::exists(journal() + QLatin1Char('/') + writeahead::intentName(op.id)));
        for (const Step& s : op.steps) {
            if (s.from.endsWith(QLatin1String("/f3.jpg"))) {
                EXPECT_EQ(s.to, dst + QStringLiteral("/0/f3 (2).jpg"));  // found under its numbered name
            }
        }

        const Executor::UndoResult r = Executor::undo(op);
        EXPECT_TRUE(r.failed.isEmpty()) << qPrintable(r.failed.join(QLatin1Char('\n')));
        EXPECT_EQ(treeDigests(env.root() + QStringLiteral("/src")), before);
        EXPECT_EQ(treeDigests(dst), dstBefore);
    }
}

// A move across volumes cut off after its copy and before the source went: the history holds the
// copy it made, and undo takes that copy away again.
TEST_F(WriteAheadTest, MoveCutOffBetweenCopyAndRemovalCountsAsCopy)
{
    ScratchMount other(env.path(QStringLiteral("vol")));
    if (!other.mounted())
        GTEST_SKIP() << "a second volume needs root (mounting a tmpfs): skipping";
    const QString from = env.root() + QStringLiteral("/src/a.jpg");
    const QString to = other.path() + QStringLiteral("/2024/a.jpg");
    ASSERT_TRUE(putFile(from, "photo"));
    const Step s = step(Step::Action::move, from, to);
    Operation op;
    op.date = QDateTime::currentDateTimeUtc();
    op.title = QStringLiteral("Taşı");
    {
        WriteAhead record(journal());
        ASSERT_EQ(record.begin(op, {s}), 0);
        QDir().mkpath(other.path() + QStringLiteral("/2024"));
        ASSERT_EQ(fileops::copy(from, to), 0);
    }  // gone without finishing: as after a kill

    Journal j(journal());
    ASSERT_EQ(j.operations().size(), 1);
    const Operation settled = j.operations().first();
    ASSERT_EQ(settled.steps.size(), 1);
    EXPECT_EQ(settled.steps[0].action, Step::Action::copy);
    EXPECT_EQ(settled.steps[0].to, to);
    EXPECT_EQ(settled.createdDirs, QStringList{other.path() + QStringLiteral("/2024")});
    EXPECT_TRUE(Executor::undo(settled).failed.isEmpty());
    EXPECT_FALSE(QFile::exists(to));
    EXPECT_EQ(readFile(from), "photo");
}

// The record of a run that is still going is not listed, and its intent is left alone; once the
// run has finished, it is.
TEST_F(WriteAheadTest, RunStillGoingIsLeftAlone)
{
    const QString from = env.root() + QStringLiteral("/src/a.jpg");
    ASSERT_TRUE(putFile(from, "photo"));
    const Step s = step(Step::Action::move, from, env.root() + QStringLiteral("/dst/a.jpg"));
    Operation op;
    op.date = QDateTime::currentDateTimeUtc();
    WriteAhead record(journal());
    ASSERT_EQ(record.begin(op, {s}), 0);
    EXPECT_TRUE(Journal(journal()).operations().isEmpty());
    EXPECT_TRUE(QFile::exists(journal() + QLatin1Char('/') + writeahead::intentName(op.id)));
    op.steps << s;
    ASSERT_EQ(record.finish(op), 0);
    Journal j(journal());
    ASSERT_EQ(j.operations().size(), 1);
    EXPECT_EQ(j.operations().first().steps, op.steps);
    EXPECT_EQ(names(journal()), QStringList{Journal::recordName(op.id)});
}

// A record that cannot be written (a full file system, an I/O error) never costs the old record;
// a run whose intent cannot be written touches no file; one whose last record write fails is
// settled from the disk by the next load.
TEST_F(WriteAheadTest, FailedWritesNeverLoseARecord)
{
    const QString a = env.root() + QStringLiteral("/src/a.jpg");
    ASSERT_TRUE(putFile(a, "photo"));
    const Step s = step(Step::Action::move, a, env.root() + QStringLiteral("/dst/a.jpg"));

    // The final write fails: the files changed, the intent stays, the next load settles it.
    {
        const QString rec = journal() + QLatin1Char('/');
        int writes = 0;
        storedfile::testing::setFault([&](const QString& path, storedfile::testing::Stage st) {
            return path.startsWith(rec) && path.endsWith(QLatin1String(".json")) &&
                           st == storedfile::testing::Stage::write && ++writes > 1
                       ? EIO
                       : 0;
        });
        WriteAhead record(journal());
        Executor::Options o;
        o.record = &record;
        const Operation op = Executor::apply(QStringLiteral("Taşı"), {s}, 0, o);
        storedfile::testing::setFault({});
        EXPECT_TRUE(record.started());
        EXPECT_EQ(record.error(), EIO);
        ASSERT_EQ(op.steps.size(), 1);
        Journal j(journal());
        ASSERT_EQ(j.operations().size(), 1);
        EXPECT_EQ(j.operations().first().steps, op.steps);
        EXPECT_TRUE(Executor::undo(j.operations().first()).failed.isEmpty());
        QDir(journal()).removeRecursively();
    }

    ScratchMount vol(journal());
    if (!vol.mounted())
        GTEST_SKIP() << "a small file system for the journal needs root (mounting a tmpfs): skipping";
    Journal j(journal());
    Operation good;
    good.date = QDateTime::currentDateTimeUtc();
    good.title = QStringLiteral("Düzenle");
    good.steps << s;
    ASSERT_TRUE(j.save(good));
    const QByteArray saved = readFile(j.fileOf(good));
    ASSERT_TRUE(fillVolume(vol.path()));

    Operation undone = good;
    undone.undone = true;
    EXPECT_FALSE(j.save(undone));
    EXPECT_EQ(readFile(j.fileOf(good)), saved);

    WriteAhead record(journal());
    Executor::Options o;
    o.record = &record;
    const Operation op = Executor::apply(QStringLiteral("Taşı"), {s}, 0, o);
    EXPECT_FALSE(record.started());
    EXPECT_EQ(record.error(), ENOSPC);
    EXPECT_TRUE(op.steps.isEmpty() && op.failed.isEmpty());
    EXPECT_EQ(readFile(a), "photo");
    ::unlink(QFile::encodeName(vol.path() + QStringLiteral("/filler")).constData());
    Journal again(journal());
    EXPECT_EQ(again.operations(), QList<Operation>{Journal::decode(saved).value()});
}

// The engine says so when the record could not be written: nothing touched when it could not even
// begin; files changed but no undo from the history when its last write failed (lastOp still set).
TEST(WriteAheadEngine, ApplyMessageTellsWhenTheRecordWasNotWritten)
{
    LibraryRig rig;
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "x");
    const QString b = rig.write(QStringLiteral("S/b.jpg"), "y");
    auto applyOne = [&](const QString& from) {
        Plan plan;
        plan.title = QStringLiteral("Taşı");
        plan.steps << step(Step::Action::move, from, rig.path(QStringLiteral("T/") + QFileInfo(from).fileName()));
        rig.lib->apply(plan);
        EXPECT_TRUE(rig.waitFor(&Library::applyFinished));
    };
    const QString folder = rig.journal.folder() + QLatin1Char('/');
    storedfile::testing::setFault([&](const QString& path, storedfile::testing::Stage st) {
        return path.startsWith(folder) && path.endsWith(QLatin1String(".niyet")) && st == storedfile::testing::Stage::write
                   ? ENOSPC
                   : 0;
    });
    applyOne(a);
    EXPECT_EQ(rig.lib->message(),
              std::optional<QString>(QStringLiteral("İşlem kaydı yazılamadı (diskte yeterli yer yok); hiçbir dosyaya dokunulmadı.")));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_FALSE(rig.lib->lastOp());

    int writes = 0;
    storedfile::testing::setFault([&](const QString& path, storedfile::testing::Stage st) {
        return path.startsWith(folder) && path.endsWith(QLatin1String(".json")) && st == storedfile::testing::Stage::write &&
                       ++writes > 1
                   ? EIO
                   : 0;
    });
    applyOne(b);
    storedfile::testing::setFault({});
    EXPECT_EQ(rig.lib->message(),
              std::optional<QString>(QStringLiteral(
                  "Bitti: 1 dosya. İşlem kaydı yazılamadı (diske okunurken ya da yazılırken hata oluştu): dosyalar değişti "
                  "ama bu işlem Geçmiş'ten geri alınamaz.")));
    ASSERT_TRUE(rig.lib->lastOp());
    EXPECT_EQ(rig.lib->lastOp()->steps.size(), 1);
    EXPECT_FALSE(QFile::exists(b));
}

// The next scan finishes a case-only rename of ours that a kill cut off (the item has its final
// name) and removes our temporary files once they are over an hour old.
TEST(WriteAheadEngine, ScanFinishesOurInterruptedRenameAndDropsStaleTemporaries)
{
    LibraryRig rig;
    const QString dir = rig.mkdir(QStringLiteral("Kart/DCIM"));
    rig.write(QStringLiteral("Kart/DCIM/Photo.fova-case-0123456789abcdef.jpg"), "only copy");
    const QString partial = storedfile::temporaryPath(dir + QStringLiteral("/IMG_2.JPG"));
    ASSERT_TRUE(putFile(partial, "half a copy"));
    sysclock::setNow([] { return QDateTime::currentDateTimeUtc().addSecs(2 * 3600); });
    rig.lib->setSources({rig.path(QStringLiteral("Kart"))});
    rig.lib->scan();
    const bool scanned = !rig.lib->busy() || rig.waitFor(&Library::scanFinished);
    sysclock::setNow({});
    ASSERT_TRUE(scanned);
    ASSERT_EQ(rig.lib->items().size(), 1);
    EXPECT_EQ(rig.lib->items().first().url, dir + QStringLiteral("/Photo.jpg"));
    EXPECT_EQ(names(dir), QStringList{QStringLiteral("Photo.jpg")});
}

}  // namespace
