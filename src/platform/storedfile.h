#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The one way our own stored files (settings, journal records, caches, consent and state files)
// are written and read, so that no failure ever leaves a file empty or half written, and no local
// file that is not what it claims (a FIFO, a link to a device, a huge file) can hang or exhaust a
// start. Thread-safe; blocking; callable off the UI thread.
namespace storedfile {

// Replaces the file at `path` with `bytes`. The bytes go to a temporary file in the same folder
// (temporaryPath: "<name>.fova-<16 hex digits>.tmp", created exclusively with `permissions`),
// every write and the close are checked, the file is synced, renamed over the old one, and the
// folder is synced. Missing parent folders are created with mode 0700; existing ones are left as
// they are.
//
// Returns 0 when the new bytes are in place, else the errno value of the step that failed
// (ENOSPC, EDQUOT, EIO, EACCES, EROFS, ENOTDIR, EINVAL for a path holding a NUL, …). On any
// failure before the rename the old file is exactly as it was and the temporary file is gone.
// Only a failed sync of the folder is reported after the rename: the new bytes are then in place
// but may not survive a power loss.
int save(const QString& path, const QByteArray& bytes, unsigned permissions = 0600);

// Why a read gave no bytes.
enum class Refusal {
    none,        // read
    missing,     // nothing at the path (ENOENT)
    notRegular,  // a FIFO, device, socket or folder (links are followed): never opened for reading
    tooLarge,    // more than maxBytes
    failed,      // the open, fstat or a read failed: `error` holds the errno value
};

struct ReadResult {
    QByteArray bytes;
    Refusal refusal = Refusal::none;
    int error = 0;  // errno for Refusal::failed (and ENOENT for missing)
    bool ok() const { return refusal == Refusal::none; }
    // An English line for logs: "no such file", "not a regular file", "too large", the system text.
    QString why() const;
};

// Reads the whole file at `path` when it is a regular file of at most `maxBytes` bytes. The file is
// opened with O_NONBLOCK (so a FIFO cannot block the open) and checked with fstat before a byte is
// read; a file that grows past the cap while being read is refused too.
ReadResult read(const QString& path, qint64 maxBytes);

// Moves a stored file that cannot be used (it does not parse, is no regular file, is too large) out
// of the way, never replacing anything: "<name>.bozuk-<UTC date and time>" beside it (a number
// follows when that is taken), and says so on stderr with `why`. Returns the new path, or an empty
// text when it could not be moved (then it is left as it is).
QString moveAside(const QString& path, const QString& why);

// Our temporary name for the final path: "<folder>/<name>.fova-<16 random hex digits>.tmp". The
// same pattern marks every partial file this program writes (saves, copies), so a leftover one can
// be told from the user's files.
QString temporaryPath(const QString& finalPath);
// True when the file name (last component only) has the temporary pattern.
bool isTemporaryName(const QString& name);

// Creates the folder and its missing parents with mode 0700; when the folder exists, belongs to us
// and others may enter it, it is narrowed to 0700. Only for folders that are this program's own
// (the journal folder, the settings folder). 0 or the errno value.
int privateFolder(const QString& path);

namespace testing {
enum class Stage { open, write, sync, close, rename };
// Called before each stage of a save with the target path; a non-zero return is taken as that
// stage's errno. An empty function removes the hook.
void setFault(std::function<int(const QString& path, Stage stage)> hook);
}  // namespace testing

}  // namespace storedfile
