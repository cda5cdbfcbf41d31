/*
 * Checks the two busy overlays of the main window, one for the folder library's jobs and one for
 * the photos side. Tests set the busy text and progress on either engine and read the overlay's
 * parts by object name; most see the effect at once, without a turn of the event loop. When both
 * are busy only the folder overlay shows, and each stop button cancels its own engine's job alone.
 */
#include "ui/busyoverlay.h"

#include "support/libplans_fixtures.h"
#include "support/waits.h"
#include "ui/detailhost.h"
#include "ui/kit/spinner.h"
#include "ui/mainwindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using fovatest::FrameFixture;

namespace {

// Gives null for a part that does not exist, without a failure; the folder overlay's missing note
// is tested that way.
template <class T>
T* part(QWidget& overlay, const char* name)
{
    return overlay.findChild<T*>(QString::fromLatin1(name));
}

class Overlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.app().start();
        // Visibility, geometry and hit tests below need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    // Must stay first: the references after it are bound to the window this fixture owns.
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    BusyOverlay& folder = w.busyOverlay();
    PBusyOverlay& photos = w.photosBusyOverlay();
};

}  // namespace

TEST_F(Overlays, SpinnerUntilProgressThenA260WideBar)
{
    EXPECT_FALSE(folder.isVisible());
    f.lib().setBusy(QStringLiteral("Dosyalar taranıyor…"));
    // A progress of 0 still counts as not known, so the spinner stays and the bar is hidden.
    f.lib().setProgress(0);
    ASSERT_TRUE(folder.isVisible());
    EXPECT_FALSE(photos.isVisible());
    EXPECT_EQ(part<QLabel>(folder, "busy.text")->text(), "Dosyalar taranıyor…");
    EXPECT_TRUE(part<Spinner>(folder, "busy.spinner")->isVisible());
    EXPECT_FALSE(part<QProgressBar>(folder, "busy.bar")->isVisible());
    EXPECT_EQ(part<QLabel>(folder, "busy.note"), nullptr);

    f.lib().setProgress(0.5);
    auto* bar = part<QProgressBar>(folder, "busy.bar");
    ASSERT_TRUE(bar->isVisible());
    // The bar counts in thousandths: 0.5 becomes 500 of 1000.
    EXPECT_EQ(bar->value(), 500);
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_EQ(bar->width(), 260);
    EXPECT_FALSE(part<Spinner>(folder, "busy.spinner")->isVisible());

    // Over the detail column only: the sidebar stays reachable.
    EXPECT_EQ(folder.geometry(), w.detail().rect());
    const QPoint inSidebar = w.sidebarColumn().mapTo(&w, w.sidebarColumn().rect().center());
    // childAt() gives the topmost visible child at a point, so this fails if the overlay reaches
    // over the sidebar.
    EXPECT_EQ(w.childAt(inSidebar), &w.sidebarColumn());
    const QPoint inDetail = w.detail().mapTo(&w, QPoint(20, 20));
    EXPECT_EQ(w.childAt(inDetail), &folder);

    f.lib().setBusy(std::nullopt);
    EXPECT_FALSE(folder.isVisible());
}

TEST_F(Overlays, BusyTextIsShownVerbatim)
{
    // Holds a tag, an ampersand and a placeholder, each of which a label or a format call could
    // swallow or replace.
    f.lib().setBusy(QStringLiteral("<b>Yeniden adlandır</b> & %1…"));
    auto* text = part<QLabel>(folder, "busy.text");
    EXPECT_EQ(text->text(), "<b>Yeniden adlandır</b> & %1…");
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
}

TEST_F(Overlays, PhotosOverlayCarriesTheNote)
{
    f.photos.setBusy(QStringLiteral("Fotoğraflar arşivi okunuyor…"), 0.25);
    ASSERT_TRUE(photos.isVisible());
    EXPECT_FALSE(folder.isVisible());
    EXPECT_EQ(part<QLabel>(photos, "busy.text")->text(), "Fotoğraflar arşivi okunuyor…");
    EXPECT_EQ(part<QProgressBar>(photos, "busy.bar")->value(), 250);
    auto* note = part<QLabel>(photos, "busy.note");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "Kaldığı yerden devam eder; durdurabilirsin.");
    QTest::mouseClick(part<QPushButton>(photos, "busy.stop"), Qt::LeftButton);
    // The press reaches the photos engine once and leaves the library's own flag alone.
    EXPECT_EQ(f.photos.cancels, 1);
    EXPECT_FALSE(f.lib().cancelled());
}

TEST_F(Overlays, BothBusyShowsTheFolderOverlayAndStopsOnlyItsJob)
{
    // The photos job is made busy first, so the folder overlay has to win by rank and not by
    // having come earlier.
    f.photos.setBusy(QStringLiteral("Benzer kareler aranıyor…"));
    f.lib().setBusy(QStringLiteral("Dosyalar taranıyor…"));
    EXPECT_TRUE(folder.isVisible());
    EXPECT_FALSE(photos.isVisible());

    auto* stop = part<QPushButton>(folder, "busy.stop");
    EXPECT_EQ(stop->text(), "Durdur");
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(f.lib().cancelled());
    EXPECT_EQ(f.photos.cancels, 0);
    // Pressing again leaves the flag set.
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(f.lib().cancelled());

    f.lib().setBusy(std::nullopt);
    EXPECT_FALSE(folder.isVisible());
    // The photos job went on underneath, so its overlay comes up as soon as the folder job ends.
    EXPECT_TRUE(photos.isVisible());
    f.photos.setBusy(std::nullopt);
    EXPECT_FALSE(photos.isVisible());
}

// The dimmed view takes no clicks while the overlay is up.
TEST_F(Overlays, SwallowsTheMouseOverTheView)
{
    f.lib().setSources({f.env.dir(QStringLiteral("Foto"))});
    // Past the scan, so the view is no longer rebuilt or filled under the test's button.
    ASSERT_TRUE(fovatest::spinUntil(
        [&] { return !f.lib().busy() && w.detail().view() && !w.detail().shown()->welcome; }));
    auto* button = new QPushButton(QStringLiteral("x"), w.detail().view());
    button->setGeometry(10, 10, 80, 30);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QCoreApplication::processEvents();
    // Raised after pending events have run, so that no sibling in the view covers it; the ASSERT
    // below proves that a click at this point reaches the button while nothing is busy.
    button->raise();
    const QPoint at = button->mapTo(&w, button->rect().center());
    ASSERT_EQ(w.childAt(at), button);

    // Sent to the window and not to the button, so Qt looks up the widget under the point itself.
    // A click aimed at the button would go past the overlay and prove nothing.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 1);
    f.lib().setBusy(QStringLiteral("Dosyalar taranıyor…"));
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    // Still 1: the same click at the same point ended at the overlay.
    EXPECT_EQ(clicks, 1);
}

// "Durdur" asks; an apply runs to its end, and the overlay stays until it has.
TEST_F(Overlays, StopDuringAnApplyKeepsTheOverlayUntilTheJobEnds)
{
    const QString from = f.env.file(QStringLiteral("Foto/a.jpg"));
    const QString to = f.env.dir(QStringLiteral("Yedek")) + QStringLiteral("/a.jpg");
    Plan plan;
    plan.title = QStringLiteral("Kopyala");
    plan.steps = {fovatest::step(Step::Action::copy, from, to)};
    f.lib().apply(plan);
    ASSERT_TRUE(folder.isVisible());
    // The busy text is the plan's title with an ellipsis added.
    EXPECT_EQ(part<QLabel>(folder, "busy.text")->text(), "Kopyala…");

    QTest::mouseClick(part<QPushButton>(folder, "busy.stop"), Qt::LeftButton);
    // The flag is set at once, yet the overlay follows the job and not the flag, so it must still
    // be up here.
    EXPECT_TRUE(f.lib().cancelled());
    EXPECT_TRUE(folder.isVisible());
    ASSERT_TRUE(fovatest::waitForSignal(&f.lib(), &Library::applyFinished));
    EXPECT_FALSE(folder.isVisible());
    // The copy was carried out although the stop was pressed before it was reported finished.
    EXPECT_TRUE(QFile::exists(to));
}
