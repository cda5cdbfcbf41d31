#pragma once

#include <QString>

#include <optional>

// The identity of a file on disk, so that two paths naming the same file (a folder reached twice
// through nested sources or a bind mount, or two hard links) can be told apart from two copies.
namespace fileid {

struct Id {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const Id&, const Id&) = default;
};

// The device and inode of the file the path names (links followed); none when it cannot be stat'ed.
std::optional<Id> of(const QString& path);

// A text that is equal for two paths exactly when they name the same file: the device and inode
// when known, else the resolved path.
QString key(const QString& path);

}  // namespace fileid
