/*
 * Makes the keys, signed records, install trees and TLS identity that update tests run on. Signer
 * holds one key pair; signedRelease fills a record and signs its signedMessage(), and toJson and
 * feedBody turn a record into feed text. makeTree puts the output of manifestJson and programStub
 * on disk and reports failure through its result, while the OpenSSL code throws through require.
 * Keys, contexts, buffers and certificates sit in unique_ptr aliases, so such a throw still frees
 * them.
 */
#include "update_fixtures.h"

#include "support/fileops_fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace updatetest {

namespace {

// The free function is a template argument, so the deleter has no state. F has to return void,
// which is why Bio uses BIO_free_all: BIO_free returns an int.
template <class T, void (*F)(T*)>
struct Free {
    void operator()(T* p) const { F(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, Free<EVP_PKEY, EVP_PKEY_free>>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, Free<EVP_MD_CTX, EVP_MD_CTX_free>>;
using Bio = std::unique_ptr<BIO, Free<BIO, BIO_free_all>>;
using Cert = std::unique_ptr<X509, Free<X509, X509_free>>;

// Throws instead of asserting, so it also works in constructors and in functions that return a
// value.
void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

QByteArray bioBytes(BIO* bio)
{
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own buffer; QByteArray copies it, so the result may outlive the
    // BIO.
    return QByteArray(data, int(n));
}

// Adds one extension, with value in OpenSSL's configuration syntax, such as "critical,CA:TRUE".
// cert is given as both issuer and subject because it signs itself.
void addExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    require(ext && X509_add_ext(cert, ext, -1) == 1, "certificate extension");
    // X509_add_ext stores a copy, so this one still has to be freed.
    X509_EXTENSION_free(ext);
}

}  // namespace

struct Signer::Key {
    Pkey pkey;
};

Signer::Signer() : key_(std::make_unique<Key>())
{
    key_->pkey.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    require(bool(key_->pkey), "Ed25519 key");
}

// Defined where Key is complete, because unique_ptr cannot delete an incomplete type.
Signer::~Signer() = default;

QString Signer::publicKey() const
{
    unsigned char raw[32];
    // len goes in as the room in the buffer and comes back as the bytes written; 32 bytes make 44
    // Base64 characters.
    size_t len = sizeof raw;
    require(EVP_PKEY_get_raw_public_key(key_->pkey.get(), raw, &len) == 1 && len == 32, "raw public key");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), 32).toBase64());
}

QString Signer::sign(const QByteArray& message) const
{
    MdCtx ctx(EVP_MD_CTX_new());
    // The digest argument is null because Ed25519 does its own hashing. It also takes the message
    // in one piece, hence the single EVP_DigestSign call below.
    require(ctx && EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_->pkey.get()) == 1, "sign init");
    unsigned char sig[64];
    size_t len = sizeof sig;
    require(EVP_DigestSign(ctx.get(), sig, &len, reinterpret_cast<const unsigned char*>(message.constData()),
                           size_t(message.size())) == 1 && len == 64,
            "sign");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(sig), 64).toBase64());
}

QByteArray Signer::privatePem() const
{
    Bio pem(BIO_new(BIO_s_mem()));
    // No cipher and no passphrase: the PEM is unencrypted, so a program can read it without asking
    // for a password.
    require(pem && PEM_write_bio_PrivateKey(pem.get(), key_->pkey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "private key PEM");
    return bioBytes(pem.get());
}

QByteArray manifestJson(const QString& kimlik, const QString& surum, bool guncellenebilir)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("kimlik"), kimlik},
                                     {QStringLiteral("surum"), surum},
                                     {QStringLiteral("program"), QStringLiteral("bin/fova")},
                                     {QStringLiteral("guncellenebilir"), guncellenebilir}})
        .toJson();
}

QByteArray programStub(const QString& surum)
{
    // With FOVA_TEST_MARKER unset or empty the -z test succeeds and printf is skipped. surum lands
    // between single quotes in the script, so it must not contain one.
    return "#!/bin/sh\n[ -z \"$FOVA_TEST_MARKER\" ] || printf 'started %s\\n' '" + surum.toUtf8() +
           "' >>\"$FOVA_TEST_MARKER\"\n";
}

bool makeTree(const QString& dir, const QString& kimlik, const QString& surum, bool guncellenebilir)
{
    const QString program = dir + QStringLiteral("/bin/fova");
    // Stops at the first failure and leaves what was written so far. The mode, 0755, can be set
    // only once the program exists. The icon keeps its name whatever kimlik is.
    return fovatest::putFile(dir + QStringLiteral("/paket.json"), manifestJson(kimlik, surum, guncellenebilir)) &&
           fovatest::putFile(program, programStub(surum)) &&
           QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther) &&
           fovatest::putFile(dir + QStringLiteral("/share/icons/io.nuv.Fova.svg"),
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"/>\n");
}

Updater::Release signedRelease(const Signer& signer, const QString& version, const QString& address)
{
    Updater::Release r;
    r.surum = version;
    r.adres = address;
    r.sha256 = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    // Signed last, since the message is built from the record: changing a field it covers
    // afterwards needs a new signature. boyut, tarih and notlar stay unset.
    r.imza = signer.sign(r.signedMessage());
    return r;
}

QJsonObject toJson(const Updater::Release& r)
{
    QJsonObject o{{QStringLiteral("surum"), r.surum},
                  {QStringLiteral("adres"), r.adres},
                  {QStringLiteral("sha256"), r.sha256},
                  {QStringLiteral("imza"), r.imza}};
    // Tests whether the field is set, not its value: a boyut of 0 is still written.
    if (r.boyut)
        o.insert(QStringLiteral("boyut"), *r.boyut);
    if (r.tarih)
        o.insert(QStringLiteral("tarih"), *r.tarih);
    if (r.notlar)
        o.insert(QStringLiteral("notlar"), QJsonArray::fromStringList(*r.notlar));
    return o;
}

QByteArray feedBody(const Updater::Release& r)
{
    return QJsonDocument(toJson(r)).toJson();
}

TlsIdentity selfSignedLoopback()
{
    Pkey key(EVP_EC_gen("P-256"));
    require(bool(key), "EC key");
    Cert cert(X509_new());
    require(bool(cert), "certificate");
    // The field counts from zero, so 2 means X.509 version 3, the version that has extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from an hour ago until 24 hours from now, so a small clock difference does not make it
    // "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(cert.get(), name);
    require(X509_set_pubkey(cert.get(), key.get()) == 1, "certificate key");
    addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    // Clients that connect to an IP address look for it in this extension.
    addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
    // The signature covers the contents, so this comes after every change to them. X509_sign
    // returns the signature's size, hence > 0.
    require(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "certificate signature");

    Bio certPem(BIO_new(BIO_s_mem()));
    Bio keyPem(BIO_new(BIO_s_mem()));
    require(certPem && keyPem && PEM_write_bio_X509(certPem.get(), cert.get()) == 1 &&
                PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "PEM");
    TlsIdentity id{QSslCertificate(bioBytes(certPem.get()), QSsl::Pem),
                   QSslKey(bioBytes(keyPem.get()), QSsl::Ec, QSsl::Pem)};
    // Qt's constructors report bad PEM only through a null object.
    require(!id.certificate.isNull() && !id.key.isNull(), "Qt could not read the certificate");
    return id;
}

}  // namespace updatetest

// GoogleTest finds this through the argument's type, so it stays outside updatetest. A download at
// half way prints as: downloading 1.1.0 0.5.
void PrintTo(const Updater::State& s, std::ostream* os)
{
    // Indexed by the value of kind, so the names have to keep the order in which Kind declares its
    // values.
    static const char* names[] = {"available", "downloading", "failed", "idle", "checking", "upToDate", "installing"};
    *os << names[int(s.kind)];
    if (s.release)
        *os << " " << s.release->surum.toStdString();
    if (s.kind == Updater::State::Kind::downloading)
        *os << " " << s.fraction;
    if (!s.text.isEmpty())
        *os << " \"" << s.text.toStdString() << "\"";
}
