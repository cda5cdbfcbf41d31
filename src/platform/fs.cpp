#include "platform/fs.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace fs {

namespace {

QDateTime toUtc(const struct statx_timestamp& t)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000, Qt::UTC);
}

// Kernel file systems by magic, for when the mount table cannot be read.
bool pseudoMagic(long type)
{
    switch (type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
    case BINFMTFS_MAGIC:
    case EFIVARFS_MAGIC:
    case NSFS_MAGIC:
    case HUGETLBFS_MAGIC:
    case AUTOFS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

// devtmpfs shares tmpfs' magic, so the mount table's type names decide where it can be read.
bool pseudoTypeName(const QByteArray& t)
{
    static const QSet<QByteArray> names{"proc",     "sysfs",     "devtmpfs",   "devpts",   "cgroup",
                                        "cgroup2",  "debugfs",   "tracefs",    "securityfs", "selinuxfs",
                                        "smackfs",  "pstore",    "bpf",        "configfs", "fusectl",
                                        "mqueue",   "hugetlbfs", "autofs",     "binfmt_misc", "efivarfs",
                                        "nsfs",     "rpc_pipefs", "devfs"};
    return names.contains(t);
}

quint64 devKey(quint32 major, quint32 minor)
{
    return (quint64(major) << 32) | minor;
}

// Device number to "pseudo or not" from /proc/self/mountinfo; empty when it cannot be read.
QHash<quint64, bool> readMounts()
{
    QHash<quint64, bool> out;
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size())
            continue;
        const QList<QByteArray> mm = fields[2].split(':');
        if (mm.size() != 2)
            continue;
        bool ok1 = false, ok2 = false;
        const quint64 key = devKey(mm[0].toUInt(&ok1), mm[1].toUInt(&ok2));
        if (ok1 && ok2)
            out[key] = out.value(key) || pseudoTypeName(fields[dash + 1]);
    }
    return out;
}

// The path text of a name, or none when the bytes do not survive the trip through UTF-8.
std::optional<QString> decodeName(const char* name)
{
    const QByteArray raw(name);
    const QString text = QFile::decodeName(raw);
    bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return (unsigned char)c < 0x80; });
    if (!ascii && QFile::encodeName(text) != raw)
        return std::nullopt;
    return text;
}

QString join(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

}  // namespace

int openRegular(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return -1;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray readHead(const QString& path, qint64 bytes)
{
    const int fd = openRegular(path);
    if (fd < 0 || bytes <= 0) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    QByteArray head(qsizetype(bytes), '\0');
    qsizetype done = 0;
    while (done < head.size()) {
        const ssize_t n = ::pread(fd, head.data() + done, size_t(head.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    head.resize(done);
    return head;
}

std::optional<FileInfo> stat(const QString& path)
{
    struct statx sx {};
    const QByteArray p = QFile::encodeName(path);
    if (p.isEmpty() || statx(AT_FDCWD, p.constData(), AT_STATX_SYNC_AS_STAT, STATX_SIZE | STATX_BTIME | STATX_MTIME, &sx) != 0)
        return std::nullopt;
    FileInfo info;
    if (sx.stx_mask & STATX_SIZE)
        info.size = qint64(sx.stx_size);
    if (sx.stx_mask & STATX_BTIME)
        info.birth = toUtc(sx.stx_btime);
    if (sx.stx_mask & STATX_MTIME)
        info.modified = toUtc(sx.stx_mtime);
    return info;
}

bool isRegularFile(const QString& path)
{
    struct statx sx {};
    const QByteArray p = QFile::encodeName(path);
    return !p.isEmpty() && !path.contains(QChar(0)) && statx(AT_FDCWD, p.constData(), 0, STATX_TYPE, &sx) == 0 &&
           S_ISREG(sx.stx_mode);
}

bool isPseudoFileSystem(const QString& path)
{
    struct statx sx {};
    const QByteArray p = QFile::encodeName(path);
    if (p.isEmpty() || statx(AT_FDCWD, p.constData(), 0, STATX_TYPE, &sx) != 0)
        return false;
    const auto mounts = readMounts();
    const quint64 dev = devKey(sx.stx_dev_major, sx.stx_dev_minor);
    if (mounts.contains(dev))
        return mounts.value(dev);
    struct statfs s {};
    return statfs(p.constData(), &s) == 0 && pseudoMagic(long(s.f_type));
}

bool Walker::pseudo(int fd, quint64 dev)
{
    if (!mounts_)
        mounts_ = readMounts();
    if (mounts_->contains(dev))
        return mounts_->value(dev);
    struct statfs s {};
    return fstatfs(fd, &s) == 0 && pseudoMagic(long(s.f_type));
}

void Walker::walk(const QString& root)
{
    if (root.isEmpty())
        return;
    const QByteArray p = QFile::encodeName(root);
    // The root may be a link the user chose; everything below it is taken as it is.
    const int fd = open(p.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct statx sx {};
    if (statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_TYPE, &sx) != 0) {
        close(fd);
        return;
    }
    const quint64 dev = devKey(sx.stx_dev_major, sx.stx_dev_minor);
    if (seenFolders_.contains({dev, sx.stx_ino}) || pseudo(fd, dev)) {
        close(fd);
        return;
    }
    seenFolders_.insert({dev, sx.stx_ino});
    walkFolder(root, fd, dev);
}

// Lists one folder (taking ownership of fd) and walks into its subfolders; false when cancelled.
bool Walker::walkFolder(const QString& path, int fd, quint64 dev)
{
    if (cancel && cancel()) {
        close(fd);
        return false;
    }
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return true;
    }
    struct Entry {
        QByteArray raw;
        QString name;
        unsigned char type;
    };
    std::vector<Entry> entries;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;  // hidden, and "." and ".."
        if (e->d_type == DT_LNK || e->d_type == DT_FIFO || e->d_type == DT_SOCK || e->d_type == DT_CHR
            || e->d_type == DT_BLK)
            continue;
        auto name = decodeName(e->d_name);
        if (!name)
            continue;
        entries.push_back({QByteArray(e->d_name), *name, e->d_type});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.raw < b.raw; });
    const int dfd = dirfd(dir);
    for (const Entry& e : entries) {
        if (e.type == DT_REG && wantFile && !wantFile(e.name))
            continue;
        struct statx sx {};
        if (statx(dfd, e.raw.constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO, &sx) != 0
            || !(sx.stx_mask & STATX_TYPE))
            continue;
        const quint64 edev = devKey(sx.stx_dev_major, sx.stx_dev_minor);
        const QPair<quint64, quint64> key{edev, sx.stx_ino};
        const QString child = join(path, e.name);
        if (S_ISREG(sx.stx_mode)) {
            if (e.type != DT_REG && wantFile && !wantFile(e.name))
                continue;
            if (seenFiles_.contains(key))
                continue;
            seenFiles_.insert(key);
            if (file)
                file(child);
        } else if (S_ISDIR(sx.stx_mode)) {
            if (seenFolders_.contains(key) || (enterFolder && !enterFolder(child, e.name)))
                continue;
            const int cfd = openat(dfd, e.raw.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (cfd < 0)
                continue;  // unreadable: skipped silently
            if (edev != dev && pseudo(cfd, edev)) {
                close(cfd);
                continue;
            }
            seenFolders_.insert(key);
            if (!walkFolder(child, cfd, edev)) {
                closedir(dir);
                return false;
            }
        }
    }
    closedir(dir);
    return true;
}

}  // namespace fs
