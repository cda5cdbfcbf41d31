// The exact, similar and quality views over lab engines whose state is set through the library's
// setters (no files): the texts, the marks they make, the plans they ask for, the level picker, the
// chips, and the group list's scrolling.
#include "ui/folder/exactview.h"
#include "ui/folder/groupcard.h"
#include "ui/folder/grouplistview.h"
#include "ui/folder/qualityview.h"
#include "ui/folder/similarview.h"

#include "fova-viewlab/fixtures/labengines.h"
#include "support/libstate_fixtures.h"
#include "support/tempenv.h"
#include "ui/kit/chiprow.h"
#include "ui/kit/emptyview.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/gate.h"
#include "ui/kit/header.h"
#include "ui/kit/markbar.h"
#include "ui/kit/segmentedcontrol.h"
#include "ui/tiles/foldertilemodel.h"
#include "ui/tiles/tilegridview.h"
#include "ui/tiles/tilestripview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimeZone>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using fovatest::libstate::makeItem;

namespace {

// A fixed instant in UTC, so item dates do not depend on when the tests run. items() dates its
// photos in seconds from here, printedPairs() in days.
const QDateTime kBase(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());

// The id is the number in the file name, so a path can be turned back into its id: the folder test
// in QualityView reads 4 out of "/foto/IMG_4.jpg" that way.
QString pathOf(qint64 id)
{
    return QStringLiteral("/foto/IMG_%1.jpg").arg(id);
}

// Without a best, the group has no member to keep: ExactView's marking then takes every id in it.
// The order of the items is the order in which the card shows its tiles.
MediaGroup group(const QString& title, const QList<qint64>& items, std::optional<qint64> best,
                 std::optional<QString> detail = std::nullopt)
{
    MediaGroup g;
    g.title = title;
    g.items = items;
    g.best = best;
    g.detail = detail;
    return g;
}

// Runs the event loop for three rounds, since an event handled in one round can post more work for
// the next. Needed wherever a view answers the library or a click through queued calls; checks
// made earlier would still see the old state.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Lab engines in a temporary folder with one view on top. Members are destroyed in reverse order,
// so the view goes first, then the engines it refers to, then the folder they work in. Reordering
// the fields would leave the view holding references to a dead library.
struct Rig {
    fovatest::TempEnv env;
    std::unique_ptr<LabEngines> engines = std::make_unique<LabEngines>(env.root());
    std::unique_ptr<QWidget> view;

    // The library that the views read and the tests change; it lives as long as the engines.
    Library& lib() { return engines->library; }

    // n items (ids 0…n-1) of the given size, one second apart.
    void items(int n, qint64 size = 1000)
    {
        QList<MediaItem> all;
        for (int i = 0; i < n; ++i)
            all << makeItem(i, pathOf(i), size, MediaKind::photo, kBase.addSecs(i), DateSource::exif);
        fovatest::libstate::publishItems(lib(), all);
    }
    // Takes ownership of the view and hands back a plain pointer of its own type, valid until the
    // next show() or the end of the rig. Library state that should be there from the start has to
    // be set before the view is constructed.
    template <class V>
    V* show(V* v)
    {
        view.reset(v);
        view->resize(950, 720);
        view->show();
        // Visibility checks and scroll ranges need a window that is really on screen and laid out,
        // hence the wait before any test looks at it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
        return v;
    }
    template <class W>
    W* part(const QString& name) const
    {
        // Looks up by object name among all descendants. The result is null when the name or the
        // type does not match, or when the page holding the widget has not been built yet.
        return view->findChild<W*>(name);
    }
    QString subtitle() const
    {
        // The header's second line; "" while hidden.
        const QList<FitLabel*> lines = view->findChild<Header*>()->findChildren<FitLabel*>();
        return lines.size() == 2 && lines[1]->isVisible() ? lines[1]->text() : QStringLiteral("<none>");
    }
    bool markBarShown() const
    {
        // A view without any bar and one whose bar is hidden both give false.
        auto* bar = view->findChild<MarkBar*>();
        return bar && bar->isVisible();
    }
    QString emptyText() const
    {
        // Takes the first empty-state widget that is visible; hidden ones are passed over, so the
        // result is a null string while a list or grid is on show.
        for (auto* e : view->findChildren<EmptyView*>())
            if (e->isVisible())
                return e->text();
        return {};
    }
};

}  // namespace

TEST(ExactView, HeaderBodyAndBarFollowTheGroups)
{
    // One row per state of the exact section; everything the header, the body and the bar should
    // show follows from the groups alone.
    struct Case {
        const char* name;
        QList<MediaGroup> groups;
        const char* subtitle;
        const char* empty;  // null: the list shows
        bool bar;
    };
    const Case table[] = {
        {"no groups", {}, "<none>", "Birebir kopya bulunmadı.", false},
        {"2 groups, 3 KB of extras",
         {group("IMG_0.jpg", {0, 1}, 0, QStringLiteral("2 kopya")), group("IMG_2.jpg", {2, 3}, 2, QStringLiteral("2 kopya"))},
         "2 grup · fazlalıklar 3 KB yer kaplıyor",
         nullptr,
         true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each row, so no groups or widgets carry over from the previous one.
        Rig rig;
        // The size feeds the subtitle: each of the two groups has one copy besides its best, and 2
        // × 1536 bytes = 3072 bytes = 3 KB. The best copies are not counted.
        rig.items(4, 1536);
        rig.lib().setExactGroups(c.groups);
        auto* view = rig.show(new ExactView(rig.lib(), rig.engines->thumbs));
        EXPECT_EQ(rig.subtitle(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(rig.markBarShown(), c.bar);
        if (c.empty) {
            EXPECT_EQ(rig.emptyText(), QString::fromUtf8(c.empty));
            EXPECT_FALSE(view->list()->isVisible());
            EXPECT_FALSE(rig.part<QPushButton>(QStringLiteral("exact.markRedundant"))->isVisible());
            // Without groups there is no card to look at, so the remaining checks are for the
            // filled row only.
            continue;
        }
        EXPECT_TRUE(view->list()->isVisible());
        EXPECT_EQ(view->list()->rowCount(), 2);
        // The second card is used, so a view that filled every card from the first group would
        // fail on the title and the badges.
        GroupCard* card = view->list()->card(1);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->title()->text(), QStringLiteral("IMG_2.jpg"));
        EXPECT_TRUE(card->detail()->isVisible());
        EXPECT_EQ(card->detail()->text(), QStringLiteral("2 kopya"));
        EXPECT_FALSE(card->advice()->isVisible());
        // File names as badges, the best framed.
        EXPECT_EQ(card->tiles()->face(1).badge, QStringLiteral("IMG_3.jpg"));
        EXPECT_TRUE(card->tiles()->face(0).look.bestTag);
        EXPECT_FALSE(card->tiles()->face(1).look.bestTag);
    }
}

TEST(ExactView, AMemberTheLibraryNoLongerKnowsHasNoTile)
{
    Rig rig;
    rig.items(3);
    // Id 7 was never published, as items(3) gives only 0 to 2. It is skipped, while the others
    // keep the order of the group.
    rig.lib().setExactGroups({group("IMG_0.jpg", {0, 1, 7, 2}, 0)});
    auto* view = rig.show(new ExactView(rig.lib(), rig.engines->thumbs));
    ASSERT_NE(view->list()->card(0), nullptr);
    EXPECT_EQ(view->list()->card(0)->tiles()->ids(), (QList<qint64>{0, 1, 2}));

    // Trashed since: its tile goes, the rest stay.
    rig.items(2);
    settle();
    EXPECT_EQ(view->list()->card(0)->tiles()->ids(), (QList<qint64>{0, 1}));
}

TEST(ExactView, MarkingTheExtrasReplacesEveryOtherMark)
{
    Rig rig;
    rig.items(8);
    // Group "a" keeps its best, 0, and gives 1 and 2; group "b" has no best and gives both 3 and
    // 4. The marks set next, 5 to 7, belong to neither group and must be gone after the click.
    rig.lib().setExactGroups({group("a", {0, 1, 2}, 0), group("b", {3, 4}, std::nullopt)});
    rig.lib().setMarked({5, 6, 7});
    rig.show(new ExactView(rig.lib(), rig.engines->thumbs));
    // Created after the first setMarked(), so it counts only what the click causes. One signal
    // means that the old marks are swapped for the new in a single change, not cleared first and
    // then added to.
    QSignalSpy marks(&rig.lib(), &Library::markedChanged);
    rig.part<QPushButton>(QStringLiteral("exact.markRedundant"))->click();
    // A group without a best gives all its ids.
    EXPECT_EQ(rig.lib().marked(), (QSet<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(marks.count(), 1);
}

TEST(ExactView, TrashButtonPlansTheMarkedCopies)
{
    Rig rig;
    rig.items(4);
    rig.lib().setExactGroups({group("a", {0, 1}, 0), group("b", {2, 3}, 2)});
    rig.show(new ExactView(rig.lib(), rig.engines->thumbs));
    // Marks 1 and 3, the copies that are not the best of their pair; this is where the two steps
    // of the plan come from.
    rig.part<QPushButton>(QStringLiteral("exact.markRedundant"))->click();
    settle();
    rig.view->findChild<MarkBar*>()->findChild<QAbstractButton*>(QStringLiteral("markBar.trash"))->click();
    // The plan is looked at only after the queued work has run.
    settle();
    ASSERT_TRUE(rig.lib().plan().has_value());
    EXPECT_EQ(rig.lib().plan()->title, QStringLiteral("Birebir kopyaları Çöp Kutusu'na taşı"));
    EXPECT_EQ(rig.lib().plan()->steps.size(), 2);
}

namespace {

// Pairs of photos far apart in time whose prints are `distance` apart: one pair per distance.
void printedPairs(Rig& rig, const QList<float>& distances)
{
    QList<MediaItem> all;
    QHash<qint64, Analysis> analysis;
    for (int p = 0; p < distances.size(); ++p) {
        for (int k = 0; k < 2; ++k) {
            // Pair p holds the ids 2p and 2p + 1, so pair 2 is made of 4 and 5.
            const qint64 id = 2 * p + k;
            // Dated by their names: captured, so not joined as one camera's burst whatever the prints.
            all << makeItem(id, pathOf(id), 1000, MediaKind::photo, kBase.addDays(p).addSecs(k), DateSource::filename);
            Analysis a;
            // Only the first component differs, so the distance within a pair is exactly the
            // number asked for. Pairs start 10 apart: with 0.4 and 0.6 the prints lie at 0, 0.4,
            // 10 and 10.6, so neighbouring pairs stay more than 9 apart and cannot join while the
            // distances are this small.
            a.print = QVector<float>{10.f * float(p) + (k == 0 ? 0.f : distances[p]), 0.f};
            // 50 for the first and 51 for the second, so the two never tie on sharpness.
            a.sharpness = 50 + double(k);
            analysis.insert(id, a);
        }
    }
    fovatest::libstate::publishItems(rig.lib(), all);
    rig.lib().setAnalysis(analysis);
}

}  // namespace

// Before the job has run the gate shows its start page and the content does not exist, so list()
// is null and must not be used.
TEST(SimilarView, StartScreenUntilTheJobHasRun)
{
    Rig rig;
    rig.items(2);
    auto* view = rig.show(new SimilarView(rig.lib(), rig.engines->thumbs));
    EXPECT_EQ(view->gate()->currentWidget(), view->gate()->startPage());
    EXPECT_EQ(view->list(), nullptr);
    auto* start = rig.part<QAbstractButton>(QStringLiteral("gate.start"));
    ASSERT_NE(start, nullptr);
    start->click();
    // The click starts the job at once: the library is busy before any event has been processed.
    EXPECT_TRUE(rig.lib().busy().has_value());
    // The job still works on the engines, so it has to end before the rig is torn down.
    rig.engines->waitIdle();
}

// The job has run without a result. Unlike the exact view, which hides its subtitle, button and
// bar when it has no groups, this one keeps them: the subtitle says 0, the button is disabled and
// the bar stays.
TEST(SimilarView, NothingFound)
{
    Rig rig;
    rig.items(2);
    rig.lib().setDidSimilar(true);
    auto* view = rig.show(new SimilarView(rig.lib(), rig.engines->thumbs));
    EXPECT_EQ(rig.subtitle(), QStringLiteral("0 grup"));
    EXPECT_FALSE(rig.part<QPushButton>(QStringLiteral("similar.markAllButBest"))->isEnabled());
    EXPECT_EQ(rig.emptyText(), QStringLiteral("Benzer fotoğraf bulunmadı."));
    EXPECT_FALSE(view->list()->isVisible());
    EXPECT_TRUE(rig.markBarShown());
}

TEST(SimilarView, TheLevelRegroupsAtOnceAfterTheJobAndIsOnlyStoredBefore)
{
    // Shots a second apart join a little more loosely than the level's threshold (×1.3): 0.4 apart
    // they are similar at every level, 0.6 from "Normal" on, 0.7 only at "Gevşek".
    for (const bool ran : {true, false}) {
        SCOPED_TRACE(ran ? "after the job" : "before the job");
        Rig rig;
        printedPairs(rig, {0.4f, 0.6f, 0.7f});
        if (ran) {
            rig.lib().setDidSimilar(true);
            rig.lib().buildSimilar();
        }
        auto* view = rig.show(new SimilarView(rig.lib(), rig.engines->thumbs));
        int busy = 0;
        // Connected after the first build and counting only changes that name a running job, so
        // the 0 checked at the end means that no level change started one.
        QObject::connect(&rig.lib(), &Library::busyChanged, [&] { busy += rig.lib().busy().has_value(); });
        // A level and the number of pairs that join at it. With distances of 0.4, 0.6 and 0.7,
        // level 0 joins one pair, level 1 two and level 2 all three.
        struct Step {
            int level;
            int groups;
        };
        // The steps go up to the loosest level, down to the strictest and then to the middle, so
        // groups have to be split as well as joined, and no step repeats the level before it.
        for (const Step s : {Step{2, 3}, Step{0, 1}, Step{1, 2}}) {
            if (ran) {
                // Goes through the control itself, which checks the way from click to library to
                // list; the other branch sets the library directly because the start page is
                // showing.
                view->level()->choice(s.level)->click();
                settle();
                EXPECT_EQ(rig.lib().similarity(), s.level);
                EXPECT_EQ(view->level()->current(), s.level);
                EXPECT_EQ(rig.lib().similarGroups().size(), s.groups) << s.level;
                EXPECT_EQ(rig.subtitle(), QStringLiteral("%1 grup").arg(s.groups));
                EXPECT_EQ(view->list()->rowCount(), s.groups);
            } else {
                rig.lib().setSimilarity(s.level);
                settle();
                // The analysis is already there, yet no groups may appear before the job has run;
                // the level is only written to the store, where the next line reads it back.
                EXPECT_TRUE(rig.lib().similarGroups().isEmpty());
                EXPECT_EQ(rig.engines->store.intValue(QStringLiteral("benzerlik")), std::optional<qint64>(s.level));
            }
        }
        EXPECT_EQ(busy, 0);
    }
}

// The button sets the marks to a fixed result instead of toggling them. From {1, 0, 2} with best 1
// come 0 and 2, from {4, 5} with best 4 comes 5, and the earlier mark on 7 is dropped. A second
// click starts from that same set and must change nothing.
TEST(SimilarView, MarkingAllButTheBestTwiceGivesTheSameSet)
{
    Rig rig;
    rig.items(8);
    // The best of the first group is not its lowest id, so keeping the smallest id instead of the
    // best would be noticed.
    rig.lib().setSimilarGroups({group("a", {1, 0, 2}, 1), group("b", {4, 5}, 4)});
    rig.lib().setDidSimilar(true);
    rig.lib().setMarked({7});
    rig.show(new SimilarView(rig.lib(), rig.engines->thumbs));
    auto* button = rig.part<QPushButton>(QStringLiteral("similar.markAllButBest"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(rig.lib().marked(), (QSet<qint64>{0, 2, 5}));
    button->click();
    EXPECT_EQ(rig.lib().marked(), (QSet<qint64>{0, 2, 5}));
}

TEST(SimilarView, TheRecommendationShowsOnlyInTheSimilarSection)
{
    Rig rig;
    rig.items(4);
    QHash<qint64, Analysis> analysis;
    // Only id 1 has an analysis. A default one is enough for a recommendation, and id 0 without
    // any serves the row where there is nothing to explain.
    analysis.insert(1, Analysis{});
    rig.lib().setAnalysis(analysis);
    const MediaGroup g = group("1 Mayıs 2024", {1, 0}, 1, QStringLiteral("2 benzer kare"));
    // The first row is the only one with advice; each of the others changes one condition: the
    // section, the flag, the analysis of the best, or the presence of a best.
    struct Case {
        Section section;
        bool showBest;
        std::optional<qint64> best;
        const char* advice;
    };
    const Case table[] = {
        {Section::similar, true, 1, "· öneri: en keskin"},
        {Section::exact, true, 1, ""},
        {Section::similar, false, 1, ""},
        {Section::similar, true, 0, ""},  // no analysis of that best: nothing to explain
        {Section::similar, true, std::nullopt, ""},
    };
    for (const Case& c : table) {
        rig.lib().setSection(c.section);
        // A copy, because only the best varies by row and the original group is shown in the view
        // further down.
        MediaGroup h = g;
        h.best = c.best;
        EXPECT_EQ(GroupCard::adviceText(rig.lib(), h, c.showBest), QString::fromUtf8(c.advice))
            << section::rawValue(c.section).toStdString() << c.showBest;
    }

    // The advice text depends on the library's current section, not just on the type of the view,
    // so the section is set before the card is built.
    rig.lib().setSection(Section::similar);
    rig.lib().setSimilarGroups({g});
    rig.lib().setDidSimilar(true);
    auto* view = rig.show(new SimilarView(rig.lib(), rig.engines->thumbs));
    GroupCard* card = view->list()->card(0);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->advice()->isVisible());
    EXPECT_EQ(card->advice()->text(), QStringLiteral("· öneri: en keskin"));
    EXPECT_EQ(card->detail()->text(), QStringLiteral("2 benzer kare"));
    EXPECT_EQ(card->advice()->palette().color(QPalette::WindowText), Theme::color(PaletteColor::green));
}

namespace {

// Ten items: blurry {6, 2, 4}, dark {1, 3}, screenshots {5}, no documents; the quality job has run.
void qualityState(Rig& rig)
{
    rig.items(10);
    rig.lib().setBlurry({6, 2, 4});
    rig.lib().setDark({1, 3});
    rig.lib().setScreenshots({5});
    rig.lib().setDidQuality(true);
}

}  // namespace

// Marks win over the section even when they come from elsewhere: with 1 and 3 marked, both of them
// dark photos, the blurry view moves those two. With no marks it moves its own 2, 4 and 6. Either
// way the ids are in ascending order.
TEST(QualityView, MovingIntoAFolderTakesTheMarksElseTheSection)
{
    struct Case {
        const char* name;
        QSet<qint64> marks;
        bool answer;
        QList<qint64> moved;  // the ids whose files the steps move, in order
    };
    const Case table[] = {
        {"no marks", {}, true, {2, 4, 6}},
        {"marks from another section", {3, 1}, true, {1, 3}},
        {"answer cancelled", {}, false, {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        Rig rig;
        qualityState(rig);
        // The first source is where the folder question starts, which is checked below through
        // startDir.
        rig.lib().setSources({rig.env.path(QStringLiteral("foto"))});
        rig.lib().setMarked(c.marks);
        // An empty string stands for a cancelled question.
        rig.engines->prompts.answerFolder = c.answer ? rig.env.path(QStringLiteral("hedef")) : QString();
        auto* view = rig.show(new QualityView(Section::blurry, rig.lib(), rig.engines->thumbs));
        // The cancelled row expects no moves, but idsToMove() does not know about the answer yet
        // and still gives the section's ids.
        EXPECT_EQ(view->idsToMove(), c.moved.isEmpty() ? (QList<qint64>{2, 4, 6}) : c.moved);
        rig.part<QPushButton>(QStringLiteral("quality.move"))->click();
        // Queued: nothing is asked while the click runs.
        EXPECT_TRUE(rig.engines->prompts.asked().isEmpty());
        // Runs the queued question; the prepared answer comes back without a dialog, and the plan
        // follows from it.
        settle();
        const QJsonArray asked = rig.engines->prompts.asked();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].toObject()[QStringLiteral("message")].toString(), QStringLiteral("“Bulanık” klasörü nerede açılsın?"));
        EXPECT_EQ(asked[0].toObject()[QStringLiteral("startDir")].toString(), rig.lib().sources().first());
        // A cancelled question has still been asked once, but must leave no plan behind.
        if (!c.answer) {
            EXPECT_FALSE(rig.lib().plan().has_value());
            continue;
        }
        ASSERT_TRUE(rig.lib().plan().has_value());
        const Plan& plan = *rig.lib().plan();
        EXPECT_EQ(plan.title, QStringLiteral("“Bulanık” klasörüne taşı"));
        QList<qint64> moved;
        for (const Step& s : plan.steps) {
            EXPECT_EQ(s.action, Step::Action::move);
            // A step without a target becomes an empty string, which fails the prefix check below
            // instead of reading an empty optional.
            const QString to = s.to.value_or(QString());
            EXPECT_TRUE(to.startsWith(rig.env.path(QStringLiteral("hedef/Bulanık/")))) << to.toStdString();
            // Takes the id back out of the source path: "IMG_4.jpg" is cut after the last
            // underscore to "4.jpg", then loses its four-character ending and reads as 4.
            moved << s.from.mid(s.from.lastIndexOf(QLatin1Char('_')) + 1).chopped(4).toLongLong();
        }
        EXPECT_EQ(moved, c.moved);
    }
}

TEST(QualityView, ChipsCountEverySectionAndSwitchToOthers)
{
    Rig rig;
    qualityState(rig);
    rig.lib().setSection(Section::dark);
    auto* view = rig.show(new QualityView(Section::dark, rig.lib(), rig.engines->thumbs));
    // In the order of the chips on screen, since the colour checks below address them by index: 0
    // is blurry, 1 is dark.
    const struct {
        const char* raw;
        const char* text;
    } chips[] = {{"blurry", "Bulanık 3"}, {"dark", "Çok Karanlık 2"}, {"screenshots", "Ekran Görüntüleri 1"}, {"documents", "Belge Fotoğrafları 0"}};
    for (const auto& c : chips) {
        auto* chip = rig.part<QAbstractButton>(QStringLiteral("quality.chip.") + QLatin1String(c.raw));
        ASSERT_NE(chip, nullptr) << c.raw;
        EXPECT_EQ(chip->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(chip->isChecked(), QLatin1String(c.raw) == QLatin1String("dark"));
    }
    // The chip of the section on show carries that section's colour, the others are gray.
    EXPECT_EQ(view->chips()->chipColor(1), Theme::color(section::color(Section::dark)));
    EXPECT_EQ(view->chips()->chipColor(0), Theme::color(PaletteColor::gray));
    EXPECT_EQ(rig.subtitle(), QStringLiteral("2 fotoğraf · Cepte çekilmiş ya da neredeyse simsiyah kareler"));

    // Counts follow the library while this section shows.
    rig.lib().setScreenshots({5, 7, 8});
    settle();
    EXPECT_EQ(rig.part<QAbstractButton>(QStringLiteral("quality.chip.screenshots"))->text(),
              QStringLiteral("Ekran Görüntüleri 3"));

    QSignalSpy sections(&rig.lib(), &Library::sectionChanged);
    // A click on the chip of the current section is no change and sends no signal, so the count is
    // still 0 before the next chip is clicked.
    rig.part<QAbstractButton>(QStringLiteral("quality.chip.dark"))->click();
    EXPECT_EQ(sections.count(), 0);
    rig.part<QAbstractButton>(QStringLiteral("quality.chip.screenshots"))->click();
    EXPECT_EQ(sections.count(), 1);
    EXPECT_EQ(rig.lib().section(), Section::screenshots);
}

// Adds the section to the marks instead of replacing them, unlike the buttons of the exact and
// similar views: {1, 9} and the blurry {6, 2, 4} become five marks. A second click neither removes
// nor adds any.
TEST(QualityView, MarkingTheWholeSection)
{
    Rig rig;
    qualityState(rig);
    rig.lib().setMarked({1, 9});
    rig.show(new QualityView(Section::blurry, rig.lib(), rig.engines->thumbs));
    auto* markAll = rig.part<QPushButton>(QStringLiteral("quality.markAll"));
    QSignalSpy marks(&rig.lib(), &Library::markedChanged);
    markAll->click();
    EXPECT_EQ(marks.count(), 1);
    EXPECT_EQ(rig.lib().marked(), (QSet<qint64>{1, 9, 2, 4, 6}));
    markAll->click();
    EXPECT_EQ(rig.lib().marked(), (QSet<qint64>{1, 9, 2, 4, 6}));
    // The grid keeps the order in which the library gives the ids; marking does not reorder it.
    EXPECT_EQ(rig.part<TileGridView>(QStringLiteral("quality.grid"))->tileModel()->ids(), (QList<qint64>{6, 2, 4}));
}

// qualityState() sets no documents, so the job has run and this section came out empty. The grid
// gives way to a message, while the subtitle and the bar stay.
TEST(QualityView, AnEmptySectionDisablesItsActions)
{
    Rig rig;
    qualityState(rig);
    rig.show(new QualityView(Section::documents, rig.lib(), rig.engines->thumbs));
    EXPECT_FALSE(rig.part<QPushButton>(QStringLiteral("quality.markAll"))->isEnabled());
    EXPECT_FALSE(rig.part<QPushButton>(QStringLiteral("quality.move"))->isEnabled());
    EXPECT_EQ(rig.emptyText(), QStringLiteral("Bu grupta fotoğraf yok."));
    EXPECT_TRUE(rig.subtitle().startsWith(QStringLiteral("0 fotoğraf · ")));
    EXPECT_TRUE(rig.markBarShown());
}

TEST(QualityView, StartScreenUntilTheQualityJobHasRun)
{
    Rig rig;
    rig.items(2);
    auto* view = rig.show(new QualityView(Section::blurry, rig.lib(), rig.engines->thumbs));
    EXPECT_EQ(view->gate()->currentWidget(), view->gate()->startPage());
    // As in the similar view, the content is built only when the gate opens, so grid() is null
    // until then.
    EXPECT_EQ(view->grid(), nullptr);
    // No job is run and the view is not rebuilt: the library's change alone has to open the gate.
    rig.lib().setDidQuality(true);
    settle();
    EXPECT_EQ(view->gate()->currentWidget(), view->gate()->content());
    EXPECT_NE(view->grid(), nullptr);
}

namespace {

// Group g holds the ids from g × size on, without overlap: with a size of 20, group 1 has 20 to
// 39. The caller must publish count × size items, and size must be at least 1 because the first id
// becomes the best.
QList<MediaGroup> manyGroups(int count, int size)
{
    QList<MediaGroup> out;
    for (int g = 0; g < count; ++g) {
        QList<qint64> ids;
        for (int k = 0; k < size; ++k)
            ids << qint64(g * size + k);
        out << group(QStringLiteral("Grup %1").arg(g), ids, ids.first());
    }
    return out;
}

// An angle of -120 is one notch downwards. The event goes straight to the target and is handled
// before the call returns, so scroll bars can be read right after it. Pass a viewport, as that is
// where a scroll area receives its wheel events.
void wheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

}  // namespace

TEST(GroupListView, WheelOverAStrip)
{
    Rig rig;
    rig.items(10 * 20);
    rig.lib().setExactGroups(manyGroups(10, 20));
    auto* view = rig.show(new ExactView(rig.lib(), rig.engines->thumbs));
    GroupCard* card = view->list()->card(0);
    ASSERT_NE(card, nullptr);
    QScrollBar* list = view->list()->verticalScrollBar();
    QScrollBar* strip = card->strip()->horizontalScrollBar();
    // If the strip had no room to scroll, its value would stay at 0 in any case and the check
    // after the plain wheel would prove nothing.
    ASSERT_GT(strip->maximum(), 0);

    wheel(card->strip()->viewport(), {0, -120}, Qt::NoModifier);
    EXPECT_GT(list->value(), 0);
    EXPECT_EQ(strip->value(), 0);

    const int listAt = list->value();
    // The list has moved, so the card is fetched again for the row now on top; the first one may
    // have left the view or been given to another row.
    GroupCard* shown = view->list()->card(view->list()->firstVisibleRow());
    // With Shift the same vertical turn moves the strip sideways, and the list must stay exactly
    // where it was.
    wheel(shown->strip()->viewport(), {0, -120}, Qt::ShiftModifier);
    EXPECT_EQ(list->value(), listAt);
    EXPECT_GT(shown->strip()->horizontalScrollBar()->value(), 0);
}

TEST(GroupListView, ScrolledFarAndRebuiltKeepsItsPlace)
{
    Rig rig;
    rig.items(2000);
    rig.lib().setExactGroups(manyGroups(1000, 2));
    auto* view = rig.show(new ExactView(rig.lib(), rig.engines->thumbs));
    view->list()->scrollToRow(500);
    settle();
    ASSERT_EQ(view->list()->firstVisibleRow(), 500);
    ASSERT_NE(view->list()->card(500), nullptr);
    EXPECT_EQ(view->list()->card(500)->title()->text(), QStringLiteral("Grup 500"));
    // Two ids per group, so group 500 starts at 500 × 2 = 1000.
    EXPECT_EQ(view->list()->card(500)->tiles()->ids(), (QList<qint64>{1000, 1001}));
    // Row widgets are reused: with 1000 groups, only the rows in view and at most two more may
    // have one.
    EXPECT_LE(view->list()->liveWidgetCount(), view->list()->visibleRowCount() + 2);

    // Rebuilt with fresh ids and other titles: the same rows, the new texts.
    QList<MediaGroup> again = manyGroups(1000, 2);
    for (MediaGroup& g : again)
        g.title += QStringLiteral(" yeni");
    // Setting the groups rebuilds the rows, yet the list has to stay at row 500 instead of jumping
    // back to the top.
    rig.lib().setExactGroups(again);
    settle();
    EXPECT_EQ(view->list()->firstVisibleRow(), 500);
    EXPECT_EQ(view->list()->card(500)->title()->text(), QStringLiteral("Grup 500 yeni"));
}

TEST(GroupListView, AClickOnATileTogglesItsMark)
{
    Rig rig;
    rig.items(4);
    rig.lib().setExactGroups({group("a", {0, 1}, 0), group("b", {2, 3}, 2)});
    auto* view = rig.show(new ExactView(rig.lib(), rig.engines->thumbs));
    TileStripView* strip = view->list()->card(1)->strip();
    // The second tile of the second card is id 3. The point is in the viewport's coordinates, and
    // the same one is used for both clicks, as marking leaves the tile in its place.
    const QPoint at = strip->squareRect(1).center();
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(rig.lib().marked(), (QSet<qint64>{3}));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(rig.lib().marked().isEmpty());
}

TEST(GroupListView, OnlyCardsInViewAskForThumbnails)
{
    Rig rig;
    rig.items(20 * 10);
    rig.lib().setExactGroups(manyGroups(20, 10));
    auto* view = rig.show(new ExactView(rig.lib(), rig.engines->thumbs));
    GroupListView* list = view->list();
    // Brings the strip's rectangle into the list viewport's coordinates and tests for overlap, so
    // a strip that is only partly visible counts as in view. The row needs a live card, since
    // card() is used without a check.
    auto stripInView = [list](int row) {
        TileStripView* strip = list->card(row)->strip();
        return QRect(strip->mapTo(list->viewport(), QPoint()), strip->size()).intersects(list->viewport()->rect());
    };
    // Once at the top and once after scrolling, when cards may have been given to other rows.
    for (const int top : {0, 3}) {
        list->scrollToRow(top);
        settle();
        // The first row past the visible ones; it has a card although none of its strip can be
        // seen.
        const int end = list->firstVisibleRow() + list->visibleRowCount();
        ASSERT_EQ(list->firstVisibleRow(), top);
        ASSERT_TRUE(stripInView(top));
        // Bound for Tab just below the viewport: no requests until it scrolls in.
        ASSERT_NE(list->card(end), nullptr);
        ASSERT_FALSE(stripInView(end));
        // Includes that extra row, and compares both ways: a strip in view must want thumbnails,
        // and one out of view must want none.
        for (int row = top; row <= end; ++row)
            EXPECT_EQ(!list->card(row)->strip()->wantedRows().empty(), stripInView(row)) << top << " " << row;
    }
}

TEST(GroupListView, AStripStartsAtItsFirstTileInBothDirections)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        Rig rig;
        rig.items(3 * 20);
        rig.lib().setExactGroups(manyGroups(3, 20));
        auto* view = new ExactView(rig.lib(), rig.engines->thumbs);
        // Set before the view is shown, so the strips are laid out in this direction from the
        // start.
        view->setLayoutDirection(direction);
        rig.show(view);
        TileStripView* strip = view->list()->card(0)->strip();
        ASSERT_EQ(strip->shownRows().first, 0);
        // The last of the 20 tiles is out of view, so the strip does have something to scroll.
        ASSERT_LT(strip->shownRows().last, 19);

        // Scrolled along, then bound to other groups: it starts again at the first tile.
        wheel(strip->viewport(), {0, -600}, Qt::ShiftModifier);
        ASSERT_GT(strip->shownRows().first, 0);
        QList<MediaGroup> shifted = manyGroups(3, 20);
        // Moves the first group to the end, so card 0 now gets group 1 with the ids 20 to 39. Only
        // with other ids does the strip have to start over.
        std::rotate(shifted.begin(), shifted.begin() + 1, shifted.end());
        rig.lib().setExactGroups(shifted);
        settle();
        EXPECT_EQ(view->list()->card(0)->tiles()->idAt(0), 20);
        // Counted in tiles, not pixels, so the same check holds for right to left, where the first
        // tile is on the right.
        EXPECT_EQ(view->list()->card(0)->strip()->shownRows().first, 0);
    }
}
