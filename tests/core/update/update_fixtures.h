#pragma once

#include "core/update/updater.h"

#include <QByteArray>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <memory>
#include <ostream>

namespace updatetest {

// An Ed25519 key pair made for one test; the private half never leaves the object.
class Signer {
public:
    Signer();
    ~Signer();
    Signer(const Signer&) = delete;
    Signer& operator=(const Signer&) = delete;

    QString publicKey() const;                  // standard Base64 of the 32 raw bytes
    QString sign(const QByteArray& message) const;  // standard Base64 of the 64-byte signature

private:
    struct Key;
    std::unique_ptr<Key> key_;
};

// A record for `version` at `address` (an archive digest of 64 hex digits), signed by `signer`.
Updater::Release signedRelease(const Signer& signer, const QString& version,
                               const QString& address = QStringLiteral("https://nuv.io/fova/Fova-1.1.0.zip"));
// The record as the feed serves it (optional fields only when set).
QJsonObject toJson(const Updater::Release& r);
QByteArray feedBody(const Updater::Release& r);

// A self-signed certificate for the IP address 127.0.0.1 and its key, made with OpenSSL.
struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;
};
TlsIdentity selfSignedLoopback();

}  // namespace updatetest

// Readable states in test failures.
void PrintTo(const Updater::State& s, std::ostream* os);
