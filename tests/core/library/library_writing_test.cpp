/*
 * Checks when the library's writing flag turns on and off around apply and undo, including a
 * refused start and a task that throws. The flag is on as soon as an accepted call returns, and
 * the work ends later, while the test waits on a signal. Because order matters, follow() records
 * the journal and the finished state inside the change signal itself; reading them after the wait
 * would show only the final state.
 */
#include "core/library/library.h"

#include "core/library/executor.h"
#include "support/libplans_fixtures.h"

#include <gtest/gtest.h>

#include <QFile>

#include <stdexcept>

using fovatest::LibraryRig;

namespace {

// What was true each time `writing` changed: its value, whether the finished signal had come, and
// the journal's record of the operation.
struct WritingLog {
    struct Change {
        bool writing;
        bool finished;
        std::optional<bool> journaledUndone;  // none: the operation is not in the journal
    };
    QList<Change> changes;
    bool finished = false;
};

// Connect before starting the job, or the first change is missed. The log and the id are used by
// reference later, so they must outlive the connections.
void follow(LibraryRig& rig, WritingLog& log, void (Library::*finishedSignal)(), const QUuid* opId)
{
    QObject::connect(rig.lib.get(), &Library::writingChanged, rig.lib.get(), [&rig, &log, opId] {
        std::optional<bool> undone;
        // A null id accepts any operation, which apply needs because its id is not known
        // beforehand.
        for (const Operation& op : rig.journal.operations())
            if (opId->isNull() || op.id == *opId)
                undone = op.undone;
        log.changes << WritingLog::Change{rig.lib->writing(), log.finished, undone};
    });
    QObject::connect(rig.lib.get(), finishedSignal, rig.lib.get(), [&log] { log.finished = true; });
}

}  // namespace

TEST(LibraryWriting, SpansApplyAndUndoUntilTheJournalHoldsThem)
{
    LibraryRig rig;
    FOVA_REQUIRE_EXECUTOR(rig.env);
    const QString from = rig.write(QStringLiteral("S/a.jpg"), "a");
    Step s;
    s.action = Step::Action::move;
    s.from = from;
    s.to = rig.path(QStringLiteral("T/a.jpg"));
    Plan plan;
    plan.title = QStringLiteral("Taşı");
    plan.steps << s;
    EXPECT_FALSE(rig.lib->writing());

    QUuid anyOp;
    WritingLog applyLog;
    follow(rig, applyLog, &Library::applyFinished, &anyOp);
    rig.lib->apply(plan);
    EXPECT_TRUE(rig.lib->writing());
    ASSERT_TRUE(rig.waitFor(&Library::applyFinished));
    // Exactly one change to on and one to off.
    ASSERT_EQ(applyLog.changes.size(), 2);
    EXPECT_TRUE(applyLog.changes[0].writing);
    EXPECT_FALSE(applyLog.changes[0].journaledUndone.has_value());
    // Turned off with the operation journaled, before the finished signal.
    EXPECT_FALSE(applyLog.changes[1].writing);
    EXPECT_FALSE(applyLog.changes[1].finished);
    EXPECT_EQ(applyLog.changes[1].journaledUndone, std::optional<bool>(false));

    // A copy, so the operation stays valid whatever undo does to lastOp.
    const Operation op = *rig.lib->lastOp();
    // Drops the first set of connections, which would otherwise add the undo's changes to
    // applyLog.
    rig.lib->disconnect(rig.lib.get());
    WritingLog undoLog;
    follow(rig, undoLog, &Library::undoFinished, &op.id);
    rig.lib->undo(op);
    EXPECT_TRUE(rig.lib->writing());
    ASSERT_TRUE(rig.waitFor(&Library::undoFinished));
    ASSERT_EQ(undoLog.changes.size(), 2);
    EXPECT_FALSE(undoLog.changes[1].writing);
    EXPECT_FALSE(undoLog.changes[1].finished);
    EXPECT_EQ(undoLog.changes[1].journaledUndone, std::optional<bool>(true));
    EXPECT_TRUE(QFile::exists(from));
}

TEST(LibraryWriting, ApplyRefusedWhileBusyNeverWrites)
{
    LibraryRig rig;
    fovatest::SignalCount changes(rig.lib.get(), &Library::writingChanged);
    rig.lib->setBusy(QStringLiteral("Dosyalar taranıyor…"));
    Plan plan;
    plan.title = QStringLiteral("Taşı");
    rig.lib->apply(plan);
    EXPECT_FALSE(rig.lib->writing());
    // The flag must not even turn on briefly and off again.
    EXPECT_EQ(changes.count(), 0);
}

TEST(LibraryWriting, AFailingTaskEndsBusyAndWriting)
{
    LibraryRig rig;
    FOVA_REQUIRE_EXECUTOR(rig.env);
    Step s;
    s.action = Step::Action::move;
    s.from = rig.write(QStringLiteral("S/a.jpg"), "a");
    s.to = rig.path(QStringLiteral("T/a.jpg"));
    Plan plan;
    plan.title = QStringLiteral("Taşı");
    plan.steps << s;
    // Throws before a step, inside the running task, so the failure comes after apply() has
    // returned.
    Executor::testing::setBeforeStep([](qsizetype) { throw std::runtime_error("boom"); });
    rig.lib->apply(plan);
    EXPECT_TRUE(rig.lib->writing());
    const bool ended = rig.waitFor(&Library::writingChanged);
    // Cleared before the fatal check, so that a failed wait cannot leave the throwing hook to
    // later tests.
    Executor::testing::setBeforeStep({});
    ASSERT_TRUE(ended);
    // Without this the engine stays busy, and every later job and every quit waits for good.
    EXPECT_FALSE(rig.lib->writing());
    EXPECT_FALSE(rig.lib->busy().has_value());
    EXPECT_TRUE(rig.lib->message().has_value());
}
