#include "platform/fileops.h"

#include "platform/clock.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/storedfile.h"
#include "platform/text.h"

#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fileops {

namespace {

QByteArray enc(const QString& p)
{
    return QFile::encodeName(p);
}

QMutex& hookMutex()
{
    static QMutex m;
    return m;
}

using Hook = std::function<void(const QString&)>;

Hook& commitHook()
{
    static Hook h;
    return h;
}

Hook& placeholderHook()
{
    static Hook h;
    return h;
}

void callHook(Hook& which, const QString& target)
{
    Hook h;
    {
        QMutexLocker lock(&hookMutex());
        h = which;
    }
    if (h)
        h(target);
}

bool hasNul(const QString& p)
{
    return p.contains(QChar(0));
}

// A holding name in `dir` for a file that is to be called `finalName`: visible, so a scan lists it,
// and telling the final name, so an interrupted rename can be finished.
QString holdingName(const QString& dir, const QString& finalName)
{
    const quint64 r = QRandomGenerator::global()->generate64();
    const QString ext = paths::extension(finalName);
    const QString name = paths::stem(finalName) + QStringLiteral(".fova-case-%1").arg(r, 16, 16, QLatin1Char('0')) +
                         (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
    return paths::appending(dir, name);
}

const QRegularExpression& holdingPattern()
{
    static const QRegularExpression re(QStringLiteral("^(.*)\\.fova-case-[0-9a-f]{16}(\\.[^.]*)?$"));
    return re;
}

// Takes `to` with an exclusive create (a file, or a folder for a folder), so that nobody else can
// get the name between our look and the rename, and renames `from` onto that placeholder. When the
// placeholder is no longer ours and empty by then, someone wrote there: EEXIST, and theirs stays.
int renameOntoPlaceholder(const QByteArray& from, const QByteArray& to, const QString& target, bool watched)
{
    struct stat src {};
    if (::lstat(from.constData(), &src) != 0)
        return errno;
    const bool folder = S_ISDIR(src.st_mode);
    struct stat mine {};
    if (folder) {
        if (::mkdir(to.constData(), 0700) != 0)
            return errno;
        if (::lstat(to.constData(), &mine) != 0)
            return errno;
    } else {
        const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return errno;
        const int r = ::fstat(fd, &mine);
        ::close(fd);
        if (r != 0) {
            ::unlink(to.constData());
            return EIO;
        }
    }
    if (watched)
        callHook(placeholderHook(), target);
    auto stillOurs = [&] {
        struct stat now {};
        if (::lstat(to.constData(), &now) != 0 || now.st_dev != mine.st_dev || now.st_ino != mine.st_ino)
            return false;
        return folder ? S_ISDIR(now.st_mode) : (S_ISREG(now.st_mode) && now.st_size == 0);
    };
    auto dropPlaceholder = [&] {
        if (stillOurs())
            folder ? ::rmdir(to.constData()) : ::unlink(to.constData());
    };
    if (!stillOurs())
        return EEXIST;
    if (::rename(from.constData(), to.constData()) == 0)
        return 0;
    const int e = errno;
    dropPlaceholder();
    return e;
}

// rename(2) that fails with EEXIST instead of replacing. File systems without RENAME_NOREPLACE get
// link+unlink (link never replaces either); where neither exists (exFAT and other FUSE volumes, some
// network file systems) the name is taken by a placeholder first. `watched` commits call the test
// hooks with `target`.
int commitName(const QByteArray& from, const QByteArray& to, const QString& target, bool watched)
{
    if (watched)
        callHook(commitHook(), target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int e = errno;
    if (e != EINVAL && e != ENOSYS && e != ENOTSUP)
        return e;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    const int le = errno;
    if (le == EEXIST)
        return EEXIST;
    if (le != EPERM && le != ENOTSUP && le != EMLINK)
        return le;
    return renameOntoPlaceholder(from, to, target, watched);
}

int commitName(const QString& from, const QString& to, bool watched)
{
    return commitName(enc(from), enc(to), to, watched);
}

int copyData(int src, int dst)
{
    bool useRange = true;
    std::vector<char> buf;
    for (;;) {
        if (useRange) {
            const ssize_t n = ::copy_file_range(src, nullptr, dst, nullptr, size_t(1) << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return 0;
            if (errno == EINTR)
                continue;
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EPERM)
                return errno;
            // Nothing was written by the failed call; the offsets are where they were.
            useRange = false;
            buf.resize(1 << 20);
        }
        const ssize_t n = ::read(src, buf.data(), buf.size());
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(dst, buf.data() + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += w;
        }
    }
}

int fsyncDir(const QString& dir)
{
    const int fd = ::open(enc(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int r = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the data itself is already synced.
    return (r == EINVAL || r == EROFS) ? 0 : r;
}

// Copies `from` to a temporary name beside `to`, then gives it the name `to` without replacing.
int copyInto(const QString& from, const QString& to, bool durable)
{
    const QByteArray src = enc(from);
    struct stat st {};
    if (::lstat(src.constData(), &st) != 0)
        return errno;
    QByteArray tmp;

    if (S_ISLNK(st.st_mode)) {
        std::vector<char> target(size_t(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(src.constData(), target.data(), target.size() - 1);
        if (n < 0)
            return errno;
        target[size_t(n)] = '\0';
        for (int attempt = 0;; ++attempt) {
            tmp = enc(storedfile::temporaryPath(to));
            if (::symlink(target.data(), tmp.constData()) == 0)
                break;
            if (errno != EEXIST || attempt > 16)
                return errno;
        }
        if (::lchown(tmp.constData(), st.st_uid, st.st_gid) != 0) {
            // Keeping the owner is best effort, as for cp -a run by a user.
        }
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, tmp.constData(), times, AT_SYMLINK_NOFOLLOW);
    } else if (S_ISREG(st.st_mode)) {
        const int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (in < 0)
            return errno;
        ::posix_fadvise(in, 0, 0, POSIX_FADV_SEQUENTIAL);
        int out = -1;
        for (int attempt = 0;; ++attempt) {
            tmp = enc(storedfile::temporaryPath(to));
            out = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (out >= 0)
                break;
            if (errno != EEXIST || attempt > 16) {
                const int e = errno;
                ::close(in);
                return e;
            }
        }
        int e = copyData(in, out);
        ::close(in);
        if (e == 0) {
            if (::fchown(out, st.st_uid, st.st_gid) != 0) {
                // Best effort (only root may give a file away).
            }
            if (::fchmod(out, st.st_mode & 07777) != 0)
                e = errno;
        }
        if (e == 0) {
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            if (::futimens(out, times) != 0)
                e = errno;
        }
        if (e == 0 && durable && ::fsync(out) != 0)
            e = errno;
        if (::close(out) != 0 && e == 0)
            e = errno;
        if (e != 0) {
            ::unlink(tmp.constData());
            return e;
        }
    } else {
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    }

    const int r = commitName(tmp, enc(to), to, true);
    if (r != 0)
        ::unlink(tmp.constData());
    return r;
}

// Gives a file a name that the volume sees as its own (Photo.JPG → Photo.jpg where case is
// ignored) by way of a holding name; the old name comes back when the second step fails. A kill
// between the two steps leaves the file under its holding name, which tidy() finishes.
int renameThroughTemp(const QString& from, const QString& to)
{
    QString held;
    for (int attempt = 0;; ++attempt) {
        held = holdingName(paths::parent(from), paths::lastComponent(to));
        if (enc(paths::lastComponent(held)).size() > 255)
            return ENAMETOOLONG;
        const int r = commitName(from, held, false);
        if (r == 0)
            break;
        if (r != EEXIST || attempt > 16)
            return r;
    }
    const int r = commitName(held, to, true);
    if (r != 0)
        commitName(held, from, false);
    return r;
}

int makeDirsMode(const QString& path, mode_t mode)
{
    const QString clean = paths::standardized(path);
    if (clean.isEmpty())
        return ENOENT;
    struct stat st {};
    if (::stat(enc(clean).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const QString up = paths::parent(clean);
    if (up != clean) {
        const int r = makeDirsMode(up, mode);
        if (r != 0)
            return r;
    }
    if (::mkdir(enc(clean).constData(), mode) == 0)
        return 0;
    const int e = errno;
    if (e == EEXIST && ::stat(enc(clean).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return 0;
    return e;
}

// A trash folder we may use: a real folder (no link) that belongs to us.
bool ownFolder(const QString& path)
{
    struct stat st {};
    return ::lstat(enc(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// The mount point holding `dir` (which must exist): the highest folder on the same device.
QString mountTop(const QString& dir, dev_t dev)
{
    char* real = ::realpath(enc(dir).constData(), nullptr);
    if (!real)
        return {};
    QString cur = QFile::decodeName(real);
    std::free(real);
    while (cur != QLatin1String("/")) {
        const QString up = paths::parent(cur);
        struct stat st {};
        if (::stat(enc(up).constData(), &st) != 0 || st.st_dev != dev)
            break;
        cur = up;
    }
    return cur;
}

struct TrashDir {
    QString dir;       // holds files/ and info/
    QString top;       // the volume's top folder; empty for the home trash
    int error = 0;
};

TrashDir trashFor(const QString& path, dev_t dev)
{
    const QString home = homeTrash();
    if (makeDirsMode(home + QStringLiteral("/files"), 0700) == 0 && makeDirsMode(home + QStringLiteral("/info"), 0700) == 0) {
        struct stat st {};
        if (::stat(enc(home + QStringLiteral("/files")).constData(), &st) == 0 && st.st_dev == dev)
            return {home, {}, 0};
    }

    const QString top = mountTop(paths::parent(path), dev);
    if (top.isEmpty())
        return {{}, {}, errno ? errno : ENOENT};
    const QString uid = QString::number(::getuid());
    std::optional<QString> chosen;
    const QString shared = paths::appending(top, QStringLiteral(".Trash"));
    struct stat st {};
    if (::lstat(enc(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QString mine = paths::appending(shared, uid);
        if ((::mkdir(enc(mine).constData(), 0700) == 0 || errno == EEXIST) && ownFolder(mine))
            chosen = mine;
    }
    int error = 0;
    if (!chosen) {
        const QString mine = paths::appending(top, QStringLiteral(".Trash-") + uid);
        if (::mkdir(enc(mine).constData(), 0700) != 0 && errno != EEXIST)
            error = errno;
        else if (ownFolder(mine))
            chosen = mine;
        else
            error = EACCES;
    }
    if (!chosen)
        return {{}, {}, error ? error : EXDEV};
    for (const char* sub : {"/files", "/info"}) {
        const int r = makeDirsMode(*chosen + QLatin1String(sub), 0700);
        if (r != 0)
            return {{}, {}, r};
    }
    if (::stat(enc(*chosen + QStringLiteral("/files")).constData(), &st) != 0 || st.st_dev != dev)
        return {{}, {}, EXDEV};  // never copy into a trash on another volume
    return {*chosen, top, 0};
}

// The n-th candidate name inside the trash, short enough that NAME.trashinfo fits the file system.
QString trashName(const QString& base, int n)
{
    const QString ext = paths::extension(base);
    QString st = paths::stem(base);
    auto build = [&] {
        QString name = st;
        if (n > 1)
            name += QLatin1Char('.') + QString::number(n);
        if (!ext.isEmpty())
            name += QLatin1Char('.') + ext;
        return name;
    };
    QString name = build();
    while (enc(name).size() + 10 > 255 && st.size() > 1) {
        st.chop(1);
        name = build();
    }
    return name;
}

// What a trash record names for the file: the path below the volume's top folder for a volume's
// trash, found through the real path (the top is a real path too); the absolute path elsewhere.
QString recordedPath(const QString& abs, const QString& top)
{
    if (top.isEmpty())
        return abs;
    if (char* real = ::realpath(enc(paths::parent(abs)).constData(), nullptr)) {
        const QString full = paths::appending(QFile::decodeName(real), paths::lastComponent(abs));
        std::free(real);
        const QString prefix = top == QLatin1String("/") ? top : top + QLatin1Char('/');
        if (full.startsWith(prefix))
            return full.mid(prefix.size());
    }
    return abs;
}

}  // namespace

std::optional<FileId> identity(const QString& path)
{
    struct stat st {};
    if (::lstat(enc(path).constData(), &st) != 0)
        return std::nullopt;
    return FileId{quint64(st.st_dev), quint64(st.st_ino)};
}

bool sameFile(const QString& a, const QString& b)
{
    const auto ia = identity(a);
    return ia && ia == identity(b);
}

bool isCaseAlias(const QString& spelling, const QString& file)
{
    const QString a = paths::standardized(spelling);
    const QString b = paths::standardized(file);
    if (a == b || text::folded(a) != text::folded(b))
        return false;
    struct stat sa {}, sb {};
    if (::lstat(enc(a).constData(), &sa) != 0 || ::lstat(enc(b).constData(), &sb) != 0 || sa.st_dev != sb.st_dev)
        return false;
    if (sa.st_ino == sb.st_ino)
        return true;
    // Found under a spelling that no entry has: the volume matched it regardless of case.
    DIR* d = ::opendir(enc(paths::parent(a)).constData());
    if (!d)
        return false;
    const QByteArray name = enc(paths::lastComponent(a));
    bool listed = false;
    while (const dirent* e = ::readdir(d)) {
        if (name == e->d_name) {
            listed = true;
            break;
        }
    }
    ::closedir(d);
    return !listed;
}

QString reason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return l10n::t("bu işlem için izin yok");
    case ENOSPC:
    case EDQUOT: return l10n::t("diskte yeterli yer yok");
    case EROFS: return l10n::t("disk salt okunur");
    case EIO: return l10n::t("diske okunurken ya da yazılırken hata oluştu");
    case ENAMETOOLONG: return l10n::t("dosya adı çok uzun");
    case EXDEV: return l10n::t("dosya başka bir diske taşınamıyor");
    case EEXIST: return l10n::t("orada aynı adlı bir dosya var");
    case ENOTDIR: return l10n::t("yoldaki bir ad klasör değil");
    case EISDIR: return l10n::t("bu bir klasör, dosya değil");
    case ENOENT: return l10n::t("dosya ya da klasör bulunamadı");
    case ELOOP: return l10n::t("yoldaki bağlantılar birbirini gösteriyor");
    case EBUSY:
    case ETXTBSY: return l10n::t("dosya şu anda kullanımda");
    case EINVAL: return l10n::t("bu ad ya da işlem bu diskte geçersiz");
    case EFBIG: return l10n::t("dosya bu disk için çok büyük");
    case ENOTEMPTY: return l10n::t("klasör boş değil");
    case EMLINK: return l10n::t("klasörde çok fazla öğe var");
    case ENOTSUP: return l10n::t("disk bu işlemi desteklemiyor");
    case ENODEV:
    case ENXIO:
    case ENOTCONN: return l10n::t("disk artık bağlı değil");
    case EMFILE:
    case ENFILE: return l10n::t("aynı anda çok fazla dosya açık");
    case ESTALE: return l10n::t("ağ diskindeki dosya artık geçerli değil");
    default: break;
    }
    char buf[256];
    // GNU strerror_r returns the text, which may or may not live in buf.
    const char* s = ::strerror_r(error, buf, sizeof buf);
    return QString::fromLocal8Bit(s);
}

int move(const QString& from, const QString& to)
{
    if (hasNul(from) || hasNul(to))
        return EINVAL;
    const QByteArray src = enc(from);
    struct stat st {};
    if (::lstat(src.constData(), &st) != 0)
        return errno;
    if (isCaseAlias(to, from))
        return renameThroughTemp(from, to);

    const int r = commitName(from, to, true);
    if (r != EXDEV)
        return r;

    const int c = copyInto(from, to, true);
    if (c != 0)
        return c;
    const int s = fsyncDir(paths::parent(to));
    if (s == 0 && ::unlink(src.constData()) == 0)
        return 0;
    // The source could not go: take the copy back so the file exists once, where it was.
    const int e = s != 0 ? s : errno;
    ::unlink(enc(to).constData());
    return e;
}

int copy(const QString& from, const QString& to)
{
    if (hasNul(from) || hasNul(to))
        return EINVAL;
    return copyInto(from, to, false);
}

int makeDirs(const QString& path)
{
    if (hasNul(path))
        return EINVAL;
    return makeDirsMode(path, 0777);
}

int exchange(const QString& a, const QString& b)
{
    if (hasNul(a) || hasNul(b))
        return EINVAL;
    if (::renameat2(AT_FDCWD, enc(a).constData(), AT_FDCWD, enc(b).constData(), RENAME_EXCHANGE) == 0)
        return 0;
    return errno;
}

bool isExchangeUnsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

QString homeTrash()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

TrashResult trash(const QString& path)
{
    if (hasNul(path))
        return {EINVAL, {}};
    const QString abs = paths::standardized(path);
    const QByteArray src = enc(abs);
    struct stat st {};
    if (::lstat(src.constData(), &st) != 0)
        return {errno, {}};
    const TrashDir td = trashFor(abs, st.st_dev);
    if (td.error != 0)
        return {td.error, {}};

    const QDateTime now = sysclock::now().toTimeZone(sysclock::timeZone());
    const QByteArray info = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(recordedPath(abs, td.top), "/") +
                            "\nDeletionDate=" + now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "\n";
    const QString base = paths::lastComponent(abs);
    for (int n = 1; n < 10000; ++n) {
        const QString name = trashName(base, n);
        const QByteArray infoPath = enc(td.dir + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {errno, {}};
        }
        int e = 0;
        for (qsizetype done = 0; done < info.size() && e == 0;) {
            const ssize_t w = ::write(fd, info.constData() + done, size_t(info.size() - done));
            if (w < 0 && errno != EINTR)
                e = errno;
            else if (w > 0)
                done += w;
        }
        if (::close(fd) != 0 && e == 0)
            e = errno;
        if (e != 0) {
            ::unlink(infoPath.constData());
            return {e, {}};
        }
        const QString dest = td.dir + QStringLiteral("/files/") + name;
        const int r = commitName(src, enc(dest), dest, true);
        if (r == 0)
            return {0, dest};
        ::unlink(infoPath.constData());
        if (r != EEXIST)
            return {r, {}};
    }
    return {EEXIST, {}};
}

QString findTrashed(const QString& original, const std::function<bool(const QString& path)>& matches)
{
    if (hasNul(original))
        return {};
    const QString abs = paths::standardized(original);
    struct stat st {};
    if (::stat(enc(paths::parent(abs)).constData(), &st) != 0)
        return {};
    const TrashDir td = trashFor(abs, st.st_dev);
    if (td.error != 0)
        return {};
    const QByteArray want = "Path=" + QUrl::toPercentEncoding(recordedPath(abs, td.top), "/");
    const QString base = paths::lastComponent(abs);
    // The names trash() tries, in its order; names may have been freed since, so a few gaps are passed.
    for (int n = 1, gaps = 0; n < 10000 && gaps < 16; ++n) {
        const QString name = trashName(base, n);
        const QString file = td.dir + QStringLiteral("/files/") + name;
        if (!paths::exists(file)) {
            ++gaps;
            continue;
        }
        const QByteArray info = storedfile::read(td.dir + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"), 65536).bytes;
        if (info.split('\n').contains(want) && matches(file))
            return file;
    }
    return {};
}

int putBack(const QString& trashed, const QString& to)
{
    if (hasNul(trashed) || hasNul(to))
        return EINVAL;
    const int r = move(trashed, to);
    if (r != 0)
        return r;
    const QString folder = paths::parent(trashed);
    if (paths::lastComponent(folder) == QLatin1String("files")) {
        const QString info = paths::parent(folder) + QStringLiteral("/info/") + paths::lastComponent(trashed) +
                             QStringLiteral(".trashinfo");
        ::unlink(enc(info).constData());
    }
    return 0;
}

TidyResult tidy(const QString& folder, std::chrono::seconds staleAfter)
{
    TidyResult res;
    DIR* d = ::opendir(enc(folder).constData());
    if (!d)
        return res;
    QStringList held, partial;
    while (const dirent* e = ::readdir(d)) {
        const QString name = QFile::decodeName(e->d_name);
        if (!name.contains(QLatin1String(".fova-")))
            continue;
        if (storedfile::isTemporaryName(name))
            partial << name;
        else if (holdingPattern().match(name).hasMatch())
            held << name;
    }
    ::closedir(d);
    const qint64 now = sysclock::now().toSecsSinceEpoch();
    for (const QString& name : std::as_const(partial)) {
        const QString path = paths::appending(folder, name);
        struct stat st {};
        // The change time, which a copy's kept modification time does not move back: a partial
        // file of a run still going is never older than an hour.
        if (::lstat(enc(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
            now - qint64(st.st_ctim.tv_sec) >= staleAfter.count() && ::unlink(enc(path).constData()) == 0)
            ++res.removed;
    }
    for (const QString& name : std::as_const(held)) {
        const QRegularExpressionMatch m = holdingPattern().match(name);
        const QString path = paths::appending(folder, name);
        const QString final = paths::appending(folder, m.captured(1) + m.captured(2));
        if (commitName(path, final, false) == 0)
            res.finished.insert(path, final);
    }
    return res;
}

namespace testing {
void setBeforeCommit(std::function<void(const QString&)> h)
{
    QMutexLocker lock(&hookMutex());
    commitHook() = std::move(h);
}

void setPlaceholderTaken(std::function<void(const QString&)> h)
{
    QMutexLocker lock(&hookMutex());
    placeholderHook() = std::move(h);
}
}  // namespace testing

}  // namespace fileops
