/*
 * Saves pictures of the settings window in several languages, one of them with the language list
 * open. Each test starts the language, sets the palette if the page is dark, and only then builds
 * the frame, so the window is made with both in place. A closed page is saved straight away; an
 * open one has to wait until window and list are on the screen.
 */
#include "support/languagereset.h"
#include "support/shots.h"
#include "ui/fovaapp.h"
#include "ui/settings/languagepicker.h"
#include "ui/settings/settingswindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <optional>

using fovatest::FrameFixture;

namespace {

struct Page {
    const char* name;
    const char* language;
    bool dark;
    bool open;  // the combo box opened
};

// googletest finds this by argument lookup and prints the page's name in messages instead of the
// bytes of the struct.
void PrintTo(const Page& page, std::ostream* os)
{
    *os << page.name;
}

// The reset is a member of the fixture, so it is made before the test body starts the language and
// goes after the frame local to that body.
class LanguageShot : public ::testing::TestWithParam<Page> {
    fovatest::LanguageReset reset_;
};

}  // namespace

// The settings window of a process started in the language, as the user opens it; with the combo
// box open, the window and its list drawn into one picture at their places on the screen.
TEST_P(LanguageShot, SettingsWindow)
{
    FOVA_SHOTS_OR_SKIP();
    const Page page = GetParam();
    ASSERT_TRUE(FovaApp::startLanguage(QString::fromLatin1(page.language)));
    // Stays empty for light pages. Declared before the frame, it outlives the window that uses the
    // palette.
    std::optional<fovatest::shots::ScopedPalette> dark;
    if (page.dark)
        dark.emplace(fovatest::shots::darkPalette());
    FrameFixture f;
    SettingsWindow& w = f.app().settingsWindow();
    if (!page.open) {
        fovatest::shots::save(w, QString::fromLatin1(page.name));
        return;
    }
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    LanguagePicker* picker = w.findChild<LanguagePicker*>();
    ASSERT_NE(picker, nullptr);
    QComboBox* combo = picker->combo();
    combo->showPopup();
    // The list sits in a top-level window of its own, so it is waited for separately and handed to
    // saveTogether() beside the settings window.
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QCoreApplication::processEvents();
    // Every name fits its row.
    for (int i = 0; i < combo->count(); ++i) {
        const QRect row = combo->view()->visualRect(combo->model()->index(i, 0));
        EXPECT_LE(combo->view()->fontMetrics().horizontalAdvance(combo->itemText(i)), row.width())
            << combo->itemText(i).toStdString();
    }
    fovatest::shots::saveTogether({&w, popup}, QString::fromLatin1(page.name));
    combo->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageShot,
                         ::testing::Values(Page{"lang-ar-settings", "ar", false, false},
                                           Page{"lang-en-settings-dark", "en", true, false},
                                           Page{"lang-ko-picker", "ko", false, true}),
                         [](const ::testing::TestParamInfo<Page>& info) {
                             // googletest allows only letters, digits and underscores in these
                             // names: lang-ko-picker becomes lang_ko_picker.
                             QString name = QString::fromLatin1(info.param.name);
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });
