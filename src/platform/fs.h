#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// File system facts through statx and the folder walk the scanner uses. Safe from any thread; no
// call throws or reports an error: what cannot be read is absent or skipped.
namespace fs {

struct FileInfo {
    qint64 size = 0;
    std::optional<QDateTime> birth;     // UTC; absent where the file system keeps none
    std::optional<QDateTime> modified;  // UTC
};

// Size and dates of the file at the path (links followed); none when it cannot be read.
std::optional<FileInfo> stat(const QString& path);

// True when the path names a regular file (links followed): the test every reader of a user's file
// makes before opening it, so a FIFO or a device cannot block or flood it.
bool isRegularFile(const QString& path);

// A read-only descriptor of the regular file at the path (links followed), -1 for anything else.
// Opened without blocking, so a FIFO or a device named like a photo cannot hold the caller; the
// caller closes it.
int openRegular(const QString& path);
// The first `bytes` bytes of the regular file at the path (fewer when it is shorter); empty for
// anything else.
QByteArray readHead(const QString& path, qint64 bytes);

// True when the path lies on a kernel pseudo file system (proc, sysfs, devtmpfs, cgroup, ...).
bool isPseudoFileSystem(const QString& path);

// A depth-first walk in name order. Hidden entries (a name starting with ".") are neither listed
// nor entered, symbolic links are neither listed nor followed (a root given as a link is opened),
// folders that cannot be opened and pseudo file systems are skipped silently, and every file and
// folder is visited once per walker by device and inode, so overlapping roots, hard links and bind
// mounts never repeat an entry. Names that are not valid UTF-8 are skipped, since their path text
// would not name them again. Folders are listed ahead on a few threads of the walk's own; files
// are handed on, and `cancel` consulted, on the calling thread in walk order.
class Walker {
public:
    // Asked for each folder below a root; false keeps the walk out of it. A pure test of path and
    // name: it may be asked more than once for a folder, from the walk's threads at the same time.
    std::function<bool(const QString& path, const QString& name)> enterFolder;
    // Asked for each file name before anything else is read; false skips the file. Pure, as
    // enterFolder.
    std::function<bool(const QString& name)> wantFile;
    // Receives each wanted regular file once.
    std::function<void(const QString& path)> file;
    // The same with the file's size and dates as the walk saw them; used instead of `file` when set.
    std::function<void(const QString& path, const FileInfo& info)> fileWithInfo;
    // Consulted between folders; true stops the walk.
    std::function<bool()> cancel;

    void walk(const QString& root);

private:
    class Ahead;
    struct Listed;
    bool walkEntries(Ahead& ahead, const QString& path, std::vector<Listed> entries, quint64 dev);
    bool pseudo(int fd, quint64 dev);
    std::optional<QHash<quint64, bool>> mounts_;
    QSet<QPair<quint64, quint64>> seenFiles_;
    QSet<QPair<quint64, quint64>> seenFolders_;
};

}  // namespace fs
