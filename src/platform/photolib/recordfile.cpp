/*
 * Replaces a file in one step and reads one back under a size cap. A save makes the folders, fills
 * a temporary file beside the target, syncs it, renames it and then syncs the folder, stopping at
 * the first error. Reading by path only opens and closes the file; the checks and the read loop
 * belong to the descriptor version.
 */
#include "platform/photolib/recordfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace photolib::detail {

namespace {

// Works from the nearest existing folder down: with only "/a" present, "/a/b/c" leads to "/a/b"
// and then "/a/b/c". EEXIST counts as success because another process may make the folder between
// the stat and the mkdir.
int makeFolders(const QByteArray& dir)
{
    struct stat st {};
    if (::stat(dir.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const qsizetype slash = dir.lastIndexOf('/');
    if (slash > 0) {
        if (const int e = makeFolders(dir.left(slash)))
            return e;
    }
    return ::mkdir(dir.constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing counts as a failure, or the loop could spin for ever.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

int saveRecordFile(const QString& path, const QByteArray& bytes, unsigned permissions)
{
    const QByteArray target = QFile::encodeName(path);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray dir = slash > 0 ? target.left(slash) : QByteArray("/");
    if (const int e = makeFolders(dir))
        return e;
    // The template sits beside the target because a rename cannot cross file systems; mkostemp
    // fills in the X characters in place.
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int e = 0;
    // The sync comes before the rename, so that a crash cannot leave the new name on contents that
    // never reached the disk.
    if (::fchmod(fd, permissions) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0)
        e = errno ? errno : EIO;
    if (::close(fd) != 0 && e == 0)
        e = errno;
    if (e == 0 && ::rename(temp.constData(), target.constData()) != 0)
        e = errno;
    if (e != 0) {
        ::unlink(temp.constData());
        return e;
    }
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return errno;
    e = ::fsync(dfd) == 0 ? 0 : errno;
    ::close(dfd);
    return e;
}

std::optional<QByteArray> readRecordFile(const QString& path, qint64 maxBytes)
{
    // O_NONBLOCK keeps the open from hanging on a pipe without a writer; the regular-file check
    // then refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> out = readOpenFile(fd, maxBytes);
    ::close(fd);
    return out;
}

// Reads from the descriptor's current offset, so a caller that has already read from it gets only
// the rest.
std::optional<QByteArray> readOpenFile(int fd, qint64 maxBytes)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return std::nullopt;
    QByteArray bytes;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        // A file that grows past the cap while it is read is refused as well.
        if (n < 0 || bytes.size() + n > maxBytes)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(buf, n);
    }
}

}  // namespace photolib::detail
