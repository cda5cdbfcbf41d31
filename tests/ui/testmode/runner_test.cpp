/*
 * Covers the runner itself: how a text is split into word and argument, the snapshot that follows
 * each text, and the commands for sources, sections, the settings window and pictures. The direct
 * effect of a text is read as soon as run returns, while snapshots and the change of the front
 * window come through the event loop and are waited for with a time limit. Tests that need real
 * windows start the app first and wait until the main window is exposed.
 */
#include "ui/testmode/runner.h"

#include "core/library/library.h"
#include "ui/fovaapp.h"
#include "ui/mainwindow.h"
#include "ui/photosport.h"
#include "ui/settings/settingswindow.h"
#include "ui/support/framefixture.h"
#include "ui/testmode/runnerrig.h"
#include "ui/testmode/windowtracker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTest>

using fovatest::FrameFixture;
using fovatest::spinUntil;
using testmode::Split;

using Rig = fovatest::RunnerRig;

TEST(TestModeRunner, SplitsAtTheFirstColonAfterLeadingOnes)
{
    // Leading colons are dropped first and the next colon divides: "::x:y" becomes "x:y", then x
    // and y. Later colons belong to the argument, a text of colons alone gives two empty parts,
    // and the case is kept.
    const struct {
        const char* command;
        Split want;
    } cases[] = {
        {"tara", {"tara", ""}},
        {":tara", {"tara", ""}},
        {"hedef:/a:b", {"hedef", "/a:b"}},
        {"::x:y", {"x", "y"}},
        {"kopyala:", {"kopyala", ""}},
        {"kopyala:1", {"kopyala", "1"}},
        {"", {"", ""}},
        {":::", {"", ""}},
        {"TARA", {"TARA", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(testmode::split(QString::fromUtf8(c.command)), c.want);
    }
}

// Matched or not, every text writes a snapshot later, never at once, and each its own.
TEST(TestModeRunner, EveryTextSchedulesItsOwnSnapshot)
{
    Rig r;
    r.lib().setSources({r.dir("foto")});
    int dumps = 0;
    // The lambda runs directly when the signal is emitted, so a snapshot written inside run would
    // already be counted when run returns.
    QObject::connect(&r.runner, &testmode::Runner::dumped, [&] { ++dumps; });
    for (const char* text : {"", "TARA", "yok:1"}) {
        SCOPED_TRACE(text);
        const int before = dumps;
        r.runner.run(QString::fromUtf8(text));
        EXPECT_EQ(dumps, before) << "written at once";
        EXPECT_FALSE(r.lib().busy()) << "a word in capitals is no command";
        EXPECT_TRUE(spinUntil([&] { return dumps == before + 1; }, 5000));
    }
    EXPECT_TRUE(QFile::exists(r.runner.stateFile()));

    // Two texts with no turn of the event loop between them must give 3 + 2 = 5 snapshots; if
    // pending ones were merged, the count would stop at 4.
    r.runner.run(QStringLiteral("bolum:history"));
    r.runner.run(QStringLiteral("bolum:faces"));
    EXPECT_TRUE(spinUntil([&] { return dumps == 5; }, 5000));
}

TEST(TestModeRunner, SourceCommands)
{
    Rig r;
    const QString saved = r.dir("eski");
    const QString photos = r.dir("foto");
    const QString more = r.dir("daha");
    // Adding also writes the list to the store. That gives the saved list a known value, which the
    // kaynak commands below must leave untouched.
    r.lib().addSources({saved});
    const auto savedList = [&] { return r.f.env.store.textArray(QStringLiteral("kaynaklar")).value_or(QStringList()); };
    ASSERT_EQ(savedList(), QStringList{saved});

    // kaynak replaces the list, and a path that is not absolute is dropped, so the list ends up
    // empty instead of keeping the old source.
    for (const char* relative : {"kaynak:foto", "kaynak:~/foto", "kaynak:"}) {
        SCOPED_TRACE(relative);
        r.lib().setSources({saved});
        r.runner.run(QString::fromUtf8(relative));
        EXPECT_TRUE(r.lib().sources().isEmpty());
        EXPECT_EQ(savedList(), QStringList{saved}) << "only adding saves";
    }

    // A folder inside a photo library is refused as well, but with an alert. The count of one also
    // shows that the relative paths above raised none.
    r.runner.run(QStringLiteral("kaynak:") + r.dir("Arsiv.photoslibrary/originals"));
    EXPECT_TRUE(r.lib().sources().isEmpty());
    EXPECT_EQ(savedList(), QStringList{saved});
    EXPECT_EQ(r.f.env.prompts.alerts.size(), 1);

    r.runner.run(QStringLiteral("kaynak:") + photos);
    EXPECT_EQ(r.lib().sources(), QStringList{photos});
    // kaynak-ekle keeps the current sources: a relative path adds nothing, an absolute one is
    // appended. The append saves the whole list, including the folder that kaynak had set without
    // saving.
    r.runner.run(QStringLiteral("kaynak-ekle:daha"));
    EXPECT_EQ(r.lib().sources(), QStringList{photos});
    r.runner.run(QStringLiteral("kaynak-ekle:") + more);
    EXPECT_EQ(r.lib().sources(), QStringList({photos, more}));
    EXPECT_EQ(savedList(), QStringList({photos, more}));
}

TEST(TestModeRunner, SectionChangesOnlyToAKnownOne)
{
    Rig r;
    // The section stays at overview, where it starts. Names are matched with their case, so
    // PALBUMS is as unknown as nope.
    for (const char* text : {"bolum:nope", "bolum:", "bolum:PALBUMS", "bolum"}) {
        SCOPED_TRACE(text);
        r.runner.run(QString::fromUtf8(text));
        EXPECT_EQ(r.lib().section(), Section::overview);
    }
    r.runner.run(QStringLiteral("bolum:pAlbums"));
    EXPECT_EQ(r.lib().section(), Section::pAlbums);
}

TEST(TestModeRunner, SettingsWindowBecomesTheFrontWindow)
{
    Rig r;
    r.f.app().start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r.f.app().mainWindow()));
    EXPECT_EQ(r.windows.mainWindow(), &r.f.app().mainWindow());

    r.runner.run(QStringLiteral("ayarlar"));
    EXPECT_TRUE(r.f.app().settingsWindow().isVisible());
    ASSERT_TRUE(spinUntil([&] { return r.windows.front() == &r.f.app().settingsWindow(); }, 5000));
    const testmode::WindowIds ids = r.windows.ids();
    EXPECT_NE(ids.main, 0);
    EXPECT_NE(ids.front, 0);
    EXPECT_NE(ids.main, ids.front);

    // After the close the main window must be in front again at once; there is no wait here.
    r.f.app().settingsWindow().close();
    EXPECT_EQ(r.windows.front(), &r.f.app().mainWindow());
}

TEST(TestModeRunner, PictureOfTheMainWindowOrTheDialogOverIt)
{
    Rig r;
    // A relative picture path would end up in the current directory, so an empty folder is made
    // current and must still be empty afterwards. The old directory is put back because it holds
    // for the whole process.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(r.dir("calisma")));
    r.runner.run(QStringLiteral("cek:goreli.png"));
    r.runner.run(QStringLiteral("cek:~/resim.png"));
    EXPECT_TRUE(QDir(r.dir("calisma")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QDir::setCurrent(cwd);

    const QString main = r.dir("resim") + QStringLiteral("/ana.png");
    r.runner.run(QStringLiteral("cek:") + main);
    EXPECT_FALSE(QFile::exists(main)) << "no visible main window, no picture";

    r.f.app().start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r.f.app().mainWindow()));
    // The picture is on disk when run returns, so it can be loaded on the next line without a
    // wait.
    r.runner.run(QStringLiteral("cek:") + main);
    const QImage window(main);
    EXPECT_EQ(window.size(), r.f.app().mainWindow().size());

    QMessageBox box(&r.f.app().mainWindow());
    box.setText(QStringLiteral("Bir uyarı"));
    // open returns while the box is showing, where exec would block the test. With the box over
    // the main window, the same command takes the box instead.
    box.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QString sheet = r.dir("resim") + QStringLiteral("/sayfa.png");
    r.runner.run(QStringLiteral("cek:") + sheet);
    EXPECT_EQ(QImage(sheet).size(), box.size());
    // Exactly two files: neither the refused attempt nor a temporary file may be left in the
    // folder.
    EXPECT_EQ(QDir(r.dir("resim")).entryList(QDir::Files), QStringList({"ana.png", "sayfa.png"}));
}
