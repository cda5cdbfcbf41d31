/*
 * Checks the application's frame: its menus and their keys, the first and smallest window size,
 * the palette, the settings window and the about box. Each case builds its own FrameFixture, finds
 * menu items by their Turkish titles, triggers them and reads the effect from the library, the
 * recorded prompts or the fixture's exit code. Cases that need a window on screen call start()
 * first and wait for it to be exposed or active; the others look at what exists as soon as the
 * fixture is built.
 */
#include "ui/fovaapp.h"

#include "core/library/section.h"
#include "platform/buildinfo.h"
#include "ui/brand.h"
#include "ui/kit/theme.h"
#include "ui/mainwindow.h"
#include "ui/qtprompts.h"
#include "ui/settings/settingswindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

using fovatest::FrameFixture;

namespace {

// Separators are left out, so an index into the result counts items and can differ from an index
// into menu->actions().
QStringList itemTexts(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            out << a->text();
    return out;
}

// The title must match exactly, and an empty one finds visible windows that have no title.
// topLevelWidgets() promises no order, so the result suits comparisons with one window or none.
QList<QWidget*> visibleWindowsTitled(const QString& title)
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            out << w;
    return out;
}

// Receives the URLs the desktop would open.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // This has to be a real slot, as QDesktopServices calls it by its name through the
    // meta-object. That is also why the file includes its own moc output at the end.
    void open(const QUrl& url) { urls << url; }
};

}  // namespace

TEST(FrameMenus, TitlesItemsAndKeys)
{
    FrameFixture f;
    QStringList titles;
    for (const QAction* a : f.app().mainWindow().menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"Fova", "Dosya", "Düzenle ", "Yardım"}));

    ASSERT_NE(f.menu("Fova"), nullptr);
    EXPECT_EQ(itemTexts(f.menu("Fova")), QStringList({"Fova Hakkında", "Ayarlar…", "Güncellemeleri Denetle…", "Çık"}));
    EXPECT_EQ(itemTexts(f.menu("Dosya")), QStringList({"Klasör Ekle…", "Yeniden Tara"}));
    EXPECT_EQ(itemTexts(f.menu("Yardım")), QStringList({"Fova Web Sayfası"}));

    // The title ends in a space, and a lookup without it would not match. Its eight characters
    // take 9 bytes in UTF-8, since the "ü" needs two; a no-break space at the end would make it
    // 10.
    QMenu* sections = f.menu("Düzenle ");
    ASSERT_NE(sections, nullptr);
    EXPECT_EQ(sections->title().toUtf8().size(), 9);
    const QStringList texts = itemTexts(sections);
    ASSERT_EQ(texts.size(), 21);
    // The menu follows the order of section::all(). The two literal titles after the loop pin the
    // wording as well, which the comparison with section::title() alone could not do.
    for (size_t i = 0; i < section::all().size(); ++i)
        EXPECT_EQ(texts.at(qsizetype(i)), section::title(section::all()[i])) << i;
    EXPECT_EQ(texts.at(12), "Fotoğraflar Arşivi");
    EXPECT_EQ(texts.at(16), "Bulanık");

    const struct {
        const char* menu;
        const char* item;
        const char* keys;
    } keyed[] = {
        {"Fova", "Ayarlar…", "Ctrl+,"},
        {"Fova", "Çık", "Ctrl+Q"},
        {"Dosya", "Klasör Ekle…", "Ctrl+O"},
        {"Dosya", "Yeniden Tara", "Ctrl+R"},
    };
    for (const auto& k : keyed) {
        SCOPED_TRACE(k.item);
        QAction* a = f.item(k.menu, k.item);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(k.keys)));
    }
    // The maker module finds the settings item as the first one whose keys hold ",".
    QAction* firstComma = nullptr;
    // The loop goes on after a match, but the firstComma test keeps the first one. "Ctrl+,"
    // matches by its key; a shortcut of several chords would match too, because toString() joins
    // chords with a comma, so such an item must not come before the settings.
    for (QAction* a : f.menu("Fova")->actions())
        if (!firstComma && a->shortcut().toString().contains(QLatin1Char(',')))
            firstComma = a;
    EXPECT_EQ(firstComma, f.item("Fova", "Ayarlar…"));
}

TEST(FrameMenus, KeysReachTheirItems)
{
    FrameFixture f;
    f.app().start();
    QMainWindow& w = f.app().mainWindow();
    // Menu shortcuts fire for the active window, so the key clicks have to wait until the window
    // is active.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(f.env.prompts.folderRequests.size(), 1);
    EXPECT_EQ(f.env.prompts.folderRequests.first().message, "Düzenlenecek fotoğraf klasörünü ya da diski seç");
    // The exit code is empty until quitting is asked for. Checking it between the two keys shows
    // that Ctrl+O did not set it, and that the 0 below comes from Ctrl+Q.
    EXPECT_FALSE(f.exitCode);
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(f.exitCode, 0);
}

TEST(FrameMenus, UpdateItemWaitsForItsHook)
{
    {
        // The inner block ends this fixture before the next one is built, so the two frames do not
        // exist side by side.
        FrameFixture f;
        EXPECT_FALSE(f.item("Fova", "Güncellemeleri Denetle…")->isEnabled());
    }
    // The hook holds a reference to this counter, so it is declared before the fixture that can
    // call it.
    int checks = 0;
    FrameHooks hooks;
    hooks.checkForUpdates = [&] { ++checks; };
    FrameFixture f(hooks);
    QAction* update = f.item("Fova", "Güncellemeleri Denetle…");
    ASSERT_TRUE(update->isEnabled());
    update->trigger();
    EXPECT_EQ(checks, 1);
}

TEST(FrameMenus, RescanItemFollowsTheSources)
{
    FrameFixture f;
    QAction* rescan = f.item("Dosya", "Yeniden Tara");
    ASSERT_NE(rescan, nullptr);
    EXPECT_FALSE(rescan->isEnabled());

    f.lib().addSources({f.env.dir(QStringLiteral("Photos"))});
    EXPECT_TRUE(rescan->isEnabled());
    // Unlike the toolbar's twin, it stays enabled while a job runs; the engine ignores it then.
    f.lib().setBusy(QStringLiteral("Dosyalar taranıyor…"));
    EXPECT_TRUE(rescan->isEnabled());
    // The busy text is still set at this point, so it is the loss of the last source that disables
    // the item.
    f.lib().removeSource(f.lib().sources().first());
    EXPECT_FALSE(rescan->isEnabled());
}

TEST(FrameMenus, SectionItemsSetTheSectionOnlyWhenItDiffers)
{
    FrameFixture f;
    // Counts the changes over the whole case: 0 after the current section is chosen again, 1 after
    // the move to the albums, and still 1 when the albums are chosen a second time.
    fovatest::SignalCount changes(&f.lib(), &Library::sectionChanged);
    QMenu* sections = f.menu("Düzenle ");
    sections->actions().at(0)->trigger();  // overview, the current one
    EXPECT_EQ(changes.count(), 0);
    sections->actions().at(20)->trigger();
    EXPECT_EQ(f.lib().section(), Section::pAlbums);
    EXPECT_EQ(changes.count(), 1);
    sections->actions().at(20)->trigger();
    EXPECT_EQ(changes.count(), 1);
}

TEST(FrameMenus, WebPageItemOpensTheBrandPage)
{
    FrameFixture f;
    EXPECT_EQ(Brand::page(), QUrl(QStringLiteral("https://") + buildinfo::makerHost() + QStringLiteral("/fova/")));
    UrlSink sink;
    // The handler applies to the whole process and takes https links away from the desktop, so no
    // browser opens. It is removed right after the click, before the sink goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    f.item("Yardım", "Fova Web Sayfası")->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(sink.urls, QList<QUrl>({Brand::page()}));
}

TEST(FrameWindow, FirstSizeAndSmallest)
{
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    f.app().start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.objectName(), "ana");
    EXPECT_EQ(w.windowTitle(), "Fova");
    EXPECT_EQ(w.size(), QSize(1180, 780));

    // Asks for less than the window allows. The lower bound is measured on the central widget, 900
    // by 600, so the menu bar and tool bar need their room on top of that.
    w.resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_GE(w.centralWidget()->width(), 900);
    EXPECT_GE(w.centralWidget()->height(), 600);
}

TEST(FrameWindow, LookIsThePlatformPaletteWithTheBrandHighlight)
{
    // Has to be read before the fixture exists, because building the fixture already sets the
    // highlight. Read later, both palettes would be the same and the comparison of the other roles
    // would show nothing.
    const QPalette before = QApplication::palette();
    FrameFixture f;
    const QPalette after = QApplication::palette();
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    EXPECT_EQ(after.color(QPalette::Active, QPalette::Highlight), Theme::color(PaletteColor::blue));
    // The inactive group gets the same blue, so a selection keeps its colour when its window loses
    // the focus.
    EXPECT_EQ(after.color(QPalette::Inactive, QPalette::Highlight), Theme::color(PaletteColor::blue));
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button})
        EXPECT_EQ(after.color(role), before.color(role)) << role;
}

TEST(FrameWindow, SettingsWindowShell)
{
    FrameFixture f;
    SettingsWindow& s = f.app().settingsWindow();
    EXPECT_EQ(SettingsWindow::shared(), &s);
    // Without a parent it is a window in its own right and not a child of the main window, so the
    // application has to own it in another way. With WA_QuitOnClose off, Qt does not count it
    // among the windows whose closing ends the application.
    EXPECT_EQ(s.parent(), nullptr);
    EXPECT_EQ(s.objectName(), "ayarlarPenceresi");
    EXPECT_FALSE(s.testAttribute(Qt::WA_QuitOnClose));
    ASSERT_EQ(s.tabs()->count(), 2);
    EXPECT_EQ(s.tabs()->tabText(0), "Genel");
    EXPECT_EQ(s.tabs()->tabText(1), "Güncelleme");
    EXPECT_EQ(s.windowTitle(), "Genel");
    // The window takes its title from the current tab, so changing the tab is enough to rename it.
    s.tabs()->setCurrentIndex(1);
    EXPECT_EQ(s.windowTitle(), "Güncelleme");

    f.app().start();
    // Starting the application must not bring up the settings; they stay hidden until their menu
    // item is triggered.
    EXPECT_FALSE(s.isVisible());
    f.item("Fova", "Ayarlar…")->trigger();
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
    // Closing it leaves the application running.
    s.close();
    EXPECT_FALSE(f.exitCode);
    EXPECT_TRUE(f.app().mainWindow().isVisible());
}

TEST(FrameWindow, AboutBoxAndNoOtherWindowTitledFova)
{
    FrameFixture f;
    f.app().start();
    f.item("Fova", "Fova Hakkında")->trigger();
    QMessageBox* about = f.app().aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // Being non-modal, the box leaves the menus usable, which is what lets the same item be
    // triggered again below. The second trigger must reuse the box, so the pointer stays the same.
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "Fova Hakkında");
    EXPECT_EQ(about->text(), "Fova");
    EXPECT_EQ(about->informativeText(), QStringLiteral("Sürüm ") + buildinfo::version());
    EXPECT_FALSE(about->iconPixmap().isNull());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    f.item("Fova", "Fova Hakkında")->trigger();
    EXPECT_EQ(f.app().aboutBox(), about);

    // Settings are shown and an alert is raised before the search, while the about box is open
    // too. The main window must still be the one visible window titled exactly "Fova", and no
    // visible window may lack a title.
    SettingsWindow::showShared();
    f.app().prompts().alert(QStringLiteral("Bir uyarı"), QStringLiteral("Ayrıntı"));
    EXPECT_EQ(visibleWindowsTitled(QStringLiteral("Fova")), QList<QWidget*>({&f.app().mainWindow()}));
    EXPECT_TRUE(visibleWindowsTitled(QString()).isEmpty());
}

#include "fovaapp_test.moc"
