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

// Failure texts of the checks and the installation, as the user reads them.
inline const QString kNoConnection = QStringLiteral("İnternet bağlantısı yok ya da sunucu yanıt vermedi.");
inline const QString kServer = QStringLiteral("Güncelleme sunucusuna ulaşılamadı.");

// An Ed25519 key pair made for one test; the private half leaves the object only as the PEM file a
// release is signed with.
class Signer {
public:
    Signer();
    ~Signer();
    Signer(const Signer&) = delete;
    Signer& operator=(const Signer&) = delete;

    QString publicKey() const;                  // standard Base64 of the 32 raw bytes
    QString sign(const QByteArray& message) const;  // standard Base64 of the 64-byte signature
    QByteArray privatePem() const;              // PKCS #8, as `openssl genpkey` writes it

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

// A self-updating install tree at dir: paket.json with these values ("program": "bin/fova"), an
// executable stub bin/fova (programStub) and the icon file. False when it could not be written.
bool makeTree(const QString& dir, const QString& kimlik = QStringLiteral("io.nuv.Fova"),
              const QString& surum = QStringLiteral("1.1.0"), bool guncellenebilir = true);
// The stub program: appends "started <surum>" and a line feed to the file $FOVA_TEST_MARKER names,
// when it names one.
QByteArray programStub(const QString& surum);
// The paket.json text of such a tree.
QByteArray manifestJson(const QString& kimlik, const QString& surum, bool guncellenebilir);

// A self-signed certificate for the IP address 127.0.0.1 and its key, made with OpenSSL.
struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;
};
TlsIdentity selfSignedLoopback();

}  // namespace updatetest

// Readable states in test failures.
void PrintTo(const Updater::State& s, std::ostream* os);
