#include "nuvortak/nuvmetin.h"
#include "platform/buildinfo.h"
#include "platform/language.h"
#include "support/languagereset.h"
#include "ui/fovaapp.h"
#include "ui/mainwindow.h"
#include "ui/settings/languagepicker.h"
#include "ui/settings/settingswindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>

using fovatest::FrameFixture;

namespace {

// Each case starts the frame's language as the start does; the application is put back after.
class FrameLanguage : public ::testing::Test {
    fovatest::LanguageReset reset_;
};

// Every text a user reads in a window, in a fixed order: window titles, tooltips, labels, buttons,
// tabs, combo items, menu titles and items.
QStringList texts(QWidget* root)
{
    QStringList out;
    QList<QWidget*> widgets{root};
    widgets << root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->isWindow())
            out << w->windowTitle();
        out << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w))
            out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << b->text();
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                out << t->tabText(i) << t->tabToolTip(i);
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        if (auto* m = qobject_cast<QMenu*>(w)) {
            out << m->title();
            for (QAction* a : m->actions())
                out << a->text() << a->toolTip();
        }
    }
    return out;
}

QStringList frameTexts(FrameFixture& f)
{
    return texts(&f.app().mainWindow()) + texts(&f.app().settingsWindow());
}

}  // namespace

// In English nothing of the main window, its menus and the settings window is left in Turkish,
// apart from what is the same in every language.
TEST_F(FrameLanguage, EnglishLeavesNoTurkishText)
{
    QStringList turkish;
    {
        FrameFixture f;
        turkish = frameTexts(f);
    }
    ASSERT_TRUE(FovaApp::startLanguage(QStringLiteral("en")));
    FrameFixture f;
    const QStringList english = frameTexts(f);
    ASSERT_EQ(english.size(), turkish.size());
    // The name, the language row's title, the version line and the blur threshold's number.
    QStringList same{QStringLiteral("Fova"), QStringLiteral("Dil / Language"),
                     QStringLiteral("Fova ") + buildinfo::version(), QStringLiteral("30")};
    for (const AppLanguage::Language& l : AppLanguage::all())
        same << l.name;
    qsizetype translated = 0;
    for (qsizetype i = 0; i < turkish.size(); ++i) {
        if (turkish[i].isEmpty() || same.contains(turkish[i]))
            continue;
        EXPECT_NE(english[i], turkish[i]) << turkish[i].toStdString();
        ++translated;
    }
    EXPECT_GT(translated, 30);
    EXPECT_TRUE(english.contains(QStringLiteral("General")));
    EXPECT_TRUE(english.contains(QStringLiteral("System language")));
}

// Arabic lays the application out right to left, its windows and sheets with it; the other
// languages left to right.
TEST_F(FrameLanguage, DirectionFollowsTheLanguageIntoWindowsAndSheets)
{
    for (const char* code : {"tr", "en", "ja", "ar"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(FovaApp::startLanguage(QString::fromLatin1(code)));
        const Qt::LayoutDirection expected = QByteArray(code) == "ar" ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(QGuiApplication::layoutDirection(), expected);
        FrameFixture f;
        f.app().start();
        SettingsWindow::showShared();
        EXPECT_EQ(f.app().mainWindow().layoutDirection(), expected);
        SettingsWindow& settings = f.app().settingsWindow();
        EXPECT_EQ(settings.layoutDirection(), expected);
        LanguagePicker* picker = settings.findChild<LanguagePicker*>();
        ASSERT_NE(picker, nullptr);
        picker->combo()->setCurrentIndex(picker->combo()->findData(QStringLiteral("ko")));
        ASSERT_NE(picker->question(), nullptr);
        EXPECT_EQ(picker->question()->layoutDirection(), expected);
        f.app().showAbout();
        ASSERT_NE(f.app().aboutBox(), nullptr);
        EXPECT_EQ(f.app().aboutBox()->layoutDirection(), expected);
        picker->question()->reject();
    }
}

// The maker module's texts follow the language the start installed.
TEST_F(FrameLanguage, TheMakerModuleAgreesWithTheStart)
{
    for (const QString& code : language::shipped()) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(FovaApp::startLanguage(code));
        EXPECT_EQ(NuvMetin::dil(), code);
        EXPECT_EQ(NuvMetin::sagdanSola(), QGuiApplication::layoutDirection() == Qt::RightToLeft);
    }
}
