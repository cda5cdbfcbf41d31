#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// File changes that never destroy a file: moves and copies never replace an existing target, and
// removals go to the freedesktop Trash. Every function reports an errno value (0 = done); reason()
// turns it into the text shown to the user. A path holding a NUL character is refused (EINVAL).
// Thread-safe; blocking; callable off the UI thread.
//
// A name is committed with renameat2(RENAME_NOREPLACE), else link+unlink; on a volume with neither
// (exFAT through FUSE, some network file systems) the target is first taken by an exclusively
// created placeholder and the file renamed onto it, so the name is ours from the check on.
// Partial files carry storedfile's temporary pattern ("<name>.fova-<hex>.tmp"); a case-only rename
// passes through a visible holding name ("<stem>.fova-case-<hex>.<ext>"); tidy() clears both.
namespace fileops {

// A file's identity on its volume (lstat: a link is itself).
struct FileId {
    quint64 dev = 0;
    quint64 ino = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
};
std::optional<FileId> identity(const QString& path);
// True when both paths name the same file (same device and inode).
bool sameFile(const QString& a, const QString& b);
// True when `spelling` differs from `file` in letter case only and the volume finds `file` under it
// (a volume that ignores case: vfat, exFAT cards), so it is no other file. The kernel's drivers
// report one inode for both spellings; a FUSE driver numbers each spelling anew, and there the folder
// listing decides: no entry is spelled exactly as `spelling`.
bool isCaseAlias(const QString& spelling, const QString& file);

// The Turkish reason for every errno value a file step can meet (permission, no space, read-only,
// I/O, name too long, cross-device, taken, not a folder, a folder, missing, link loop, busy,
// invalid, too big, not empty, volume gone, …); the system's own text for any other.
QString reason(int error);

// Moves `from` to `to`. EEXIST when something is at `to` (it is never replaced), also when it
// appears there while the move runs. Across file systems the file is copied to a temporary name in
// the target folder, synced, renamed into place without replacing, and only then is the source
// unlinked; a failure on the way leaves the source as it was. When `to` is `from` spelled in
// another case on a volume that ignores case (isCaseAlias), the name is changed through a temporary
// name.
int move(const QString& from, const QString& to);

// Copies the file `from` to `to` (a link is copied as a link), keeping mode, access and
// modification times, and the owner where allowed. The data goes to a temporary name in the target
// folder first, so a partial copy never appears under `to`; EEXIST when `to` is taken.
int copy(const QString& from, const QString& to);

// Creates the folder with every missing parent (like mkdir -p).
int makeDirs(const QString& path);

// Swaps the two names in one step (renameat2 with RENAME_EXCHANGE): afterwards each names what the
// other did, and at no moment is either name missing. Both must exist, on one file system. EINVAL,
// ENOSYS or EOPNOTSUPP: this file system or kernel cannot exchange (isExchangeUnsupported).
int exchange(const QString& a, const QString& b);
bool isExchangeUnsupported(int error);

// Moves the file into the Trash that belongs to its volume: the home trash under XDG_DATA_HOME
// when the file lies on the same file system, else $topdir/.Trash/$uid (when .Trash is a real
// sticky folder) or $topdir/.Trash-$uid. A ".trashinfo" record is written first. Never copies
// across file systems. `path` receives the file's new place inside the Trash.
struct TrashResult {
    int error = 0;
    QString path;
};
TrashResult trash(const QString& path);

// Moves a file out of the Trash back to `to` (never replacing) and removes its ".trashinfo"
// record.
int putBack(const QString& trashed, const QString& to);

// The place in the Trash where trash() put `original` (its folder must still exist): the first of
// the names trash() tries whose record names `original` and that `matches` accepts; empty when
// there is none.
QString findTrashed(const QString& original, const std::function<bool(const QString& path)>& matches);

// Clears what an interrupted run of ours left in one folder (not below it): a file under a holding
// name gets its final name when that is free (`finished`: holding path → final path), and our
// temporary files whose status changed `staleAfter` or longer ago are removed (`removed`).
struct TidyResult {
    QHash<QString, QString> finished;
    int removed = 0;
};
TidyResult tidy(const QString& folder, std::chrono::seconds staleAfter = std::chrono::hours(1));

// The home trash folder (XDG_DATA_HOME/Trash).
QString homeTrash();

namespace testing {
// Called with the final target path just before a move, copy, trash or put-back commits its name
// (tests create a rival file there to prove it survives). An empty function removes the hook.
void setBeforeCommit(std::function<void(const QString& target)> hook);
// Called on a volume without an atomic no-replace rename, after the placeholder has taken the
// target's name and before the file is renamed onto it (the gap where another program may write).
void setPlaceholderTaken(std::function<void(const QString& target)> hook);
}  // namespace testing

}  // namespace fileops
