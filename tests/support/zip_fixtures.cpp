#include "support/zip_fixtures.h"

#include "support/fileops_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fovatest {

QHash<QString, ZipEntry> readZip(const QString& path)
{
    QHash<QString, ZipEntry> entries;
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, QFile::encodeName(path).constData(), 64 * 1024) != ARCHIVE_OK) {
        ADD_FAILURE() << path.toStdString() << ": " << archive_error_string(a);
        archive_read_free(a);
        return entries;
    }
    archive_entry* e = nullptr;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
        ZipEntry z;
        switch (archive_entry_filetype(e)) {
        case AE_IFREG: z.type = ZipEntry::Type::file; break;
        case AE_IFDIR: z.type = ZipEntry::Type::folder; break;
        case AE_IFLNK: z.type = ZipEntry::Type::link; break;
        default: break;
        }
        z.perm = unsigned(archive_entry_perm(e));
        if (const char* target = archive_entry_symlink(e))
            z.linkTarget = QString::fromUtf8(target);
        char buf[16 * 1024];
        for (la_ssize_t n; (n = archive_read_data(a, buf, sizeof buf)) > 0;)
            z.bytes.append(buf, qsizetype(n));
        entries.insert(QString::fromUtf8(archive_entry_pathname(e)), z);
    }
    archive_read_free(a);
    return entries;
}

bool unpackZip(const QString& path, const QString& dir)
{
    const auto entries = readZip(path);
    if (entries.isEmpty())
        return false;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QString target = dir + QLatin1Char('/') + it.key();
        const QByteArray native = QFile::encodeName(target);
        switch (it->type) {
        case ZipEntry::Type::folder:
            if (!QDir().mkpath(target))
                return false;
            break;
        case ZipEntry::Type::link:
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (::symlink(QFile::encodeName(it->linkTarget).constData(), native.constData()) != 0)
                return false;
            continue;
        case ZipEntry::Type::file:
            if (!putFile(target, it->bytes))
                return false;
            break;
        case ZipEntry::Type::other:
            return false;
        }
        if (::chmod(native.constData(), it->perm) != 0)
            return false;
    }
    return true;
}

}  // namespace fovatest
