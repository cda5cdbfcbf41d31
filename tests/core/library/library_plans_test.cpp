/*
 * Checks what the library's planners propose, without applying a plan. Items are handed to the
 * library directly instead of being scanned, while small files in a temporary folder supply the
 * sizes, contents and name clashes that the planners look at. The organise planner works in the
 * background, so its tests start it, let the event loop deliver the result and then read the
 * stored plan; the trash and move planners have their plan ready on return. All of them share one
 * plan slot and one busy state, and several tests are about who may write to these and when.
 */
#include "core/library/library.h"
#include "platform/clock.h"
#include "support/libplans_fixtures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <iostream>
#include <stdexcept>
#include <vector>

using fovatest::LibraryRig;

namespace {

// Takes a wall-clock time in the application's zone and returns it in UTC. In Berlin local(2024,
// 5, 17) is 10:00 UTC on that day. Call it inside a test body, where the fixture's zone is already
// in force.
QDateTime local(int y, int mo, int d, int h = 12, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), sysclock::timeZone()).toUTC();
}

class PlansTest : public ::testing::Test {
protected:
    // Folder names depend on the local day, so the zone is pinned for the length of each test.
    // Otherwise the expected paths would change with the machine's own setting.
    fovatest::ScopedTimeZone tz{"Europe/Berlin"};
};

// Runs the organise planner and waits for its background task.
void planOrganise(LibraryRig& rig)
{
    rig.lib->makeOrganizePlan();
    // Busy has to be set before makeOrganizePlan returns, as it is what holds the other planners
    // back. The library must be idle and have items when this helper is called, or the planner
    // returns without starting.
    EXPECT_EQ(rig.lib->busy(), std::optional<QString>(QStringLiteral("Plan hazırlanıyor…")));
    ASSERT_TRUE(rig.waitFor(&Library::planChanged));
    // When the new plan is announced the library must be free again, so that the next action can
    // start at once.
    EXPECT_FALSE(rig.lib->busy().has_value());
}

}  // namespace

// Tests the mapping from date, kind and settings to a folder, with no planning and no file on
// disk. The UTC cases straddle midnight in Berlin: 22:30 UTC on 31 May is 00:30 on 1 June, which
// moves the photo from 2024/05 to 2024/06.
TEST_F(PlansTest, FolderPathLayouts)
{
    struct Case {
        const char* name;
        QDateTime date;
        MediaKind kind;
        OrganizeFormat format;
        bool videosApart;
        // The folder relative to wherever the files are organised, with neither a leading slash
        // nor the file name.
        const char* expected;
    } cases[] = {
        {"year/month", local(2024, 5, 17), MediaKind::photo, OrganizeFormat::yearMonth, false, "2024/05"},
        {"year/month-day", local(2024, 5, 17), MediaKind::photo, OrganizeFormat::yearMonthDay, false, "2024/05-17"},
        {"year/date", local(2024, 5, 17), MediaKind::photo, OrganizeFormat::yearDate, false, "2024/2024-05-17"},
        {"video apart", local(2024, 5, 17), MediaKind::video, OrganizeFormat::yearMonth, true, "Videolar/2024/05"},
        {"raw never apart", local(2024, 5, 17), MediaKind::raw, OrganizeFormat::yearMonth, true, "2024/05"},
        {"video kept with photos", local(2024, 5, 17), MediaKind::video, OrganizeFormat::yearDate, false,
         "2024/2024-05-17"},
        // 22:30 UTC is already the next day in summer time (UTC+2) and in winter time (UTC+1).
        {"summer midnight", QDateTime(QDate(2024, 5, 16), QTime(22, 30), QTimeZone::utc()), MediaKind::photo,
         OrganizeFormat::yearMonthDay, false, "2024/05-17"},
        {"month turns", QDateTime(QDate(2024, 5, 31), QTime(22, 30), QTimeZone::utc()), MediaKind::photo,
         OrganizeFormat::yearMonth, false, "2024/06"},
        {"new year in winter", QDateTime(QDate(2024, 12, 31), QTime(23, 30), QTimeZone::utc()), MediaKind::photo,
         OrganizeFormat::yearDate, false, "2025/2025-01-01"},
        {"day of the clock change", QDateTime(QDate(2024, 3, 30), QTime(23, 30), QTimeZone::utc()),
         MediaKind::photo, OrganizeFormat::yearMonthDay, false, "2024/03-31"},
        {"short year padded", local(987, 1, 2), MediaKind::photo, OrganizeFormat::yearDate, false,
         "0987/0987-01-02"},
    };
    LibraryRig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One rig serves the whole table, so both settings are written for every case; leaving one
        // out would let the value of the case before leak in.
        rig.lib->setOrgFormat(c.format);
        rig.lib->setOrgVideosApart(c.videosApart);
        EXPECT_EQ(rig.lib->folderPath(LibraryRig::item(1, QStringLiteral("/x/a.jpg"), c.date, c.kind, 1)),
                  QString::fromUtf8(c.expected));
    }
}

// Runs the organise planner on small file trees and compares steps, skips and notes in full. For a
// target that is already taken, the bytes decide: equal content is skipped, other content gets a
// numbered name. With "one" and "two" both heading for S/2024/05/IMG_0001.JPG, the first keeps its
// name and the second becomes IMG_0001 (2).JPG; had both held "same", the second would be skipped.
TEST_F(PlansTest, OrganiseTable)
{
    // A file to create on disk. One that is not listed in the items as well is unknown to the
    // library and plays the part of something already lying at the target.
    struct File {
        const char* rel;
        const char* content;
    };
    // An expected step. The order counts: steps are compared by index and follow the order of the
    // items, and the earlier item is the one that keeps its name in a clash.
    struct Move {
        const char* from;
        const char* to;    // relative to the temporary folder, or absolute when it starts with "/"
        const char* note;  // empty: none
    };
    // An expected skip, identified by the bare file name as the plan reports it, not by a path.
    struct Skip {
        const char* name;
        const char* reason;
    };
    struct Case {
        const char* name;
        std::vector<File> files;
        std::vector<const char*> items;
        std::vector<const char*> sources;  // as for Move::to
        std::vector<Move> steps;
        std::vector<Skip> skipped;
        // Makes every digest request come back empty, as if no file could be read. Equal content
        // can then not be proven, so even two files holding "same" must be treated as different
        // and both be kept.
        bool unreadable = false;
        bool numbered = false;  // needs the executor's numbered names
    } cases[] = {
        {"already in place", {{"S/2024/05/a.jpg", "x"}}, {"S/2024/05/a.jpg"}, {"S"}, {}, {{"a.jpg", "zaten yerinde"}}},
        {"two files, one name",
         {{"S/a/IMG_0001.JPG", "one"}, {"S/b/IMG_0001.JPG", "two"}},
         {"S/a/IMG_0001.JPG", "S/b/IMG_0001.JPG"},
         {"S"},
         {{"S/a/IMG_0001.JPG", "S/2024/05/IMG_0001.JPG", ""},
          {"S/b/IMG_0001.JPG", "S/2024/05/IMG_0001 (2).JPG", "aynı adlı başka dosya var; “IMG_0001 (2).JPG” olarak"}},
         {},
         false,
         true},
        {"byte copies from two folders",
         {{"S/a/IMG_0001.JPG", "same"}, {"S/b/IMG_0001.JPG", "same"}},
         {"S/a/IMG_0001.JPG", "S/b/IMG_0001.JPG"},
         {"S"},
         {{"S/a/IMG_0001.JPG", "S/2024/05/IMG_0001.JPG", ""}},
         {{"IMG_0001.JPG", "birebir kopyası aynı klasöre gidiyor"}}},
        {"names differing in case clash",
         {{"S/a/IMG_1.JPG", "one"}, {"S/b/img_1.jpg", "two"}},
         {"S/a/IMG_1.JPG", "S/b/img_1.jpg"},
         {"S"},
         {{"S/a/IMG_1.JPG", "S/2024/05/IMG_1.JPG", ""},
          {"S/b/img_1.jpg", "S/2024/05/img_1 (2).jpg", "aynı adlı başka dosya var; “img_1 (2).jpg” olarak"}},
         {},
         false,
         true},
        {"names differing in case, same bytes",
         {{"S/a/IMG_1.JPG", "same"}, {"S/b/img_1.jpg", "same"}},
         {"S/a/IMG_1.JPG", "S/b/img_1.jpg"},
         {"S"},
         {{"S/a/IMG_1.JPG", "S/2024/05/IMG_1.JPG", ""}},
         {{"img_1.jpg", "birebir kopyası aynı klasöre gidiyor"}}},
        {"same file already at the target",
         {{"S/x/a.jpg", "same"}, {"S/2024/05/a.jpg", "same"}},
         {"S/x/a.jpg"},
         {"S"},
         {},
         {{"a.jpg", "hedefte aynısı var"}}},
        {"other bytes of the same size at the target",
         {{"S/x/a.jpg", "aaaa"}, {"S/2024/05/a.jpg", "bbbb"}},
         {"S/x/a.jpg"},
         {"S"},
         {{"S/x/a.jpg", "S/2024/05/a (2).jpg", "aynı adlı başka dosya var; “a (2).jpg” olarak"}},
         {},
         false,
         true},
        {"nested sources: the innermost wins",
         {{"A/B/x.jpg", "x"}, {"A/y.jpg", "y"}},
         {"A/B/x.jpg", "A/y.jpg"},
         {"A/B", "A"},
         {{"A/B/x.jpg", "A/B/2024/05/x.jpg", ""}, {"A/y.jpg", "A/2024/05/y.jpg", ""}},
         {}},
        {"outer source only",
         {{"A/B/x.jpg", "x"}},
         {"A/B/x.jpg"},
         {"A"},
         {{"A/B/x.jpg", "A/2024/05/x.jpg", ""}},
         {}},
        {"no source holds the file", {{"S/x/a.jpg", "a"}}, {"S/x/a.jpg"}, {"T"}, {{"S/x/a.jpg", "S/x/2024/05/a.jpg", ""}}, {}},
        {"the root folder as source", {{"S/a.jpg", "a"}}, {"S/a.jpg"}, {"/"}, {{"S/a.jpg", "/2024/05/a.jpg", ""}}, {}},
        // Neither file can be read: nothing says they are the same, so the second is kept under a new name.
        {"two unreadable files of one size",
         {{"S/a/p.jpg", "1111"}, {"S/b/p.jpg", "2222"}},
         {"S/a/p.jpg", "S/b/p.jpg"},
         {"S"},
         {{"S/a/p.jpg", "S/2024/05/p.jpg", ""},
          {"S/b/p.jpg", "S/2024/05/p (2).jpg", "aynı adlı başka dosya var; “p (2).jpg” olarak"}},
         {},
         true,
         true},
        {"unreadable file at the target",
         {{"S/x/a.jpg", "same"}, {"S/2024/05/a.jpg", "same"}},
         {"S/x/a.jpg"},
         {"S"},
         {{"S/x/a.jpg", "S/2024/05/a (2).jpg", "aynı adlı başka dosya var; “a (2).jpg” olarak"}},
         {},
         true,
         true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case gives it its own folder and library, so files and plans of one
        // case cannot cause clashes in the next.
        Library::Io io = fovatest::testIo();
        // Replaced before the rig is built, because the rig takes the services in its constructor.
        if (c.unreadable)
            io.sha256 = [](const QString&, std::optional<qint64>) { return std::optional<QString>(); };
        LibraryRig rig(io);
        // Skips this one case and goes on with the table; GTEST_SKIP would leave the whole test
        // and drop the cases after it.
        if (c.numbered && !fovatest::executorHasUniqueNames(rig.env)) {
            std::cout << "[ SKIPPED  ] case \"" << c.name << "\": Executor::uniqueURL is still a placeholder\n";
            continue;
        }
        // Turns "S/a.jpg" into a path below the rig's temporary folder and leaves "/2024/05/a.jpg"
        // as it is. The case with the root folder as source needs the absolute form.
        auto abs = [&](const char* p) {
            const QString s = QString::fromUtf8(p);
            return s.startsWith(QLatin1Char('/')) ? s : rig.path(s);
        };
        for (const File& f : c.files)
            rig.write(QString::fromUtf8(f.rel), QByteArray(f.content));
        QStringList sources;
        for (const char* s : c.sources)
            sources << abs(s);
        rig.lib->setSources(sources);
        QList<MediaItem> items;
        // The ids run from 10 upwards and are distinct within a case. All items share the date 17
        // May 2024, which is why the targets in the table end in 2024/05.
        for (const char* p : c.items)
            items << LibraryRig::item(items.size() + 10, abs(p), local(2024, 5, 17));
        rig.setItems(items);

        planOrganise(rig);
        ASSERT_TRUE(rig.lib->plan().has_value());
        const Plan& plan = *rig.lib->plan();
        // Fatal on purpose: the loop below indexes the plan by the table's length, so the sizes
        // have to agree first.
        ASSERT_EQ(plan.steps.size(), qsizetype(c.steps.size()));
        qint64 bytes = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = plan.steps.at(qsizetype(i));
            EXPECT_EQ(s.action, Step::Action::move);
            EXPECT_EQ(s.from, abs(c.steps[i].from));
            EXPECT_EQ(s.to, std::optional<QString>(abs(c.steps[i].to)));
            const QString note = QString::fromUtf8(c.steps[i].note);
            // The table writes "no note" as an empty string, but the plan must hold no value at
            // all, not an empty text.
            EXPECT_EQ(s.note, note.isEmpty() ? std::nullopt : std::optional<QString>(note));
            // The source can still be measured here because planning moves nothing. Only steps are
            // added up: for two copies of "same" with one skipped, the total is 4 bytes and not 8.
            bytes += QFileInfo(s.from).size();
        }
        ASSERT_EQ(plan.skipped.size(), qsizetype(c.skipped.size()));
        for (size_t i = 0; i < c.skipped.size(); ++i) {
            EXPECT_EQ(plan.skipped.at(qsizetype(i)).name, QString::fromUtf8(c.skipped[i].name));
            EXPECT_EQ(plan.skipped.at(qsizetype(i)).reason, QString::fromUtf8(c.skipped[i].reason));
        }
        EXPECT_EQ(plan.totalBytes, bytes);
        EXPECT_EQ(plan.title, QStringLiteral("Tarihe göre klasörlere taşı"));
        // Without a chosen destination the files stay within their sources, so the plan names no
        // destination and its root is just the source list, in the given order.
        EXPECT_FALSE(plan.destination.has_value());
        EXPECT_EQ(plan.root, sources);
    }
}

// Combines a destination, copying, separate videos and the month-day layout, to see that the
// settings work together and that the plan describes them correctly.
TEST_F(PlansTest, OrganiseIntoDestinationByCopy)
{
    LibraryRig rig;
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "aaa");
    const QString v = rig.write(QStringLiteral("S/clip.mov"), "vvvvv");
    // The real folder is made before the link to it, so the link can be resolved when the plan is
    // made.
    rig.mkdir(QStringLiteral("real"));
    // The destination is stored as given (through a link) but the steps use the resolved folder.
    ASSERT_TRUE(QFile::link(rig.path(QStringLiteral("real")), rig.path(QStringLiteral("D"))));
    rig.lib->setSources({rig.path(QStringLiteral("S"))});
    rig.lib->setOrgDest(rig.path(QStringLiteral("D")));
    rig.lib->setOrgCopy(true);
    rig.lib->setOrgVideosApart(true);
    rig.lib->setOrgFormat(OrganizeFormat::yearMonthDay);
    rig.setItems({LibraryRig::item(1, a, local(2024, 5, 17)), LibraryRig::item(2, v, local(2023, 1, 2), MediaKind::video)});

    planOrganise(rig);
    ASSERT_TRUE(rig.lib->plan().has_value());
    const Plan& plan = *rig.lib->plan();
    EXPECT_EQ(plan.title, QStringLiteral("Tarihe göre klasörlere kopyala"));
    EXPECT_EQ(plan.destination, std::optional<QString>(rig.path(QStringLiteral("D"))));
    // The root lists the source first and then the destination, by its link path and not the
    // resolved one.
    EXPECT_EQ(plan.root, QStringList({rig.path(QStringLiteral("S")), rig.path(QStringLiteral("D"))}));
    // Three bytes for a.jpg and five for clip.mov; copies count just as moves do.
    EXPECT_EQ(plan.totalBytes, 8);
    ASSERT_EQ(plan.steps.size(), 2);
    EXPECT_EQ(plan.steps[0].action, Step::Action::copy);
    EXPECT_EQ(plan.steps[0].to, std::optional<QString>(rig.path(QStringLiteral("real/2024/05-17/a.jpg"))));
    EXPECT_EQ(plan.steps[1].to, std::optional<QString>(rig.path(QStringLiteral("real/Videolar/2023/01-02/clip.mov"))));
    // Steps of one plan need different ids so that they can be told apart.
    EXPECT_NE(plan.steps[0].id, plan.steps[1].id);
}

// Covers both reasons for not starting: first an empty library, then a library that has an item
// but is busy with something else.
TEST_F(PlansTest, OrganiseStopsWithoutItemsOrWhileBusy)
{
    LibraryRig rig;
    // Created before the first call so that it counts over both halves of the test.
    fovatest::SignalCount planned(rig.lib.get(), &Library::planChanged);
    rig.lib->makeOrganizePlan();
    EXPECT_FALSE(rig.lib->busy().has_value());

    const QString a = rig.write(QStringLiteral("S/a.jpg"), "a");
    rig.setItems({LibraryRig::item(1, a, local(2024, 5, 17))});
    // Stands in for a running scan. The planner must leave this text alone, since overwriting it
    // would claim a busy state that belongs to other work.
    rig.lib->setBusy(QStringLiteral("Taranıyor…"));
    rig.lib->makeOrganizePlan();
    EXPECT_EQ(rig.lib->busy(), std::optional<QString>(QStringLiteral("Taranıyor…")));
    // Lets a result that was wrongly queued arrive before the count is read; without this the zero
    // could simply mean that nothing had been delivered yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(planned.count(), 0);
    EXPECT_FALSE(rig.lib->plan().has_value());
}

// While the organise plan is being made the other planners do nothing, so its result never
// replaces a plan the user made meanwhile; afterwards they work again.
TEST_F(PlansTest, OtherPlannersWaitForTheOrganisePlanning)
{
    LibraryRig rig;
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "12345");
    rig.lib->setSources({rig.path(QStringLiteral("S"))});
    rig.setItems({LibraryRig::item(4, a, local(2024, 5, 17))});

    rig.lib->makeOrganizePlan();
    ASSERT_TRUE(rig.lib->busy().has_value());
    // The planning task cannot hand its plan over before the event loop runs.
    rig.lib->makeTrashPlan({4}, QStringLiteral("Çöpe at"));
    // Item 4 exists, so these calls would have something to do on an idle library; being busy is
    // what stops them.
    rig.lib->makeMovePlanTo({4}, rig.path(QStringLiteral("T")), false, QStringLiteral("Taşı"));
    rig.lib->makeMovePlanInto({4}, QStringLiteral("Seçilenler"), false, QStringLiteral("Taşı"));
    rig.lib->makeRenamePlan();
    EXPECT_FALSE(rig.lib->plan().has_value());
    // The busy check has to come before the question: the user must not be asked for a folder
    // whose answer would then be dropped.
    EXPECT_TRUE(rig.prompts.folderRequests.isEmpty());
    ASSERT_TRUE(rig.waitFor(&Library::planChanged));
    ASSERT_TRUE(rig.lib->plan().has_value());
    EXPECT_EQ(rig.lib->plan()->title, QStringLiteral("Tarihe göre klasörlere taşı"));
    EXPECT_FALSE(rig.lib->busy().has_value());

    // The same call that was ignored above now replaces the organise plan, and does so before it
    // returns.
    rig.lib->makeTrashPlan({4}, QStringLiteral("Çöpe at"));
    EXPECT_EQ(rig.lib->plan()->title, QStringLiteral("Çöpe at"));
}

// A planner that fails hands the engine back without a plan.
TEST_F(PlansTest, FailedOrganisePlanningIsNotBusyForEver)
{
    Library::Io io = fovatest::testIo();
    // The exception is thrown inside the planning work. It has to be caught there and must still
    // lead to the busy state being cleared, or no later plan could be made.
    io.sha256 = [](const QString&, std::optional<qint64>) -> std::optional<QString> { throw std::runtime_error("read"); };
    LibraryRig rig(io);
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "12345");
    rig.write(QStringLiteral("S/2024/05/a.jpg"), "54321");  // same size: the digests are asked for
    rig.lib->setSources({rig.path(QStringLiteral("S"))});
    rig.setItems({LibraryRig::item(4, a, local(2024, 5, 17))});
    rig.lib->makeOrganizePlan();
    // Waits for busyChanged because a failed planning has no plan to announce. Busy was already
    // switched on within makeOrganizePlan, so the change awaited here is the one that switches it
    // off.
    ASSERT_TRUE(rig.waitFor(&Library::busyChanged));
    EXPECT_FALSE(rig.lib->busy().has_value());
    EXPECT_FALSE(rig.lib->plan().has_value());
    rig.lib->makeTrashPlan({4}, QStringLiteral("Çöpe at"));
    EXPECT_TRUE(rig.lib->plan().has_value());
}

// The trash planner works on ids. Unknown ids are dropped, and if none is left the stored plan
// stays and the user gets a message instead.
TEST_F(PlansTest, TrashPlan)
{
    LibraryRig rig;
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "12345");
    const QString b = rig.write(QStringLiteral("S/b.jpg"), "123");
    rig.lib->setSources({rig.path(QStringLiteral("S"))});
    rig.setItems({LibraryRig::item(4, a, local(2024, 5, 17)), LibraryRig::item(9, b, local(2024, 5, 18))});

    // A plan made by hand with its own id shows whether the useless request below leaves the
    // stored plan untouched.
    Plan earlier;
    earlier.title = QStringLiteral("önceki");
    rig.lib->setPlan(earlier);
    rig.lib->makeTrashPlan({77, 78}, QStringLiteral("Çöpe at"));
    ASSERT_TRUE(rig.lib->plan().has_value());
    EXPECT_EQ(rig.lib->plan()->id, earlier.id);
    EXPECT_EQ(rig.lib->message(), std::optional<QString>(QStringLiteral("Önce işaretle.")));

    // The steps follow the order of the ids passed in, not that of the items: 9 gives b.jpg with 3
    // bytes, 77 is dropped and 4 gives a.jpg with 5 bytes, 8 in total.
    rig.lib->makeTrashPlan({9, 77, 4}, QStringLiteral("Çöpe at"));
    const Plan& plan = *rig.lib->plan();
    EXPECT_EQ(plan.title, QStringLiteral("Çöpe at"));
    ASSERT_EQ(plan.steps.size(), 2);
    EXPECT_EQ(plan.steps[0].from, b);
    EXPECT_EQ(plan.steps[1].from, a);
    for (const Step& s : plan.steps) {
        EXPECT_EQ(s.action, Step::Action::trash);
        // The plan leaves the place in the trash open, so a trash step carries no target.
        EXPECT_FALSE(s.to.has_value());
        EXPECT_FALSE(s.note.has_value());
    }
    EXPECT_EQ(plan.totalBytes, 8);
    EXPECT_FALSE(plan.destination.has_value());
    EXPECT_EQ(plan.root, rig.lib->sources());
}

// Moves or copies chosen items straight into one folder, without dated subfolders. Clashes are
// solved by numbering alone, with neither skips for equal content nor notes.
TEST_F(PlansTest, MovePlanToFolder)
{
    LibraryRig rig;
    const QString target = rig.mkdir(QStringLiteral("T"));
    const QString inside = rig.write(QStringLiteral("T/in.jpg"), "in");
    const QString a = rig.write(QStringLiteral("S/a/x.jpg"), "one");
    const QString b = rig.write(QStringLiteral("S/b/X.JPG"), "two");
    const QString c = rig.write(QStringLiteral("S/c/in.jpg"), "three");
    rig.lib->setSources({rig.path(QStringLiteral("S"))});
    rig.setItems({LibraryRig::item(1, inside, local(2024, 5, 17)), LibraryRig::item(2, a, local(2024, 5, 17)),
                  LibraryRig::item(3, b, local(2024, 5, 17)), LibraryRig::item(4, c, local(2024, 5, 17))});

    rig.lib->makeMovePlanTo({}, target, false, QStringLiteral("Taşı"));
    // An empty selection still stores a plan, one without steps. The trash planner differs here:
    // it keeps the earlier plan when it finds nothing to do.
    ASSERT_TRUE(rig.lib->plan().has_value());
    EXPECT_TRUE(rig.lib->plan()->steps.isEmpty());

    rig.lib->makeMovePlanTo({1, 2}, target, true, QStringLiteral("Kopyala"));
    const Plan& plan = *rig.lib->plan();
    EXPECT_EQ(plan.title, QStringLiteral("Kopyala"));
    EXPECT_EQ(plan.destination, std::optional<QString>(target));
    EXPECT_EQ(plan.root, QStringList({rig.path(QStringLiteral("S")), target}));
    // This planner does not add up sizes: the total is 0 although the 3 bytes of x.jpg are to be
    // copied.
    EXPECT_EQ(plan.totalBytes, 0);
    EXPECT_TRUE(plan.skipped.isEmpty());
    ASSERT_EQ(plan.steps.size(), 1);  // the file already in the folder is left out silently
    EXPECT_EQ(plan.steps[0].action, Step::Action::copy);
    EXPECT_EQ(plan.steps[0].to, std::optional<QString>(target + QStringLiteral("/x.jpg")));

    // Placed here and not at the top, since the checks above need no numbered names and can run
    // without them.
    FOVA_REQUIRE_UNIQUE_NAMES(rig.env);
    rig.lib->makeMovePlanTo({2, 3, 4}, target, false, QStringLiteral("Taşı"));
    // Read anew because the second call has put another plan in place of the one that was checked
    // above.
    const Plan& moves = *rig.lib->plan();
    // A target name counts as taken if an earlier step of the plan claims it or a file on disk has
    // it. x.jpg is free; X.JPG then clashes with that step, though T holds no such file; in.jpg
    // clashes with the file in T. The number goes before the extension, and the letters keep their
    // case.
    ASSERT_EQ(moves.steps.size(), 3);
    EXPECT_EQ(moves.steps[0].to, std::optional<QString>(target + QStringLiteral("/x.jpg")));
    EXPECT_EQ(moves.steps[1].to, std::optional<QString>(target + QStringLiteral("/X (2).JPG")));  // case clash
    EXPECT_EQ(moves.steps[2].to, std::optional<QString>(target + QStringLiteral("/in (2).jpg")));  // on disk
    for (const Step& s : moves.steps) {
        EXPECT_EQ(s.action, Step::Action::move);
        EXPECT_FALSE(s.note.has_value());
    }
}

// This planner asks for a parent folder and plans a named folder below it. The test goes through
// no items, a cancelled question and then a series of names.
TEST_F(PlansTest, MovePlanIntoChosenFolder)
{
    LibraryRig rig;
    const QString a = rig.write(QStringLiteral("S/a.jpg"), "a");
    const QString parent = rig.mkdir(QStringLiteral("P"));
    // Two sources, to show that the question starts in the first of them.
    rig.lib->setSources({rig.path(QStringLiteral("S")), rig.path(QStringLiteral("S2"))});
    rig.setItems({LibraryRig::item(1, a, local(2024, 5, 17))});

    // No item: no question.
    rig.lib->makeMovePlanInto({5}, QStringLiteral("Ayşe"), false, QStringLiteral("Taşı"));
    EXPECT_TRUE(rig.prompts.folderRequests.isEmpty());
    EXPECT_FALSE(rig.lib->plan().has_value());

    // Cancelled: nothing stored.
    rig.lib->makeMovePlanInto({1}, QStringLiteral("Ayşe"), false, QStringLiteral("Taşı"));
    ASSERT_EQ(rig.prompts.folderRequests.size(), 1);
    // A reference into the recorded requests, so it is read here, before the loop below adds more
    // of them.
    const prompts::FolderRequest& req = rig.prompts.folderRequests.first();
    EXPECT_EQ(req.message, QStringLiteral("“Ayşe” klasörü nerede açılsın?"));
    EXPECT_EQ(req.confirm, QStringLiteral("Burayı Seç"));
    EXPECT_EQ(req.startDir, rig.path(QStringLiteral("S")));
    EXPECT_TRUE(req.canCreateFolders);
    EXPECT_FALSE(req.multiple);
    EXPECT_FALSE(rig.lib->plan().has_value());

    // A typed name stays one folder below the chosen one.
    struct Case {
        const char* name;
        // The single folder name expected for the typed one. Slashes and colons become hyphens, so
        // "../../etc" turns into "..-..-etc", one plain name that cannot climb. "." and ".." have
        // nothing to replace but would mean the parent or the folder above it, hence "_". An empty
        // name gets a default.
        const char* folder;
    } cases[] = {
        {"Ayşe", "Ayşe"},
        {"../../etc", "..-..-etc"},
        {"a/b:c", "a-b-c"},
        {".", "_"},
        {"..", "_"},
        {"", "Adsız klasör"},
        {"Deniz kenarı", "Deniz kenarı"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer has to be queued before the call, which asks and plans in one go. It is a
        // list because the same prompt can also return several folders.
        rig.prompts.folderAnswers.push_back({parent});
        rig.lib->makeMovePlanInto({1}, QString::fromUtf8(c.name), true, QStringLiteral("Kopyala"));
        ASSERT_TRUE(rig.lib->plan().has_value());
        const QString folder = parent + QLatin1Char('/') + QString::fromUtf8(c.folder);
        // Comparing the whole path shows that the new folder lies directly below the chosen
        // parent, whatever was typed.
        EXPECT_EQ(rig.lib->plan()->destination, std::optional<QString>(folder));
        ASSERT_EQ(rig.lib->plan()->steps.size(), 1);
        EXPECT_EQ(rig.lib->plan()->steps[0].to, std::optional<QString>(folder + QStringLiteral("/a.jpg")));
        EXPECT_EQ(rig.lib->plan()->steps[0].action, Step::Action::copy);
        EXPECT_EQ(rig.lib->plan()->title, QStringLiteral("Kopyala"));
    }
}
