#include "platform/hash.h"

#include <QFile>

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hashing {
namespace {

constexpr qint64 kPiece = 1 << 20;

struct Fd {
    int fd = -1;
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

std::optional<QByteArray> sha256File(const QString& path, std::optional<qint64> limit)
{
    if (path.isEmpty())
        return std::nullopt;
    Fd f;
    // O_NONBLOCK so that a path that became a FIFO or device cannot hang the open; only regular files
    // are read, and for them the flag changes nothing.
    f.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (f.fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    ::posix_fadvise(f.fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    Sha256 digest;
    std::vector<unsigned char> buf(static_cast<size_t>(kPiece));
    qint64 done = 0;
    for (;;) {
        qint64 want = kPiece;
        if (limit) {
            const qint64 left = *limit - done;
            if (left <= 0)
                break;
            want = std::min(want, left);
        }
        const ssize_t n = ::read(f.fd, buf.data(), size_t(want));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        digest.update(QByteArrayView(buf.data(), qsizetype(n)));
        done += n;
    }
    return digest.finish();
}

std::optional<QString> sha256Hex(const QString& path, std::optional<qint64> limit)
{
    const auto d = sha256File(path, limit);
    if (!d)
        return std::nullopt;
    return QString::fromLatin1(d->toHex());
}

}  // namespace hashing
