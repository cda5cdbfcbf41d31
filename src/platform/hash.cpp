#include "platform/hash.h"

#include "platform/fs.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace hashing {
namespace {

constexpr qint64 kPiece = 1 << 20;

struct Fd {
    int fd = -1;
    Fd() = default;
    Fd(Fd&& o) noexcept : fd(std::exchange(o.fd, -1)) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);  // a close error changes nothing about what was read
    }
};

struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

}  // namespace

struct Sha256::Impl {
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx{EVP_MD_CTX_new()};
    bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) == 1;
};

Sha256::Sha256() : d_(std::make_unique<Impl>()) {}
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::update(QByteArrayView bytes)
{
    if (d_ && d_->ok && !bytes.isEmpty())
        d_->ok = EVP_DigestUpdate(d_->ctx.get(), bytes.data(), size_t(bytes.size())) == 1;
}

std::optional<QByteArray> Sha256::finish()
{
    if (!d_ || !d_->ok)
        return std::nullopt;
    d_->ok = false;
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(d_->ctx.get(), md, &len) != 1 || len != 32)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(md), int(len));
}

namespace {

// A descriptor of the regular file at the path, closed with the object; none for anything else.
std::optional<Fd> openRegular(const QString& path)
{
    Fd f;
    f.fd = fs::openRegular(path);
    if (f.fd < 0)
        return std::nullopt;
    return f;
}

// The read buffer of this thread, kept for its life: a fresh one per file costs page faults that
// outweigh reading a small file.
unsigned char* readBuffer()
{
    thread_local const auto buf = std::make_unique_for_overwrite<unsigned char[]>(size_t(kPiece));
    return buf.get();
}

// One read into buf, retried when interrupted: the byte count (0 at the end), or -1 on an error.
ssize_t readSome(int fd, unsigned char* buf, qint64 want)
{
    for (;;) {
        const ssize_t n = ::read(fd, buf, size_t(want));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// The digest of what is left to read of fd, at most `limit` bytes; `reachedEnd`, when given, tells
// whether the file ended within the limit.
std::optional<QByteArray> digestOf(int fd, std::optional<qint64> limit, bool* reachedEnd)
{
    if (!limit || *limit > kPiece)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    unsigned char* const buf = readBuffer();
    Sha256 digest;
    qint64 done = 0;
    bool end = false;
    for (;;) {
        qint64 want = kPiece;
        if (limit) {
            const qint64 left = *limit - done;
            if (left <= 0)
                break;
            want = std::min(want, left);
        }
        const ssize_t n = readSome(fd, buf, want);
        if (n < 0)
            return std::nullopt;
        if (n == 0) {
            end = true;
            break;
        }
        digest.update(QByteArrayView(buf, qsizetype(n)));
        done += n;
    }
    if (reachedEnd && !end) {
        // At the limit: one more byte tells whether the file goes on.
        const ssize_t n = readSome(fd, buf, 1);
        if (n < 0)
            return std::nullopt;
        end = n == 0;
    }
    if (reachedEnd)
        *reachedEnd = end;
    return digest.finish();
}

}  // namespace

std::optional<QByteArray> sha256File(const QString& path, std::optional<qint64> limit)
{
    const auto f = openRegular(path);
    return f ? digestOf(f->fd, limit, nullptr) : std::nullopt;
}

std::optional<HeadDigest> sha256Head(const QString& path, qint64 limit)
{
    const auto f = openRegular(path);
    if (!f)
        return std::nullopt;
    HeadDigest h;
    auto d = digestOf(f->fd, limit, &h.wholeFile);
    if (!d)
        return std::nullopt;
    h.digest = std::move(*d);
    return h;
}

std::optional<QString> sha256Hex(const QString& path, std::optional<qint64> limit)
{
    const auto d = sha256File(path, limit);
    if (!d)
        return std::nullopt;
    return QString::fromLatin1(d->toHex());
}

}  // namespace hashing
