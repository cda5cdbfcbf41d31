#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The layer's stored files (the consent record) and capped reads. Layer-internal; the one place to
// switch to the shared stored-file helper. Blocking; any thread.
namespace photolib::detail {

// Writes the bytes to a temporary file in the same folder (missing folders made 0700), checking
// every write, syncs it, renames it over the old file and syncs the folder. On a failure the old file
// stays as it was and the errno value comes back; 0 when saved.
int saveRecordFile(const QString& path, const QByteArray& bytes, unsigned permissions = 0600);

// The whole file when it is a regular file of at most maxBytes; none otherwise.
std::optional<QByteArray> readRecordFile(const QString& path, qint64 maxBytes);

// The same for a file already open (the descriptor stays open).
std::optional<QByteArray> readOpenFile(int fd, qint64 maxBytes);

}  // namespace photolib::detail
