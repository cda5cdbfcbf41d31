#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace fovatest {

// One entry of a zip archive as libarchive reads it.
struct ZipEntry {
    enum class Type { file, folder, link, other };
    Type type = Type::other;
    unsigned perm = 0;     // permission bits
    QByteArray bytes;      // a file's content
    QString linkTarget;    // a link's target
};

// Every entry of the zip by its name; an empty table (and a test failure) when it cannot be read.
QHash<QString, ZipEntry> readZip(const QString& path);

// Unpacks the zip into dir as `unzip` would, modes and links kept (for archives the test trusts).
bool unpackZip(const QString& path, const QString& dir);

}  // namespace fovatest
