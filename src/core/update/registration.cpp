#include "core/update/registration.h"

#include "platform/buildinfo.h"
#include "platform/desktop/execline.h"
#include "platform/paths.h"
#include "platform/storedfile.h"
#include "platform/work.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace registration {

namespace {

// The reader of desktop entries takes no more.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

// Removes one leftover: a folder with everything in it (links inside are removed, not followed),
// anything else (a link included) by itself.
bool removeOne(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode))
        return QDir(path).removeRecursively();
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

}  // namespace

desktop::DesktopEntry entry(const InstallRoot& root)
{
    desktop::DesktopEntry e;
    e.type = QStringLiteral("Application");
    e.name = QStringLiteral("Fova");
    e.exec = desktop::quoteArgument(root.program) + QStringLiteral(" %U");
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
    if (old.ok() && old.bytes == text)
        return Outcome::unchanged;
    if (const int error = storedfile::save(file, text, 0644)) {
        std::fprintf(stderr, "fova: %s: not registered (%s)\n", qPrintable(file), std::strerror(error));
        return Outcome::failed;
    }
    const QString updater = desktop::findProgram(QStringLiteral("update-desktop-database"));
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
    const QString stagingPrefix = QLatin1Char('.') + name + QStringLiteral(".yeni-");
    const QString backup = name + QStringLiteral(".eski");
    QStringList failed;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : names) {
        if (n != backup && !(n.startsWith(stagingPrefix) && n.size() > stagingPrefix.size()))
            continue;
        const QString path = paths::appending(folder, n);
        if (!removeOne(path))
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
    work::run([path = root->root] {
        for (const QString& p : removeLeftovers(path))
            std::fprintf(stderr, "fova: %s: left from an earlier update, could not be removed\n", qPrintable(p));
    });
}

}  // namespace registration
