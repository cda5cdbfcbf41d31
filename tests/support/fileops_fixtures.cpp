/*
 * Helpers that let file operation tests prepare files, read their state back and obtain unusual
 * file systems. The free functions write, stat and hash paths, so a test can take digests, times
 * or mode before an operation and compare them afterwards. The three volume classes acquire their
 * resource in the constructor and release it in the destructor; a failed setup throws nothing but
 * leaves an empty path or a false mounted flag, which the test has to check first.
 */
#include "support/fileops_fixtures.h"

#include "platform/hash.h"
#include "platform/storedfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace fovatest {

namespace {
constexpr long kTmpfsMagic = 0x01021994;

// Follows symlinks, so a link reports the device of its target; a path that does not exist gives
// nothing.
std::optional<dev_t> deviceOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st.st_dev;
}
}  // namespace

bool putFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray readFile(const QString& path)
{
    // An unreadable file and an empty one both come back as an empty array.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool setTimes(const QString& path, FileTimes t)
{
    // Splits nanoseconds into whole seconds and a remainder: 1500000000 becomes 1 s and 500000000
    // ns.
    const struct timespec ts[2] = {{time_t(t.atimeNs / 1000000000), long(t.atimeNs % 1000000000)},
                                   {time_t(t.mtimeNs / 1000000000), long(t.mtimeNs % 1000000000)}};
    // A symlink gets the times itself, not its target, which matches the lstat in times().
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), ts, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<FileTimes> times(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileTimes{qint64(st.st_atim.tv_sec) * 1000000000 + st.st_atim.tv_nsec,
                     qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::optional<unsigned> mode(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    // The mask drops the file type but keeps setuid, setgid and sticky beside the nine rwx bits.
    return unsigned(st.st_mode & 07777);
}

bool fillVolume(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir + QStringLiteral("/filler")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray chunk(64 << 10, 'f');
    // Big pieces first, then single bytes for whatever the last piece did not fit into.
    for (size_t piece : {size_t(chunk.size()), size_t(1)}) {
        // A short write still counts as progress; with 100 KiB left, 64 KiB and then 36 KiB go in
        // before the next call fails.
        while (::write(fd, chunk.constData(), piece) > 0) {
        }
    }
    // Read before close(), which may overwrite errno. The filler file stays, so the volume remains
    // full until the caller deletes it.
    const bool full = errno == ENOSPC || errno == EDQUOT;
    ::close(fd);
    return full;
}

QMap<QString, QString> treeDigests(const QString& root)
{
    QMap<QString, QString> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // The key drops the root and one slash, so root must come without a trailing one: for
        // "/tmp/a", "/tmp/a/b/c.jpg" becomes "b/c.jpg". A file that cannot be hashed keeps its
        // entry, with an empty digest.
        if (!storedfile::isTemporaryName(QFileInfo(p).fileName()))
            out.insert(p.mid(root.size() + 1), hashing::sha256Hex(p).value_or(QString()));
    }
    return out;
}

QStringList names(const QString& dir)
{
    QStringList n = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    n.sort();
    return n;
}

OtherVolume::OtherVolume(const QString& nearPath)
{
    struct statfs fs {};
    const auto here = deviceOf(nearPath);
    const auto shm = deviceOf(QStringLiteral("/dev/shm"));
    // Two paths on the same device would not exercise a cross-device move, so the path stays empty
    // then, as it does when nearPath does not exist.
    if (!here || !shm || *here == *shm || ::statfs("/dev/shm", &fs) != 0 || fs.f_type != kTmpfsMagic)
        return;
    const QString p = QStringLiteral("/dev/shm/fova-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (QDir().mkpath(p))
        path_ = p;
}

OtherVolume::~OtherVolume()
{
    // An empty QDir path means the current directory, which would be deleted without this check.
    if (!path_.isEmpty())
        QDir(path_).removeRecursively();
}

ScratchMount::ScratchMount(const QString& dir) : dir_(dir)
{
    QDir().mkpath(dir);
    // The 8 MiB limit also bounds what fillVolume() has to write here.
    mounted_ = ::mount("fova-test", QFile::encodeName(dir).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8m") == 0;
}

ScratchMount::~ScratchMount()
{
    // Detaching lazily works even while a file on the mount is still open; the folder itself
    // remains.
    if (mounted_)
        ::umount2(QFile::encodeName(dir_).constData(), MNT_DETACH);
}

namespace {
QString tool(const char* name)
{
    // With explicit folders given, findExecutable ignores PATH, so the sbin tools are found even
    // where PATH leaves them out.
    return QStandardPaths::findExecutable(QString::fromLatin1(name),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"),
                                           QStringLiteral("/bin")});
}

// Runs a program with an argument list; its standard output, or nothing when it failed.
std::optional<QByteArray> run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A program that cannot start, runs beyond 20 seconds, crashes or exits with a non-zero code
    // counts as failed.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}
}  // namespace

CaseInsensitiveVolume::CaseInsensitiveVolume(const QString& dir) : dir_(dir)
{
    const QString mkfs = tool("mkfs.exfat"), losetup = tool("losetup"), mount = tool("mount.exfat-fuse");
    if (mkfs.isEmpty() || losetup.isEmpty() || mount.isEmpty()) {
        why_ = QStringLiteral("mkfs.exfat, losetup or mount.exfat-fuse is missing (exfatprogs, exfat-fuse)");
        return;
    }
    if (::geteuid() != 0 || !QFile::exists(QStringLiteral("/dev/fuse"))) {
        why_ = QStringLiteral("mounting needs root and /dev/fuse");
        return;
    }
    const QString image = dir + QStringLiteral(".img");
    QDir().mkpath(dir);
    QFile f(image);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(8 << 20)) {
        why_ = QStringLiteral("cannot make the volume image");
        return;
    }
    f.close();
    if (!run(mkfs, {image})) {
        why_ = QStringLiteral("mkfs.exfat failed");
        return;
    }
    const auto dev = run(losetup, {QStringLiteral("-f"), QStringLiteral("--show"), image});
    if (!dev) {
        why_ = QStringLiteral("no loop device could be had");
        return;
    }
    // losetup prints the device name with a newline. It is stored before mounting so that the
    // destructor frees the loop device even if the mount fails.
    device_ = QString::fromLocal8Bit(dev->trimmed());
    if (!run(mount, {device_, dir})) {
        why_ = QStringLiteral("mount.exfat-fuse failed");
        return;
    }
    mounted_ = true;
}

CaseInsensitiveVolume::~CaseInsensitiveVolume()
{
    // Unmounting comes first because the mounted file system still uses the loop device.
    if (mounted_)
        run(tool("umount"), {dir_});
    if (!device_.isEmpty())
        run(tool("losetup"), {QStringLiteral("-d"), device_});
}

}  // namespace fovatest
