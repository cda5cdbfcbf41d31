/*
 * Saves pictures of the main window while it is busy, with a message capsule and under a plan's
 * sheet, each in a light, a dark and a right-to-left look. The fixture sets the palette and
 * direction, builds and starts the frame, waits for the launch, adds a source and waits until the
 * overview's view is visible. A case then changes the library, waits where the change needs time,
 * and saves under a name made of page and look. How a picture looks is not judged here; the cases
 * check that the expected parts appear and that saving succeeds.
 */
#include "support/libplans_fixtures.h"
#include "support/shots.h"
#include "support/waits.h"
#include "ui/appdelegate.h"
#include "ui/detailhost.h"
#include "ui/messagecapsule.h"
#include "ui/mainwindow.h"
#include "ui/sheethost.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <optional>
#include <ostream>

using fovatest::FrameFixture;

namespace {

// One way of drawing the window. An empty suffix stands for the plain light look and leaves the
// picture's name without an ending.
struct Look {
    const char* suffix;
    bool dark;
    Qt::LayoutDirection direction;
};

// googletest finds this overload through the type's namespace and uses it where it prints the
// parameter; without it the struct would appear as raw bytes.
void PrintTo(const Look& look, std::ostream* os)
{
    *os << (*look.suffix ? look.suffix : "light");
}

// The main window after its launch, with a source folder, in one look.
class MainWindowShot : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override
    {
        // Skipping here leaves both optionals empty and the test body does not run. TearDown()
        // still does, and resetting an empty optional has no effect.
        if (fovatest::shots::folder().isEmpty())
            GTEST_SKIP() << "taken by scripts/shots";
        // Palette and direction belong to the application, so they are set before the frame is
        // built and its widgets start out with them.
        if (GetParam().dark)
            dark_.emplace(fovatest::shots::darkPalette());
        QApplication::setLayoutDirection(GetParam().direction);
        f_.emplace();
        f_->app().start();
        ASSERT_TRUE(fovatest::waitForSignal(&f_->app().delegate(), &AppDelegate::launched));
        // Without a source the detail column would show the welcome view, and the wait below for a
        // destination other than the welcome would time out.
        f_->lib().setSources({f_->env.dir(QStringLiteral("Fotoğraflar"))});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // The overview's view in place and laid out.
        ASSERT_TRUE(fovatest::spinUntil([&] {
            const auto shown = window().detail().shown();
            return shown && !shown->welcome && window().detail().view()->isVisible();
        }));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The frame goes first, while the palette it was built with is still in place. The
        // direction outlives the fixture, so it is put back for whatever test runs next in this
        // process.
        f_.reset();
        dark_.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    MainWindow& window() { return f_->app().mainWindow(); }
    Library& lib() { return f_->lib(); }
    // Joins page and look with a dash: "mw-busy" becomes "mw-busy-dark" in the dark look and stays
    // "mw-busy" in the light one.
    QString name(const char* page) const
    {
        const QString suffix = QString::fromLatin1(GetParam().suffix);
        return QString::fromLatin1(page) + (suffix.isEmpty() ? QString() : QLatin1Char('-') + suffix);
    }

    // Declared before f_, so that the palette also outlasts the frame if the members are destroyed
    // without TearDown().
    std::optional<fovatest::shots::ScopedPalette> dark_;
    std::optional<FrameFixture> f_;
};

}  // namespace

// A scan as it starts (no progress yet: the spinner) and once it reports (the bar), the overlay
// over the detail column only.
TEST_P(MainWindowShot, Busy)
{
    lib().setBusy(QStringLiteral("Dosyalar taranıyor…"));
    lib().setProgress(0);
    EXPECT_TRUE(fovatest::shots::save(window(), name("mw-busy-spinner")));
    lib().setProgress(0.42);
    EXPECT_TRUE(fovatest::shots::save(window(), name("mw-busy")));
}

TEST_P(MainWindowShot, Capsule)
{
    lib().flash(QStringLiteral("Önce işaretle."));
    // Waits until shown() has reached 1, for at most 3000 ms, so that the picture does not catch
    // the capsule on its way in.
    ASSERT_TRUE(fovatest::spinUntil([&] { return window().capsule().shown() == 1; }, 3000));
    EXPECT_TRUE(fovatest::shots::save(window(), name("mw-capsule")));
}

// The plan's sheet over the window: both drawn into one picture at their places on the screen.
TEST_P(MainWindowShot, Sheet)
{
    Plan plan;
    plan.title = QStringLiteral("Seçilenleri Çöp Kutusu'na taşı");
    for (int i = 0; i < 12; ++i)
        plan.steps << fovatest::step(Step::Action::trash, QStringLiteral("/tmp/IMG_%1.jpg").arg(i));
    lib().setPlan(plan);
    // The sheet must exist as soon as setPlan() returns. Its window still needs time to appear,
    // hence the wait for its exposure before the picture.
    QDialog* sheet = window().sheets().sheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    QCoreApplication::processEvents();

    EXPECT_TRUE(fovatest::shots::saveTogether({&window(), sheet}, name("mw-sheet")));
}

INSTANTIATE_TEST_SUITE_P(Looks, MainWindowShot,
                         ::testing::Values(Look{"", false, Qt::LeftToRight}, Look{"dark", true, Qt::LeftToRight},
                                           Look{"rtl", false, Qt::RightToLeft}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             // A test name from a parameter must not be empty in googletest, so
                             // the look without a suffix is called "light" here, though not in the
                             // picture's name.
                             return std::string(*info.param.suffix ? info.param.suffix : "light");
                         });
