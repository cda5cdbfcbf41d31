/*
 * Builds the file menu for single items and checks its entries, their order and what triggering
 * them does. The outside world is replaced through hooks: a sibling provider, a URL hook, a
 * recording desktop, a fake file manager on the session bus and a screen callback. These hooks are
 * global to the process and point at objects local to a test, so they are taken out again before
 * those objects go. Entries are triggered by object name, while titles are compared as whole
 * lists, so a new, renamed or moved entry shows up there.
 */
#include "ui/folder/fileactions.h"

#include "nuvortak/nuvbaglanti.h"
#include "platform/desktop/desktop.h"
#include "support/fakefilemanager.h"
#include "support/libstate_fixtures.h"
#include "support/waits.h"
#include "ui/kit/urlopener.h"

#include <QDBusConnection>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Separators are left out, so the expected lists hold the entries alone and say nothing of how
// they are grouped.
QStringList titles(const QMenu& menu)
{
    QStringList out;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            out << a->text();
    return out;
}

// Null when no action has the name.
QAction* entry(const QMenu& menu, const QString& objectName)
{
    for (QAction* a : menu.actions())
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

// Two sibling entries handed in for the test's life: a viewer that is not for videos and a file
// manager that is; each records the path it ran with.
struct InjectedSiblings {
    QStringList ran;
    InjectedSiblings()
    {
        // The provider and the entries' functions hold this, so the object must stay in place
        // while they are installed. The destructor clears the provider before the list of runs is
        // destroyed.
        FileActions::setSiblingProvider([this] {
            return QList<FileActions::SiblingEntry>{
                {QStringLiteral("Dranol'da Göster"), true, [this](const QString& p) { ran << QStringLiteral("dranol ") + p; }},
                {QStringLiteral("Halvo'da Aç"), false, [this](const QString& p) { ran << QStringLiteral("halvo ") + p; }},
            };
        });
    }
    ~InjectedSiblings() { FileActions::setSiblingProvider({}); }
};

MediaItem item(const QString& path, MediaKind kind = MediaKind::photo)
{
    return fovatest::libstate::makeItem(1, path, 10, kind);
}

}  // namespace

TEST(FileActions, EntriesInOrderByKindAndProvider)
{
    {
        InjectedSiblings siblings;
        // The menu has no parent here, so the test owns it.
        std::unique_ptr<QMenu> photo(FileActions::menuFor(item(QStringLiteral("/a/b.jpg")), nullptr));
        EXPECT_EQ(titles(*photo), QStringList({"Aç", "Dosya Yöneticisinde Göster", "Dranol'da Göster", "Halvo'da Aç",
                                               "Hızlı Bak"}));
        EXPECT_EQ(photo->objectName(), QStringLiteral("fileActions.menu"));
        // Sibling names count from 1 in the provider's order, so sibling2 is the second entry. Its
        // function gets the item's plain path.
        entry(*photo, QStringLiteral("fileActions.sibling2"))->trigger();
        EXPECT_EQ(siblings.ran, QStringList({"halvo /a/b.jpg"}));

        // The viewer is no entry for a video.
        std::unique_ptr<QMenu> video(FileActions::menuFor(item(QStringLiteral("/a/c.mov"), MediaKind::video), nullptr));
        EXPECT_EQ(titles(*video), QStringList({"Aç", "Dosya Yöneticisinde Göster", "Dranol'da Göster", "Hızlı Bak"}));
        entry(*video, QStringLiteral("fileActions.sibling1"))->trigger();
        // The list still holds the run from the photo's menu, hence the last one.
        EXPECT_EQ(siblings.ran.last(), QStringLiteral("dranol /a/c.mov"));
    }
    // The block above has ended and taken the provider with it, so the menu has no sibling
    // entries.
    std::unique_ptr<QMenu> none(FileActions::menuFor(item(QStringLiteral("/a/b.jpg")), nullptr));
    EXPECT_EQ(titles(*none), QStringList({"Aç", "Dosya Yöneticisinde Göster", "Hızlı Bak"}));
}

TEST(FileActions, OpenGoesToTheDesktopsHandler)
{
    QList<QUrl> opened;
    // The hook writes into the local list, so it is removed before the results are checked.
    urlopener::setHook([&](const QUrl& u) {
        opened << u;
        return true;
    });
    // The name has a space and a #. Read as URL text, the # would begin a fragment and cut the
    // path short; as a local file it stays part of the path.
    std::unique_ptr<QMenu> menu(FileActions::menuFor(item(QStringLiteral("/a/Tatil 2024/b #1.jpg")), nullptr));
    entry(*menu, QStringLiteral("fileActions.open"))->trigger();
    urlopener::setHook({});
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(QStringLiteral("/a/Tatil 2024/b #1.jpg"))}));
}

// The entry hands the file's URI to the file manager on the bus, percent-encoded.
TEST(FileActions, ShowInTheFileManager)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (scripts/test runs the tests under dbus-run-session)";
    fovatest::FakeFileManager fake;
    ASSERT_TRUE(fake.start());
    desktop::RecordingDesktop rec;
    desktop::install(&rec);
    std::unique_ptr<QMenu> menu(FileActions::menuFor(item(QStringLiteral("/tmp/x/a b.jpg")), nullptr));
    entry(*menu, QStringLiteral("fileActions.show"))->trigger();
    // The request travels over the bus and arrives only while events are handled, so the result
    // can't be checked straight after the trigger.
    EXPECT_TRUE(fovatest::spinUntil([&] { return !fake.shown.isEmpty(); }));
    desktop::install(nullptr);
    EXPECT_EQ(fake.shown, QList<QStringList>({{"file:///tmp/x/a%20b.jpg"}}));
    // Nothing may go through the desktop's URL opening when the file manager took the request.
    EXPECT_TRUE(rec.openedUrls.isEmpty());
}

// The catalogue's entries: titles from the maker's table, the viewer not for videos, and a sibling
// that is not installed gives its link screen.
TEST(FileActions, MakerSiblingsFromTheCatalogue)
{
    // Asked for directly, with no provider installed. The order matters, as the checks below go by
    // index.
    const QList<FileActions::SiblingEntry> entries = FileActions::makerSiblings();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].title, QStringLiteral("Dranol'da Göster"));
    EXPECT_TRUE(entries[0].forVideos);
    EXPECT_EQ(entries[1].title, QStringLiteral("Halvo'da Aç"));
    EXPECT_FALSE(entries[1].forVideos);

    desktop::RecordingDesktop rec;
    desktop::install(&rec);
    QList<NuvEkran> screens;
    NuvBaglanti::testing::setEkranGosterici([&](const NuvEkran& e) { screens << e; });
    entries[1].run(QStringLiteral("/a/b.jpg"));
    NuvBaglanti::testing::setEkranGosterici({});
    desktop::install(nullptr);
    // Exactly one screen, and no attempt to launch anything beside it.
    EXPECT_EQ(screens, QList<NuvEkran>({NuvEkran::kuruluDegil(NuvUygulama::halvo())}));
    EXPECT_TRUE(rec.launches.isEmpty());
}
