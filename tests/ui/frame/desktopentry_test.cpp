/*
 * Checks the desktop entry in the source tree, first by its content and against the entry that
 * registration code generates, then by running the real install step into a temporary prefix. Both
 * tests take their paths from environment variables that the test run must set.
 */
#include "core/update/registration.h"
#include "platform/desktop/desktopentry.h"
#include "support/desktop_fixtures.h"
#include "support/fovadev.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace fovatest;

namespace {

QString entryFile()
{
    return qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/data/io.nuv.Fova.desktop");
}

// Works on its own copy, so lists can be compared without regard to order.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

}  // namespace

TEST(DesktopEntryFile, ValidAndAsTheDesktopNeedsIt)
{
    // Compared as text rather than tested for emptiness, so a failure prints the problems found.
    EXPECT_EQ(desktopFileProblems(entryFile()).toStdString(), "");
    const auto e = desktop::DesktopEntry::read(entryFile());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, "Application");
    EXPECT_EQ(e->name, "Fova");
    // %U lets the launcher pass several URLs at once, which the folder and link types below need.
    EXPECT_EQ(e->exec, "fova %U");
    EXPECT_EQ(e->icon, "io.nuv.Fova");
    EXPECT_EQ(e->mimeType, QStringList({"inode/directory", "x-scheme-handler/fova"}));
    EXPECT_TRUE(e->tryExec.isEmpty());
    EXPECT_TRUE(e->paket.isEmpty());

    // The entry a self-updating install writes for itself claims the same and takes URLs alike.
    InstallRoot root;
    root.root = QStringLiteral("/opt/Fova");
    root.program = QStringLiteral("/opt/Fova/bin/fova");
    const desktop::DesktopEntry own = registration::entry(root);
    EXPECT_EQ(sorted(own.mimeType), sorted(e->mimeType));
    // The program's path depends on the install root, so only the end of the command is compared.
    EXPECT_TRUE(own.exec.endsWith(QStringLiteral(" %U"))) << own.exec.toStdString();
    EXPECT_EQ(own.name, e->name);
}

TEST(DesktopEntryFile, InstalledWithItsIcon)
{
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    ASSERT_FALSE(cmake.isEmpty());
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // Only the desktop component is installed, and --prefix keeps it out of the system's
    // directories.
    const DevRun run = runProgram(cmake, {"--install", qEnvironmentVariable("FOVA_BINARY_DIR"), "--component", "desktop",
                                          "--prefix", prefix.path()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString entry = prefix.path() + QStringLiteral("/share/applications/io.nuv.Fova.desktop");
    const QString icon = prefix.path() + QStringLiteral("/share/icons/hicolor/scalable/apps/io.nuv.Fova.svg");
    ASSERT_TRUE(QFile::exists(entry));
    ASSERT_TRUE(QFile::exists(icon));
    QFile a(entry), b(entryFile());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Byte for byte the same: installing must copy the entry without rewriting it.
    EXPECT_EQ(a.readAll(), b.readAll());
}
