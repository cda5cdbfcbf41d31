#include "support/shots.h"
#include "ui/mainwindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>


using fovatest::FrameFixture;

namespace {

using fovatest::shots::Look;

class WindowShellShot : public ::testing::TestWithParam<Look> {};

}  // namespace

// The main window with the section menu open, as a user opens it from the menu bar. The menu is a
// window of its own: both are drawn into one picture at their places on the screen (a grab of the
// screen would take in the windows of other shots running at the same time).
TEST_P(WindowShellShot, SectionMenuOpen)
{
    FOVA_SHOTS_OR_SKIP();
    const Look look = GetParam();
    const fovatest::shots::ScopedLook scoped(look);
    {
        FrameFixture f;
        MainWindow& w = f.app().mainWindow();
        f.app().start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QMenu* menu = f.menu(QStringLiteral("Düzenle "));
        ASSERT_NE(menu, nullptr);
        w.menuBar()->setActiveAction(menu->menuAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        menu->repaint();
        w.repaint();
        QCoreApplication::processEvents();

        // Nothing clipped: every entry inside the menu, the menu on the screen, every title fitting.
        const QRect screen = w.screen()->geometry();
        EXPECT_TRUE(screen.contains(menu->geometry())) << menu->geometry().height();
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 21);
        for (QAction* a : items) {
            EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(a))) << a->text().toStdString();
            EXPECT_LE(menu->fontMetrics().horizontalAdvance(a->text()), menu->actionGeometry(a).width())
                << a->text().toStdString();
        }

        fovatest::shots::saveTogether({&w, menu}, QString::fromLatin1(look.name));
        menu->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, WindowShellShot,
                         ::testing::ValuesIn(fovatest::shots::threeLooks("window-shell", "window-shell-dark",
                                                                         "window-shell-rtl")),
                         fovatest::shots::lookName);

// The about box as the menu opens it.
TEST(AboutBoxShot, IconNameAndVersion)
{
    FOVA_SHOTS_OR_SKIP();
    FrameFixture f;
    f.app().start();
    f.app().showAbout();
    QMessageBox* about = f.app().aboutBox();
    ASSERT_NE(about, nullptr);
    fovatest::shots::save(*about, QStringLiteral("about-box"));
}
