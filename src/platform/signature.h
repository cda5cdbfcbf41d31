#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

// Ed25519 signatures through OpenSSL, and the strict Base64 their keys and signatures travel in.
// Stateless and thread-safe.
namespace signature {

// True when `sig` (64 bytes) is a valid Ed25519 signature of `message` under the 32-byte public key
// `key`; false for every other length, a key OpenSSL refuses, or a signature that does not match.
bool verifyEd25519(const QByteArray& key, const QByteArray& message, const QByteArray& sig);

// Decodes standard Base64 strictly: only the characters A–Z, a–z, 0–9, "+" and "/", a length that
// is a multiple of 4 and at most two "=" at the very end. Blanks, line breaks, the URL alphabet and
// missing padding give none.
std::optional<QByteArray> fromBase64Strict(QStringView text);

}  // namespace signature
