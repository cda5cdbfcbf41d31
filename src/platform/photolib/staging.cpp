/*
 * Moves staged files to their final names and takes such a move back. The staged and final paths
 * share their last component, since both come from one relative path. The Placement returned by
 * the move tells discardStaged how far it got.
 */
#include "platform/photolib/staging.h"

#include "platform/paths.h"
#include "platform/photolib/catalog.h"
#include "platform/photolib/writetransaction.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace photolib::detail {

StagedFile stagedFileFor(const QString& root, const QString& assetId, int ordinal, const QString& extension)
{
    const QString relative = resourceRelativePath(assetId, ordinal, extension);
    return {root + QLatin1Char('/') + QLatin1String(kStagingFolder) + QLatin1Char('/') + paths::lastComponent(relative),
            root + QLatin1Char('/') + relative};
}

Placement placeStaged(const QList<StagedFile>& files)
{
    Placement out;
    for (const StagedFile& f : files) {
        const QString dir = paths::parent(f.final);
        // mkdir makes one level only, so the folder above must already exist.
        if (::mkdir(QFile::encodeName(dir).constData(), 0700) == 0) {
            out.madeDirs << dir;
        } else if (errno != EEXIST) {
            out.error = errno;
            return out;
        }
        // The kernel checks and renames in one step, so a file that appears at the final name
        // meanwhile gives EEXIST and is kept.
        if (::renameat2(AT_FDCWD, QFile::encodeName(f.staged).constData(), AT_FDCWD,
                        QFile::encodeName(f.final).constData(), RENAME_NOREPLACE) != 0) {
            out.error = errno;
            return out;
        }
        ++out.placed;
    }
    return out;
}

void discardStaged(const QList<StagedFile>& files, const Placement& placement)
{
    for (qsizetype i = 0; i < files.size(); ++i) {
        ::unlink(QFile::encodeName(files.at(i).staged).constData());
        // If the second of three files failed, placed is 1: all three staged names are unlinked,
        // but only the first final name.
        if (i < placement.placed)
            ::unlink(QFile::encodeName(files.at(i).final).constData());
    }
    for (const QString& d : placement.madeDirs)
        ::rmdir(QFile::encodeName(d).constData());
}

}  // namespace photolib::detail
