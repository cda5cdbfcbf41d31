/*
 * Asks for files to be shown and checks which of three ways was reported: by the file manager on
 * the session bus, by opening a folder, or not at all. A fake file manager answers, fails or stays
 * silent on the bus, while a recording desktop catches the folder that would have been opened. The
 * answer arrives through a callback, so a test waits for it before looking at either.
 */
#include "platform/desktop/filemanager.h"

#include "platform/desktop/desktop.h"
#include "support/fakefilemanager.h"
#include "support/tempenv.h"
#include "support/waits.h"

#include <QDBusConnection>
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Keeps the reported way until a test reads it. The callback from fn() holds a pointer to this
// object, which must therefore stay where it is until the answer has come.
struct Shown {
    std::optional<filemanager::Way> way;
    std::function<void(filemanager::Way)> fn()
    {
        return [this](filemanager::Way w) { way = w; };
    }
    bool wait() { return fovatest::spinUntil([this] { return way.has_value(); }); }
};

// Puts a recording desktop in place for its own lifetime. Clearing the slot in the destructor also
// covers a test that a failed ASSERT leaves early.
struct Recording {
    desktop::RecordingDesktop desktop;
    Recording() { desktop::install(&desktop); }
    ~Recording() { desktop::install(nullptr); }
};

}  // namespace

// The URIs are percent-encoded; the startup id is empty; nothing goes to the opener.
TEST(FileManager, ShowItemsGoesToFileManager1)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (scripts/test runs the tests under dbus-run-session)";
    fovatest::FakeFileManager fake;
    ASSERT_TRUE(fake.start());
    Recording rec;
    Shown s;
    filemanager::showItems({QStringLiteral("/tmp/x y/a b.jpg"), QStringLiteral("/tmp/ç.jpg")}, s.fn());
    ASSERT_TRUE(s.wait());
    EXPECT_EQ(*s.way, filemanager::Way::itemsShown);
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(fake.shown.first(), QStringList({"file:///tmp/x%20y/a%20b.jpg", "file:///tmp/%C3%A7.jpg"}));
    EXPECT_EQ(fake.startupIds, QStringList({QString()}));
    EXPECT_TRUE(rec.desktop.openedUrls.isEmpty());
}

// No file manager on the bus, or one that answers with an error: the file's folder is opened.
TEST(FileManager, WithoutAnAnswerTheFolderIsOpened)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (scripts/test runs the tests under dbus-run-session)";
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "an error" : "nobody there");
        std::optional<fovatest::FakeFileManager> fake;
        if (present) {
            fake.emplace();
            // Set before start(), so the fake is already failing when the first call can reach it.
            fake->failing = true;
            ASSERT_TRUE(fake->start());
        }
        Recording rec;
        Shown s;
        filemanager::showItems({QStringLiteral("/tmp/Tatil 2024/a.jpg")}, s.fn());
        ASSERT_TRUE(s.wait());
        EXPECT_EQ(*s.way, filemanager::Way::folderOpened);
        EXPECT_EQ(rec.desktop.openedUrls, QList<QUrl>({QUrl::fromLocalFile(QStringLiteral("/tmp/Tatil 2024"))}));
    }
    // The fake from the loop is gone by now, and the opener refuses as well, so both ways are used
    // up and the answer is failed.
    Recording failing;
    failing.desktop.launchesFail = true;
    Shown s;
    filemanager::showItems({QStringLiteral("/tmp/a.jpg")}, s.fn());
    ASSERT_TRUE(s.wait());
    EXPECT_EQ(*s.way, filemanager::Way::failed);
    // An empty list still has to call back; a caller waiting for the answer would hang otherwise.
    Shown none;
    filemanager::showItems({}, none.fn());
    ASSERT_TRUE(none.wait());
    EXPECT_EQ(*none.way, filemanager::Way::failed);
}

// A folder falls back to itself, not to its parent; a file manager that takes the call and never
// answers counts as no answer once the limit has passed.
TEST(FileManager, FolderFallsBackToItselfAfterTheLimit)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (scripts/test runs the tests under dbus-run-session)";
    fovatest::TempEnv env;
    const QString folder = env.path(QStringLiteral("Fova/Gunluk"));
    // The folder has to exist: the paths in the test above were not created and fell back to their
    // parent, while this one must be recognised as a folder.
    ASSERT_TRUE(QDir().mkpath(folder));
    fovatest::FakeFileManager fake;
    fake.silent = true;
    ASSERT_TRUE(fake.start());
    Recording rec;
    Shown s;
    filemanager::showItems({folder}, s.fn(), 300);
    ASSERT_TRUE(s.wait());
    EXPECT_EQ(*s.way, filemanager::Way::folderOpened);
    // The call did arrive, so the fallback comes from the silence and not from an absent file
    // manager.
    EXPECT_EQ(fake.shown, QList<QStringList>({{QUrl::fromLocalFile(folder).toString()}}));
    EXPECT_EQ(rec.desktop.openedUrls, QList<QUrl>({QUrl::fromLocalFile(folder)}));
}
