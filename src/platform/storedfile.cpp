/*
 * Replaces and reads whole files through POSIX calls and reports failures as errno values. A save
 * makes missing parent folders, fills an exclusively created temporary file beside the target and
 * only then renames it over the target, so a reader sees the old bytes or the new ones. A read
 * checks the opened descriptor, not the path, so the file examined is the file read. The mutable
 * state kept here is a test hook behind a mutex, consulted before the steps of a save.
 */
#include "platform/storedfile.h"

#include "platform/clock.h"
#include "platform/fileops.h"
#include "platform/paths.h"

#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storedfile {

namespace {

QMutex& hookMutex()
{
    static QMutex m;
    return m;
}

// Hold hookMutex() for every use of the returned reference.
std::function<int(const QString&, testing::Stage)>& hook()
{
    static std::function<int(const QString&, testing::Stage)> h;
    return h;
}

int fault(const QString& path, testing::Stage stage)
{
    // Copied under the lock and called after its release, so a hook may itself call setFault
    // without deadlocking on the non-recursive mutex.
    std::function<int(const QString&, testing::Stage)> h;
    {
        QMutexLocker lock(&hookMutex());
        h = hook();
    }
    return h ? h(path, stage) : 0;
}

bool hasNul(const QString& path)
{
    return path.contains(QChar(0));
}

// Recurses towards the root until a folder exists, then creates on the way back: for /a/b/c with
// only /a present, /a/b is made before /a/b/c. The recursion ends at the latest where a path is
// its own parent.
int makeParents(const QString& dir)
{
    struct stat st {};
    const QByteArray d = QFile::encodeName(dir);
    if (::stat(d.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const QString up = paths::parent(dir);
    if (up != dir) {
        if (const int r = makeParents(up))
            return r;
    }
    // EEXIST means the name appeared after the stat above, as when two saves create the same
    // folder at once.
    if (::mkdir(d.constData(), 0700) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

int writeAll(int fd, const QByteArray& bytes)
{
    // write may take fewer bytes than asked: if 60 of 100 are accepted, the next round sends 40
    // from offset 60.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t w = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += w;
    }
    return 0;
}

int syncFolder(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int r = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the file itself is synced already.
    return (r == EINVAL || r == EROFS || r == ENOTSUP) ? 0 : r;
}

}  // namespace

QString temporaryPath(const QString& finalPath)
{
    const quint64 r = QRandomGenerator::global()->generate64();
    const QString suffix = QStringLiteral(".fova-%1.tmp").arg(r, 16, 16, QLatin1Char('0'));
    // A long name is shortened so the temporary one still fits a file system's 255 bytes.
    QString name = paths::lastComponent(finalPath);
    // The suffix is 26 bytes, so names over 229 bytes are cut. A surrogate pair is dropped whole,
    // since half of one cannot be encoded.
    while (name.size() > 1 && QFile::encodeName(name).size() + suffix.size() > 255)
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return paths::appending(paths::parent(finalPath), name + suffix);
}

bool isTemporaryName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^.+\\.fova-[0-9a-f]{16}\\.tmp$"));
    return re.match(name).hasMatch();
}

int save(const QString& path, const QByteArray& bytes, unsigned permissions)
{
    if (path.isEmpty() || hasNul(path))
        return EINVAL;
    const QString dir = paths::parent(path);
    if (const int r = makeParents(dir))
        return r;

    QByteArray tmp;
    int fd = -1;
    int e = fault(path, testing::Stage::open);
    // A taken name leads to a new random one, for at most 18 tries; any other errno ends the loop
    // at once.
    for (int attempt = 0; e == 0; ++attempt) {
        tmp = QFile::encodeName(temporaryPath(path));
        fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode_t(permissions & 07777));
        if (fd >= 0)
            break;
        if (errno != EEXIST || attempt > 16)
            e = errno;
    }
    if (e != 0)
        return e;

    // From here e holds the first failure and later steps run only while it is 0, so the rename
    // never follows a failed write, sync or close.
    e = fault(path, testing::Stage::write);
    if (e == 0)
        e = writeAll(fd, bytes);
    // The umask may have narrowed the mode; the caller's permissions are what the file gets.
    if (e == 0 && ::fchmod(fd, mode_t(permissions & 07777)) != 0)
        e = errno;
    if (e == 0)
        e = fault(path, testing::Stage::sync);
    if (e == 0 && ::fsync(fd) != 0)
        e = errno;
    // The descriptor is closed even when a fault is injected or an earlier step failed; the
    // injected value counts only when no other error came first.
    const int c = fault(path, testing::Stage::close);
    if (::close(fd) != 0 && e == 0)
        e = errno;
    if (e == 0)
        e = c;
    if (e == 0)
        e = fault(path, testing::Stage::rename);
    if (e == 0 && ::rename(tmp.constData(), QFile::encodeName(path).constData()) != 0)
        e = errno;
    if (e != 0) {
        ::unlink(tmp.constData());
        return e;
    }
    return syncFolder(dir);
}

QString ReadResult::why() const
{
    switch (refusal) {
    case Refusal::none: return {};
    case Refusal::missing: return QStringLiteral("no such file");
    case Refusal::notRegular: return QStringLiteral("not a regular file");
    case Refusal::tooLarge: return QStringLiteral("too large");
    case Refusal::failed: break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

ReadResult read(const QString& path, qint64 maxBytes)
{
    ReadResult res;
    auto failed = [&](int e) {
        res.bytes.clear();
        res.error = e;
        res.refusal = e == ENOENT ? Refusal::missing : Refusal::failed;
        return res;
    };
    if (path.isEmpty() || hasNul(path))
        return failed(EINVAL);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return failed(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first because close may overwrite errno.
        const int e = errno;
        ::close(fd);
        return failed(e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        res.refusal = Refusal::notRegular;
        return res;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        res.refusal = Refusal::tooLarge;
        return res;
    }
    // The size is only a hint for the allocation: the loop reads to the end of the file and checks
    // the cap before each append.
    res.bytes.reserve(qsizetype(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            ::close(fd);
            return failed(e);
        }
        if (res.bytes.size() + n > maxBytes) {
            ::close(fd);
            res.bytes.clear();
            res.refusal = Refusal::tooLarge;
            return res;
        }
        res.bytes.append(buf, qsizetype(n));
    }
    ::close(fd);
    return res;
}

QString moveAside(const QString& path, const QString& why)
{
    const QString stamp = sysclock::now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = path + QStringLiteral(".bozuk-") + stamp;
    // The first try has no number; later ones end in -2 to -99.
    for (int n = 1; n < 100; ++n) {
        const QString aside = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        const int r = fileops::move(path, aside);
        if (r == EEXIST)
            continue;
        if (r != 0) {
            std::fprintf(stderr, "fova: %s: %s; it could not be moved aside (%s) and is left as it is\n",
                         qPrintable(path), qPrintable(why), std::strerror(r));
            return {};
        }
        std::fprintf(stderr, "fova: %s: %s; moved aside as %s\n", qPrintable(path), qPrintable(why),
                     qPrintable(paths::lastComponent(aside)));
        return aside;
    }
    return {};
}

int privateFolder(const QString& path)
{
    if (path.isEmpty() || hasNul(path))
        return EINVAL;
    if (const int r = makeParents(path))
        return r;
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    if (::stat(p.constData(), &st) != 0)
        return errno;
    // For mode 0755 the test gives 055, so the folder becomes 0700. A folder of another user is
    // left alone and still returns 0.
    if (st.st_uid == ::getuid() && (st.st_mode & 077) != 0 && ::chmod(p.constData(), 0700) != 0)
        return errno;
    return 0;
}

namespace testing {
void setFault(std::function<int(const QString&, Stage)> h)
{
    QMutexLocker lock(&hookMutex());
    hook() = std::move(h);
}
}  // namespace testing

}  // namespace storedfile
