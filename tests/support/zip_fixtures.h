#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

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

// One entry to write into a zip beside a tree, also one that no sound archive holds.
struct ZipItem {
    QByteArray name;                       // as stored, any bytes (a NUL, invalid UTF-8); a folder ends in "/"
    ZipEntry::Type type = ZipEntry::Type::file;
    QByteArray bytes;                      // a file's content
    QByteArray linkTarget;                 // a link's target
    unsigned perm = 0644;
    QByteArray hardLinkTo;                 // asks libarchive to store a hard link to that name
    std::optional<unsigned> unixType;      // S_IFIFO, S_IFCHR, …: written into the entry's attributes
};

// A zip, made with libarchive, of everything below `tree` (files with their modes, folders, links
// as links) under "<prefix>/", followed by the extra items as they are given. Empty (and a test
// failure) when it could not be made.
QByteArray makeZip(const QString& tree, const QList<ZipItem>& extra = {}, const QString& prefix = QStringLiteral("Fova"));

}  // namespace fovatest
