#pragma once

#include <QString>

// Unpacks the zip archive of a release into a folder, refusing anything a release does not hold.
// libarchive reads and writes; the checks and limits are ours. Blocking; any thread; one call per
// archive.
namespace ziparchive {

// Counted while writing: the sizes an archive claims are not trusted.
struct Limits {
    qint64 maxEntries = 20'000;         // entries read, skipped ones included
    qint64 maxBytes = 2LL << 30;        // bytes written, all files together
};

enum class Failure {
    none,
    unreadable,  // not a zip, damaged, or a read failed
    name,        // absolute, a "." or ".." or empty component, a NUL, not UTF-8
    type,        // a hard link, device, FIFO or socket
    link,        // a link whose target is absolute or leads out of the tree
    twice,       // one name twice
    tooMany,     // more than Limits::maxEntries
    tooLarge,    // more than Limits::maxBytes
    empty,       // nothing under the prefix
    write,       // the folder could not take a file (no space, refused)
};

struct Result {
    Failure failure = Failure::none;
    QString entry;   // the entry that failed, as the archive names it (when one did)
    QString detail;  // libarchive's or the system's text, for logs
    bool ok() const { return failure == Failure::none; }
};

// Writes the entries of `zip` whose names begin with "<prefix>/" into the existing folder
// `destination`, without that prefix; other entries are read and checked, never written. Every
// entry must have a safe name (relative, components neither empty, "." nor "..", no NUL, UTF-8),
// be a file, folder or symbolic link, and appear once; a link's target must be relative and, as
// the written tree resolves it, stay inside it. Nothing is replaced and nothing is written through
// a link. Modes are the archive's & 0755 (folders also get 0700, so the tree can be removed
// later); no owner, set-id or sticky bit is kept. On failure what was written stays in
// `destination` for the caller to remove.
Result extract(const QString& zip, const QString& destination, const QString& prefix, const Limits& limits = {});

}  // namespace ziparchive
