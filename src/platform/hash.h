#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

// Digests through OpenSSL. The functions are thread-safe and block on the file reads.
namespace hashing {

// An SHA-256 digest fed piece by piece (a download as it arrives). One object per stream, used from
// one thread at a time; movable, not copyable.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;

    void update(QByteArrayView bytes);
    // The 32 raw digest bytes of everything fed so far; none when OpenSSL failed at any step. Ends
    // the stream: a later update or finish gives none.
    std::optional<QByteArray> finish();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// SHA-256 of a regular file, or of its first `limit` bytes (a limit of 0 or less hashes nothing),
// read in 1 MiB pieces; the 32 raw digest bytes. None when the path is not a regular file, cannot
// be opened, or a read fails part-way.
std::optional<QByteArray> sha256File(const QString& path, std::optional<qint64> limit = std::nullopt);

// The same as 64 lower-case hexadecimal digits.
std::optional<QString> sha256Hex(const QString& path, std::optional<qint64> limit = std::nullopt);

// SHA-256 of a regular file's first `limit` bytes, and whether those were all the file held when
// it was read (its end came within the limit), so the digest is also the whole file's. None as
// for sha256File.
struct HeadDigest {
    QByteArray digest;
    bool wholeFile = false;
};
std::optional<HeadDigest> sha256Head(const QString& path, qint64 limit);

}  // namespace hashing
