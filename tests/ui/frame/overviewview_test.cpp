/*
 * Tests the overview page against a real library. Items and groups are published into the library,
 * pending events are handled, and then the figures, card texts, date range and subtitle are read
 * from the view. Clicks on the cards go the other way: they change the library's section and may
 * start a job, which the fixture counts through busyChanged. The last test calls the figures
 * function directly, without a view or a library.
 */
#include "ui/overviewview.h"

#include "platform/clock.h"
#include "support/libstate_fixtures.h"
#include "support/waits.h"
#include "ui/kit/action.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/formatters.h"
#include "ui/kit/header.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/stat.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>

using fovatest::libstate::Env;
using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

// Noon in UTC falls on the same calendar day in time zones from twelve hours behind to just under
// twelve ahead, so tests can name a day without regard to the machine's zone.
QDateTime noon(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::UTC);
}

// Each inner list becomes one group with a fresh id; the shared title doesn't matter to these
// tests.
QList<MediaGroup> groups(const QList<QList<qint64>>& members)
{
    QList<MediaGroup> out;
    for (const QList<qint64>& m : members)
        out << MediaGroup{QUuid::createUuid(), QStringLiteral("g"), m, std::nullopt, std::nullopt};
    return out;
}

// The header's subtitle: its second line.
QString subtitleOf(Header& header)
{
    // Relies on the order of the header's FitLabel children, the title being first. A missing or
    // hidden second line gives an empty string. Visibility is asked relative to the header, so it
    // doesn't depend on the window being shown.
    const QList<FitLabel*> lines = header.findChildren<FitLabel*>();
    return lines.size() > 1 && lines.at(1)->isVisibleTo(&header) ? lines.at(1)->text() : QString();
}

class OverviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lib.setSources({env.dir(QStringLiteral("Fotoğraflar"))});
        view.resize(900, 900);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // Handles the events pending now, so that updates waiting in the queue reach the view before
    // the checks.
    void settle() { QCoreApplication::processEvents(); }
    // The number of jobs the engine started since the start of the test.
    int runs() const { return runs_; }

    // The order counts: lib comes from env and view refers to lib, so they are built in this order
    // and the view is destroyed before the environment.
    Env env;
    Library& lib = env.make();
    OverviewView view{lib};
    int runs_ = 0;
    QMetaObject::Connection counting_ = QObject::connect(&lib, &Library::busyChanged, [this] {
        // busyChanged also fires when a job ends, so only the change to busy is counted.
        if (lib.busy())
            ++runs_;
    });
};

}  // namespace

TEST_F(OverviewTest, FileDatesOnlyFillTheOrangeBarAndLeaveTheOthersEmpty)
{
    publishItems(lib, {makeItem(1, "/f/a.jpg", 10, MediaKind::photo, noon(2024, 1, 1), DateSource::file),
                       makeItem(2, "/f/b.mp4", 20, MediaKind::video, noon(2024, 2, 1), DateSource::file),
                       makeItem(3, "/f/c.dng", 30, MediaKind::raw, noon(2024, 3, 1), DateSource::file)});
    settle();
    EXPECT_EQ(view.share(DateSource::file).value, 3);
    EXPECT_EQ(view.share(DateSource::file).maximum, 3);
    // Empty bars still carry the full maximum of 3, which keeps all four on the same scale.
    for (const DateSource s : {DateSource::exif, DateSource::video, DateSource::filename}) {
        EXPECT_EQ(view.share(s).value, 0);
        EXPECT_EQ(view.share(s).maximum, 3);
    }
    // Photos count the raw one; the size sums everything.
    EXPECT_EQ(view.stat(0)->valueLabel()->text(), "2");
    EXPECT_EQ(view.stat(1)->valueLabel()->text(), "1");
    // 10 + 20 + 30 bytes, passed through the same formatter as the view, so the check doesn't
    // depend on how sizes are written.
    EXPECT_EQ(view.stat(2)->valueLabel()->text(), formatters::fileSizeText(60));
    EXPECT_TRUE(view.dateCard()->isVisible());
}

TEST_F(OverviewTest, CardTextsWithAndWithoutCopiesAndPlaces)
{
    publishItems(lib, {makeItem(1, "/f/a.jpg", 1000), makeItem(2, "/f/a kopya.jpg", 1000),
                       makeItem(3, "/f/b.jpg", 500), makeItem(4, "/f/b kopya.jpg", 500),
                       makeItem(5, "/f/b kopya 2.jpg", 500)});
    settle();
    EXPECT_EQ(view.action(Section::exact)->detail(), "Birebir kopya yok");
    EXPECT_EQ(view.stat(3)->valueLabel()->text(), "0");
    EXPECT_EQ(view.action(Section::places)->detail(), "Konum bilgisi olan fotoğraf yok");
    EXPECT_EQ(view.action(Section::organize)->detail(), "Yıl/Ay klasörlerine taşı ya da kopyala");

    // Wasted space leaves out one file per group: 1000 from the pair, plus twice 500 from the
    // group of three, makes the 2000 expected below. The copies figure counts groups, so it reads
    // 2 and not 5.
    lib.setExactGroups(groups({{1, 2}, {3, 4, 5}}));
    lib.setPlaceGroups(groups({{1}, {3}, {5}}));
    settle();
    EXPECT_EQ(view.stat(3)->valueLabel()->text(), "2");
    EXPECT_EQ(view.action(Section::exact)->detail(), "2 grup · " + formatters::fileSizeText(2000) + " boşa yer");
    EXPECT_EQ(view.action(Section::places)->detail(), "3 yer");
}

TEST_F(OverviewTest, TheSimilarCardStartsItsJobOnceAndOnlyBeforeItRan)
{
    publishItems(lib, {makeItem(1, "/f/a.jpg"), makeItem(2, "/f/b.jpg")});
    settle();
    Action* similar = view.action(Section::similar);

    QTest::mouseClick(similar, Qt::LeftButton);
    EXPECT_EQ(lib.section(), Section::similar);
    EXPECT_EQ(runs(), 1);
    // While the job runs a second click only opens the section.
    ASSERT_TRUE(lib.busy());
    // Goes back to the overview so that the next click has a section change to make.
    lib.setSection(Section::overview);
    QTest::mouseClick(similar, Qt::LeftButton);
    EXPECT_EQ(lib.section(), Section::similar);
    EXPECT_EQ(runs(), 1);

    ASSERT_TRUE(fovatest::spinUntil([&] { return !lib.busy(); }));
    ASSERT_TRUE(lib.didSimilar());
    // The job has now run, so didSimilar keeps this click from starting another, although the
    // library is idle again.
    QTest::mouseClick(similar, Qt::LeftButton);
    EXPECT_EQ(lib.section(), Section::similar);
    EXPECT_EQ(runs(), 1);
    EXPECT_FALSE(lib.busy());

    // The card of the section shown sends no change.
    int changes = 0;
    QObject::connect(&lib, &Library::sectionChanged, [&] { ++changes; });
    QTest::mouseClick(view.action(Section::similar), Qt::LeftButton);
    EXPECT_EQ(changes, 0);
    // The quality card opens the first quality section and starts its pass.
    QTest::mouseClick(view.action(Section::blurry), Qt::LeftButton);
    EXPECT_EQ(lib.section(), Section::blurry);
    // Two in all: the similar job from the first click and the quality pass from this one.
    EXPECT_EQ(runs(), 2);
}

TEST_F(OverviewTest, AnEmptySourceShowsNoDateCardButTheHeaderAndGrids)
{
    // The fixture has set a source but no items are published, so there is no date range to show.
    settle();
    EXPECT_FALSE(view.dateCard()->isVisible());
    EXPECT_TRUE(view.header()->isVisible());
    EXPECT_EQ(subtitleOf(*view.header()), "Fotoğraflar");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(view.stat(i)->isVisible());
    EXPECT_EQ(view.stat(2)->valueLabel()->text(), formatters::fileSizeText(0));
    for (const Section s : {Section::organize, Section::exact, Section::similar, Section::blurry, Section::faces,
                            Section::places})
        EXPECT_TRUE(view.action(s)->isVisible());
}

TEST_F(OverviewTest, TheSubtitleNamesTheSourcesInTheirOrder)
{
    const QString photos = env.dir(QStringLiteral("Fotoğraflar"));
    const QString trip = env.dir(QStringLiteral("Tatil"));
    // The subtitle takes the last part of each path, in the order given to setSources and not
    // sorted; the swapped call below would expose sorting.
    lib.setSources({photos, trip});
    settle();
    EXPECT_EQ(subtitleOf(*view.header()), "Fotoğraflar, Tatil");
    lib.setSources({trip, photos});
    settle();
    EXPECT_EQ(subtitleOf(*view.header()), "Tatil, Fotoğraflar");
}

TEST_F(OverviewTest, TheRangeInTurkishWithoutTheWeekday)
{
    // Keeps the current default locale. Locale and time zone are both process-wide, so both are
    // put back at the end for the tests that follow.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    sysclock::setTimeZone(QTimeZone("Europe/Istanbul"));
    // The newest item comes first and the oldest second, so taking the first and last items as the
    // range would give the wrong dates.
    publishItems(lib, {makeItem(1, "/f/a.jpg", 1, MediaKind::photo, noon(2027, 1, 5), DateSource::exif),
                       makeItem(2, "/f/b.jpg", 1, MediaKind::photo, noon(2026, 12, 2), DateSource::filename),
                       makeItem(3, "/f/c.jpg", 1, MediaKind::photo, noon(2026, 12, 20), DateSource::exif)});
    settle();
    EXPECT_EQ(view.dateCard()->findChild<PlainLabel*>(QStringLiteral("overview.range"))->text(),
              "2 Aralık 2026 – 5 Ocak 2027");
    // A moment late in the evening in UTC is already the next day in Istanbul.
    EXPECT_EQ(OverviewView::rangeText({QDateTime(QDate(2026, 12, 1), QTime(22, 30), Qt::UTC), noon(2027, 1, 5)}),
              "2 Aralık 2026 – 5 Ocak 2027");
    sysclock::setTimeZone(std::nullopt);
    QLocale::setDefault(saved);
}

TEST(OverviewFigures, OnePassOverTheItems)
{
    const QList<MediaItem> items{makeItem(1, "/a.jpg", 5, MediaKind::photo, noon(2022, 5, 1), DateSource::exif),
                                 makeItem(2, "/b.mov", 7, MediaKind::video, noon(2020, 1, 1), DateSource::video),
                                 makeItem(3, "/c.jpg", 11, MediaKind::photo, noon(2023, 3, 3), DateSource::filename)};
    // Bytes add up to 5 + 7 + 11 = 23, and the range runs from the second item to the third,
    // whatever their place in the list.
    const OverviewView::Figures f = OverviewView::figures(items);
    EXPECT_EQ(f.photos, 2);
    EXPECT_EQ(f.videos, 1);
    EXPECT_EQ(f.bytes, 23);
    // The slots are exif, video, filename and file, in that order.
    EXPECT_EQ(f.bySource, (std::array<qint64, 4>{1, 1, 1, 0}));
    ASSERT_TRUE(f.range);
    EXPECT_EQ(f.range->first, noon(2020, 1, 1));
    EXPECT_EQ(f.range->second, noon(2023, 3, 3));
    EXPECT_FALSE(OverviewView::figures({}).range);

    // Undated items count everywhere but in the range.
    MediaItem undatedItem = makeItem(4, "/d.jpg");
    undatedItem.date = QDateTime();
    // One undated item leads the list and another sits between the dated ones, so the range must
    // start from the first valid date and skip invalid ones later on.
    const QList<MediaItem> mixed{undatedItem, items.at(2), undatedItem, items.at(0)};
    const OverviewView::Figures m = OverviewView::figures(mixed);
    EXPECT_EQ(m.items, 4);
    EXPECT_EQ(m.bySource, (std::array<qint64, 4>{1, 0, 1, 2}));
    ASSERT_TRUE(m.range);
    EXPECT_EQ(m.range->first, noon(2022, 5, 1));
    EXPECT_EQ(m.range->second, noon(2023, 3, 3));
    // Items without a single date give no range, just like an empty list.
    EXPECT_FALSE(OverviewView::figures({undatedItem}).range);
}
