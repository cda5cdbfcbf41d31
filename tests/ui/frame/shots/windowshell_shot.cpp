/*
 * Takes pictures of the main window with its section menu open and of the about box, and stores
 * them in the shots folder under FOVA_BINARY_DIR. The window is taken in three looks, each applied
 * to the whole application before the fixture builds the window. Geometry is checked before the
 * capture, and saveShot then rejects a null or nearly uniform image. On platforms other than xcb
 * both tests skip.
 */
#include "ui/mainwindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cmath>

using fovatest::FrameFixture;

namespace {

// A dark palette as a dark desktop theme would hand it to the application.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x20), text(0xe8, 0xe8, 0xea);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window.lighter(115));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::HighlightedText, Qt::white);
    // setColor without a group writes all groups, so the disabled colours must come after the
    // general ones or be overwritten. darker(170) divides the brightness by 1.7: the text's 234
    // becomes about 137.
    p.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(170));
    p.setColor(QPalette::Disabled, QPalette::Text, text.darker(170));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(170));
    return p;
}

// Standard deviation of the grey levels: the root of the mean square minus the squared mean. One
// flat colour gives 0; half black and half white gives sqrt(32512.5 - 16256.25) = 127.5. The image
// must not be empty, since the pixel count divides; saveShot asserts that first.
double greyDeviation(const QImage& img)
{
    const QImage g = img.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0, sq = 0;
    const double n = double(g.width()) * g.height();
    for (int y = 0; y < g.height(); ++y) {
        // Each row is fetched by itself because scan lines are padded to four bytes, and the
        // padding must not be counted.
        const uchar* row = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x) {
            sum += row[x];
            sq += double(row[x]) * row[x];
        }
    }
    const double mean = sum / n;
    // On a flat image rounding can leave the difference just below zero, where sqrt would give
    // NaN.
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

// Saves a picture into build/shots/ after checking it is not one flat colour.
void saveShot(const QImage& shot, const char* name)
{
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(greyDeviation(shot), 5.0);
    const QString dir = qEnvironmentVariable("FOVA_BINARY_DIR") + QStringLiteral("/shots");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + QString::fromLatin1(name)));
}

struct Look {
    const char* file;
    bool dark;
    Qt::LayoutDirection direction;
};

class WindowShellShot : public ::testing::TestWithParam<Look> {};

}  // namespace

// The main window with the section menu open, as a user opens it from the menu bar.
TEST_P(WindowShellShot, SectionMenuOpen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "screenshots are taken under Xvfb (QT_QPA_PLATFORM=xcb)";
    const Look look = GetParam();
    const QPalette oldPalette = QApplication::palette();
    const Qt::LayoutDirection oldDirection = QApplication::layoutDirection();
    if (look.dark)
        QApplication::setPalette(darkPalette());
    // Set before the fixture exists and put back after the inner scope has destroyed it, so the
    // window lives under one look from start to end.
    QApplication::setLayoutDirection(look.direction);
    {
        FrameFixture f;
        MainWindow& w = f.app().mainWindow();
        f.app().start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The trailing space is part of the title being looked up.
        QMenu* menu = f.menu(QStringLiteral("Düzenle "));
        ASSERT_NE(menu, nullptr);
        // Opens the menu without a nested event loop, so the test keeps control and can wait for
        // it.
        w.menuBar()->setActiveAction(menu->menuAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // The capture reads the screen, so both windows are painted and the events flushed
        // beforehand.
        menu->repaint();
        w.repaint();
        QCoreApplication::processEvents();

        // Nothing clipped: every entry inside the menu, the menu on the screen, every title fitting.
        const QRect screen = w.screen()->geometry();
        EXPECT_TRUE(screen.contains(menu->geometry())) << menu->geometry().height();
        const QList<QAction*> items = menu->actions();
        // Separators count too; a change to the menu's entries means a change here.
        ASSERT_EQ(items.size(), 21);
        for (QAction* a : items) {
            EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(a))) << a->text().toStdString();
            EXPECT_LE(menu->fontMetrics().horizontalAdvance(a->text()), menu->actionGeometry(a).width())
                << a->text().toStdString();
        }

        // The menu may reach beyond the window, so the area spans both and is cut to the screen.
        // Window id 0 in the grab means the whole screen, which brings in the menu as a window of
        // its own.
        const QRect area = w.frameGeometry().united(menu->geometry()).intersected(screen);
        saveShot(w.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(), look.file);
        menu->hide();
    }
    QApplication::setLayoutDirection(oldDirection);
    QApplication::setPalette(oldPalette);
}

// The about box as the menu opens it.
TEST(AboutBoxShot, IconNameAndVersion)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "screenshots are taken under Xvfb (QT_QPA_PLATFORM=xcb)";
    FrameFixture f;
    f.app().start();
    f.app().showAbout();
    QMessageBox* about = f.app().aboutBox();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    // grab() renders the widget itself, so nothing else on the screen gets into this picture.
    saveShot(about->grab().toImage(), "about-box.png");
}

INSTANTIATE_TEST_SUITE_P(Looks, WindowShellShot,
                         ::testing::Values(Look{"window-shell.png", false, Qt::LeftToRight},
                                           Look{"window-shell-dark.png", true, Qt::LeftToRight},
                                           Look{"window-shell-rtl.png", false, Qt::RightToLeft}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             // Names the cases light, dark and rtl. Test names must be unique, so
                             // a second look of the same sort needs a new branch here.
                             return std::string(info.param.dark ? "dark" : info.param.direction == Qt::RightToLeft ? "rtl" : "light");
                         });
