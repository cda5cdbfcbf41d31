/*
 * Checks Ed25519 signatures through OpenSSL's EVP interface and decodes Base64 under tighter rules
 * than Qt's decoder applies by itself. The two public functions do not call each other: the
 * verifier takes raw bytes, so Base64 text has to be decoded first. Failure shows only as false or
 * an empty optional, without a reason.
 */
#include "platform/signature.h"

#include <openssl/evp.h>

#include <memory>

namespace signature {
namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

bool isBase64Char(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/';
}

}  // namespace

bool verifyEd25519(const QByteArray& key, const QByteArray& message, const QByteArray& sig)
{
    if (key.size() != 32 || sig.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, PkeyFree> pkey(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()), size_t(key.size())));
    if (!pkey)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // Ed25519 hashes the message itself: no digest is named and the message goes in one call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    // Only 1 means a match; 0 is a mismatch and a negative value an error, so a test for non-zero
    // would accept errors.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(sig.constData()), size_t(sig.size()),
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            size_t(message.size())) == 1;
}

std::optional<QByteArray> fromBase64Strict(QStringView text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    qsizetype body = text.size();
    while (body > 0 && text[body - 1] == u'=')
        --body;
    // "QQ==" leaves a body of 2 and passes; "Q===" has three pads and is refused.
    if (text.size() - body > 2)
        return std::nullopt;
    // Refuses a "=" inside the body, and runs before toLatin1, which would replace characters
    // outside Latin-1.
    for (qsizetype i = 0; i < body; ++i) {
        if (!isBase64Char(text[i]))
            return std::nullopt;
    }
    auto r = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (r.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return r.decoded;
}

}  // namespace signature
