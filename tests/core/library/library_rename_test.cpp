/*
 * Checks the names files get from a rename template, first as single strings from
 * Library::renamed, then as whole plans over files written by a LibraryRig. The plan tests share
 * planRename, which starts the planner, checks that the result is still pending and waits for
 * planChanged; the tests then read the plan from the library. One test passes the planned steps on
 * to Executor::apply and reads the files back, and the last one sets the planner against a busy
 * library and the other planners. The expected names hold local times, so the fixture fixes the
 * time zone.
 */
#include "core/library/library.h"
#include "platform/clock.h"
#include "support/libplans_fixtures.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

using fovatest::LibraryRig;

namespace {

// Takes a wall-clock time and returns the same instant in UTC. In Istanbul 09:03:07 becomes
// 06:03:07 UTC, so a name with 09-03-07 shows that the planner converted it back.
QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), sysclock::timeZone()).toUTC();
}

// GoogleTest builds a new fixture for each test, so the zone is set before the body runs and the
// expected names do not depend on the machine.
class RenameTest : public ::testing::Test {
protected:
    fovatest::ScopedTimeZone tz{"Europe/Istanbul"};
};

const QString kDefault = QStringLiteral("{Y}-{M}-{D}_{h}-{m}-{s}");

// Runs the rename planner and waits for its background task.
void planRename(LibraryRig& rig)
{
    // Only starts the work. The checks up to waitFor look at the state in between, so they must
    // stay ahead of it.
    rig.lib->makeRenamePlan();
    EXPECT_EQ(rig.lib->busy(), std::optional<QString>(QStringLiteral("Plan hazırlanıyor…")));
    // Compares the title too, because a caller may have set an earlier plan, which is still there
    // at this point.
    EXPECT_FALSE(rig.lib->plan().has_value() && rig.lib->plan()->title == QStringLiteral("Yeniden adlandır"))
        << "the plan comes on a later turn";
    // A failed ASSERT leaves only this helper, not the calling test, so callers check that plan()
    // has a value before they dereference it.
    ASSERT_TRUE(rig.waitFor(&Library::planChanged));
    EXPECT_FALSE(rig.lib->busy().has_value());
}

}  // namespace

TEST_F(RenameTest, NewNames)
{
    struct Case {
        const char* name;
        const char* file;
        const char* templ;
        // Camera text goes in before {ad} and {n} are replaced: the text "{ad}-{n}" with index 2
        // ends as "a-002". Leading dots go after the replacement, so ".cam" with index 3 gives
        // "cam003".
        std::optional<const char*> camera;
        qint64 index;
        const char* expected;
    } cases[] = {
        {"default template", "/p/IMG_0001.JPG", "{Y}-{M}-{D}_{h}-{m}-{s}", std::nullopt, 1, "2024-05-17_09-03-07.jpg"},
        {"file name only changes case of the extension", "/p/Photo.JPG", "{ad}", std::nullopt, 1, "Photo.jpg"},
        {"separators become dashes, index padded", "/p/IMG_0001.JPG", "a/b:{n}", std::nullopt, 1, "a-b-001.jpg"},
        {"large index in full", "/p/IMG_0001.JPG", "a/b:{n}", std::nullopt, 1000, "a-b-1000.jpg"},
        {"blank template keeps the old name", "/p/IMG_0001.JPG", " \t ", std::nullopt, 1, "IMG_0001.jpg"},
        {"empty template", "/p/IMG_0001.HEIC", "", std::nullopt, 1, "IMG_0001.heic"},
        {"no camera: underscores collapse", "/p/a.jpg", "x__{kamera}__y", std::nullopt, 1, "x_y.jpg"},
        {"camera text", "/p/a.jpg", "{kamera}_{n}", "Canon EOS", 7, "Canon EOS_007.jpg"},
        {"camera text holding a later token", "/p/a.jpg", "{kamera}", "{ad}-{n}", 2, "a-002.jpg"},
        {"tokens are case-sensitive, other braces stay", "/p/a.jpg", "{y}{Y}{x}", std::nullopt, 1, "{y}2024{x}.jpg"},
        {"line breaks are not trimmed", "/p/a.jpg", "\n{ad} ", std::nullopt, 1, "\na.jpg"},
        {"non-breaking space trimmed", "/p/a.jpg", "\u00a0{ad}\u00a0", std::nullopt, 1, "a.jpg"},
        // A leading dot would hide the renamed file from the next scan.
        {"leading dots dropped", "/p/a.jpg", "..{ad}", std::nullopt, 1, "a.jpg"},
        {"leading dot and blank dropped", "/p/a.jpg", ". {Y}", std::nullopt, 1, "2024.jpg"},
        {"only dots: the old name", "/p/a.JPG", "...", std::nullopt, 1, "a.jpg"},
        {"dot from the camera text", "/p/a.jpg", "{kamera}{n}", ".cam", 3, "cam003.jpg"},
        {"inner dots stay", "/p/a.jpg", "{ad}.v2", std::nullopt, 1, "a.v2.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaItem m = LibraryRig::item(1, QString::fromUtf8(c.file), local(2024, 5, 17, 9, 3, 7), MediaKind::photo, 10);
        if (c.camera)
            m.camera = QString::fromUtf8(*c.camera);
        // The extension is not part of the template: it comes from the item's own file,
        // lower-cased, even when the template is blank.
        EXPECT_EQ(Library::renamed(m, QString::fromUtf8(c.templ), c.index), QString::fromUtf8(c.expected));
    }
}

// The instant is written directly in UTC, without local(), so the helper's own conversion cannot
// hide a wrong one. The day changes along with the hour, so both must come from the converted
// time.
TEST_F(RenameTest, DateTakenApartInTheUsersZone)
{
    // 21:30 UTC on the 16th is 00:30 on the 17th in Istanbul (UTC+3).
    MediaItem m = LibraryRig::item(1, QStringLiteral("/p/a.jpg"), QDateTime(QDate(2024, 5, 16), QTime(21, 30, 5), QTimeZone::utc()),
                                   MediaKind::photo, 1);
    EXPECT_EQ(Library::renamed(m, kDefault, 1), QStringLiteral("2024-05-17_00-30-05.jpg"));
}

TEST_F(RenameTest, RenamePlanTable)
{
    struct Case {
        const char* name;
        std::vector<const char*> files;     // items in order; each is written first
        // These are on disk but are not items, so the planner must find them in the folder. With
        // X.jpg there and the item itself at X-2.jpg, both names count as taken and the item goes
        // to X-3.jpg.
        std::vector<const char*> bystanders;  // other files in the folders
        const char* templ;
        // In plan order, with paths relative to the rig. Numbering is per folder: the same target
        // name in p and q needs no suffix.
        std::vector<std::pair<const char*, const char*>> steps;  // from → to
        std::vector<const char*> skipped;                        // file names, "adı zaten böyle"
    } cases[] = {
        {"three photos of one second",
         {"p/IMG_0001.JPG", "p/IMG_0002.JPG", "p/IMG_0003.JPG"},
         {},
         "{Y}-{M}-{D}_{h}-{m}-{s}",
         {{"p/IMG_0001.JPG", "p/2024-05-17_09-03-07.jpg"},
          {"p/IMG_0002.JPG", "p/2024-05-17_09-03-07-2.jpg"},
          {"p/IMG_0003.JPG", "p/2024-05-17_09-03-07-3.jpg"}},
         {}},
        {"one second, two folders", {"p/a.jpg", "q/b.jpg"}, {}, "{Y}", {{"p/a.jpg", "p/2024.jpg"}, {"q/b.jpg", "q/2024.jpg"}}, {}},
        {"case change only is no clash", {"p/Photo.JPG"}, {}, "{ad}", {{"p/Photo.JPG", "p/Photo.jpg"}}, {}},
        // This volume keeps case: a.jpg is another file, and the sheet shows the name a.JPG gets.
        {"a.jpg beside a.JPG", {"p/a.jpg", "p/a.JPG"}, {}, "{ad}", {{"p/a.JPG", "p/a-2.jpg"}}, {"a.jpg"}},
        {"a.JPG before a.jpg", {"p/a.JPG", "p/a.jpg"}, {}, "{ad}", {{"p/a.JPG", "p/a-2.jpg"}}, {"a.jpg"}},
        {"same name skipped", {"p/2024.jpg", "p/b.png"}, {}, "{Y}", {{"p/b.png", "p/2024.png"}}, {"2024.jpg"}},
        {"own file occupies -2", {"p/X-2.jpg"}, {"p/X.jpg"}, "X", {{"p/X-2.jpg", "p/X-3.jpg"}}, {}},
        {"running index by position", {"p/a.jpg", "p/b.jpg"}, {}, "{n}", {{"p/a.jpg", "p/001.jpg"}, {"p/b.jpg", "p/002.jpg"}}, {}},
        {"numbered name takes the item's own extension",
         {"p/a.jpg", "p/b.JPG"},
         {},
         "same",
         {{"p/a.jpg", "p/same.jpg"}, {"p/b.JPG", "p/same-2.jpg"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new library for each row, so no items, template or plan carry over.
        LibraryRig rig;
        QList<MediaItem> items;
        // Ids run 5, 8, 11, apart from the list positions, so {n} giving 001 and 002 proves that
        // it counts positions. All items share one capture second, which makes date templates
        // collide.
        for (const char* f : c.files)
            items << LibraryRig::item(items.size() * 3 + 5, rig.write(QString::fromUtf8(f), "x"), local(2024, 5, 17, 9, 3, 7));
        for (const char* f : c.bystanders)
            rig.write(QString::fromUtf8(f), "other");
        // Only p is a source, yet the item in q is still planned: steps follow the items, while
        // the plan's root repeats the sources.
        rig.lib->setSources({rig.path(QStringLiteral("p"))});
        rig.setItems(items);
        rig.lib->setRenameTemplate(QString::fromUtf8(c.templ));

        planRename(rig);
        ASSERT_TRUE(rig.lib->plan().has_value());
        const Plan& plan = *rig.lib->plan();
        EXPECT_EQ(plan.title, QStringLiteral("Yeniden adlandır"));
        EXPECT_EQ(plan.root, rig.lib->sources());
        EXPECT_FALSE(plan.destination.has_value());
        EXPECT_EQ(plan.totalBytes, 0);
        // Must be an ASSERT, since the loop below indexes the plan's steps by the expected count.
        ASSERT_EQ(plan.steps.size(), qsizetype(c.steps.size()));
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = plan.steps.at(qsizetype(i));
            EXPECT_EQ(s.action, Step::Action::rename);
            EXPECT_EQ(s.from, rig.path(QString::fromUtf8(c.steps[i].first)));
            EXPECT_EQ(s.to, std::optional<QString>(rig.path(QString::fromUtf8(c.steps[i].second))));
            // A name that got a number to avoid a clash carries no note either.
            EXPECT_FALSE(s.note.has_value());
        }
        // An item whose new name equals its present one lands here instead of in the steps, and it
        // keeps that name whatever its place in the list.
        ASSERT_EQ(plan.skipped.size(), qsizetype(c.skipped.size()));
        for (size_t i = 0; i < c.skipped.size(); ++i) {
            EXPECT_EQ(plan.skipped.at(qsizetype(i)).name, QString::fromUtf8(c.skipped[i]));
            EXPECT_EQ(plan.skipped.at(qsizetype(i)).reason, QStringLiteral("adı zaten böyle"));
        }
    }
}

// The name the sheet shows is the name the file gets.
TEST_F(RenameTest, PlannedNameIsTheAppliedName)
{
    // Needs a volume that keeps case, where a.jpg and a.JPG are two files.
    LibraryRig rig;
    const QString lower = rig.write(QStringLiteral("p/a.jpg"), "one");
    const QString upper = rig.write(QStringLiteral("p/a.JPG"), "two");
    rig.setItems({LibraryRig::item(1, lower, local(2024, 5, 17, 9, 3, 7)), LibraryRig::item(2, upper, local(2024, 5, 17, 9, 3, 8))});
    rig.lib->setRenameTemplate(QStringLiteral("{ad}"));
    planRename(rig);
    ASSERT_TRUE(rig.lib->plan().has_value());
    // a.jpg already has its name, so the one step is a.JPG to a-2.jpg.
    ASSERT_EQ(rig.lib->plan()->steps.size(), 1);
    const Operation op = Executor::apply(rig.lib->plan()->title, rig.lib->plan()->steps, 1);
    ASSERT_TRUE(op.failed.isEmpty());
    ASSERT_EQ(op.steps.size(), 1);
    EXPECT_EQ(op.steps.first().to, rig.lib->plan()->steps.first().to);
    // The contents tell which file moved: "two" came from a.JPG, and a.jpg still holds "one", so
    // nothing was overwritten.
    EXPECT_EQ(LibraryRig::read(rig.path(QStringLiteral("p/a-2.jpg"))), "two");
    EXPECT_EQ(LibraryRig::read(lower), "one");
}

TEST_F(RenameTest, EmptyPlanWithoutItems)
{
    LibraryRig rig;
    Plan earlier;
    // With a plan already in place, a value in plan() proves nothing; the differing id below shows
    // that a new one was published even with nothing to rename.
    rig.lib->setPlan(earlier);
    planRename(rig);
    ASSERT_TRUE(rig.lib->plan().has_value());
    EXPECT_NE(rig.lib->plan()->id, earlier.id);
    EXPECT_EQ(rig.lib->plan()->title, QStringLiteral("Yeniden adlandır"));
    EXPECT_TRUE(rig.lib->plan()->steps.isEmpty());
    EXPECT_TRUE(rig.lib->plan()->skipped.isEmpty());
}

// The rename plan is a planning task as the organise plan is: not while a scan or job has the
// engine, and while it is made no other planner replaces it.
TEST_F(RenameTest, PlanningTaskWaitsForBusyAndHoldsTheOtherPlanners)
{
    LibraryRig rig;
    const QString a = rig.write(QStringLiteral("p/a.jpg"), "x");
    rig.lib->setSources({rig.path(QStringLiteral("p"))});
    rig.setItems({LibraryRig::item(4, a, local(2024, 5, 17, 9, 3, 7))});
    rig.lib->setRenameTemplate(QStringLiteral("{Y}"));

    rig.lib->setBusy(QStringLiteral("Taranıyor…"));
    rig.lib->makeRenamePlan();
    // Gives a task started by mistake the chance to deliver its result before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.lib->busy(), std::optional<QString>(QStringLiteral("Taranıyor…")));
    EXPECT_FALSE(rig.lib->plan().has_value());
    rig.lib->setBusy(std::nullopt);

    // All three calls come before the event loop runs again. The first takes the library, and the
    // other two must be dropped without replacing its plan.
    rig.lib->makeRenamePlan();
    rig.lib->makeTrashPlan({4}, QStringLiteral("Çöpe at"));
    rig.lib->makeOrganizePlan();
    EXPECT_FALSE(rig.lib->plan().has_value());
    ASSERT_TRUE(rig.waitFor(&Library::planChanged));
    EXPECT_EQ(rig.lib->plan()->title, QStringLiteral("Yeniden adlandır"));
    ASSERT_EQ(rig.lib->plan()->steps.size(), 1);
    EXPECT_EQ(rig.lib->plan()->steps.first().to, std::optional<QString>(rig.path(QStringLiteral("p/2024.jpg"))));
    EXPECT_FALSE(rig.lib->busy().has_value());
    // The same call that was dropped above now works, as the library is free again. Its plan is
    // there on return, so no wait is needed.
    rig.lib->makeTrashPlan({4}, QStringLiteral("Çöpe at"));
    EXPECT_EQ(rig.lib->plan()->title, QStringLiteral("Çöpe at"));
}
