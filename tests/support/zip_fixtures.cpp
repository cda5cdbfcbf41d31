/*
 * Builds, reads and unpacks zip archives with libarchive, including archives with odd names or
 * file types. makeZip turns a folder tree into items, adds the caller's own, writes them all into
 * one byte array and then edits the finished bytes for names with a NUL and for chosen Unix types.
 * That order matters, because the central directory being edited exists only once the archive is
 * closed. readZip collects the entries in a hash, and unpackZip puts that hash on disk, so it
 * works in no fixed order and from memory.
 */
#include "support/zip_fixtures.h"

#include "platform/utf8thread.h"
#include "support/fileops_fixtures.h"

#include <QDir>
#include <QDirIterator>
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
    // Has to live as long as the archive is in use, because libarchive converts entry names by the
    // current locale.
    const Utf8Thread utf8;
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
        // Anything else, such as a FIFO or a device, stays Type::other, which unpackZip refuses.
        default: break;
        }
        z.perm = unsigned(archive_entry_perm(e));
        if (const char* target = archive_entry_symlink(e))
            z.linkTarget = QString::fromUtf8(target);
        char buf[16 * 1024];
        // Zero marks the end of the entry's data and a negative count an error; both end the loop.
        for (la_ssize_t n; (n = archive_read_data(a, buf, sizeof buf)) > 0;)
            z.bytes.append(buf, qsizetype(n));
        // When a name occurs twice, the later entry replaces the earlier one.
        entries.insert(QString::fromUtf8(archive_entry_pathname(e)), z);
    }
    archive_read_free(a);
    return entries;
}

bool unpackZip(const QString& path, const QString& dir)
{
    const auto entries = readZip(path);
    // An unreadable archive and one without entries look the same here, and both count as failure.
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
            // The hash may yield a link before the folder that holds it, so the parent is made
            // first.
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (::symlink(QFile::encodeName(it->linkTarget).constData(), native.constData()) != 0)
                return false;
            // Skips the chmod below, which follows links: it would change the target's mode, or
            // fail when the target does not exist.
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

namespace {

la_ssize_t appendTo(archive*, void* out, const void* data, size_t n)
{
    // Taking the whole block each time leaves libarchive no remainder to offer again.
    static_cast<QByteArray*>(out)->append(static_cast<const char*>(data), qsizetype(n));
    return la_ssize_t(n);
}

bool writeItem(archive* a, const ZipItem& item, const QByteArray& storedName)
{
    archive_entry* e = archive_entry_new();
    archive_entry_copy_pathname(e, storedName.constData());
    switch (item.type) {
    case ZipEntry::Type::folder: archive_entry_set_filetype(e, AE_IFDIR); break;
    case ZipEntry::Type::link:
        archive_entry_set_filetype(e, AE_IFLNK);
        archive_entry_copy_symlink(e, item.linkTarget.constData());
        break;
    default: archive_entry_set_filetype(e, AE_IFREG); break;
    }
    archive_entry_set_perm(e, item.perm);
    if (!item.hardLinkTo.isEmpty())
        archive_entry_copy_hardlink(e, item.hardLinkTo.constData());
    // The size has to be set before the header is written; folders and links carry no data.
    archive_entry_set_size(e, item.type == ZipEntry::Type::file ? item.bytes.size() : 0);
    // A fixed time keeps the clock out of the archive.
    archive_entry_set_mtime(e, 1700000000, 0);
    bool ok = archive_write_header(a, e) == ARCHIVE_OK;
    if (ok && !item.bytes.isEmpty())
        ok = archive_write_data(a, item.bytes.constData(), size_t(item.bytes.size())) == item.bytes.size();
    if (!ok)
        ADD_FAILURE() << storedName.toStdString() << ": " << archive_error_string(a);
    archive_entry_free(e);
    return ok;
}

// Sets the Unix file type in the central directory record of `name`.
bool patchType(QByteArray& zip, const QByteArray& name, unsigned type)
{
    // Walks the signatures of the central directory records. Chance matches in file data are
    // passed over unless the wanted name follows at the right distance too.
    for (qsizetype at = 0; (at = zip.indexOf("PK\1\2", at)) >= 0; at += 4) {
        auto* h = reinterpret_cast<uchar*>(zip.data() + at);
        // The name's length is stored low byte first, so bytes 5 and 1 mean 5 + 256 = 261; the
        // name itself starts 46 bytes into the record.
        const qsizetype len = h[28] | (h[29] << 8);
        if (zip.mid(at + 46, len) != name)
            continue;
        quint32 attr = quint32(h[38]) | (quint32(h[39]) << 8) | (quint32(h[40]) << 16) | (quint32(h[41]) << 24);
        // The upper 16 bits hold the Unix mode. Only its type bits change: 0100644 with S_IFIFO
        // becomes 0010644, and the lower half stays as it was.
        attr = (attr & ~(quint32(S_IFMT) << 16)) | (quint32(type) << 16);
        for (int i = 0; i < 4; ++i)
            h[38 + i] = uchar(attr >> (8 * i));
        h[5] = 3;  // made on Unix
        return true;
    }
    return false;
}

}  // namespace

QByteArray makeZip(const QString& tree, const QList<ZipItem>& extra, const QString& prefix)
{
    const Utf8Thread utf8;
    QList<ZipItem> items;
    if (!tree.isEmpty()) {
        // Hidden brings in dot files and System brings in links whose target is missing. Links to
        // folders are listed but not followed.
        QDirIterator it(tree, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList found;
        while (it.hasNext())
            found << it.next();
        // The iterator's order depends on the file system. Sorting fixes it and puts each folder
        // before its contents, as its path is a prefix of theirs.
        found.sort();
        for (const QString& path : found) {
            const QFileInfo fi(path);
            ZipItem item;
            item.name = (prefix + QLatin1Char('/') + QDir(tree).relativeFilePath(path)).toUtf8();
            // lstat describes a link itself, where stat would describe its target.
            struct stat st {};
            ::lstat(QFile::encodeName(path).constData(), &st);
            item.perm = st.st_mode & 07777;
            // Links are tested first because isDir() follows them and would turn a link to a
            // folder into a folder.
            if (fi.isSymLink()) {
                item.type = ZipEntry::Type::link;
                char buf[4096];
                // readlink gives the target as written, relative ones included, and adds no
                // closing NUL, so the length comes from n.
                const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf);
                item.linkTarget = QByteArray(buf, n > 0 ? qsizetype(n) : 0);
            } else if (fi.isDir()) {
                item.type = ZipEntry::Type::folder;
                item.name += '/';
            } else {
                item.bytes = readFile(path);
            }
            items << item;
        }
    }
    items << extra;

    QByteArray zip;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open(a, &zip, nullptr, appendTo, nullptr);
    bool ok = true;
    QList<QPair<QByteArray, QByteArray>> renames;  // placeholder → stored bytes
    for (const ZipItem& item : items) {
        // A NUL cannot pass through libarchive: a placeholder of the same length is put back after.
        QByteArray stored = item.name;
        if (stored.contains('\0')) {
            stored.replace('\0', '\1');
            renames << qMakePair(stored, item.name);
        }
        // writeItem stands before the && so that the remaining items are still written, and their
        // failures reported, after one has failed.
        ok = writeItem(a, item, stored) && ok;
    }
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    // Changes the name in both the local header and the central directory. Equal lengths keep the
    // recorded sizes and offsets right. It must come before patchType, which searches for the real
    // name.
    for (const auto& [placeholder, name] : renames)
        zip.replace(placeholder, name);
    for (const ZipItem& item : extra) {
        if (item.unixType && !patchType(zip, item.name, *item.unixType)) {
            ADD_FAILURE() << "no record for " << item.name.toStdString();
            ok = false;
        }
    }
    if (!ok)
        return {};
    return zip;
}

}  // namespace fovatest
