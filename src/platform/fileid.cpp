/*
 * Identifies files by stat's device and inode numbers; the i: and p: prefixes keep a key made from
 * them distinct from one made from a path.
 */
#include "platform/fileid.h"

#include "platform/paths.h"

#include <QFile>

#include <sys/stat.h>

namespace fileid {

std::optional<Id> of(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return Id{quint64(st.st_dev), quint64(st.st_ino)};
}

QString key(const QString& path)
{
    if (const auto id = of(path))
        return QStringLiteral("i:%1:%2").arg(id->device).arg(id->inode);
    return QStringLiteral("p:") + paths::resolved(path);
}

}  // namespace fileid
