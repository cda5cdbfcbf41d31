/*
 * Saves pictures of the settings window: the general tab in three looks, each at the top and at
 * the end of its scroll range, and the update tab once. The look is put in force first, then the
 * frame builds the application and its window, and the pictures and a few layout checks use that
 * window.
 */
#include "support/shots.h"
#include "ui/settings/generalsettings.h"
#include "ui/settings/settingswindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using fovatest::FrameFixture;

namespace {

using fovatest::shots::Look;

class GeneralSettingsShot : public ::testing::TestWithParam<Look> {};

}  // namespace

// The settings window as it opens on the general tab, and once more scrolled to its end.
TEST_P(GeneralSettingsShot, GeneralTab)
{
    FOVA_SHOTS_OR_SKIP();
    const Look look = GetParam();
    // Declared before the frame, so the look covers the making of the window and, as locals go in
    // reverse order, its destruction too.
    const fovatest::shots::ScopedLook scoped(look);
    FrameFixture f;
    SettingsWindow& w = f.app().settingsWindow();
    fovatest::shots::save(w, QString::fromLatin1(look.name));
    auto* general = w.findChild<GeneralSettings*>();
    ASSERT_NE(general, nullptr);
    EXPECT_FALSE(general->horizontalScrollBar()->isVisible());
    general->verticalScrollBar()->setValue(general->verticalScrollBar()->maximum());
    // The suffix keeps both pictures: set-general is followed by set-general-end.
    fovatest::shots::save(w, QString::fromLatin1(look.name) + QStringLiteral("-end"));
}

INSTANTIATE_TEST_SUITE_P(Looks, GeneralSettingsShot,
                         ::testing::ValuesIn(fovatest::shots::threeLooks("set-general", "set-general-dark",
                                                                         "set-general-rtl")),
                         fovatest::shots::lookName);

// The update tab keeps the window's size.
TEST(SettingsWindowShot, UpdateTab)
{
    FOVA_SHOTS_OR_SKIP();
    FrameFixture f;
    SettingsWindow& w = f.app().settingsWindow();
    w.tabs()->setCurrentIndex(1);
    fovatest::shots::save(w, QStringLiteral("set-update"));
    EXPECT_EQ(w.tabs()->size(), QSize(560, 470));
}
