/*
 * Tests the language row of the settings: what it lists, which entry it selects for a given
 * settings file, and what a new choice does. A choice goes from the combo box to the store and its
 * file, then a question box offers to reopen the program, and its accepting button runs the
 * callback given to the picker. The tests compare the file's bytes or open a second store on the
 * same path, so they see what was really written.
 */
#include "ui/settings/languagepicker.h"

#include "platform/language.h"
#include "platform/settings.h"
#include "ui/kit/iconbadge.h"
#include "ui/settings/settingswindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using fovatest::FrameFixture;

namespace {

const QString kKey = QStringLiteral("AppleLanguages");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Makes the folder first, because QFile creates a file but not the folders above it. It returns
// void since the ASSERT macros need that.
void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Finds a button by its exact text; null when the box has none with that text.
QPushButton* button(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

}  // namespace

// The row as the user sees it: badge, the bilingual title, the combo box with "Sistem dili" and
// the eight names in their own letters.
TEST(LanguagePicker, RowShowsTheBadgeTitleAndEveryLanguage)
{
    fovatest::TempEnv env;
    settings::Store store(env.settingsFile());
    LanguagePicker picker(store, {});
    const auto badges = picker.findChildren<IconBadge*>();
    ASSERT_EQ(badges.size(), 1);
    EXPECT_EQ(badges.first()->size(), QSize(28, 28));
    const auto labels = picker.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->text(), QStringLiteral("Dil / Language"));
    QComboBox* combo = picker.combo();
    // A fixed width, whatever the length of the names.
    EXPECT_EQ(combo->width(), 170);
    QStringList items, codes;
    // Each row carries its language code as item data. The first row's code is empty, which stands
    // for the system language.
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
        codes << combo->itemData(i).toString();
    }
    EXPECT_EQ(items, QStringList({QStringLiteral("Sistem dili"), QStringLiteral("Türkçe"), QStringLiteral("English"),
                                  QStringLiteral("Русский"), QStringLiteral("Deutsch"), QStringLiteral("العربية"),
                                  QStringLiteral("한국어"), QStringLiteral("日本語"), QStringLiteral("简体中文")}));
    EXPECT_EQ(codes, QStringList({QString(), QStringLiteral("tr"), QStringLiteral("en"), QStringLiteral("ru"),
                                  QStringLiteral("de"), QStringLiteral("ar"), QStringLiteral("ko"),
                                  QStringLiteral("ja"), QStringLiteral("zh-Hans")}));
}

// The selection comes from the stored choice, and making and showing the row writes nothing.
TEST(LanguagePicker, InitialSelectionFollowsTheStoreAndWritesNothing)
{
    // The index counts the system entry as 0, so ja, the seventh language, is 7. A stored list
    // that matches no row, such as fr and en, leaves the combo box without a selection, which Qt
    // reports as -1.
    struct Case {
        const char* name;
        const char* file;  // the settings file, nullptr for none
        int index;
    } cases[] = {
        {"nothing stored", nullptr, 0},
        {"other settings only", R"({"kaynaklar": []})", 0},
        {"stored ja", R"({"AppleLanguages": ["ja"]})", 7},
        {"fr, en written by another tool", R"({"AppleLanguages": ["fr", "en"]})", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fovatest::TempEnv env;
        const QString path = env.settingsFile();
        if (c.file)
            writeFile(path, QByteArray(c.file));
        // Read before the store and the picker exist, so a write by either of them would show in
        // the comparison.
        const QByteArray before = fileBytes(path);
        settings::Store store(path);
        bool restarted = false;
        LanguagePicker picker(store, [&] { restarted = true; });
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        EXPECT_EQ(picker.combo()->currentIndex(), c.index);
        if (c.index == 0) {
            EXPECT_EQ(picker.combo()->currentText(), QStringLiteral("Sistem dili"));
        }
        EXPECT_EQ(picker.question(), nullptr);
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_FALSE(restarted);
    }
}

// A choice is stored at once, whatever the answer; "Sonra" only closes the question.
TEST(LanguagePicker, ChoiceIsStoredAndAsksToReopen)
{
    fovatest::TempEnv env;
    settings::Store store(env.settingsFile());
    int restarts = 0;
    QWidget window;
    // The window owns the picker. It is declared after the store and the counter, so the picker
    // goes before the things it refers to.
    auto* picker = new LanguagePicker(store, [&] { ++restarts; }, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Setting the index from code has to count as a choice too, not just a pick made by the user
    // in the list.
    picker->combo()->setCurrentIndex(picker->combo()->findData(QStringLiteral("en")));
    // A new store on the same path reads the file, which shows that the choice reached the disk
    // before the question was answered.
    EXPECT_EQ(settings::Store(env.settingsFile()).textArray(kKey), QStringList{QStringLiteral("en")});
    QMessageBox* box = picker->question();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->text(), QStringLiteral("Yeni dil, Fova yeniden açılınca geçerli olur."));
    EXPECT_TRUE(box->informativeText().isEmpty());
    ASSERT_EQ(box->buttons().size(), 2);
    QPushButton* now = button(box, QStringLiteral("Şimdi Yeniden Aç"));
    QPushButton* later = button(box, QStringLiteral("Sonra"));
    ASSERT_TRUE(now && later);
    EXPECT_EQ(box->escapeButton(), later);
    EXPECT_EQ(box->buttonRole(later), QMessageBox::RejectRole);
    EXPECT_EQ(box->defaultButton(), now);

    // Escape presses the escape button, here "Sonra". The wait allows for a box that goes only
    // after a turn of the event loop.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return picker->question() == nullptr; }));
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(settings::Store(env.settingsFile()).textArray(kKey), QStringList{QStringLiteral("en")});

    // "Sistem dili" again: the key goes.
    picker->combo()->setCurrentIndex(0);
    // The system language is stored as no key at all, not as an empty list.
    EXPECT_FALSE(settings::Store(env.settingsFile()).contains(kKey));
    ASSERT_NE(picker->question(), nullptr);
    // click() runs the connected slots directly, so the restart is counted by the next line, while
    // the box may take longer to go.
    button(picker->question(), QStringLiteral("Şimdi Yeniden Aç"))->click();
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return picker->question() == nullptr; }));
}

// The frame puts the row on the general tab, over the engine's store.
TEST(LanguagePicker, SitsOnTheGeneralTabOverTheEnginesStore)
{
    FrameFixture f;
    SettingsWindow& w = f.app().settingsWindow();
    const auto pickers = w.generalPage()->findChildren<LanguagePicker*>();
    ASSERT_EQ(pickers.size(), 1);
    pickers.first()->combo()->setCurrentIndex(pickers.first()->combo()->findData(QStringLiteral("ar")));
    // Read through the fixture's own store, so the value is there only if the picker in the window
    // writes to that same store.
    EXPECT_EQ(AppLanguage::current(f.env.store), QStringLiteral("ar"));
}
