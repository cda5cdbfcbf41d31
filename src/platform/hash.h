#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// File digests through OpenSSL. Thread-safe; blocks on the file reads.
namespace hashing {

// SHA-256 of a regular file, or of its first `limit` bytes (a limit of 0 or less hashes nothing),
// read in 1 MiB pieces; the 32 raw digest bytes. None when the path is not a regular file, cannot
// be opened, or a read fails part-way.
std::optional<QByteArray> sha256File(const QString& path, std::optional<qint64> limit = std::nullopt);

// The same as 64 lower-case hexadecimal digits.
std::optional<QString> sha256Hex(const QString& path, std::optional<qint64> limit = std::nullopt);

}  // namespace hashing
