/*
 * Unpacks the part of a zip that lies below one prefix folder into an existing destination folder,
 * refusing the archive at the first entry that breaks a rule. The file is mapped once; its raw
 * records are checked first, then libarchive reads the same bytes and writes entry by entry.
 * Names, types, duplicates and size limits are checked before the data concerned is written. Links
 * are checked twice: by their text before writing, and against the finished tree at the end.
 */
#include "platform/ziparchive.h"

#include "platform/utf8thread.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ziparchive {

namespace {

// The flag that refuses absolute paths is absent because extract itself gives every entry an
// absolute path below the real destination; with it, each write would fail.
constexpr int kFlags = ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                       ARCHIVE_EXTRACT_NO_OVERWRITE;
// Ends the walk when links point at each other, which would otherwise never finish.
constexpr int kMaxLinkHops = 40;

Result failed(Failure f, const QString& entry = {}, const QString& detail = {})
{
    return Result{f, entry, detail};
}

struct ReadFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteFree {
    void operator()(archive* a) const { archive_write_free(a); }
};

// --- the archive's own records ---------------------------------------------------------------
// libarchive stops a name at a NUL byte and reads a FIFO's mode as a regular file's, so both are
// looked for in the records themselves: the central directory and each entry's local header.

quint16 le16(const uchar* p)
{
    // Zip numbers are little-endian and may sit at odd addresses, so they are put together byte by
    // byte: 0x34 0x12 gives 0x1234.
    return quint16(p[0] | (p[1] << 8));
}
quint32 le32(const uchar* p)
{
    return quint32(le16(p)) | (quint32(le16(p + 2)) << 16);
}
quint64 le64(const uchar* p)
{
    return quint64(le32(p)) | (quint64(le32(p + 4)) << 32);
}

bool holdsNul(const uchar* p, qint64 n)
{
    return std::memchr(p, 0, size_t(n)) != nullptr;
}

// The extra fields of one record: a NUL in an Info-ZIP Unicode path (0x7075), and the ZIP64 local
// header offset (0x0001) when the record's own field is full. False when the fields overrun.
bool readExtras(const uchar* p, qint64 n, bool* nulName, std::optional<quint64>* zip64Offset, const bool* sizesFull)
{
    // Each field is a 4-byte header (id, length) and its data. One to three bytes left at the end
    // cannot hold a header and are ignored.
    for (qint64 at = 0; at + 4 <= n;) {
        const quint16 id = le16(p + at);
        const qint64 len = le16(p + at + 2);
        const uchar* d = p + at + 4;
        if (at + 4 + len > n)
            return false;
        // The path in this field follows a version byte and a 4-byte checksum, which may hold
        // zeros of their own and so are left out of the search.
        if (id == 0x7075 && len > 5 && holdsNul(d + 5, len - 5))
            *nulName = true;
        if (id == 0x0001 && zip64Offset) {
            // ZIP64 stores only the values whose ordinary fields are full, sizes before offset.
            // With both sizes full the offset starts at byte 16 and the field needs 24 bytes; with
            // neither full it starts at 0. When the field is too short the offset stays unset and
            // the caller rejects the entry.
            qint64 skip = (sizesFull[0] ? 8 : 0) + (sizesFull[1] ? 8 : 0);
            if (skip + 8 <= len)
                *zip64Offset = le64(d + skip);
        }
        at += 4 + len;
    }
    return true;
}

// Walks the central directory and follows each entry to its local header. It writes nothing, so an
// archive refused here leaves the destination untouched.
Result scanRecords(const uchar* data, qint64 size, const Limits& limits)
{
    const auto unreadable = [] { return failed(Failure::unreadable, {}, QStringLiteral("no zip directory")); };
    if (size < 22)
        return unreadable();
    qint64 eocd = -1;
    // The end record is 22 bytes plus a comment of up to 65535, so the search runs backwards over
    // that span and takes the signature nearest the end.
    for (qint64 at = size - 22; at >= 0 && at >= size - 22 - 0xFFFF; --at) {
        if (std::memcmp(data + at, "PK\5\6", 4) == 0) {
            eocd = at;
            break;
        }
    }
    if (eocd < 0)
        return unreadable();
    quint64 count = le16(data + eocd + 10);
    quint64 dirSize = le32(data + eocd + 12);
    quint64 dirOffset = le32(data + eocd + 16);
    // A full field means the real value is in the ZIP64 end record. Its locator is the 20 bytes
    // just before the ordinary end record and holds the record's offset at byte 8.
    if (count == 0xFFFF || dirSize == 0xFFFFFFFF || dirOffset == 0xFFFFFFFF) {
        const qint64 locator = eocd - 20;
        if (locator < 0 || std::memcmp(data + locator, "PK\6\7", 4) != 0)
            return unreadable();
        const quint64 record = le64(data + locator + 8);
        if (record > quint64(size) - 56 || std::memcmp(data + record, "PK\6\6", 4) != 0)
            return unreadable();
        count = le64(data + record + 32);
        dirSize = le64(data + record + 40);
        dirOffset = le64(data + record + 48);
    }
    if (count > quint64(limits.maxEntries))
        return failed(Failure::tooMany);
    // Compared by subtraction, since the sum of two 64-bit fields could wrap round and pass. The
    // casts to signed below rely on this check: both values are at most the file size.
    if (dirOffset > quint64(size) || dirSize > quint64(size) - dirOffset)
        return unreadable();

    qint64 at = qint64(dirOffset);
    const qint64 end = qint64(dirOffset + dirSize);
    for (quint64 i = 0; i < count; ++i) {
        if (at + 46 > end || std::memcmp(data + at, "PK\1\2", 4) != 0)
            return unreadable();
        const uchar* h = data + at;
        const int host = h[5];
        // Uncompressed size first, then compressed: the order in which readExtras expects them,
        // not that of the header.
        const bool sizesFull[2] = {le32(h + 24) == 0xFFFFFFFF, le32(h + 20) == 0xFFFFFFFF};
        const qint64 nameLen = le16(h + 28);
        const qint64 extraLen = le16(h + 30);
        const qint64 commentLen = le16(h + 32);
        const quint32 unixMode = le32(h + 38) >> 16;
        const bool offsetFull = le32(h + 42) == 0xFFFFFFFF;
        // Stays empty when the offset field is full, until the ZIP64 extra field supplies the
        // value; an entry still without one is unreadable.
        std::optional<quint64> local;
        if (!offsetFull)
            local = le32(h + 42);
        if (at + 46 + nameLen + extraLen + commentLen > end)
            return unreadable();
        const QString shown = QString::fromUtf8(reinterpret_cast<const char*>(h + 46), nameLen);
        bool nulName = holdsNul(h + 46, nameLen);
        if (!readExtras(h + 46 + nameLen, extraLen, &nulName, offsetFull ? &local : nullptr, sizesFull))
            return unreadable();
        // Info-ZIP on Unix keeps the file type in the upper half of the attributes.
        const quint32 type = unixMode & S_IFMT;
        // Host 3 is Unix; for other hosts the upper bits are not read as a mode. Type 0 means none
        // was recorded and passes. Mode 0100644 is a regular file and passes, 0010644 is a FIFO
        // and fails.
        if (host == 3 && type != 0 && type != S_IFREG && type != S_IFDIR && type != S_IFLNK)
            return failed(Failure::type, shown);
        if (!local || *local > quint64(size) - 30 || std::memcmp(data + *local, "PK\3\4", 4) != 0)
            return unreadable();
        const uchar* l = data + *local;
        const qint64 localName = le16(l + 26);
        const qint64 localExtra = le16(l + 28);
        if (qint64(*local) + 30 + localName + localExtra > size)
            return unreadable();
        nulName = nulName || holdsNul(l + 30, localName);
        // The offset is already known, so this pass only looks for a NUL and for fields that
        // overrun.
        if (!readExtras(l + 30 + localName, localExtra, &nulName, nullptr, sizesFull))
            return unreadable();
        // Tested only now, so that a NUL in either name or either Unicode path counts.
        if (nulName)
            return failed(Failure::name, shown);
        at += 46 + nameLen + extraLen + commentLen;
    }
    return {};
}

// --- names ---------------------------------------------------------------------------------------

// The components of an entry's name; none when it is not safe to write.
std::optional<QStringList> components(const char* utf8)
{
    if (!utf8 || !*utf8)
        return std::nullopt;
    QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString name = decode(QByteArrayView(utf8, qsizetype(std::strlen(utf8))));
    if (decode.hasError() || name.startsWith(QLatin1Char('/')))
        return std::nullopt;
    // A folder's name ends in one "/".
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    // After the one chop, "a/b/" gives a and b, while "a//" still has an empty part and is
    // refused, as is "a/../b".
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& p : parts) {
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return std::nullopt;
    }
    return parts;
}

QString shownName(archive_entry* e)
{
    // For messages only; the path that is written comes from components, which has no fallback.
    if (const char* u = archive_entry_pathname_utf8(e))
        return QString::fromUtf8(u);
    if (const char* m = archive_entry_pathname(e))
        return QString::fromLocal8Bit(m);
    return QStringLiteral("?");
}

// The link's target as written, read lexically from the link's folder (`depth` components below
// the root): none when it is absolute, empty, not UTF-8, or climbs above the root.
std::optional<QByteArray> lexicalTarget(const char* utf8, qsizetype depth)
{
    if (!utf8 || !*utf8 || *utf8 == '/')
        return std::nullopt;
    const QByteArray target(utf8);
    QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decode(target);
    if (decode.hasError())
        return std::nullopt;
    // Depth is tested after every step, so a target that climbs out and comes back is refused too.
    // From depth 1, "../x" goes 0, 1 and passes; "../../x" reaches -1 and fails.
    for (const QString& p : text.split(QLatin1Char('/'))) {
        if (p.isEmpty() || p == QLatin1String("."))
            continue;
        depth += p == QLatin1String("..") ? -1 : 1;
        if (depth < 0)
            return std::nullopt;
    }
    return target;
}

// Resolves the link at `folder`/`target` (folder: the link's real folder below `root`) the way the
// kernel would, through the links written meanwhile: false when a step leads above the root or to
// an absolute target. A missing name is taken as a plain folder.
bool staysInside(const QByteArray& root, QList<QByteArray> at, const QByteArray& target)
{
    // This catches what lexicalTarget cannot. Say x/b links to ".." and a link in the root has the
    // target "x/b/../y". By its text the depth goes 1, 2, 1, 2 and passes; on disk x/b leads back
    // to the root, and the next ".." leaves it.
    QList<QByteArray> pending = target.split('/');
    int hops = 0;
    while (!pending.isEmpty()) {
        const QByteArray c = pending.takeFirst();
        if (c.isEmpty() || c == ".")
            continue;
        if (c == "..") {
            if (at.isEmpty())
                return false;
            at.removeLast();
            continue;
        }
        QByteArray path = root;
        for (const QByteArray& a : at)
            path += '/' + a;
        path += '/' + c;
        struct stat st {};
        // lstat looks at the name itself; stat would follow the link and hide the step that has to
        // be checked.
        if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            if (++hops > kMaxLinkHops)
                return false;
            // One byte more than the reported length, so that a read filling the buffer shows a
            // target longer than lstat said, which is refused rather than cut short.
            QByteArray next(qsizetype(st.st_size) + 1, Qt::Uninitialized);
            const ssize_t n = ::readlink(path.constData(), next.data(), size_t(next.size()));
            if (n <= 0 || n >= next.size())
                return false;
            next.truncate(n);
            if (next.startsWith('/'))
                return false;
            // The link's own target is walked before the rest of the path. The folder stays as it
            // is, because a relative target starts from the folder that holds the link.
            pending = next.split('/') + pending;
            continue;
        }
        at << c;
    }
    return true;
}

}  // namespace

// The destination must exist. A failure after writing has begun leaves the entries written so far
// in place.
Result extract(const QString& zip, const QString& destination, const QString& prefix, const Limits& limits)
{
    // libarchive converts names through the thread's locale.
    const Utf8Thread utf8;
    QFile file(zip);
    if (!file.open(QIODevice::ReadOnly))
        return failed(Failure::unreadable, {}, file.errorString());
    const qint64 size = file.size();
    // An empty file cannot be mapped. The mapping lasts as long as the file object, which is
    // declared before the reader and so is destroyed after it.
    const uchar* data = size > 0 ? file.map(0, size) : nullptr;
    if (!data)
        return failed(Failure::unreadable, {}, file.errorString());
    if (Result r = scanRecords(data, size, limits); !r.ok())
        return r;

    // The records checked above are the bytes libarchive reads: one mapping, no second open.
    std::unique_ptr<archive, ReadFree> in(archive_read_new());
    std::unique_ptr<archive, WriteFree> out(archive_write_disk_new());
    if (!in || !out)
        return failed(Failure::unreadable, {}, QStringLiteral("libarchive"));
    archive_read_support_format_zip(in.get());
    archive_read_set_options(in.get(), "zip:hdrcharset=UTF-8");
    archive_write_disk_set_options(out.get(), kFlags);
    if (archive_read_open_memory(in.get(), data, size_t(size)) != ARCHIVE_OK)
        return failed(Failure::unreadable, {}, QString::fromUtf8(archive_error_string(in.get())));

    // The real path: libarchive refuses to write through any link on the way, ours included.
    const QString real = QFileInfo(destination).canonicalFilePath();
    // The canonical path is empty when the folder does not exist.
    if (real.isEmpty())
        return failed(Failure::write, {}, QStringLiteral("no folder ") + destination);
    const QByteArray root = QFile::encodeName(real);
    QSet<QString> seen;
    // Kept until everything is written, because a later entry may turn a name on the target's way
    // into a link.
    struct Link {
        QString shown;
        QList<QByteArray> folder;
        QByteArray target;
    };
    QList<Link> links;
    qint64 entries = 0;
    qint64 bytes = 0;
    bool any = false;
    const auto writeError = [&](const QString& entry) {
        return failed(Failure::write, entry, QString::fromUtf8(archive_error_string(out.get())));
    };
    for (;;) {
        archive_entry* e = nullptr;
        const int r = archive_read_next_header(in.get(), &e);
        if (r == ARCHIVE_EOF)
            break;
        // Warnings while reading are accepted; the write calls below compare with ARCHIVE_OK, so
        // there a warning ends the extraction.
        if (r < ARCHIVE_WARN)
            return failed(Failure::unreadable, {}, QString::fromUtf8(archive_error_string(in.get())));
        if (++entries > limits.maxEntries)
            return failed(Failure::tooMany);
        const QString shown = shownName(e);
        // Name, duplicate and type are checked before the prefix, so a bad entry outside the
        // prefix folder also fails the whole archive.
        const auto parts = components(archive_entry_pathname_utf8(e));
        if (!parts)
            return failed(Failure::name, shown);
        // Built from the parts without a trailing slash, so a file "a" and a folder "a/" count as
        // the same name.
        const QString key = parts->join(QLatin1Char('/'));
        if (seen.contains(key))
            return failed(Failure::twice, shown);
        seen.insert(key);
        const auto type = archive_entry_filetype(e);
        if (archive_entry_hardlink(e) || (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK))
            return failed(Failure::type, shown);
        // Only what lies below the prefix folder is written; the folder itself is `destination`.
        if (parts->size() < 2 || parts->first() != prefix) {
            archive_read_data_skip(in.get());
            continue;
        }
        // With prefix "app", "app/lib/x" gives rel lib, x and folder lib; the folder's size is the
        // depth from which a link's target is measured.
        const QStringList rel = parts->mid(1);
        QList<QByteArray> folder;
        for (qsizetype i = 0; i + 1 < rel.size(); ++i)
            folder << rel[i].toUtf8();
        if (type == AE_IFLNK) {
            const auto target = lexicalTarget(archive_entry_symlink_utf8(e), folder.size());
            if (!target)
                return failed(Failure::link, shown);
            // Puts back exactly the bytes that were checked, the same ones staysInside gets later.
            archive_entry_copy_symlink(e, target->constData());
            links << Link{shown, folder, *target};
        }
        archive_entry_copy_pathname(e, (root + '/' + rel.join(QLatin1Char('/')).toUtf8()).constData());
        // Drops set-id and sticky bits and write access for group and others: 04777 becomes 0755.
        // Folders also get full owner access, so 0555 becomes 0755 and their contents can be
        // written.
        archive_entry_set_perm(e, (archive_entry_perm(e) & 0755) | (type == AE_IFDIR ? 0700 : 0));
        if (archive_write_header(out.get(), e) < ARCHIVE_OK)
            return writeError(shown);
        any = true;
        if (type == AE_IFREG) {
            for (;;) {
                const void* buf = nullptr;
                size_t len = 0;
                la_int64_t offset = 0;
                const int d = archive_read_data_block(in.get(), &buf, &len, &offset);
                if (d == ARCHIVE_EOF)
                    break;
                if (d < ARCHIVE_WARN)
                    return failed(Failure::unreadable, shown, QString::fromUtf8(archive_error_string(in.get())));
                // Counts the bytes actually unpacked over all entries, not the sizes the archive
                // states, and does so before the block is written.
                bytes += qint64(len);
                if (bytes > limits.maxBytes)
                    return failed(Failure::tooLarge, shown);
                if (archive_write_data_block(out.get(), buf, len, offset) < ARCHIVE_OK)
                    return writeError(shown);
            }
        }
        if (archive_write_finish_entry(out.get()) < ARCHIVE_OK)
            return writeError(shown);
    }
    // Folder modes are set here, once their contents are in.
    if (archive_write_close(out.get()) < ARCHIVE_OK)
        return writeError({});
    // The entry of the prefix folder itself does not count, so an archive holding nothing else is
    // empty.
    if (!any)
        return failed(Failure::empty);
    for (const Link& l : links) {
        if (!staysInside(root, l.folder, l.target))
            return failed(Failure::link, l.shown);
    }
    return {};
}

}  // namespace ziparchive
