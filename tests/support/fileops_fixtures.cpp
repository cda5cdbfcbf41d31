#include "support/fileops_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace fovatest {

namespace {
constexpr long kTmpfsMagic = 0x01021994;

std::optional<dev_t> deviceOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st.st_dev;
}
}  // namespace

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool setTimes(const QString& path, FileTimes t)
{
    const struct timespec ts[2] = {{time_t(t.atimeNs / 1000000000), long(t.atimeNs % 1000000000)},
                                   {time_t(t.mtimeNs / 1000000000), long(t.mtimeNs % 1000000000)}};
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
    return unsigned(st.st_mode & 07777);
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
    if (!here || !shm || *here == *shm || ::statfs("/dev/shm", &fs) != 0 || fs.f_type != kTmpfsMagic)
        return;
    const QString p = QStringLiteral("/dev/shm/fova-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (QDir().mkpath(p))
        path_ = p;
}

OtherVolume::~OtherVolume()
{
    if (!path_.isEmpty())
        QDir(path_).removeRecursively();
}

ScratchMount::ScratchMount(const QString& dir) : dir_(dir)
{
    QDir().mkpath(dir);
    mounted_ = ::mount("fova-test", QFile::encodeName(dir).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8m") == 0;
}

ScratchMount::~ScratchMount()
{
    if (mounted_)
        ::umount2(QFile::encodeName(dir_).constData(), MNT_DETACH);
}

}  // namespace fovatest
