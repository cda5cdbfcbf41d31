/*
 * Ties a self-updating tree to the user's desktop at each start. atStart() looks for an install
 * root and, when there is one, writes the desktop entry on the calling thread, then hands the
 * slower removal of old trees to the background pool. The entry is built from the root's present
 * paths and compared with the stored file, so an unmoved tree normally costs one read. Leftovers
 * are recognised by name alone, and Installer's locks keep a running update's folders out of
 * reach.
 */
#include "core/update/registration.h"

#include "core/update/installer.h"
#include "platform/buildinfo.h"
#include "platform/desktop/execline.h"
#include "platform/paths.h"
#include "platform/storedfile.h"
#include "platform/work.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace registration {

namespace {

// The reader of desktop entries takes no more.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

}  // namespace

desktop::DesktopEntry entry(const InstallRoot& root)
{
    desktop::DesktopEntry e;
    e.type = QStringLiteral("Application");
    e.name = QStringLiteral("Fova");
    e.exec = desktop::quoteArgument(root.program) + QStringLiteral(" %U");
    // TryExec is a plain path and no command line, so it takes the program without the quoting
    // Exec needs.
    e.tryExec = root.program;
    e.icon = root.icon();
    e.mimeType = {QStringLiteral("x-scheme-handler/fova"), QStringLiteral("inode/directory")};
    e.paket = root.root;
    return e;
}

Outcome registerEntry(const InstallRoot& root, const QString& appsDir)
{
    const QString file = paths::appending(appsDir, buildinfo::appId() + QStringLiteral(".desktop"));
    const QByteArray text = entry(root).text().toUtf8();
    const auto old = storedfile::read(file, kMaxEntryBytes);
    // The text holds absolute paths, so a moved or renamed tree differs here and is written anew.
    // A file that is missing or cannot be read goes the same way.
    if (old.ok() && old.bytes == text)
        return Outcome::unchanged;
    if (const int error = storedfile::save(file, text, 0644)) {
        std::fprintf(stderr, "fova: %s: not registered (%s)\n", qPrintable(file), std::strerror(error));
        return Outcome::failed;
    }
    const QString updater = desktop::findProgram(QStringLiteral("update-desktop-database"));
    // The helper starts in "/" so that it does not keep the caller's current folder in use.
    if (!updater.isEmpty())
        QProcess::startDetached(updater, {QStringLiteral("-q"), appsDir}, QStringLiteral("/"));
    return Outcome::written;
}

QString userApplicationsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

QStringList removeLeftovers(const QString& root)
{
    const QString folder = paths::parent(root);
    const QString name = paths::lastComponent(root);
    // For the root /home/u/Fova the names are ".Fova.yeni-" plus a suffix, and "Fova.eski".
    const QString stagingPrefix = QLatin1Char('.') + name + QStringLiteral(".yeni-");
    const QString backup = name + QStringLiteral(".eski");
    QStringList failed;
    // Staging names begin with a dot, so Hidden is needed to see them; System adds links whose
    // target is gone.
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : names) {
        // The bare prefix without a suffix is no staging folder and stays.
        if (n != backup && !(n.startsWith(stagingPrefix) && n.size() > stagingPrefix.size()))
            continue;
        const QString path = paths::appending(folder, n);
        // EBUSY: an update that still runs holds it (its staging folder, or the tree it replaced).
        const int r = Installer::removeUnlessHeld(path);
        if (r != 0 && r != EBUSY)
            failed << path;
    }
    return failed;
}

void atStart(const QString& exePath)
{
    const auto root = InstallRoot::detect(exePath);
    if (!root)
        return;
    registerEntry(*root, userApplicationsFolder());
    // The job gets its own copy of the path, since the local root is gone once this function
    // returns.
    work::run([path = root->root] {
        for (const QString& p : removeLeftovers(path))
            std::fprintf(stderr, "fova: %s: left from an earlier update, could not be removed\n", qPrintable(p));
    });
}

}  // namespace registration
