#include "platform/fs.h"

#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <unordered_map>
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

struct KeyHash {
    size_t operator()(const QPair<quint64, quint64>& k) const { return size_t(qHash(k)); }
};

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

FileInfo infoOf(const struct statx& sx)
{
    FileInfo info;
    if (sx.stx_mask & STATX_SIZE)
        info.size = qint64(sx.stx_size);
    if (sx.stx_mask & STATX_BTIME)
        info.birth = toUtc(sx.stx_btime);
    if (sx.stx_mask & STATX_MTIME)
        info.modified = toUtc(sx.stx_mtime);
    return info;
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
    return infoOf(sx);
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

namespace {

using Key = QPair<quint64, quint64>;  // device and inode

bool pseudoAt(const QHash<quint64, bool>& mounts, int fd, quint64 dev)
{
    if (mounts.contains(dev))
        return mounts.value(dev);
    struct statfs s {};
    return fstatfs(fd, &s) == 0 && pseudoMagic(long(s.f_type));
}

}  // namespace

// One entry the walk may take: a wanted regular file or a folder.
struct Walker::Listed {
    QString name;
    Key key;
    bool folder = false;
    FileInfo info;  // files, when the walk hands infos on
};

// The folder listings of one walk, made ahead in walk order on a few threads while the walk proper
// (on the caller's thread) takes them one by one, lists a folder itself when no thread has begun it
// yet, and decides alone what is visited, in which order and how often. A folder waiting its turn
// holds no descriptor: it is opened from its path when listed, and must then still be the folder
// its parent's listing saw. Shared with the listing threads, which outlive the walk only while they
// leave.
class Walker::Ahead : public std::enable_shared_from_this<Walker::Ahead> {
public:
    using Order = std::vector<int>;  // child positions from the root: depth-first order compares as a sequence

    struct Folder {
        enum State { queued, running, done, unreadable } state = queued;
        QString path;        // where the listers met it
        Key key;
        quint64 parentDev = 0;
        int fd = -1;         // the root's, opened by the walk; the others open when listed
        Order order;
        std::vector<Listed> entries;  // when done, until taken
    };

    Ahead(const Walker& w, QHash<quint64, bool> mounts, const QSet<Key>& seenBefore)
        : enterFolder_(w.enterFolder), wantFile_(w.wantFile), wantInfo_(bool(w.fileWithInfo)),
          mounts_(std::move(mounts)), skip_(seenBefore)
    {
    }

    // The root, opened and checked by the walk; listed on this thread.
    std::vector<Listed> listRoot(const Key& key, const QString& path, int fd)
    {
        Folder* f = nullptr;
        {
            std::lock_guard<std::mutex> g(lock_);
            f = add(key, path, key.first, {}, Folder::running);
            f->fd = fd;
        }
        list(*f);
        std::lock_guard<std::mutex> g(lock_);
        return std::move(f->entries);
    }

    // The entries of a folder the walk enters below `parentDev`; none when it cannot be opened or
    // lies on a pseudo file system. Waits for a listing under way and lists a queued one itself.
    std::optional<std::vector<Listed>> take(const Key& key, const QString& path, quint64 parentDev)
    {
        std::unique_lock<std::mutex> g(lock_);
        auto it = folders_.find(key);
        Folder* f = nullptr;
        if (it == folders_.end()) {
            // The listers judged it from another path (a folder reached twice) and left it out.
            f = add(key, path, parentDev, {}, Folder::running);
            g.unlock();
            list(*f);
            g.lock();
        } else {
            f = it->second.get();
            changed_.wait(g, [&] { return f->state != Folder::running; });
            if (f->state == Folder::queued) {
                f->state = Folder::running;
                g.unlock();
                list(*f);
                g.lock();
            }
        }
        if (f->state == Folder::unreadable)
            return std::nullopt;
        return std::move(f->entries);
    }

    // Stops the listers and waits until none is inside a folder.
    void finish()
    {
        std::unique_lock<std::mutex> g(lock_);
        stop_ = true;
        changed_.notify_all();
        changed_.wait(g, [&] { return busy_ == 0; });
    }

private:
    // A folder the walk knows from now on; called under the lock.
    Folder* add(const Key& key, const QString& path, quint64 parentDev, Order order, Folder::State state)
    {
        auto& slot = folders_[key];
        slot = std::make_unique<Folder>();
        slot->path = path;
        slot->key = key;
        slot->parentDev = parentDev;
        slot->order = std::move(order);
        slot->state = state;
        return slot.get();
    }

    // The folder's descriptor: the root's, or its path opened without following a link, checked to
    // be the folder listed and to lie on no pseudo file system; -1 when it is not.
    int open(const Folder& f) const
    {
        if (f.fd >= 0)
            return f.fd;
        const int fd = ::open(QFile::encodeName(f.path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct statx sx {};
        if (statx(fd, "", AT_EMPTY_PATH, STATX_INO, &sx) != 0
            || Key{devKey(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino} != f.key
            || (f.key.first != f.parentDev && pseudoAt(mounts_, fd, f.key.first))) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // Lists a running folder and queues its subfolders for the listers.
    void list(Folder& f)
    {
        const int fd = open(f);
        DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
        if (!dir) {
            if (fd >= 0)
                ::close(fd);
            {
                std::lock_guard<std::mutex> g(lock_);
                f.fd = -1;
                f.state = Folder::unreadable;
            }
            changed_.notify_all();
            return;
        }
        struct Raw {
            QByteArray raw;
            QString name;
            unsigned char type;
        };
        std::vector<Raw> raws;
        while (dirent* e = readdir(dir)) {
            if (e->d_name[0] == '.')
                continue;  // hidden, and "." and ".."
            if (e->d_type == DT_LNK || e->d_type == DT_FIFO || e->d_type == DT_SOCK || e->d_type == DT_CHR
                || e->d_type == DT_BLK)
                continue;
            auto name = decodeName(e->d_name);
            if (!name)
                continue;
            raws.push_back({QByteArray(e->d_name), *name, e->d_type});
        }
        std::sort(raws.begin(), raws.end(), [](const Raw& a, const Raw& b) { return a.raw < b.raw; });
        const int dfd = dirfd(dir);
        std::vector<Listed> out;
        int child = 0;
        for (const Raw& e : raws) {
            if (e.type == DT_REG && wantFile_ && !wantFile_(e.name))
                continue;
            // The size and dates come with the same call, for fileWithInfo.
            struct statx sx {};
            if (statx(dfd, e.raw.constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC,
                      STATX_TYPE | STATX_INO | (wantInfo_ ? STATX_SIZE | STATX_BTIME | STATX_MTIME : 0u), &sx)
                    != 0
                || !(sx.stx_mask & STATX_TYPE))
                continue;
            const Key key{devKey(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino};
            if (S_ISREG(sx.stx_mode)) {
                if (e.type != DT_REG && wantFile_ && !wantFile_(e.name))
                    continue;
                out.push_back({e.name, key, false, wantInfo_ ? infoOf(sx) : FileInfo()});
            } else if (S_ISDIR(sx.stx_mode)) {
                out.push_back({e.name, key, true, {}});
                const QString path = join(f.path, e.name);
                if (!enterFolder_ || enterFolder_(path, e.name)) {
                    Order o = f.order;
                    o.push_back(child++);
                    queue(key, path, f.key.first, std::move(o));
                }
            }
        }
        closedir(dir);
        {
            std::lock_guard<std::mutex> g(lock_);
            f.fd = -1;
            f.entries = std::move(out);
            f.state = Folder::done;
        }
        changed_.notify_all();
    }

    // Offers a subfolder to the listers, once per folder.
    void queue(const Key& key, const QString& path, quint64 parentDev, Order order)
    {
        bool startHelper = false;
        {
            std::lock_guard<std::mutex> g(lock_);
            if (stop_ || skip_.contains(key) || folders_.count(key))
                return;
            add(key, path, parentDev, order, Folder::queued);
            queue_.push({std::move(order), key});
            startHelper = helpers_ < maxHelpers();
            helpers_ += startHelper ? 1 : 0;
        }
        changed_.notify_all();
        if (startHelper)
            listingPool().start([self = shared_from_this()] { self->help(); });
    }

    // A listing thread: the queued folders, earliest in walk order first, until the walk ends.
    void help()
    {
        std::unique_lock<std::mutex> g(lock_);
        for (;;) {
            changed_.wait(g, [&] { return stop_ || !queue_.empty(); });
            if (stop_)
                return;
            const Key key = queue_.top().second;
            queue_.pop();
            Folder& f = *folders_.at(key);
            if (f.state != Folder::queued)
                continue;  // the walk took it
            f.state = Folder::running;
            ++busy_;
            g.unlock();
            list(f);
            g.lock();
            if (--busy_ == 0)
                changed_.notify_all();
        }
    }

    static int maxHelpers() { return std::clamp(QThread::idealThreadCount() - 1, 1, 6); }
    static QThreadPool& listingPool()
    {
        static QThreadPool* p = [] {
            auto* tp = new QThreadPool;
            tp->setMaxThreadCount(maxHelpers());
            tp->setExpiryTimeout(30000);
            return tp;
        }();
        return *p;
    }

    const std::function<bool(const QString&, const QString&)> enterFolder_;
    const std::function<bool(const QString&)> wantFile_;
    const bool wantInfo_;
    const QHash<quint64, bool> mounts_;
    const QSet<Key> skip_;  // folders an earlier root of the walker visited

    std::mutex lock_;
    std::condition_variable changed_;
    std::unordered_map<Key, std::unique_ptr<Folder>, KeyHash> folders_;
    std::priority_queue<std::pair<Order, Key>, std::vector<std::pair<Order, Key>>, std::greater<>> queue_;
    int helpers_ = 0;
    int busy_ = 0;  // listers inside a folder
    bool stop_ = false;
};

bool Walker::pseudo(int fd, quint64 dev)
{
    if (!mounts_)
        mounts_ = readMounts();
    return pseudoAt(*mounts_, fd, dev);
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
    const Key key{dev, sx.stx_ino};
    if (seenFolders_.contains(key) || pseudo(fd, dev)) {
        close(fd);
        return;
    }
    seenFolders_.insert(key);
    if (cancel && cancel()) {
        close(fd);
        return;
    }
    auto ahead = std::make_shared<Ahead>(*this, *mounts_, seenFolders_);  // pseudo() has read the mounts
    walkEntries(*ahead, root, ahead->listRoot(key, root, fd), dev);
    ahead->finish();
}

// Visits one folder's entries in order and walks into its subfolders; false when cancelled.
bool Walker::walkEntries(Ahead& ahead, const QString& path, std::vector<Listed> entries, quint64 dev)
{
    for (Listed& e : entries) {
        const QString child = join(path, e.name);
        if (!e.folder) {
            if (seenFiles_.contains(e.key))
                continue;
            seenFiles_.insert(e.key);
            if (fileWithInfo)
                fileWithInfo(child, e.info);
            else if (file)
                file(child);
            continue;
        }
        if (seenFolders_.contains(e.key) || (enterFolder && !enterFolder(child, e.name)))
            continue;
        auto inner = ahead.take(e.key, child, dev);
        if (!inner)
            continue;  // unreadable: skipped silently
        seenFolders_.insert(e.key);
        if ((cancel && cancel()) || !walkEntries(ahead, child, std::move(*inner), e.key.first))
            return false;
    }
    return true;
}

}  // namespace fs
