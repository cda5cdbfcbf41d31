/*
 * Carries out lists of planned file steps on real files in a temporary folder, then checks both
 * the disk and the record that comes back. Executor::apply returns an Operation with the steps
 * that were done and the targets they really got, texts for failures and the folders it created.
 * Executor::undo works from that same record, so a wrong target or folder list in it shows up as a
 * failed undo. Races are staged with the before-commit hook, which receives the target path just
 * before a file lands there. The hook outlives a single call, so it is set and cleared around the
 * call under test.
 */
#include "core/library/executor.h"

#include "platform/fileops.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "support/fileops_fixtures.h"
#include "support/libplans_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <unistd.h>

using namespace fovatest;

namespace {

// Access time first, modification time second, in nanoseconds. The two differ, so swapping them
// shows, and the odd 5 and 7 at the end get lost if a copy keeps only whole seconds or
// microseconds.
constexpr FileTimes kOld{1262304000LL * 1000000000 + 5, 1104537600LL * 1000000000 + 7};

// googletest builds a new fixture for each test, so files and folders made in one test are not
// seen by the next.
class ExecutorTest : public ::testing::Test {
protected:
    // A failed ASSERT returns from the test at once and skips its own cleanup. The hooks capture
    // locals by reference, so one left behind would be called with dangling references in a later
    // test.
    void TearDown() override { fileops::testing::setBeforeCommit({}); }
    QString at(const QString& rel) const { return env.root() + QLatin1Char('/') + rel; }
    // Returns the path even when writing fails: the EXPECT marks the test as failed but lets it
    // run on. Callers name files in folders they never made, so putFile has to create the parents.
    QString file(const QString& rel, const QByteArray& data = "data") const
    {
        const QString p = at(rel);
        EXPECT_TRUE(putFile(p, data));
        return p;
    }
    TempEnv env;
};

// The number goes before the last extension, so a.b.c becomes "a.b (2).c", and at the very end
// when there is none. Counting goes on until a name is free: with IMG_0001.JPG and "IMG_0001
// (2).JPG" on disk the result is (3).
TEST_F(ExecutorTest, UniqueUrlNumbersFromTwo)
{
    file(QStringLiteral("d/IMG_0001.JPG"));
    file(QStringLiteral("d/IMG_0001 (2).JPG"));
    file(QStringLiteral("d/README"));
    file(QStringLiteral("d/a.b.c"));
    struct Case {
        const char* name;
        QString in;
        // Whole paths in lower case, reserved by the plan but not necessarily on disk. Tatil.JPG
        // does not exist here, yet the entries for tatil.jpg and "tatil (2).jpg" push it to (3),
        // and the result keeps the capitals of the input.
        QSet<QString> taken;
        QString out;
    };
    const QString d = at(QStringLiteral("d"));
    const Case cases[] = {
        {"free name", d + QStringLiteral("/new.jpg"), {}, d + QStringLiteral("/new.jpg")},
        {"taken twice on disk", d + QStringLiteral("/IMG_0001.JPG"), {}, d + QStringLiteral("/IMG_0001 (3).JPG")},
        {"no extension", d + QStringLiteral("/README"), {}, d + QStringLiteral("/README (2)")},
        {"two dots", d + QStringLiteral("/a.b.c"), {}, d + QStringLiteral("/a.b (2).c")},
        {"taken in the plan, other case",
         d + QStringLiteral("/Tatil.JPG"),
         {d.toLower() + QStringLiteral("/tatil.jpg"), d.toLower() + QStringLiteral("/tatil (2).jpg")},
         d + QStringLiteral("/Tatil (3).JPG")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Executor::uniqueURL(c.in, c.taken), c.out) << c.name;
}

// The planned target is a wish, the recorded one a fact. Undo looks for the file where the record
// says, so the returned step must carry "a (2).jpg" and not the a.jpg that was asked for.
TEST_F(ExecutorTest, ClashGetsTheNextNumberAndTheStepRecordsIt)
{
    const QString a = file(QStringLiteral("src/a.jpg"), "new");
    const QString there = file(QStringLiteral("dst/a.jpg"), "old");
    const Step s = step(Step::Action::move, a, there);
    const Operation op = Executor::apply(QStringLiteral("t"), {s}, 3);
    ASSERT_EQ(op.steps.size(), 1);
    EXPECT_TRUE(op.failed.isEmpty());
    // The step keeps its id although its target changed, so results can still be matched to the
    // plan.
    EXPECT_EQ(op.steps[0].id, s.id);
    EXPECT_EQ(op.steps[0].to, at(QStringLiteral("dst/a (2).jpg")));
    EXPECT_EQ(readFile(there), "old");
    EXPECT_EQ(readFile(at(QStringLiteral("dst/a (2).jpg"))), "new");
    // The count of skipped files is handed in by the caller and passed through; nothing was
    // skipped in this run.
    EXPECT_EQ(op.skipped, 3);
    EXPECT_EQ(op.title, QStringLiteral("t"));
    EXPECT_FALSE(op.undone);
}

// A file that appears at the target after the plan was made, even in the instant before the
// rename, survives untouched; the step takes the next number.
TEST_F(ExecutorTest, FileCreatedAtTheTargetWhileApplyingSurvives)
{
    // Made once, ahead of the loop. Its path is empty when no second device is at hand, and then
    // just the cross-device case drops out.
    OtherVolume other(env.root());
    struct Case {
        const char* name;
        Step::Action action;
        bool crossDevice;
    };
    const Case cases[] = {
        {"move", Step::Action::move, false},
        {"copy", Step::Action::copy, false},
        {"cross-device move", Step::Action::move, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.crossDevice && other.path().isEmpty()) {
            std::printf("note: case \"%s\" left out: no tmpfs /dev/shm on another device\n", c.name);
            continue;
        }
        // The source and target folders share one number, which goes up on the next line: race0
        // goes with out0, race1 with out1. Without it a case would find the files of the one
        // before.
        const QString from = file(QStringLiteral("race%1/a.jpg").arg(n), "mine");
        const QString dir = (c.crossDevice ? other.path() : env.root()) + QStringLiteral("/out%1").arg(n++);
        QDir().mkpath(dir);
        const QString target = dir + QStringLiteral("/a.jpg");
        // Limits the rival to the first commit at this target. The retry goes to "a (2).jpg",
        // which does not match the path and so meets no rival.
        int rivals = 0;
        fileops::testing::setBeforeCommit([&](const QString& t) {
            if (t == target && rivals++ == 0)
                putFile(t, "theirs");
        });
        const Operation op = Executor::apply(QStringLiteral("t"), {step(c.action, from, target)}, 0);
        fileops::testing::setBeforeCommit({});
        // The failure texts are printed with the assertion, since an empty step list alone would
        // not say why the step was refused.
        ASSERT_EQ(op.steps.size(), 1) << op.failed.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(readFile(target), "theirs");
        EXPECT_EQ(op.steps[0].to, dir + QStringLiteral("/a (2).jpg"));
        EXPECT_EQ(readFile(dir + QStringLiteral("/a (2).jpg")), "mine");
        // The source must outlast a copy and be gone after a move, also when the first attempt
        // lost its place to the rival.
        EXPECT_EQ(QFile::exists(from), c.action == Step::Action::copy);
    }
}

// Undo never replaces a file that appears at the old place while it runs: the step fails, the
// newcomer stays, our file stays where the record says, and the step is left for a retry.
TEST_F(ExecutorTest, UndoNeverReplacesWhatAppearsAtTheOldPlace)
{
    // The three actions whose undo brings a file back to its old path. Copy is left out because
    // its undo puts the copy in the trash and has no old place to fill.
    for (const Step::Action a : {Step::Action::move, Step::Action::rename, Step::Action::trash}) {
        SCOPED_TRACE(Step::actionText(a).toStdString());
        const QString from = file(QStringLiteral("src/%1.jpg").arg(Step::actionText(a)), "mine");
        // Trash is planned without a target. apply fills in the place inside the trash, which is
        // why the recorded target can be dereferenced further down.
        const Operation op = Executor::apply(
            QStringLiteral("t"), {step(a, from, a == Step::Action::trash ? std::nullopt : std::optional(from + QStringLiteral(".moved")))},
            0);
        ASSERT_EQ(op.steps.size(), 1);
        // Set after apply, so it acts during undo alone. At that point the old path is empty, and
        // the rival appears just before the file would be put back there.
        fileops::testing::setBeforeCommit([&](const QString& t) {
            if (t == from)
                putFile(t, "theirs");
        });
        const Executor::UndoResult r = Executor::undo(op);
        fileops::testing::setBeforeCommit({});
        EXPECT_EQ(r.ok, 0);
        EXPECT_EQ(r.failed, QStringList{paths::lastComponent(from) + QStringLiteral(": eski yerinde aynı adlı başka bir dosya var")});
        // The steps left over equal the recorded ones in full, recorded target included, so a
        // later undo can start from them.
        EXPECT_EQ(r.left, op.steps);
        EXPECT_EQ(readFile(from), "theirs");
        EXPECT_EQ(readFile(*op.steps[0].to), "mine");
        EXPECT_FALSE(Executor::afterUndo(op, r));  // nothing came back: the record stays as it is
    }
}

// A file replaced or edited between planning and applying is not moved or trashed as planned; a
// planned file that is a folder by now is refused, on the way there and on the way back.
TEST_F(ExecutorTest, FileChangedSincePlanningIsSkipped)
{
    // The file that the exact-copy cases are compared with. It has the same ten bytes as each file
    // under test.
    const QString twin = file(QStringLiteral("src/keeper.jpg"), "same bytes");
    struct Case {
        const char* name;
        Step::Action action;
        std::function<void(const QString& path)> change;  // after planning
        // Whether the check names the twin. Without it just size and modification time are
        // compared; with it the contents must still match the twin as well.
        bool withTwin;
        bool skipped;
    };
    // Each change defeats a different test. "grown" goes from 10 bytes to 19, and "edited, same
    // size" shifts the modification time by one second. "SAME BYTES" is again 10 bytes with the
    // old times put back, so nothing but a comparison with the twin can tell.
    const Case cases[] = {
        {"unchanged", Step::Action::move, [](const QString&) {}, false, false},
        {"grown", Step::Action::move, [](const QString& p) { putFile(p, "same bytes and more"); }, false, true},
        {"edited, same size", Step::Action::move,
         [](const QString& p) { setTimes(p, {kOld.atimeNs, kOld.mtimeNs + 1000000000}); }, false, true},
        {"exact copy unchanged", Step::Action::trash, [](const QString&) {}, true, false},
        {"exact copy edited, size and time kept", Step::Action::trash,
         [](const QString& p) {
             putFile(p, "SAME BYTES");
             setTimes(p, kOld);
         },
         true, true},
        {"its twin gone", Step::Action::trash, [&](const QString&) { QFile::rename(twin, twin + QStringLiteral(".x")); }, true,
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the twin back if an earlier case renamed it away. In the other rounds there is no
        // ".x" file and the rename fails without effect.
        QFile::rename(twin + QStringLiteral(".x"), twin);
        const QString p = file(QStringLiteral("src/%1.jpg").arg(n++), "same bytes");
        ASSERT_TRUE(setTimes(p, kOld));
        // Taken after the times are set and before the change, as planning would see the file.
        // Taken any later, the check would describe the changed file and nothing would be refused.
        const auto seen = fs::stat(p);
        // The counter has already gone up, so src/0.jpg is sent to dst/x1.jpg. Each case still
        // gets a target of its own.
        Step s = step(c.action, p, c.action == Step::Action::trash ? std::nullopt : std::optional(at(QStringLiteral("dst/x%1.jpg").arg(n))));
        Executor::Options o;
        // Checks are looked up by step id, so the entry has to use the id of the very step handed
        // to apply.
        o.checks.insert(s.id, FileCheck{seen->size, *seen->modified, c.withTwin ? std::optional(twin) : std::nullopt});
        c.change(p);
        const Operation op = Executor::apply(QStringLiteral("t"), {s}, 0, o);
        EXPECT_EQ(op.steps.size(), c.skipped ? 0 : 1);
        EXPECT_EQ(op.failed, c.skipped ? QStringList{paths::lastComponent(p) + QStringLiteral(": dosya plandan sonra değişti")}
                                       : QStringList{});
        // Both move and trash take the file away from its path, so it is still there exactly when
        // the step was refused.
        EXPECT_EQ(QFile::exists(p), c.skipped);
    }

    // A folder where a file was planned (a path cut short, say) is never moved, and undo refuses a
    // record whose file has become a folder.
    const QString folder = at(QStringLiteral("src/album"));
    QDir().mkpath(folder + QStringLiteral("/inside"));
    // No checks are passed here: a folder is refused even when the plan recorded nothing about the
    // file.
    const Operation op = Executor::apply(QStringLiteral("t"), {step(Step::Action::move, folder, at(QStringLiteral("dst/album")))}, 0);
    EXPECT_TRUE(op.steps.isEmpty());
    EXPECT_EQ(op.failed, QStringList{QStringLiteral("album: bu bir klasör, dosya değil")});
    // Written by hand, since apply would not produce it: the record claims that back.jpg was moved
    // to a path which is now a folder. The failure text names back.jpg, the name the user knew,
    // and not the folder.
    Operation recorded;
    recorded.steps << step(Step::Action::move, at(QStringLiteral("src/back.jpg")), folder);
    const Executor::UndoResult r = Executor::undo(recorded);
    EXPECT_EQ(r.failed, QStringList{QStringLiteral("back.jpg: bu bir klasör, dosya değil")});
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/inside")).isDir());
}

// Undo removes folders in the recorded order, so children must come before parents: X/2024 is not
// empty until 05 and 06 are gone. X exists beforehand, is therefore not recorded, and has to
// survive.
TEST_F(ExecutorTest, CreatedFoldersAreRecordedLongestFirstAndGoOnUndo)
{
    const QString a = file(QStringLiteral("src/a.jpg"));
    const QString b = file(QStringLiteral("src/b.jpg"));
    QDir().mkpath(at(QStringLiteral("X")));
    const Operation op = Executor::apply(
        QStringLiteral("t"),
        {step(Step::Action::move, a, at(QStringLiteral("X/2024/05/a.jpg"))),
         step(Step::Action::move, b, at(QStringLiteral("X/2024/06/b.jpg")))},
        0);
    ASSERT_EQ(op.steps.size(), 2);
    EXPECT_EQ(op.createdDirs,
              (QStringList{at(QStringLiteral("X/2024/05")), at(QStringLiteral("X/2024/06")), at(QStringLiteral("X/2024"))}));

    const Executor::UndoResult r = Executor::undo(op);
    EXPECT_EQ(r.ok, 2);
    EXPECT_TRUE(r.failed.isEmpty());
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("X/2024"))));
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("X"))).isDir());  // it was there before
}

// A created folder goes on undo if it is empty or holds nothing but .DS_Store, which the macOS
// Finder leaves behind by itself. Anything else in it, hidden files included, keeps it.
TEST_F(ExecutorTest, UndoKeepsCreatedFoldersThatHoldSomethingElse)
{
    struct Case {
        const char* name;
        const char* leftover;  // put into the created folder after applying
        bool folderStays;
    };
    const Case cases[] = {
        {"a user's file", "notes.txt", true},
        {"a hidden file", ".keep", true},
        {"only .DS_Store", ".DS_Store", false},
        {"nothing", nullptr, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString a = file(QStringLiteral("case%1/a.jpg").arg(n));
        const QString dir = at(QStringLiteral("case%1/new/sub").arg(n++));
        const Operation op = Executor::apply(QStringLiteral("t"), {step(Step::Action::move, a, dir + QStringLiteral("/a.jpg"))}, 0);
        // One move created two levels, new and new/sub, and both are recorded with the deeper one
        // first.
        ASSERT_EQ(op.createdDirs, (QStringList{dir, QFileInfo(dir).absolutePath()}));
        if (c.leftover) {
            ASSERT_TRUE(putFile(dir + QLatin1Char('/') + QLatin1String(c.leftover), "x"));
        }
        // The step counts as undone even where the folder has to stay, because the file itself
        // came back.
        EXPECT_EQ(Executor::undo(op).ok, 1);
        EXPECT_EQ(QFileInfo(dir).isDir(), c.folderStays);
        // The parent shares the fate of the inner folder: as long as sub remains, new is not
        // empty.
        EXPECT_EQ(QFileInfo(QFileInfo(dir).absolutePath()).isDir(), c.folderStays);
    }
}

// Five steps with three failures, one passed over and one done. A failure must not stop the steps
// after it, so the good copy comes fourth, behind both failing moves.
TEST_F(ExecutorTest, FailedStepsBecomeTextsAndTheRestRuns)
{
    const QString gone = at(QStringLiteral("src/gone.jpg"));
    const QString ok = file(QStringLiteral("src/ok.jpg"));
    // A plain file used as a parent folder further down. Creating "sub" below it fails with
    // ENOTDIR, and the file to be moved must stay where it was.
    const QString blocker = file(QStringLiteral("plain"));
    const QString blocked = file(QStringLiteral("src/blocked.jpg"));
    const Operation op = Executor::apply(QStringLiteral("t"),
                                         {step(Step::Action::move, gone, at(QStringLiteral("dst/gone.jpg"))),
                                          step(Step::Action::move, blocked, blocker + QStringLiteral("/sub/b.jpg")),
                                          step(Step::Action::copy, ok),  // no target: passed over
                                          step(Step::Action::copy, ok, at(QStringLiteral("dst/ok.jpg"))),
                                          step(Step::Action::copy, ok, at(QStringLiteral("dst/") + QString(300, 'a')))},
                                         0);
    // Failures come in step order. The copy without a target appears neither here nor among the
    // done steps. The name of 300 letters is over the usual limit of 255 bytes for one path
    // component.
    EXPECT_EQ(op.failed, (QStringList{QStringLiteral("gone.jpg: dosya artık yerinde değil"),
                                      QStringLiteral("blocked.jpg: ") + fileops::reason(ENOTDIR),
                                      QStringLiteral("ok.jpg: dosya adı çok uzun")}));
    ASSERT_EQ(op.steps.size(), 1);
    EXPECT_EQ(op.steps[0].to, at(QStringLiteral("dst/ok.jpg")));
    EXPECT_TRUE(QFile::exists(blocked));
    // The folder that could not be made below the plain file is not recorded, so undo will not try
    // to remove it.
    EXPECT_EQ(op.createdDirs, QStringList{at(QStringLiteral("dst"))});
    EXPECT_EQ(names(at(QStringLiteral("dst"))), QStringList{QStringLiteral("ok.jpg")});  // no partial copy left
}

// A step reports its index divided by the total when the index is a multiple of 20. With 45 steps
// that gives 0/45, 20/45 and 40/45, then 1.0 at the end. Failed steps count like any other: all 45
// sources are missing.
TEST_F(ExecutorTest, ProgressBeforeEveryTwentiethStepAndAtTheEnd)
{
    QList<Step> steps;
    for (int i = 0; i < 45; ++i)
        steps << step(Step::Action::move, at(QStringLiteral("missing%1.jpg").arg(i)), at(QStringLiteral("d/x.jpg")));
    QList<double> seen;
    const Operation op = Executor::apply(QStringLiteral("t"), steps, 0, [&](double p) { seen << p; });
    EXPECT_EQ(seen, (QList<double>{0.0, 20.0 / 45.0, 40.0 / 45.0, 1.0}));
    EXPECT_EQ(op.failed.size(), 45);

    // With no steps there is nothing to divide by: the closing 1.0 is the single report.
    seen.clear();
    const Operation empty = Executor::apply(QStringLiteral("t"), {}, 0, [&](double p) { seen << p; });
    EXPECT_TRUE(empty.steps.isEmpty() && empty.failed.isEmpty() && empty.createdDirs.isEmpty());
    EXPECT_EQ(seen, QList<double>{1.0});
}

TEST_F(ExecutorTest, CopyKeepsTimesAndUndoTrashesTheCopy)
{
    const QString a = file(QStringLiteral("src/a.jpg"), "pixels");
    ASSERT_TRUE(setTimes(a, kOld));
    const Operation op = Executor::apply(QStringLiteral("t"), {step(Step::Action::copy, a, at(QStringLiteral("2005/01/a.jpg")))}, 0);
    ASSERT_EQ(op.steps.size(), 1);
    // Compares access and modification time to the nanosecond, before the test itself opens the
    // copy.
    EXPECT_EQ(times(*op.steps[0].to), kOld);

    const Executor::UndoResult r = Executor::undo(op);
    EXPECT_EQ(r.ok, 1);
    EXPECT_FALSE(QFile::exists(*op.steps[0].to));
    // One name in the trash shows that the copy went there and that the original was not taken
    // along.
    EXPECT_EQ(names(fileops::homeTrash() + QStringLiteral("/files")), QStringList{QStringLiteral("a.jpg")});
    EXPECT_TRUE(QFile::exists(a));

    // Its copy gone already: nothing to do, nothing counted, nothing reported.
    const Executor::UndoResult again = Executor::undo(op);
    EXPECT_EQ(again.ok, 0);
    EXPECT_TRUE(again.failed.isEmpty());
}

// A trashed file is a pair: the file under files/ and its .trashinfo under info/. Undo has to
// clear both, or the trash would list an entry whose file is gone.
TEST_F(ExecutorTest, TrashAndPutBack)
{
    const QString a = file(QStringLiteral("src/a.jpg"), "pixels");
    const Operation op = Executor::apply(QStringLiteral("t"), {step(Step::Action::trash, a)}, 0);
    ASSERT_EQ(op.steps.size(), 1);
    const QString inTrash = fileops::homeTrash() + QStringLiteral("/files/a.jpg");
    EXPECT_EQ(op.steps[0].to, inTrash);
    const QString info = fileops::homeTrash() + QStringLiteral("/info/a.jpg.trashinfo");
    EXPECT_TRUE(QFile::exists(info));

    const Executor::UndoResult r = Executor::undo(op);
    EXPECT_EQ(r.ok, 1);
    EXPECT_EQ(readFile(a), "pixels");
    EXPECT_FALSE(QFile::exists(info));
    EXPECT_FALSE(QFile::exists(inTrash));
}

TEST_F(ExecutorTest, UndoFailsWhenTheFileIsGoneOrItsPlaceIsTaken)
{
    const QString a = file(QStringLiteral("src/a.jpg"));
    const QString b = file(QStringLiteral("src/b.jpg"));
    const Operation op = Executor::apply(QStringLiteral("t"),
                                         {step(Step::Action::trash, a),
                                          step(Step::Action::rename, b, at(QStringLiteral("src/c.jpg")))},
                                         0);
    ASSERT_EQ(op.steps.size(), 2);
    ASSERT_TRUE(QFile::remove(*op.steps[0].to));  // the Trash was emptied
    file(QStringLiteral("src/b.jpg"), "a newcomer");
    const Executor::UndoResult r = Executor::undo(op);
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(r.failed, (QStringList{QStringLiteral("b.jpg: eski yerinde aynı adlı başka bir dosya var"),
                                     QStringLiteral("a.jpg: dosya artık yerinde değil")}));
    EXPECT_EQ(readFile(b), "a newcomer");
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("src/c.jpg"))));
}

// A rename cannot cross file systems, so the file is copied and the source removed. The copy is a
// new file with new times unless the old ones are set on it, and that must hold in both
// directions.
TEST_F(ExecutorTest, CrossDeviceMoveKeepsTimesAndComesBack)
{
    OtherVolume other(env.root());
    if (other.path().isEmpty())
        GTEST_SKIP() << "no tmpfs /dev/shm on another device than the temporary folder: skipping";
    const QString a = file(QStringLiteral("src/a.jpg"), "pixels");
    ASSERT_TRUE(setTimes(a, kOld));
    const QString to = other.path() + QStringLiteral("/2005/01/a.jpg");
    const Operation op = Executor::apply(QStringLiteral("t"), {step(Step::Action::move, a, to)}, 0);
    ASSERT_EQ(op.steps.size(), 1);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(times(to), kOld);
    EXPECT_EQ(Executor::undo(op).ok, 1);
    EXPECT_EQ(times(a), kOld);
    EXPECT_FALSE(QFile::exists(other.path() + QStringLiteral("/2005")));
}

// On such a volume Photo.jpg already "exists" when Photo.JPG is renamed, because it is the same
// file, so a check by path alone would number it. A.JPG also finds a.jpg, but that is another file
// and the number is needed.
TEST_F(ExecutorTest, CaseOnlyRenameOnAVolumeThatIgnoresCase)
{
    CaseInsensitiveVolume vol(at(QStringLiteral("card")));
    if (!vol.mounted())
        GTEST_SKIP() << "no volume that ignores case: " << vol.why().toStdString() << ": skipping";
    const QString photo = vol.path() + QStringLiteral("/Photo.JPG");
    const QString other = vol.path() + QStringLiteral("/in/A.JPG");
    ASSERT_TRUE(putFile(photo, "photo"));
    ASSERT_TRUE(putFile(vol.path() + QStringLiteral("/a.jpg"), "a resident"));
    ASSERT_TRUE(putFile(other, "a newcomer"));

    const Operation op = Executor::apply(QStringLiteral("t"),
                                         {step(Step::Action::rename, photo, vol.path() + QStringLiteral("/Photo.jpg")),
                                          step(Step::Action::move, other, vol.path() + QStringLiteral("/A.JPG"))},
                                         0);
    ASSERT_EQ(op.steps.size(), 2) << op.failed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(op.steps[0].to, vol.path() + QStringLiteral("/Photo.jpg"));  // the file itself: no number
    EXPECT_EQ(op.steps[1].to, vol.path() + QStringLiteral("/A (2).JPG"));  // another file: taken
    // Sorted by character code, so capitals come before small letters. The folder "in" stays
    // though it is empty now: the test made it, not the executor.
    EXPECT_EQ(names(vol.path()),
              (QStringList{QStringLiteral("A (2).JPG"), QStringLiteral("Photo.jpg"), QStringLiteral("a.jpg"), QStringLiteral("in")}));
    EXPECT_EQ(readFile(vol.path() + QStringLiteral("/a.jpg")), "a resident");

    const Executor::UndoResult r = Executor::undo(op);
    EXPECT_EQ(r.ok, 2) << r.failed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(names(vol.path()), (QStringList{QStringLiteral("Photo.JPG"), QStringLiteral("a.jpg"), QStringLiteral("in")}));
    EXPECT_EQ(readFile(other), "a newcomer");
}

// The target is taken by the very file being moved. Treated as an ordinary clash it would end up
// as "a (2).jpg"; instead the step fails and the name stays.
TEST_F(ExecutorTest, StepPointingAFileAtItselfIsNotNumbered)
{
    const QString a = file(QStringLiteral("d/a.jpg"));
    const Operation op = Executor::apply(QStringLiteral("t"), {step(Step::Action::move, a, a)}, 0);
    EXPECT_TRUE(op.steps.isEmpty());
    EXPECT_EQ(op.failed.size(), 1);
    EXPECT_EQ(names(at(QStringLiteral("d"))), QStringList{QStringLiteral("a.jpg")});
}

}  // namespace
