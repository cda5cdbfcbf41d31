/*
 * Takes pictures of the main window, once on the welcome view and once on a filled overview, each
 * in three looks. The fixture applies the look and the Turkish locale before it builds the frame,
 * then waits for the launch and for the window to be exposed. Each test waits for the right view
 * in the detail area, makes a few checks on it and handles pending events before saving. Teardown
 * undoes the setup in reverse.
 */
#include "support/libstate_fixtures.h"
#include "support/shots.h"
#include "support/waits.h"
#include "ui/appdelegate.h"
#include "ui/detailhost.h"
#include "ui/mainwindow.h"
#include "ui/overviewview.h"
#include "ui/welcomeview.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLocale>
#include <QTest>

#include <optional>

using fovatest::FrameFixture;
using fovatest::shots::Look;
using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

// Ids run on from first without gaps or repeats: groups(200, 9, 5) gives nine groups of five,
// holding 200 to 204, 205 to 209 and so on up to 244.
QList<MediaGroup> groups(qint64 first, int count, int size)
{
    QList<MediaGroup> out;
    for (int g = 0; g < count; ++g) {
        MediaGroup group;
        group.title = QStringLiteral("Grup %1").arg(g + 1);
        for (int i = 0; i < size; ++i)
            group.items << first + g * size + i;
        out << group;
    }
    return out;
}

// The main window after its launch, in one look (the picture's name is the look's), in Turkish.
class FrameShot : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override
    {
        FOVA_SHOTS_OR_SKIP();
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // The look comes before the frame so that the widgets are created under it, and it is
        // dropped only after the frame is gone.
        look_.emplace(GetParam());
        f_.emplace();
        f_->app().start();
        ASSERT_TRUE(fovatest::waitForSignal(&f_->app().delegate(), &AppDelegate::launched));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    void TearDown() override
    {
        // This also runs when the setup stopped early; resetting an empty optional does nothing.
        f_.reset();
        look_.reset();
        QLocale::setDefault(saved_);
    }

    MainWindow& window() { return f_->app().mainWindow(); }
    Library& lib() { return f_->lib(); }
    QString name() const { return QString::fromLatin1(GetParam().name); }
    // Waits until the detail area has something shown, of the wanted kind, and its view is
    // visible. The first test guards against reading an empty value.
    bool shows(bool welcome)
    {
        return fovatest::spinUntil([&] {
            const auto shown = window().detail().shown();
            return shown && shown->welcome == welcome && window().detail().view()->isVisible();
        });
    }

    // A default-constructed QLocale copies the current default, here before SetUp changes it.
    QLocale saved_;
    std::optional<fovatest::shots::ScopedLook> look_;
    std::optional<FrameFixture> f_;
};

// Two empty subclasses let each test be instantiated with its own list of picture names.
class WelcomeShot : public FrameShot {};
class OverviewShot : public FrameShot {};

}  // namespace

TEST_P(WelcomeShot, Welcome)
{
    ASSERT_TRUE(shows(true));
    auto* welcome = qobject_cast<WelcomeView*>(window().detail().view());
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->chooseButton()->isVisible());
    EXPECT_TRUE(welcome->downloadsButton()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(fovatest::shots::save(window(), name()));
}

// Two sources, 1,240 items dated 2 December 2026 to 5 January 2027 from all four sources, copies
// and places found, the similar pass run.
TEST_P(OverviewShot, Overview)
{
    lib().setSources({f_->env.dir(QStringLiteral("Fotoğraflar")), f_->env.dir(QStringLiteral("Tatil 2026"))});
    const QDateTime start(QDate(2026, 12, 2), QTime(12, 0), Qt::UTC);
    const QDateTime end(QDate(2027, 1, 5), QTime(12, 0), Qt::UTC);
    QList<MediaItem> items;
    for (qint64 id = 0; id < 1240; ++id) {
        // The last digit picks the source: 0 to 5 exif, 6 video, 7 and 8 filename, 9 file. Over
        // 1240 items that makes 744, 124, 248 and 124.
        const DateSource source = id % 10 < 6 ? DateSource::exif
                                  : id % 10 == 6 ? DateSource::video
                                  : id % 10 < 9  ? DateSource::filename
                                                 : DateSource::file;
        const MediaKind kind = source == DateSource::video ? MediaKind::video : MediaKind::photo;
        // Ids 0 and 1 fix the two ends of the range. The others step by ten minutes, and the last,
        // 1239, falls about eight and a half days after the start, well inside it.
        const QDateTime date = id == 0 ? start : id == 1 ? end : start.addSecs(600 * id);
        items << makeItem(id, QStringLiteral("/foto/IMG_%1.jpg").arg(id), 2'400'000 + id * 1000, kind, date, source);
    }
    publishItems(lib(), items);
    // The three calls use separate ids: 0 to 73 for copies, 200 to 244 for places and 400 to 441
    // for similar ones.
    lib().setExactGroups(groups(0, 37, 2));
    lib().setPlaceGroups(groups(200, 9, 5));
    lib().setSimilarGroups(groups(400, 14, 3));
    lib().setDidSimilar(true);
    lib().setSection(Section::overview);
    ASSERT_TRUE(shows(false));
    auto* overview = qobject_cast<OverviewView*>(window().detail().view());
    ASSERT_NE(overview, nullptr);
    // The maximum is the number of all items, so this shows that the view has taken in the
    // published list before the picture is saved.
    EXPECT_EQ(overview->share(DateSource::exif).maximum, 1240);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fovatest::shots::save(window(), name()));
}

INSTANTIATE_TEST_SUITE_P(Looks, WelcomeShot,
                         ::testing::ValuesIn(fovatest::shots::threeLooks("ov-welcome", "ov-welcome-dark",
                                                                         "ov-welcome-rtl")),
                         fovatest::shots::lookName);
INSTANTIATE_TEST_SUITE_P(Looks, OverviewShot,
                         ::testing::ValuesIn(fovatest::shots::threeLooks("ov-overview", "ov-overview-dark",
                                                                         "ov-overview-rtl")),
                         fovatest::shots::lookName);
