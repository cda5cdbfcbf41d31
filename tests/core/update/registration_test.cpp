#include "core/update/registration.h"

#include "core/update/installer.h"

#include "platform/desktop/desktopentry.h"
#include "platform/desktop/execline.h"
#include "support/desktop_fixtures.h"
#include "support/fileops_fixtures.h"
#include "support/tempenv.h"
#include "support/zip_fixtures.h"
#include "update_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace fovatest;
using registration::Outcome;

namespace {

const QString kId = QStringLiteral("io.nuv.Fova");

// A tree in a folder of its own, detected as the application would detect it.
InstallRoot installed(const QString& tree)
{
    EXPECT_TRUE(updatetest::makeTree(tree));
    const auto root = InstallRoot::detect(tree + QStringLiteral("/bin/fova"));
    EXPECT_TRUE(root) << tree.toStdString();
    return root.value_or(InstallRoot{});
}

}  // namespace

// First start writes; an unchanged start leaves the file alone; a moved root rewrites it. What is
// written is what the menus find, starts the tree's program whatever its name, and passes the
// validator; update-desktop-database runs after each write only, and its absence changes nothing.
TEST(Registration, WritesTheEntryOnlyWhenItChanges)
{
    TempEnv env;
    const Recorder database = writeRecorder(env.path(QStringLiteral("araclar/update-desktop-database")));
    env.set("PATH", QFileInfo(database.program).absolutePath());
    const QString apps = registration::userApplicationsFolder();
    ASSERT_EQ(apps, env.dataHome() + QStringLiteral("/applications"));
    const QString file = apps + QLatin1Char('/') + kId + QStringLiteral(".desktop");
    // A blank, a command substitution, quotes, a backtick, a backslash and field-code look-alikes.
    const QString folder = env.root() + QStringLiteral("/Uygulamalar");
    const InstallRoot first =
        installed(folder + QStringLiteral("/Fova $(touch X) \"q\" `id` back\\slash 100% %U"));

    const auto checkEntry = [&](const InstallRoot& root) {
        const auto found = desktop::find(kId);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->filePath, file);
        EXPECT_EQ(found->paket, root.root);
        EXPECT_EQ(found->tryExec, root.program);
        EXPECT_EQ(found->icon, root.root + QStringLiteral("/share/icons/io.nuv.Fova.svg"));
        EXPECT_EQ(found->mimeType, QStringList({QStringLiteral("x-scheme-handler/fova"), QStringLiteral("inode/directory")}));
        const auto line = desktop::ExecLine::parse(found->exec);
        ASSERT_TRUE(line);
        const QUrl url(QStringLiteral("fova://benzer?dosya=/a"));
        EXPECT_EQ(line->expand(*found, url), QStringList({root.program, desktop::urlArgument(url)}));
        EXPECT_EQ(desktopFileProblems(file).toStdString(), "");
    };

    {
        SCOPED_TRACE("first start");
        EXPECT_EQ(registration::registerEntry(first, apps), Outcome::written);
        checkEntry(first);
        ASSERT_TRUE(database.waitForRuns(1));
        EXPECT_EQ(database.runs(), QList<QStringList>({{QStringLiteral("-q"), apps}}));
    }
    {
        SCOPED_TRACE("second start");
        const FileTimes old{1'000'000'000'000'000'000, 1'000'000'000'000'000'000};
        ASSERT_TRUE(setTimes(file, old));
        const auto inode = QFileInfo(file).fileTime(QFileDevice::FileMetadataChangeTime);
        EXPECT_EQ(registration::registerEntry(first, apps), Outcome::unchanged);
        // Reading it may set its access time.
        EXPECT_EQ(times(file).value_or(FileTimes{}).mtimeNs, old.mtimeNs);
        EXPECT_EQ(QFileInfo(file).fileTime(QFileDevice::FileMetadataChangeTime), inode);
        EXPECT_EQ(database.runs().size(), 1);
    }
    {
        SCOPED_TRACE("a moved root");
        const QString moved = folder + QStringLiteral("/Taşındı");
        ASSERT_TRUE(QDir().rename(first.root, moved));
        const auto root = InstallRoot::detect(moved + QStringLiteral("/bin/fova"));
        ASSERT_TRUE(root);
        EXPECT_EQ(registration::registerEntry(*root, apps), Outcome::written);
        checkEntry(*root);
        ASSERT_TRUE(database.waitForRuns(2));
    }
    {
        SCOPED_TRACE("no update-desktop-database on PATH");
        env.set("PATH", env.root() + QStringLiteral("/bos"));
        const InstallRoot other = installed(folder + QStringLiteral("/Başka"));
        EXPECT_EQ(registration::registerEntry(other, apps), Outcome::written);
        checkEntry(other);
    }
    EXPECT_FALSE(QFile::exists(env.root() + QStringLiteral("/X")));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/X")));
}

// A file in the place of the applications folder: nothing is written and nothing breaks.
TEST(Registration, AnUnwritableFolderFails)
{
    TempEnv env;
    const InstallRoot root = installed(env.root() + QStringLiteral("/Fova"));
    const QString blocked = env.path(QStringLiteral("dosya"));
    ASSERT_TRUE(putFile(blocked, "x"));
    EXPECT_EQ(registration::registerEntry(root, blocked + QStringLiteral("/applications")), Outcome::failed);
    EXPECT_EQ(readFile(blocked), QByteArray("x"));
}

// An earlier update's staging folders and backup go; everything else beside the root stays, and a
// link of a leftover's name is removed without touching what it points at.
TEST(Registration, RemovesAnEarlierUpdatesLeftovers)
{
    TempEnv env;
    const QString folder = env.root() + QStringLiteral("/Uygulamalar");
    const QString root = folder + QStringLiteral("/Fova");
    ASSERT_TRUE(updatetest::makeTree(root));
    const QString outside = env.root() + QStringLiteral("/baska/veri.txt");
    ASSERT_TRUE(putFile(outside, "veri"));
    const QStringList leftovers = {QStringLiteral(".Fova.yeni-abc123/bin/fova"), QStringLiteral(".Fova.yeni-x/paket.json"),
                                   QStringLiteral("Fova.eski/bin/fova"), QStringLiteral("Fova.eski/share/icons/a.svg")};
    const QStringList kept = {QStringLiteral(".Diger.yeni-x/paket.json"), QStringLiteral("Fova.eski.txt"),
                              QStringLiteral("Fova.yeni-abc/x"), QStringLiteral(".Fova.yeni-"),
                              QStringLiteral(".Fova.eski/x")};
    for (const QString& rel : leftovers + kept)
        ASSERT_TRUE(putFile(folder + QLatin1Char('/') + rel, "x"));
    ASSERT_TRUE(QFile::link(env.root() + QStringLiteral("/baska"), folder + QStringLiteral("/.Fova.yeni-link")));
    const auto before = treeDigests(root);

    const QStringList failed = registration::removeLeftovers(root);

    EXPECT_TRUE(failed.isEmpty()) << failed.join(' ').toStdString();
    EXPECT_EQ(names(folder), QStringList({QStringLiteral(".Diger.yeni-x"), QStringLiteral(".Fova.eski"),
                                          QStringLiteral(".Fova.yeni-"), QStringLiteral("Fova"),
                                          QStringLiteral("Fova.eski.txt"), QStringLiteral("Fova.yeni-abc")}));
    EXPECT_EQ(treeDigests(root), before);
    EXPECT_EQ(readFile(outside), QByteArray("veri"));
}

// The staging folder of an update that still runs looks like a leftover; a start in the meantime
// (another instance) leaves it alone, and removes it once that update is gone.
TEST(Registration, LeavesAStagingFolderInUseAlone)
{
    TempEnv env;
    const InstallRoot root = installed(env.root() + QStringLiteral("/Uygulamalar/Fova"));
    auto update = std::make_unique<Installer>(root, Installer::Ops{});
    ASSERT_EQ(update->makeWorkFolder(env.root() + QStringLiteral("/tmp")), 0);
    const QString release = env.root() + QStringLiteral("/yeni");
    ASSERT_TRUE(updatetest::makeTree(release, kId, QStringLiteral("1.1.0")));
    ASSERT_TRUE(putFile(update->archivePath(), makeZip(release)));
    ASSERT_FALSE(update->prepare(kId, QStringLiteral("1.1.0")));
    const QString staging = update->staging();
    ASSERT_TRUE(QFileInfo(staging).isDir());

    EXPECT_TRUE(registration::removeLeftovers(root.root).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(staging + QStringLiteral("/paket.json")));
    update.reset();
    EXPECT_TRUE(registration::removeLeftovers(root.root).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(staging));
}
