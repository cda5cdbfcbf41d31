/*
 * Sends text commands through a RunnerRig's runner and checks what they do to the Library, the
 * settings store, the journal and the Photos port. Several tests walk a table of commands and
 * reset the state before each row, so that a command that did nothing cannot pass on what the row
 * before left behind. Commands that start background work are followed by a wait for the library's
 * signal before the result is read. Photos commands are observed through a fake port that logs the
 * calls it gets.
 */
#include "ui/testmode/commands.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "ui/photosport.h"
#include "ui/testmode/runnerrig.h"

#include <gtest/gtest.h>

#include <functional>

using fovatest::RunnerRig;
using fovatest::waitForSignal;
using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

// Without a second argument the group has no best. The mark tests need that as a case of its own,
// because then no item of the group is spared.
MediaGroup group(QList<qint64> items, std::optional<qint64> best = std::nullopt)
{
    MediaGroup g;
    g.items = std::move(items);
    g.best = best;
    return g;
}

QSet<qint64> ids(std::initializer_list<qint64> list)
{
    return QSet<qint64>(list);
}

// A Photos engine that records what it is asked, in order, and holds the exact groups it is given.
class FakePhotosPort : public NullPhotosPort {
public:
    QList<Group> exact;
    QStringList calls;

    QList<Group> exactGroups() const override { return exact; }
    void requestAccess() override { calls << QStringLiteral("requestAccess"); }
    void scan() override { calls << QStringLiteral("scan"); }
    void run(Job job) override
    {
        // The index is the numeric value of the job, so these names must stand in the order of the
        // Job values; a fifth job would read past the end of the array.
        static const char* const names[] = {"similar", "videos", "quality", "faces"};
        calls << QStringLiteral("run:") + QString::fromLatin1(names[int(job)]);
    }
    void makeAlbumPlan() override { calls << QStringLiteral("makeAlbumPlan"); }
    void makeDeletePlan(const QStringList& ids, const QString& title) override
    {
        // Ids y and z with the title deneme are logged as makeDeletePlan:y,z|deneme. With no ids
        // the part before the bar is empty, but the call still shows.
        calls << QStringLiteral("makeDeletePlan:") + ids.join(QLatin1Char(',')) + QLatin1Char('|') + title;
    }
    void clearAlbumPlan() override { calls << QStringLiteral("clearAlbumPlan"); }
    void clearDeletePlan() override { calls << QStringLiteral("clearDeletePlan"); }
};

}  // namespace

TEST(TestModeCommands, OrganiseSettingsFromTheirArguments)
{
    RunnerRig r;
    Library& lib = r.lib();
    // Only the argument 1 turns a switch on. 0, true, an empty argument and a missing one all turn
    // it off rather than leave it as it was.
    const struct {
        const char* command;
        bool want;
    } switches[] = {{"kopyala:1", true}, {"kopyala:0", false}, {"kopyala:true", false}, {"kopyala", false},
                    {"video:1", true},   {"video:0", false},   {"video:true", false},   {"video:", false}};
    for (const auto& c : switches) {
        SCOPED_TRACE(c.command);
        // The prefix tells which of the two settings a row is about, so one loop can serve both.
        const bool copy = QByteArray(c.command).startsWith("kopyala");
        const auto get = [&] { return copy ? lib.orgCopy() : lib.orgVideosApart(); };
        // From the other state, so that every case shows a change.
        copy ? lib.setOrgCopy(!c.want) : lib.setOrgVideosApart(!c.want);
        r.runner.run(QString::fromUtf8(c.command));
        EXPECT_EQ(get(), c.want);
    }
    // The last kopyala row had no argument and turned copying off, so false is what the store must
    // hold by now.
    EXPECT_EQ(r.f.env.store.boolValue(QStringLiteral("klasorKopyala")), false) << "saved by the engine";

    lib.setOrgFormat(OrganizeFormat::yearMonthDay);
    // Unlike the switches, an unknown format leaves the setting alone. The match is
    // case-sensitive: YEARDATE is ignored, while yearDate below is taken.
    for (const char* ignored : {"bicim:x", "bicim:", "bicim:YEARDATE"}) {
        r.runner.run(QString::fromUtf8(ignored));
        EXPECT_EQ(lib.orgFormat(), OrganizeFormat::yearMonthDay) << ignored;
    }
    r.runner.run(QStringLiteral("bicim:yearDate"));
    EXPECT_EQ(lib.orgFormat(), OrganizeFormat::yearDate);

    // The rows share their state and must run in this order. A path that does not begin with a
    // slash, the tilde form included, keeps the /a:b of the first row, while an empty or missing
    // argument clears the destination. /hedef stands between the two clearing rows so that the
    // second has something to clear.
    const struct {
        const char* command;
        std::optional<QString> want;
    } destinations[] = {
        {"hedef:/a:b", QStringLiteral("/a:b")},
        {"hedef:rel", QStringLiteral("/a:b")},
        {"hedef:~/x", QStringLiteral("/a:b")},
        {"hedef:", std::nullopt},
        {"hedef:/hedef", QStringLiteral("/hedef")},
        {"hedef", std::nullopt},
    };
    for (const auto& c : destinations) {
        r.runner.run(QString::fromUtf8(c.command));
        EXPECT_EQ(lib.orgDest(), c.want) << c.command;
    }

    // Only the first colon ends the command word, so the template keeps its own ":x". Without an
    // argument the template becomes empty.
    r.runner.run(QStringLiteral("sablon:{Y}-{M}_{ad}:x"));
    EXPECT_EQ(lib.renameTemplate(), QStringLiteral("{Y}-{M}_{ad}:x"));
    r.runner.run(QStringLiteral("sablon"));
    EXPECT_EQ(lib.renameTemplate(), QString());
}

// The threshold is read in the C locale, whole; whatever is no finite number removes it, and the
// quality lists follow at once.
TEST(TestModeCommands, ThresholdStoredOrRemovedAndQualityRebuilt)
{
    RunnerRig r;
    Library& lib = r.lib();
    publishItems(lib, {makeItem(1, r.dir("foto") + QStringLiteral("/a.jpg"))});
    Analysis sharp40;
    sharp40.sharpness = 40;
    lib.setAnalysis({{1, sharp40}});
    const QString key = QStringLiteral("bulanikEsik");

    // "4,5" fails on its comma, the texts with a space fail because the whole argument must be the
    // number, and 1e400 is beyond the range of a double. A negative number is finite and is stored
    // as it is.
    const struct {
        const char* argument;
        std::optional<double> stored;
    } cases[] = {
        {"45", 45.0}, {"45.5", 45.5}, {"-2", -2.0}, {"4,5", std::nullopt}, {"abc", std::nullopt},
        {" 45", std::nullopt}, {"45 ", std::nullopt}, {"", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"-inf", std::nullopt}, {"1e400", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        // Each row starts from a stored 12 and an empty blurry list, so a removal is a real change
        // and item 1 can get into the list only by the rebuild.
        r.f.env.store.setDouble(key, 12.0);
        lib.setBlurry({});
        r.runner.run(QStringLiteral("esik:") + QString::fromUtf8(c.argument));
        EXPECT_EQ(r.f.env.store.doubleValue(key), c.stored);
        // An empty doubleValue alone would not prove that the key itself is gone.
        EXPECT_EQ(r.f.env.store.contains(key), c.stored.has_value());
        // Sharpness 40 is blurry under 45 and 45.5, sharp under -2 and under the default 30.
        EXPECT_EQ(lib.blurry(), c.stored && *c.stored > 40 ? QList<qint64>{1} : QList<qint64>{});
    }
    EXPECT_TRUE(lib.didQuality());
    // A reopened store shows what was saved, not what the first store object holds in memory. The
    // last row, 0x10, removed the key; the 45 set next must be found again the same way.
    EXPECT_TRUE(r.f.env.reopenedStore()->doubleValue(key) == std::nullopt) << "the removal is saved";
    r.runner.run(QStringLiteral("esik:45"));
    EXPECT_EQ(r.f.env.reopenedStore()->doubleValue(key), 45.0);
}

TEST(TestModeCommands, UndoTakesTheNewestOperationNotYetUndone)
{
    RunnerRig r;
    Library& lib = r.lib();
    Journal& journal = r.f.env.journal;
    // The operations have no steps, so undoing one has no file to move and the test watches only
    // which one is chosen and its flag.
    const auto op = [](const char* title, bool undone) {
        Operation o;
        o.title = QString::fromUtf8(title);
        o.date = QDateTime::currentDateTimeUtc();
        o.undone = undone;
        return o;
    };

    // With every operation undone and no plan pending, neither command may start work. Busy can be
    // read straight after run, since an undo that does start shows there at once, as it does
    // below.
    journal.setOperations({op("c", true), op("b", true)});
    r.runner.run(QStringLiteral("geri"));
    EXPECT_FALSE(lib.busy()) << "every operation is undone: nothing to do";
    r.runner.run(QStringLiteral("uygula"));
    EXPECT_FALSE(lib.busy()) << "no plan: nothing to apply";

    // The list is newest first: c is already undone and is skipped, b is the first one still
    // standing and gets undone, and the older a stays as it is.
    journal.setOperations({op("c", true), op("b", false), op("a", false)});
    r.runner.run(QStringLiteral("geri"));
    EXPECT_TRUE(lib.busy());
    ASSERT_TRUE(waitForSignal(&lib, &Library::undoFinished));
    QStringList undone;
    for (const Operation& o : journal.operations())
        undone << o.title + (o.undone ? QStringLiteral("|true") : QStringLiteral("|false"));
    EXPECT_EQ(undone, QStringList({"c|true", "b|true", "a|false"}));
}

TEST(TestModeCommands, AnalysisJobsStart)
{
    // The member function pointers are held in a std::function, so c.done(lib) calls the matching
    // getter on the library it is given.
    const struct {
        const char* word;
        std::function<bool(const Library&)> done;
    } cases[] = {
        {"benzer", &Library::didSimilar},
        {"kalite", &Library::didQuality},
        {"yuz", &Library::didFaces},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // A new rig for each word: a flag left set by an earlier job could not be told from the
        // one this job should set.
        RunnerRig r;
        publishItems(r.lib(), {makeItem(1, r.dir("foto") + QStringLiteral("/a.jpg"))});
        r.runner.run(QString::fromUtf8(c.word));
        EXPECT_TRUE(r.lib().busy());
        ASSERT_TRUE(waitForSignal(&r.lib(), &Library::jobFinished));
        EXPECT_TRUE(c.done(r.lib()));
    }
}

TEST(TestModeCommands, MarksReplaceTheSet)
{
    RunnerRig r;
    Library& lib = r.lib();
    // [a*, b, c] and [d, e] without a best; the similar groups the other way round.
    lib.setExactGroups({group({1, 2, 3}, 1), group({4, 5})});
    lib.setSimilarGroups({group({6, 7}), group({8, 9, 10}, 9)});
    lib.setBlurry({11, 12});
    lib.setDark({13});

    // From a group everything but its best is marked: {1, 2, 3} with best 1 gives 2 and 3, while
    // {4, 5} has no best and gives both. With no argument or an unknown one, isaretle falls back
    // to the blurry list; exact, in contrast, marks nothing, although there are exact groups.
    const struct {
        const char* command;
        QSet<qint64> want;
    } cases[] = {
        {"kopya-isaretle", ids({2, 3, 4, 5})},
        {"benzer-isaretle", ids({6, 7, 8, 10})},
        {"isaretle", ids({11, 12})},
        {"isaretle:nope", ids({11, 12})},
        {"isaretle:dark", ids({13})},
        {"isaretle:exact", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // 99 is in none of the groups or lists, so its absence afterwards shows that the marks
        // were replaced and not added to.
        lib.setMarked(ids({99}));
        r.runner.run(QString::fromUtf8(c.command));
        EXPECT_EQ(lib.marked(), c.want);
    }
}

// The marks are a set; the trash plan takes them in the order of the items, every time.
TEST(TestModeCommands, TrashPlanOfTheMarksInItemOrder)
{
    RunnerRig r;
    Library& lib = r.lib();
    const QString dir = r.dir("foto");
    QList<MediaItem> items;
    QStringList wanted;
    // The ids are neither rising nor falling, so a plan sorted by id could not pass for one in
    // item order. Item 7 is never marked and must not appear.
    for (qint64 id : {50, 3, 41, 7, 12, 1000, 2}) {
        items << makeItem(id, dir + QStringLiteral("/%1.jpg").arg(id));
        if (id != 7)
            wanted << items.last().url;
    }
    publishItems(lib, items);

    // With nothing marked the command sets a message instead of making an empty plan.
    r.runner.run(QStringLiteral("cop"));
    EXPECT_FALSE(lib.plan());
    EXPECT_EQ(lib.message(), QStringLiteral("Önce işaretle."));

    // Dereferences the plan, so it may be called only after the plan is known to exist.
    const auto steps = [&] {
        QStringList out;
        for (const Step& s : lib.plan()->steps)
            out << s.from;
        return out;
    };
    // The same six items are marked in both passes but inserted in a different order, which can
    // change the order in which a QSet is walked. 77 belongs to no item and must fall out without
    // leaving a step.
    for (const QSet<qint64>& marks : {ids({2, 1000, 12, 41, 3, 50, 77}), ids({50, 3, 41, 12, 1000, 2})}) {
        lib.setMarked(marks);
        r.runner.run(QStringLiteral("cop"));
        ASSERT_TRUE(lib.plan());
        EXPECT_EQ(lib.plan()->title, QStringLiteral("Çöp Kutusu'na taşı"));
        EXPECT_EQ(steps(), wanted);
        for (const Step& s : lib.plan()->steps)
            EXPECT_EQ(s.action, Step::Action::trash);
        // Dropping the plan here keeps the second pass from succeeding on the plan of the first.
        r.runner.run(QStringLiteral("vazgec"));
        EXPECT_FALSE(lib.plan());
    }
}

TEST(TestModeCommands, PhotosCommandsGoThroughThePort)
{
    // Locals are destroyed in reverse order, so the port has to be declared before the rig that
    // uses it.
    FakePhotosPort photos;
    RunnerRig r(&photos);
    // [x*, y] and [z, w*]: each group's best stays, in list and item order.
    photos.exact = {{{"x", "y"}, QStringLiteral("x")}, {{"z", "w"}, QStringLiteral("w")}, {{"p", "q"}, std::nullopt}};

    // The third group has no best, so p and q both go into the delete plan. The plan's title is
    // deneme with or without an argument, and foto-vazgec clears both plans, the album plan first.
    const struct {
        const char* command;
        QStringList calls;
    } cases[] = {
        {"foto-izin", {"requestAccess"}},
        {"foto-tara", {"scan"}},
        {"foto-benzer", {"run:similar"}},
        {"foto-video", {"run:videos"}},
        {"foto-kalite", {"run:quality"}},
        {"foto-yuz", {"run:faces"}},
        {"foto-albumplan", {"makeAlbumPlan"}},
        {"foto-silplan", {"makeDeletePlan:y,z,p,q|deneme"}},
        {"foto-silplan:egal", {"makeDeletePlan:y,z,p,q|deneme"}},
        {"foto-vazgec", {"clearAlbumPlan", "clearDeletePlan"}},
        {"FOTO-TARA", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        photos.calls.clear();
        r.runner.run(QString::fromUtf8(c.command));
        EXPECT_EQ(photos.calls, c.calls);
    }
    // The only item is its group's best, so nothing is left to delete, yet the call must still be
    // made with an empty list.
    photos.exact = {{{"x"}, QStringLiteral("x")}};
    photos.calls.clear();
    r.runner.run(QStringLiteral("foto-silplan"));
    EXPECT_EQ(photos.calls, QStringList{"makeDeletePlan:|deneme"}) << "the port decides what an empty plan is";
}
