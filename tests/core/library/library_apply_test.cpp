/*
 * Runs plans of move and trash steps through Library on real files written by a LibraryRig, then
 * takes them back with undo. Each test builds items and steps and lets one of two helpers start
 * the job and wait for its signal. It then compares three places that must agree: the files on
 * disk, the state held by Library (items, groups, message, last operation) and the journal. An
 * undo needs an operation that apply has already recorded, so the undo tests begin with an apply.
 * The busy text guards both calls: while it is set, a new apply or undo changes nothing.
 */
#include "core/library/library.h"
#include "core/media/thumbcache.h"
#include "platform/clock.h"
#include "support/libplans_fixtures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

using fovatest::LibraryRig;

namespace {

// Noon UTC on day d of May 2024, so dates do not depend on the machine's time zone. d must be 1 to
// 31, as QDate is invalid outside the month.
QDateTime when(int d)
{
    return QDateTime(QDate(2024, 5, d), QTime(12, 0), QTimeZone::utc());
}

// Only describes the move. No file is touched until the plan holding the step is applied.
Step moveStep(const QString& from, const QString& to)
{
    Step s;
    s.action = Step::Action::move;
    s.from = from;
    s.to = to;
    return s;
}

Step trashStep(const QString& from)
{
    Step s;
    s.action = Step::Action::trash;
    s.from = from;
    return s;
}

// The id is not set here, so tests that check a group's identity compare with the id of the group
// they built. Pass std::nullopt as best for a group without a preferred member.
MediaGroup group(const char* title, QList<qint64> ids, std::optional<qint64> best)
{
    MediaGroup g;
    g.title = QString::fromUtf8(title);
    g.items = std::move(ids);
    g.best = best;
    return g;
}

// Applies the plan and waits until the engine has absorbed it.
void applyAndWait(LibraryRig& rig, const Plan& plan)
{
    const QString title = plan.title;  // plan may be the stored one, gone once apply starts
    rig.lib->apply(plan);
    // This and the next two checks run before any waiting, so apply itself must have dropped the
    // stored plan, set the busy text and reset progress by the time it returns. A plan titled
    // "Taşı" gives the busy text "Taşı…".
    EXPECT_FALSE(rig.lib->plan().has_value());
    EXPECT_EQ(rig.lib->busy(), std::optional<QString>(title + QStringLiteral("…")));
    EXPECT_EQ(rig.lib->progress(), 0.0);
    // A failed ASSERT returns from this helper only. The calling test carries on, so its later
    // checks may fail as a consequence.
    ASSERT_TRUE(rig.waitFor(&Library::applyFinished));
    EXPECT_FALSE(rig.lib->busy().has_value());
}

// Undoes the operation and waits for the undo and the rescan it starts.
void undoAndWait(LibraryRig& rig, const Operation& op)
{
    rig.lib->undo(op);
    EXPECT_EQ(rig.lib->busy(), std::optional<QString>(QStringLiteral("Geri alınıyor…")));
    ASSERT_TRUE(rig.waitFor(&Library::undoFinished));
    // Busy text after undoFinished means a rescan is under way. Without this check the helper
    // would wait for a scanFinished that never comes when no scan was started.
    if (rig.lib->busy()) {
        ASSERT_TRUE(rig.waitFor(&Library::scanFinished));
    }
}

// Looks the operation up afresh and returns a copy, or nothing if the id is unknown. An Operation
// a test took earlier does not follow the journal, so the undone flag and remaining steps after an
// undo have to be read through here.
std::optional<Operation> journaled(const LibraryRig& rig, const QUuid& id)
{
    for (const Operation& op : rig.journal.operations())
        if (op.id == id)
            return op;
    return std::nullopt;
}

}  // namespace

TEST(ApplyTest, MovesWithFailures)
{
    LibraryRig rig;
    FOVA_REQUIRE_EXECUTOR(rig.env);
    QList<MediaItem> items;
    Plan plan;
    plan.title = QStringLiteral("Taşı");
    for (int i = 0; i < 10; ++i) {
        const QString from = rig.write(QStringLiteral("S/f%1.jpg").arg(i), QByteArray::number(i));
        // Ids start at 100 so that they differ from list positions: id 103 sits at position 3. A
        // mix-up of the two would show in the checks at the end.
        items << LibraryRig::item(100 + i, from, when(1 + i));
        plan.steps << moveStep(from, rig.path(QStringLiteral("T/2024/05/f%1.jpg").arg(i)));
    }
    // A skip was decided at planning time. It is counted in the operation's skipped, apart from
    // the steps that fail while applying.
    plan.skipped << Plan::Skip{QStringLiteral("x.jpg"), QStringLiteral("zaten yerinde")};
    rig.setItems(items);
    // Taken before applying, to show that moves leave the map from id to position as it was.
    const auto byID = rig.lib->byID();
    // Removed after the steps were built, so steps 3 and 7 find no source: 10 steps give 8 done
    // and 2 failed, and the run goes on past each failure.
    QFile::remove(items[3].url);
    QFile::remove(items[7].url);

    // As the plan sheet does: apply the stored plan itself.
    rig.lib->setPlan(plan);
    applyAndWait(rig, *rig.lib->plan());
    EXPECT_EQ(rig.lib->message(), std::optional<QString>(QStringLiteral("8 dosya tamam, 2 dosyada sorun çıktı.")));
    ASSERT_TRUE(rig.lib->lastOp().has_value());
    const Operation& op = *rig.lib->lastOp();
    EXPECT_EQ(op.steps.size(), 8);
    EXPECT_EQ(op.failed, QStringList({QStringLiteral("f3.jpg: dosya artık yerinde değil"),
                                      QStringLiteral("f7.jpg: dosya artık yerinde değil")}));
    EXPECT_EQ(op.skipped, 1);
    EXPECT_EQ(op.title, plan.title);
    EXPECT_EQ(rig.lib->progress(), 1.0);
    ASSERT_FALSE(rig.journal.operations().isEmpty());
    // The newest operation comes first in the journal, and it equals the one Library holds in
    // every compared field.
    EXPECT_EQ(rig.journal.operations().first(), op);
    EXPECT_TRUE(QFile::exists(rig.journal.fileOf(op)));

    // Moved items keep id and position and carry the new path; failed ones stay as they were.
    ASSERT_EQ(rig.lib->items().size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const MediaItem& m = rig.lib->items().at(i);
        EXPECT_EQ(m.id, 100 + i);
        const bool failed = i == 3 || i == 7;
        EXPECT_EQ(m.url, failed ? items[i].url : rig.path(QStringLiteral("T/2024/05/f%1.jpg").arg(i)));
    }
    EXPECT_EQ(rig.lib->byID(), byID);
}

// The plan remembers each file as the scan saw it; a file replaced or edited before applying is
// skipped with a reason, and an exact copy goes only while its twin still has the same bytes.
TEST(ApplyTest, FilesChangedSincePlanningAreSkipped)
{
    LibraryRig rig;
    const QDateTime t0 = when(1);
    // Writes a file and sets its modification time to t0, the same value the item records. Without
    // that the file would carry the time of writing and look changed before the test has changed
    // anything.
    auto scanned = [&](qint64 id, const QString& rel, const QByteArray& bytes) {
        const QString p = rig.write(rel, bytes);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(t0, QFileDevice::FileModificationTime));
        MediaItem m = LibraryRig::item(id, p, t0);
        m.fileModified = t0;
        return m;
    };
    const QList<MediaItem> items{scanned(1, QStringLiteral("S/keep.jpg"), "same"), scanned(2, QStringLiteral("S/copy.jpg"), "same"),
                                 scanned(3, QStringLiteral("S/edited.jpg"), "before"),
                                 scanned(4, QStringLiteral("S/fine.jpg"), "fine")};
    rig.setItems(items);
    // This group is what ties copy.jpg to its twin keep.jpg, so that trashing item 2 can be
    // checked against the bytes of item 1.
    rig.lib->setExactGroups({group("keep.jpg", {1, 2}, 1)});
    Plan plan;
    plan.title = QStringLiteral("Taşı");
    plan.steps << trashStep(items[1].url) << moveStep(items[2].url, rig.path(QStringLiteral("T/edited.jpg")))
               << moveStep(items[3].url, rig.path(QStringLiteral("T/fine.jpg")));
    rig.lib->setPlan(plan);

    // After planning: the copy's bytes change with size and time kept, the other file is edited.
    rig.write(QStringLiteral("S/copy.jpg"), "SAME");
    // "same" and "SAME" are both 4 bytes, and the time goes back to t0. Size and date therefore
    // still match the scan, and only comparing the contents with the twin can reveal the change.
    QFile copy(items[1].url);
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite) && copy.setFileTime(t0, QFileDevice::FileModificationTime));
    copy.close();
    // "before" and "after!" are both 6 bytes, so the size still matches here too; the modification
    // time is what gives the edit away.
    rig.write(QStringLiteral("S/edited.jpg"), "after!");

    applyAndWait(rig, *rig.lib->plan());
    EXPECT_EQ(rig.lib->message(), std::optional<QString>(QStringLiteral("1 dosya tamam, 2 dosyada sorun çıktı.")));
    EXPECT_EQ(rig.lib->lastOp()->failed, (QStringList{QStringLiteral("copy.jpg: dosya plandan sonra değişti"),
                                                     QStringLiteral("edited.jpg: dosya plandan sonra değişti")}));
    // A refused step leaves its file where it was, for the trash step as well as for the move.
    EXPECT_TRUE(QFile::exists(items[1].url) && QFile::exists(items[2].url));
    EXPECT_TRUE(QFile::exists(rig.path(QStringLiteral("T/fine.jpg"))));
}

TEST(ApplyTest, TrashCleansItemsMarksGroupsAndLists)
{
    LibraryRig rig;
    FOVA_REQUIRE_EXECUTOR(rig.env);
    QList<MediaItem> items;
    // The plan below trashes the first five, ids 10 to 50, so 60 and 70 survive. Every group and
    // list that follows is chosen by how many of those two it contains.
    for (qint64 id : {10, 20, 30, 40, 50, 60, 70})
        items << LibraryRig::item(id, rig.write(QStringLiteral("S/i%1.jpg").arg(id), QByteArray::number(id)), when(1));
    rig.setItems(items);
    rig.lib->setMarked({10, 60});
    const QList<MediaGroup> exact{group("a", {10, 60}, 10), group("b", {60, 70}, std::nullopt)};
    // "s" loses 20, its best, but keeps two members. "t" loses both and has to disappear.
    const QList<MediaGroup> similar{group("s", {20, 60, 70}, 20), group("t", {30, 40}, 30)};
    // Only 60 survives here, and one member is too few for a face group, so the whole group goes.
    const QList<MediaGroup> faces{group("Ayşe", {30, 40, 60}, 40)};
    // "Kadıköy" ends up empty and is dropped, while "Moda" keeps 60 and stays.
    const QList<MediaGroup> places{group("Kadıköy", {50}, 50), group("Moda", {50, 60}, 50)};
    rig.lib->setExactGroups(exact);
    rig.lib->setSimilarGroups(similar);
    rig.lib->setFaceGroups(faces);
    rig.lib->setPlaceGroups(places);
    rig.lib->setBlurry({10, 60});
    rig.lib->setDark({20});
    rig.lib->setScreenshots({70});
    rig.lib->setDocuments({30, 70});

    Plan plan;
    plan.title = QStringLiteral("Çöpe at");
    for (int i = 0; i < 5; ++i)
        plan.steps << trashStep(items[i].url);
    applyAndWait(rig, plan);

    EXPECT_EQ(rig.lib->message(), std::optional<QString>(QStringLiteral("Bitti: 5 dosya. Geçmiş'ten geri alabilirsin.")));
    ASSERT_EQ(rig.lib->items().size(), 2);
    EXPECT_EQ(rig.lib->items()[0].id, 60);
    EXPECT_EQ(rig.lib->items()[1].id, 70);
    // Positions are counted again after removal: 60 moves from position 5 to 0, and 70 from 6 to
    // 1.
    EXPECT_EQ(rig.lib->byID(), (QHash<qint64, qint64>{{60, 0}, {70, 1}}));
    EXPECT_EQ(rig.lib->marked(), QSet<qint64>({60}));

    ASSERT_EQ(rig.lib->exactGroups().size(), 1);  // "a" is left with one member
    // A group that lost no member stays exactly equal, including its missing best.
    EXPECT_EQ(rig.lib->exactGroups()[0], exact[1]);
    ASSERT_EQ(rig.lib->similarGroups().size(), 1);
    const MediaGroup& s = rig.lib->similarGroups()[0];
    EXPECT_EQ(s.id, similar[0].id);
    EXPECT_EQ(s.title, QStringLiteral("s"));
    EXPECT_EQ(s.items, (QList<qint64>{60, 70}));
    EXPECT_EQ(s.best, std::optional<qint64>(60));  // the best went: the first remaining member
    EXPECT_TRUE(rig.lib->faceGroups().isEmpty());
    ASSERT_EQ(rig.lib->placeGroups().size(), 1);  // a place group may keep a single member
    EXPECT_EQ(rig.lib->placeGroups()[0].id, places[1].id);
    EXPECT_EQ(rig.lib->placeGroups()[0].items, QList<qint64>({60}));
    // Unlike in the similar group above, best is not replaced here: it still names 50, which is no
    // longer among the items. Code reading a place group cannot assume that best is a member.
    EXPECT_EQ(rig.lib->placeGroups()[0].best, std::optional<qint64>(50));
    EXPECT_EQ(rig.lib->blurry(), QList<qint64>({60}));
    EXPECT_TRUE(rig.lib->dark().isEmpty());
    EXPECT_EQ(rig.lib->screenshots(), QList<qint64>({70}));
    EXPECT_EQ(rig.lib->documents(), QList<qint64>({70}));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(QFile::exists(items[i].url));
}

TEST(ApplyTest, EmptyPlanIsJournaled)
{
    LibraryRig rig;
    Plan plan;
    plan.title = QStringLiteral("Yeniden adlandır");
    applyAndWait(rig, plan);
    EXPECT_EQ(rig.lib->message(), std::optional<QString>(QStringLiteral("Bitti: 0 dosya. Geçmiş'ten geri alabilirsin.")));
    // A plan without steps still runs the full course: it is recorded as an operation and becomes
    // the last one.
    ASSERT_EQ(rig.journal.operations().size(), 1);
    EXPECT_EQ(rig.lib->lastOp(), std::optional<Operation>(rig.journal.operations().first()));
    EXPECT_TRUE(rig.lib->lastOp()->steps.isEmpty());
}

TEST(ApplyTest, ApplyWhileBusyKeepsThePlan)
{
    LibraryRig rig;
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "a");
    Plan plan;
    plan.title = QStringLiteral("Taşı");
    plan.steps << moveStep(a, rig.path(QStringLiteral("T/a.jpg")));
    rig.lib->setPlan(plan);
    rig.lib->setBusy(QStringLiteral("Dosyalar taranıyor…"));
    // Connected before the call, so that a signal sent from within apply would be counted too.
    fovatest::SignalCount finished(rig.lib.get(), &Library::applyFinished);
    rig.lib->apply(plan);
    // Delivers queued events, so a finish signal that was merely posted would also be seen before
    // the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    ASSERT_TRUE(rig.lib->plan().has_value());
    EXPECT_EQ(rig.lib->plan()->id, plan.id);
    EXPECT_EQ(rig.lib->busy(), std::optional<QString>(QStringLiteral("Dosyalar taranıyor…")));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_TRUE(rig.journal.operations().isEmpty());
}

TEST(ApplyTest, ThumbnailsOfMovedAndTrashedPathsAreDropped)
{
    LibraryRig rig;
    FOVA_REQUIRE_EXECUTOR(rig.env);
    // The cache is shared by the whole process. It is emptied before use, and at the end its
    // entries and the maker are cleared again so that nothing leaks into other tests.
    ThumbCache& cache = ThumbCache::shared();
    cache.clear();
    // Never opens the path, which lets the cache hold a picture for the target before any file
    // exists there.
    cache.setMaker([](const QString&, MediaKind, int) {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        return img;
    });
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "a");
    const QString b = rig.write(QStringLiteral("S/b.jpg"), "b");
    const QString c = rig.write(QStringLiteral("S/c.jpg"), "c");
    const QString target = rig.path(QStringLiteral("T/a.jpg"));  // an earlier file's picture is cached here
    QObject ctx;
    int loaded = 0;
    for (const QString& p : {a, b, c, target})
        cache.load(p, MediaKind::photo, 64, &ctx, [&](const QImage&) { ++loaded; });
    fovatest::spinUntil([&] { return loaded == 4; }, 2000);
    if (!cache.cached(a)) {
        // GTEST_SKIP returns from the test at once, so the maker has to be reset before it.
        cache.setMaker({});
        GTEST_SKIP() << "ThumbCache is still a placeholder (no entries): skipping";
    }
    rig.setItems({LibraryRig::item(1, a, when(1)), LibraryRig::item(2, b, when(2)), LibraryRig::item(3, c, when(3))});
    Plan plan;
    plan.title = QStringLiteral("Taşı");
    plan.steps << moveStep(a, target) << trashStep(b);
    applyAndWait(rig, plan);
    EXPECT_FALSE(cache.cached(a).has_value());
    // The target's entry must go as well as the source's, or the moved file would be shown with
    // the picture of whatever was there before.
    EXPECT_FALSE(cache.cached(target).has_value());
    EXPECT_FALSE(cache.cached(b).has_value());
    // c is in no step. Its entry staying shows that entries are dropped path by path and the cache
    // is not simply emptied.
    EXPECT_TRUE(cache.cached(c).has_value());
    cache.clear();
    cache.setMaker({});
}

TEST(UndoTest, FailuresShowTheFirstTwoTextsAndARetryTakesTheRest)
{
    LibraryRig rig;
    FOVA_REQUIRE_EXECUTOR(rig.env);
    Plan plan;
    plan.title = QStringLiteral("Taşı");
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
        const QString name = QString::fromUtf8(n);
        plan.steps << moveStep(rig.write(QStringLiteral("S/") + name, "x"), rig.path(QStringLiteral("T/") + name));
    }
    applyAndWait(rig, plan);
    // A copy, because the undo below changes the last operation and the original list of steps is
    // needed for comparison.
    const Operation op = *rig.lib->lastOp();
    ASSERT_EQ(op.steps.size(), 4);
    // Undo runs back to front: d, c, b go missing, a comes back.
    for (const char* n : {"b.jpg", "c.jpg", "d.jpg"})
        QFile::remove(rig.path(QStringLiteral("T/") + QString::fromUtf8(n)));

    undoAndWait(rig, op);
    // All three failures are counted, but only the first two are spelled out, in the order undo
    // met them: d, then c. b is left out of the text.
    EXPECT_EQ(rig.lib->message(),
              std::optional<QString>(QStringLiteral(
                  "1 dosya geri alındı; 3 dosya alınamadı: d.jpg: dosya artık yerinde değil, c.jpg: dosya artık yerinde değil")));
    EXPECT_TRUE(QFile::exists(rig.path(QStringLiteral("S/a.jpg"))));
    // A partial undo stays undoable with the steps that did not come back, in their order.
    ASSERT_TRUE(journaled(rig, op.id).has_value());
    EXPECT_FALSE(journaled(rig, op.id)->undone);
    // The steps are a, b, c, d; a came back, so mid(1) leaves b, c, d.
    EXPECT_EQ(journaled(rig, op.id)->steps, op.steps.mid(1));
    ASSERT_TRUE(rig.lib->lastOp().has_value());
    EXPECT_EQ(rig.lib->lastOp()->steps, op.steps.mid(1));
    // A partial undo updates the existing entry and adds no second one.
    EXPECT_EQ(rig.journal.operations().size(), 1);

    // Undoing again retries only those: with their files back in place, all three come back.
    for (const char* n : {"b.jpg", "c.jpg", "d.jpg"})
        rig.write(QStringLiteral("T/") + QString::fromUtf8(n), "x");
    undoAndWait(rig, *journaled(rig, op.id));
    // Counts this run only: 3, not the 4 files restored over both.
    EXPECT_EQ(rig.lib->message(), std::optional<QString>(QStringLiteral("Geri alındı: 3 dosya eski yerinde.")));
    EXPECT_TRUE(journaled(rig, op.id)->undone);
    // With nothing left to undo, the last operation is cleared.
    EXPECT_FALSE(rig.lib->lastOp().has_value());
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        EXPECT_TRUE(QFile::exists(rig.path(QStringLiteral("S/") + QString::fromUtf8(n)))) << n;
}

TEST(UndoTest, SecondUndoAndLastOp)
{
    LibraryRig rig;
    FOVA_REQUIRE_EXECUTOR(rig.env);
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "a");
    const QString b = rig.write(QStringLiteral("S/b.jpg"), "b");
    Plan first;
    first.title = QStringLiteral("Taşı");
    first.steps << moveStep(a, rig.path(QStringLiteral("T/a.jpg")));
    applyAndWait(rig, first);
    const Operation older = *rig.lib->lastOp();
    Plan second;
    second.title = QStringLiteral("Taşı");
    // Goes to U, not T, so that T holds only the first operation's file and is empty once that one
    // is undone.
    second.steps << moveStep(b, rig.path(QStringLiteral("U/b.jpg")));
    applyAndWait(rig, second);
    const Operation newer = *rig.lib->lastOp();

    // Undoing an older operation leaves lastOp alone.
    undoAndWait(rig, older);
    EXPECT_EQ(rig.lib->message(), std::optional<QString>(QStringLiteral("Geri alındı: 1 dosya eski yerinde.")));
    EXPECT_EQ(rig.lib->lastOp(), std::optional<Operation>(newer));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_FALSE(QDir(rig.path(QStringLiteral("T"))).exists());  // the created folder went too

    // The journal's element is undone now: a second undo does nothing, not even a message.
    ASSERT_TRUE(journaled(rig, older.id)->undone);
    // Cleared so that any message the second undo might set would be noticed.
    rig.lib->setMessage(std::nullopt);
    fovatest::SignalCount finished(rig.lib.get(), &Library::undoFinished);
    // Passes the journal's copy, since the local one was taken before the undo and does not carry
    // the undone flag.
    rig.lib->undo(*journaled(rig, older.id));
    QCoreApplication::processEvents();
    EXPECT_FALSE(rig.lib->busy().has_value());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(rig.lib->message().has_value());

    // A request while another job runs is ignored.
    rig.lib->setBusy(QStringLiteral("Dosyalar taranıyor…"));
    rig.lib->undo(newer);
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    // Must be cleared first, or the undo below would be ignored like the one above.
    rig.lib->setBusy(std::nullopt);

    undoAndWait(rig, newer);
    EXPECT_FALSE(rig.lib->lastOp().has_value());
    EXPECT_TRUE(QFile::exists(b));
    // Journal order is unchanged by undoing: newest first.
    ASSERT_EQ(rig.journal.operations().size(), 2);
    EXPECT_EQ(rig.journal.operations()[0].id, newer.id);
    EXPECT_TRUE(rig.journal.operations()[0].undone);
}

TEST(UndoTest, NothingPutBackStaysUndoable)
{
    LibraryRig rig;
    FOVA_REQUIRE_EXECUTOR(rig.env);
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "a");
    const QString moved = rig.path(QStringLiteral("T/a.jpg"));
    Plan plan;
    plan.title = QStringLiteral("Taşı");
    plan.steps << moveStep(a, moved);
    applyAndWait(rig, plan);
    const Operation op = *rig.lib->lastOp();

    // The moved file is out of reach (as on an unplugged volume).
    const QString aside = rig.path(QStringLiteral("aside.jpg"));
    // Renamed, not deleted, so that the same file can be put back for the retry.
    ASSERT_TRUE(QFile::rename(moved, aside));
    undoAndWait(rig, op);
    EXPECT_EQ(rig.lib->message(),
              std::optional<QString>(QStringLiteral("0 dosya geri alındı; 1 dosya alınamadı: a.jpg: dosya artık yerinde değil")));
    ASSERT_TRUE(journaled(rig, op.id).has_value());
    EXPECT_FALSE(journaled(rig, op.id)->undone);
    // When no step succeeds the operation stays equal to the one first recorded, with all its
    // steps.
    EXPECT_EQ(rig.lib->lastOp(), std::optional<Operation>(op));

    // Back in reach: the retry works.
    QDir().mkpath(rig.path(QStringLiteral("T")));
    ASSERT_TRUE(QFile::rename(aside, moved));
    undoAndWait(rig, *journaled(rig, op.id));
    EXPECT_EQ(rig.lib->message(), std::optional<QString>(QStringLiteral("Geri alındı: 1 dosya eski yerinde.")));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_TRUE(journaled(rig, op.id)->undone);
    EXPECT_FALSE(rig.lib->lastOp().has_value());
}
