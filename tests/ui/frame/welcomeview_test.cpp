/*
 * Clicks the two buttons of the start view in a running main window and checks what reaches the
 * library's sources. SetUp starts the application and waits for the window and its view, so a test
 * body can click straight away. Where a change is expected the tests spin until it shows; where
 * nothing may happen they settle first and then check that the state is as before. Folder requests
 * and alerts are read from the fixture's prompts.
 */
#include "ui/welcomeview.h"

#include "support/waits.h"
#include "ui/detailhost.h"
#include "ui/mainwindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QTest>

using fovatest::FrameFixture;

namespace {

// The main window at its start without a source: the welcome view in the detail column.
class WelcomeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.app().start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(fovatest::spinUntil([&] { return welcome() != nullptr; }));
    }
    // Null as soon as the detail column holds another kind of view, so ask again after a change
    // instead of keeping the result.
    WelcomeView* welcome() { return qobject_cast<WelcomeView*>(w.detail().view()); }
    bool showsWelcome() { return w.detail().shown() && w.detail().shown()->welcome; }
    // Runs the queued handler and whatever it started.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    FrameFixture f;
    // Must stay below f: members are built in order of declaration, and this one reads f.
    MainWindow& w = f.app().mainWindow();
};

}  // namespace

TEST_F(WelcomeTest, DownloadsBecomesTheSourceAndTheWelcomeGoes)
{
    const QString downloads = QDir::homePath() + QStringLiteral("/Downloads");
    ASSERT_TRUE(QDir().mkpath(downloads));
    ASSERT_EQ(WelcomeView::downloadsFolder(), downloads);
    QTest::mouseClick(welcome()->downloadsButton(), Qt::LeftButton);
    ASSERT_TRUE(fovatest::spinUntil([&] { return !f.lib().sources().isEmpty(); }));
    EXPECT_EQ(f.lib().sources(), QStringList{downloads});
    EXPECT_EQ(f.lib().section(), Section::overview);
    EXPECT_TRUE(fovatest::spinUntil([&] { return w.detail().shown() && !showsWelcome(); }));
}

TEST_F(WelcomeTest, WithoutADownloadsFolderNothingHappens)
{
    // The premise of the test: a folder left in this home by the test above would make the click
    // add a source.
    ASSERT_FALSE(QDir(WelcomeView::downloadsFolder()).exists());
    QTest::mouseClick(welcome()->downloadsButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(f.lib().sources().isEmpty());
    EXPECT_TRUE(f.env.prompts.alerts.isEmpty());
    EXPECT_TRUE(showsWelcome());
}

TEST_F(WelcomeTest, ACancelledChooserLeavesTheWelcomeAsItWas)
{
    // A QPointer turns null when its view is deleted, so a rebuilt view cannot pass for the old
    // one by landing at the same address.
    QPointer<WelcomeView> before = welcome();
    QTest::mouseClick(welcome()->chooseButton(), Qt::LeftButton);
    settle();
    // No answer was queued, which counts as a cancel, yet the request itself is recorded.
    ASSERT_EQ(f.env.prompts.folderRequests.size(), 1);
    EXPECT_EQ(f.env.prompts.folderRequests.first().message, "Düzenlenecek fotoğraf klasörünü ya da diski seç");
    EXPECT_TRUE(f.lib().sources().isEmpty());
    EXPECT_EQ(welcome(), before.data());

    // A chosen folder does what the toolbar's does.
    const QString folder = f.env.dir(QStringLiteral("Seçilen"));
    f.env.prompts.folderAnswers.push_back({folder});
    QTest::mouseClick(welcome()->chooseButton(), Qt::LeftButton);
    EXPECT_TRUE(fovatest::spinUntil([&] { return f.lib().sources() == QStringList{folder}; }));
}
