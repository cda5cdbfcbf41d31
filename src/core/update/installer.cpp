/*
 * Installs an unpacked update beside the running program, swaps the two trees and leaves the
 * clean-up and restart to a detached shell script. The work folder comes first, then the archive
 * is placed in it, then prepare() stages and checks the new tree, and handOver() swaps it in and
 * starts the script. Folder and file locks, held through open descriptors, tell other processes
 * what is in use and tell the script when this process is done. Failures before the swap remove
 * the staged tree and leave the root as it was.
 */
#include "core/update/installer.h"

#include "platform/fileops.h"
#include "platform/paths.h"
#include "platform/storedfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char kScript[] = R"(#!/bin/sh
# Fova's hand-over: once the program that installed the update has exited, the old tree goes and
# the new program starts. Arguments: process id, old tree, install root, work folder.
PID="$1"; ESKI="$2"; HEDEF="$3"; IS="$4"
# The lock is freed exactly when that process ends; a process id can outlive it as a zombie and
# be reused, so it is waited on only where flock is missing.
if ! { command -v flock >/dev/null 2>&1 && flock "$IS/kilit" true; }; then
  while kill -0 "$PID" 2>/dev/null; do sleep 0.2; done
fi
rm -rf -- "$ESKI"
cd / || exit 1
setsid -f "$HEDEF/bin/fova" </dev/null >/dev/null 2>&1
rm -rf -- "$IS"
)";

QByteArray enc(const QString& p)
{
    return QFile::encodeName(p);
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// An exclusive flock on the folder itself; -errno when it cannot be had (EBUSY: another holds it).
int lockFolder(const QString& path)
{
    // Close-on-exec keeps the script from inheriting the descriptor, which would hold the lock
    // beyond this process. A link as the last path component is refused.
    const int fd = ::open(enc(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A lock held elsewhere gets a code of its own, so removeUnlessHeld() can tell it from a
        // missing folder. errno is saved before close() can change it.
        const int e = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return -e;
    }
    return fd;
}

int firstRemoveError = 0;

// Returning 0 keeps the walk going after a failure. Children come before their folder, so if a
// file fails with EACCES and its folder then with ENOTEMPTY, the EACCES is kept, which is the
// cause. Entries that have already vanished do not count as errors.
int removeEntry(const char* path, const struct stat*, int flag, struct FTW*)
{
    const int r = flag == FTW_DP ? ::rmdir(path) : ::unlink(path);
    if (r != 0 && errno != ENOENT && firstRemoveError == 0)
        firstRemoveError = errno;
    return 0;
}

// Removes the path and everything below it; links are removed, never followed. 0 or the first
// errno met (the rest is still tried).
int removeTree(const QString& path)
{
    struct stat st {};
    if (::lstat(enc(path).constData(), &st) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(enc(path).constData()) == 0 ? 0 : errno;
    // nftw keeps no context of its own; removals are rare and run one at a time.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    firstRemoveError = 0;
    if (::nftw(enc(path).constData(), removeEntry, 32, FTW_DEPTH | FTW_PHYS) != 0 && firstRemoveError == 0)
        firstRemoveError = errno;
    return firstRemoveError;
}

// lstat looks at the entry itself, so a symbolic link fails the test even when its target is an
// executable file.
bool isRegularExecutable(const QString& path)
{
    struct stat st {};
    return ::lstat(enc(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR);
}

bool isRegularFile(const QString& path)
{
    struct stat st {};
    return ::lstat(enc(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// An operation left empty gets the real system one, so a caller can replace single steps and keep
// the rest.
Installer::Installer(InstallRoot root, Ops ops, ziparchive::Limits limits)
    : root_(std::move(root)), ops_(std::move(ops)), limits_(limits)
{
    if (!ops_.exchange)
        ops_.exchange = fileops::exchange;
    if (!ops_.move)
        ops_.move = fileops::move;
    if (!ops_.start)
        ops_.start = startDetached;
    if (!ops_.writable)
        ops_.writable = [](const QString& folder) { return ::access(enc(folder).constData(), W_OK) == 0; };
}

Installer::~Installer()
{
    // Closing this descriptor frees the lock the script waits on. After a successful handOver()
    // the object must therefore live until the process is about to exit, or the old tree is
    // deleted while the program still runs from it.
    closeFd(workLock_);
    closeFd(rootLock_);
    closeFd(stagingLock_);
}

bool Installer::parentWritable() const
{
    // The swap renames entries in the parent folder and staging is created there, so the parent's
    // permission counts, not the root's.
    return ops_.writable(paths::parent(root_.root));
}

int Installer::makeWorkFolder(const QString& tempFolder)
{
    // mkdtemp writes the final name into this buffer, hence the mutable copy. On failure work_
    // keeps its former value.
    QByteArray templ = enc(paths::appending(tempFolder, QStringLiteral("fova-guncelleme-XXXXXX")));
    if (!::mkdtemp(templ.data()))
        return errno;
    work_ = QFile::decodeName(templ);
    return 0;
}

QString Installer::downloadPath() const
{
    return paths::appending(work_, QStringLiteral("indirilen.tmp"));
}

QString Installer::archivePath() const
{
    return paths::appending(work_, QStringLiteral("Fova.zip"));
}

void Installer::removeStaging()
{
    if (staging_.isEmpty())
        return;
    // A failed removal is only reported; the path is forgotten either way. The lock is released
    // after the removal, so the folder stays marked as in use while it is being emptied.
    if (const int e = removeTree(staging_))
        std::fprintf(stderr, "fova: %s: not removed (%s)\n", qPrintable(staging_), std::strerror(e));
    closeFd(stagingLock_);
    staging_.clear();
}

std::optional<Installer::Error> Installer::prepare(const QString& appId, const QString& surum)
{
    const QString parent = paths::parent(root_.root);
    // Staging lies next to the root so that the later swap is a rename within one folder:
    // /opt/Fova gets a sibling such as /opt/.Fova.yeni-a1B2c3.
    QByteArray templ = enc(paths::appending(
        parent, QLatin1Char('.') + paths::lastComponent(root_.root) + QStringLiteral(".yeni-XXXXXX")));
    if (!::mkdtemp(templ.data()))
        return Error{Error::Kind::system, errno, QStringLiteral("staging folder")};
    staging_ = QFile::decodeName(templ);
    const int lock = lockFolder(staging_);
    if (lock < 0) {
        const int e = -lock;
        removeStaging();
        return Error{Error::Kind::system, e, QStringLiteral("staging lock")};
    }
    stagingLock_ = lock;

    const ziparchive::Result unpacked = ziparchive::extract(archivePath(), staging_, QStringLiteral("Fova"), limits_);
    if (!unpacked.ok()) {
        removeStaging();
        const bool empty = unpacked.failure == ziparchive::Failure::empty;
        return Error{empty ? Error::Kind::bundle : Error::Kind::unzip, 0, unpacked.entry + QLatin1Char(' ') + unpacked.detail};
    }
    const QString manifestPath = paths::appending(staging_, QStringLiteral("paket.json"));
    // The manifest is read only if it is a regular file. Identity and version must both equal what
    // the caller expects; on a mismatch the error carries the values found, or no text if there
    // was no manifest.
    const auto info = isRegularFile(manifestPath) ? InstallRoot::manifest(staging_) : std::nullopt;
    if (!info || info->kimlik != appId || info->surum != surum ||
        !isRegularExecutable(paths::appending(staging_, QStringLiteral("bin/fova")))) {
        removeStaging();
        return Error{Error::Kind::bundle, 0, info ? info->kimlik + QLatin1Char(' ') + info->surum : QString()};
    }
    // mkdtemp creates the folder with mode 0700; as the future root it must be open to other users
    // as well. This comes last, once the content has passed the checks.
    if (::chmod(enc(staging_).constData(), 0755) != 0) {
        const int e = errno;
        removeStaging();
        return Error{Error::Kind::system, e, QStringLiteral("staging mode")};
    }
    return std::nullopt;
}

std::optional<Installer::Error> Installer::handOver(qint64 pid)
{
    // The error number arrives by value, so the removal cannot overwrite it.
    const auto fail = [this](int e, const char* what) {
        removeStaging();
        return Error{Error::Kind::system, e, QString::fromLatin1(what)};
    };
    const QString script = paths::appending(work_, QStringLiteral("degistir.sh"));
    if (const int e = storedfile::save(script, kScript, 0600))
        return fail(e, "script");
    const QString lockPath = paths::appending(work_, QStringLiteral("kilit"));
    workLock_ = ::open(enc(lockPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (workLock_ < 0)
        return fail(errno, "lock");
    // The lock has to be held before the script starts, otherwise the script would find it free
    // and delete the old tree at once. Close-on-exec matters here too: a shell that inherited the
    // descriptor would wait for itself.
    if (::flock(workLock_, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno == EWOULDBLOCK ? EBUSY : errno;
        closeFd(workLock_);
        return fail(e, "lock");
    }
    // The old tree is ours from here until the exit: a start of another instance leaves it alone.
    const int rootLock = lockFolder(root_.root);
    if (rootLock < 0)
        return fail(-rootLock, "root lock");
    // The lock belongs to the folder, not to its path, so it follows the old tree through the swap
    // while stagingLock_ stays with the new one.
    rootLock_ = rootLock;

    const QString root = root_.root;
    const QString backup = root + QStringLiteral(".eski");
    bool exchanged = false;
    if (const int e = ops_.exchange(staging_, root); e == 0) {
        exchanged = true;
        // After the exchange the staging path holds the old tree, and that is the path the script
        // deletes.
        oldTree_ = staging_;
    } else if (!fileops::isExchangeUnsupported(e)) {
        return fail(e, "exchange");
    } else {
        // Without an exchange two renames do the work, and the root is briefly missing between
        // them. The backup name must be free first; a leftover that another process has locked
        // ends the hand-over with EBUSY before anything moves.
        if (const int r = removeUnlessHeld(backup))
            return fail(r, "stale backup");
        if (const int r = ops_.move(root, backup))
            return fail(r, "backup");
        if (const int r = ops_.move(staging_, root)) {
            if (const int back = ops_.move(backup, root))
                std::fprintf(stderr, "fova: %s: could not be put back (%s)\n", qPrintable(backup), std::strerror(back));
            return fail(r, "swap");
        }
        oldTree_ = backup;
    }

    // The order after the script path must match $1 to $4 in the script: process id, old tree,
    // root, work folder.
    const QStringList argv{QStringLiteral("/bin/sh"), script, QString::number(pid), oldTree_, root, work_};
    if (const int e = ops_.start(argv)) {
        // Back as it was: the old tree at the root, the new one where it was staged.
        int undone = 0;
        if (exchanged) {
            undone = ops_.exchange(staging_, root);
        } else {
            undone = ops_.move(root, staging_);
            if (undone == 0)
                undone = ops_.move(backup, root);
        }
        oldTree_.clear();
        if (undone) {
            // Which tree lies where is no longer known: nothing more is removed.
            std::fprintf(stderr, "fova: %s: the old version could not be put back (%s)\n", qPrintable(root),
                         std::strerror(undone));
            staging_.clear();
            return Error{Error::Kind::system, e, QStringLiteral("start")};
        }
        // The undo has brought the new tree back to the staging path, so the removal in fail()
        // hits that one and not the old version.
        return fail(e, "start");
    }
    return std::nullopt;
}

int Installer::removeUnlessHeld(const QString& path)
{
    // Only a lock held elsewhere stops the removal. A missing folder gives -ENOENT here and then 0
    // from removeTree(), so nothing to remove counts as success.
    const int lock = lockFolder(path);
    if (lock == -EBUSY)
        return EBUSY;
    const int r = removeTree(path);
    if (lock >= 0)
        ::close(lock);
    return r;
}

QByteArray Installer::scriptText()
{
    return QByteArray(kScript);
}

int Installer::startDetached(const QStringList& argv)
{
    if (argv.isEmpty())
        return EINVAL;
    std::vector<QByteArray> bytes;
    for (const QString& a : argv)
        bytes.push_back(enc(a));
    // These pointers lead into the buffers in bytes, which must stay unchanged until the spawn
    // returns. The list ends with a null pointer, as exec requires.
    std::vector<char*> args;
    for (QByteArray& b : bytes)
        args.push_back(b.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attr);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    // A session of its own detaches the script from this program's terminal, so a hang-up there
    // does not end it. Blocked or ignored signals would otherwise carry over into the shell.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    // No PATH search takes place, so the first argument must be a path. The error number is the
    // return value itself, not errno, and the child is not waited for.
    const int r = ::posix_spawn(&child, args[0], &files, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    return r;
}
