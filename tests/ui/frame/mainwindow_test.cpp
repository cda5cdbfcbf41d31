/*
 * Checks which view the detail column shows for the library's sources and section, how one view
 * replaces another, how the split shares out its width, and when the tool bar's actions are
 * enabled. The routing cases register views of their own, change the library and wait in shows()
 * for the destination. The swap happens later in the event loop, so a check right after
 * setSection() still sees the old view, and the old view is deleted some time after that.
 * QPointers follow the views over this span, because they turn null on deletion where a plain
 * pointer would dangle.
 */
#include "ui/detailhost.h"
#include "ui/mainwindow.h"
#include "ui/support/framefixture.h"
#include "ui/support/scopedviews.h"

#include "support/waits.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QToolBar>

using fovatest::FrameFixture;
using fovatest::ScopedViews;
using fovatest::spinUntil;

namespace {

// Waits for the detail column to show the destination.
bool shows(MainWindow& w, bool welcome, Section s)
{
    // The welcome view has one destination whatever the section: for the welcome, s is replaced by
    // the overview. That is why moving between folder sections without sources leaves the
    // destination equal and the view in place.
    const DetailHost::Destination want{welcome, welcome ? Section::overview : s};
    return spinUntil([&] { return w.detail().shown() == want && w.detail().view(); }, 5000);
}

// Gives an empty string while there is no view, so a comparison fails instead of crashing.
QString viewName(MainWindow& w)
{
    return w.detail().view() ? w.detail().view()->objectName() : QString();
}

}  // namespace

TEST(MainWindowRouting, WelcomeWithoutSourcesExceptHistoryAndPhotos)
{
    // Registered before the frame is built, so that even its first destinations are made from
    // these views.
    ScopedViews views;
    views.page(Section::history, QStringLiteral("test.history"));
    views.page(Section::pAlbums, QStringLiteral("test.albums"));
    views.page(Section::overview, QStringLiteral("test.overview"));
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    Library& lib = f.lib();

    ASSERT_TRUE(shows(w, true, Section::overview));
    // Another folder section keeps the same welcome view: nothing is rebuilt.
    QPointer<QWidget> welcome = w.detail().view();
    lib.setSection(Section::organize);
    // Runs the event loop so that a swap, if one were pending, would happen before the pointers
    // are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.detail().view(), welcome.data());

    lib.setSection(Section::history);
    ASSERT_TRUE(shows(w, false, Section::history));
    EXPECT_EQ(viewName(w), "test.history");
    lib.setSection(Section::pAlbums);
    ASSERT_TRUE(shows(w, false, Section::pAlbums));
    EXPECT_EQ(viewName(w), "test.albums");
    // A Photos section without a view of its own: its placeholder with its header.
    lib.setSection(Section::pExact);
    ASSERT_TRUE(shows(w, false, Section::pExact));
    EXPECT_EQ(viewName(w), "placeholder");

    lib.setSection(Section::overview);
    ASSERT_TRUE(shows(w, true, Section::overview));
    const QString folder = f.env.dir(QStringLiteral("Foto"));
    lib.addSources({folder});
    ASSERT_TRUE(shows(w, false, Section::overview));
    EXPECT_EQ(viewName(w), "test.overview");
    // Adding a folder turns the welcome into the overview without touching the section, which was
    // the overview all along.
    EXPECT_EQ(lib.section(), Section::overview);

    // Waits for the library to be idle, so that the source is not taken away in the middle of a
    // job.
    ASSERT_TRUE(spinUntil([&] { return !lib.busy(); }, 5000));
    lib.removeSource(lib.sources().first());
    EXPECT_TRUE(shows(w, true, Section::overview));
}

TEST(MainWindowRouting, ViewIsBuiltOncePerTurnAndFreedLater)
{
    ScopedViews views;
    // The view's factory counts its calls through this reference, so the counter is declared
    // before the frame and outlives it.
    int built = 0;
    views.set(Section::exact, [&](const Engines&, Section, QWidget* parent) {
        ++built;
        return new QWidget(parent);
    });
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    f.lib().setSources({f.env.dir(QStringLiteral("Foto"))});
    ASSERT_TRUE(shows(w, false, Section::overview));
    QPointer<QWidget> overview = w.detail().view();

    // A burst of changes in one turn is one swap, to where it ended.
    f.lib().setSection(Section::similar);
    f.lib().setSection(Section::exact);
    // Nothing has been swapped yet: both calls have returned, but the event loop has not run, so
    // the old view is still in place.
    EXPECT_EQ(w.detail().view(), overview.data());
    ASSERT_TRUE(shows(w, false, Section::exact));
    EXPECT_EQ(built, 1);
    // The replaced view may live on for a while but has to be deleted in the end; a null QPointer
    // is the sign of that.
    ASSERT_TRUE(spinUntil([&] { return overview.isNull(); }, 2000));
}

// A view whose button sets the section and then goes on with itself, as an overview card that
// starts its job: the view must outlive its own click.
TEST(MainWindowRouting, ViewSurvivesTheClickThatReplacesIt)
{
    ScopedViews views;
    QPointer<QWidget> inHandler;
    bool validAfterSwitch = false;
    views.set(Section::exact, [&](const Engines& e, Section, QWidget* parent) {
        auto* page = new QWidget(parent);
        auto* button = new QPushButton(QStringLiteral("Başlat"), page);
        button->setObjectName(QStringLiteral("test.card"));
        // The library is captured as a reference of its own, so the handler does not go through
        // the factory's parameter e, whose scope has ended by the time of a click. With the page
        // as context object, the connection ends when the page is deleted.
        QObject::connect(button, &QPushButton::clicked, page, [&, page, &lib = e.library] {
            lib.setSection(Section::similar);
            inHandler = page;
            // Recorded inside the handler, because the page may be gone by the time the test
            // looks. Setting the property afterwards uses the page once more, which would touch
            // freed memory if setSection() deleted it at once.
            validAfterSwitch = !inHandler.isNull();
            page->setProperty("started", true);
        });
        return page;
    });
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    // The window is shown first, since the card is pressed with a simulated mouse click and not
    // through its signal.
    f.app().start();
    f.lib().setSources({f.env.dir(QStringLiteral("Foto"))});
    f.lib().setSection(Section::exact);
    ASSERT_TRUE(shows(w, false, Section::exact));
    auto* card = w.detail().view()->findChild<QPushButton*>(QStringLiteral("test.card"));
    ASSERT_NE(card, nullptr);

    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_TRUE(validAfterSwitch);
    ASSERT_TRUE(shows(w, false, Section::similar));
    EXPECT_TRUE(spinUntil([&] { return inHandler.isNull(); }, 2000));
}

TEST(MainWindowLayout, SplitAndColumns)
{
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    f.app().start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QSplitter& split = w.split();
    EXPECT_EQ(split.widget(0), &w.sidebarColumn());
    EXPECT_EQ(split.widget(1), &w.detail());
    EXPECT_FALSE(split.isCollapsible(0));
    EXPECT_EQ(w.sidebarColumn().width(), MainWindow::kSidebarFirst);

    // The sidebar keeps its bounds however the split is dragged; the detail column takes the rest.
    split.setSizes({600, 580});
    EXPECT_EQ(w.sidebarColumn().width(), MainWindow::kSidebarMax);
    split.setSizes({50, 1130});
    EXPECT_EQ(w.sidebarColumn().width(), MainWindow::kSidebarMin);
    // Widening the window leaves the sidebar at its minimum, so the extra width goes to the detail
    // column.
    w.resize(1500, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.sidebarColumn().width(), MainWindow::kSidebarMin);
    EXPECT_GT(w.detail().width(), 1200);
}

TEST(MainWindowToolbar, ItemsAndTheirRescanRule)
{
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    QToolBar& bar = w.toolBar();
    EXPECT_FALSE(bar.isMovable());
    EXPECT_EQ(bar.toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QList<QAction*> actions = bar.actions();
    ASSERT_EQ(actions.size(), 3);
    // An expanding spacer first, so the buttons sit at the trailing end.
    QWidget* spacer = bar.widgetForAction(actions.at(0));
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    const struct {
        QAction* action;
        const char* name;
        const char* tip;
    } items[] = {
        {&w.addFolderAction(), "Klasör Ekle", "Düzenlenecek klasörü ya da diski seç"},
        {&w.rescanAction(), "Yeniden Tara", "Kaynakları yeniden tara"},
    };
    for (size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(items[i].name);
        // Index 0 of the bar is the spacer, so the item at i sits at i + 1: the folder action at
        // 1, the rescan action at 2.
        EXPECT_EQ(actions.at(qsizetype(i) + 1), items[i].action);
        EXPECT_EQ(items[i].action->toolTip(), QString::fromUtf8(items[i].tip));
        EXPECT_FALSE(items[i].action->icon().isNull());
        QWidget* button = bar.widgetForAction(items[i].action);
        ASSERT_NE(button, nullptr);
        // The buttons show icons alone, so the accessible name is what tells a screen reader which
        // one it is.
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(items[i].name));
    }

    QAction* menuRescan = f.item(QStringLiteral("Dosya"), QStringLiteral("Yeniden Tara"));
    ASSERT_NE(menuRescan, nullptr);
    // Two separate actions share the name. They have to stay separate, as a shared one could not
    // be disabled in the tool bar and enabled in the menu during a scan.
    EXPECT_NE(menuRescan, &w.rescanAction());
    EXPECT_TRUE(w.addFolderAction().isEnabled());
    EXPECT_FALSE(w.rescanAction().isEnabled());
    f.lib().setSources({f.env.dir(QStringLiteral("Foto"))});
    EXPECT_TRUE(w.rescanAction().isEnabled());
    // During a scan the toolbar's rescan waits; the menu's twin does not.
    f.lib().setBusy(QStringLiteral("Dosyalar taranıyor…"));
    EXPECT_FALSE(w.rescanAction().isEnabled());
    EXPECT_TRUE(menuRescan->isEnabled());
    EXPECT_TRUE(w.addFolderAction().isEnabled());
    // An empty optional ends the busy state, and the rescan is available again at once because the
    // source is still there.
    f.lib().setBusy(std::nullopt);
    EXPECT_TRUE(w.rescanAction().isEnabled());

    // The button leads to one folder request with the same message that the menu's Ctrl+O gives.
    w.addFolderAction().trigger();
    ASSERT_EQ(f.env.prompts.folderRequests.size(), 1);
    EXPECT_EQ(f.env.prompts.folderRequests.first().message, "Düzenlenecek fotoğraf klasörünü ya da diski seç");
}
