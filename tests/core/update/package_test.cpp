/*
 * Runs the packaging script as a program and checks what it leaves in the output folder. Packaging
 * provides a fresh environment with a signing key and a stub binary, and its package method turns
 * a version and an address into one run of the script. The first test puts a good release through
 * the application's own code: the unpacked archive goes to InstallRoot::detect, the record to
 * Updater::Release::decode and Updater::verify. The second passes bad versions, bad addresses and
 * a key of the wrong kind, and expects exit code 2 and no output folder. Both skip when the model
 * files are not in the source tree.
 */
#include "core/update/installroot.h"
#include "core/update/updater.h"

#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/tempenv.h"
#include "support/zip_fixtures.h"
#include "update_fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using fovatest::DevRun;
using fovatest::readZip;
using fovatest::ZipEntry;

namespace {

// The face print model the package ships, as scripts/setup fetched it; empty when it is not there.
QString modelDir()
{
    // FOVA_SOURCE_DIR has to name the source tree; when it is unset the path becomes
    // /data/facemodel. One missing file out of the two is enough for an empty result.
    const QString dir = qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/data/facemodel");
    for (const char* name : {"face_recognition_model-weights_manifest.json", "face_recognition_model.bin"})
        if (!QFileInfo(dir + QLatin1Char('/') + QLatin1String(name)).isFile())
            return {};
    return dir;
}

// A release is refused without the face print model: without it, skip.
#define FOVA_REQUIRE_PACKAGED_MODEL()                                                                \
    if (modelDir().isEmpty())                                                                        \
    GTEST_SKIP() << "the face print model is not in data/facemodel (scripts/setup fetches it), and a " \
                    "release needs it: skipping"

// A release key and a program to package, in a fresh environment.
struct Packaging {
    // Members are initialised in the order of declaration, so env has to stay above key, binary
    // and out, which are built from it.
    fovatest::TempEnv env;
    updatetest::Signer signer;
    QString key = env.path(QStringLiteral("anahtar/imza.pem"));
    QString binary = env.path(QStringLiteral("yapi/fova"));
    // Not created here. RefusesBadInput relies on that: the folder's absence after a run shows
    // that the script wrote nothing.
    QString out = env.root() + QStringLiteral("/cikti");

    Packaging()
    {
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(fovatest::putFile(key, signer.privatePem()));
        EXPECT_TRUE(QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner));
        // Not executable here: the package makes it so.
        EXPECT_TRUE(fovatest::putFile(binary, "#!/bin/sh\necho fova\n"));
    }

    // Runs the script once with the fixed options, then those in more. It does not empty out
    // first, so a caller that needs a clean folder removes it before the call.
    DevRun package(const QString& version, const QString& url, const QStringList& more = {}) const
    {
        return fovatest::runProgram(fovatest::packageScriptPath(),
                                    QStringList{QStringLiteral("--version"), version, QStringLiteral("--sign-key"), key,
                                                QStringLiteral("--url"), url, QStringLiteral("--out"), out,
                                                QStringLiteral("--binary"), binary} +
                                        more);
    }
};

}  // namespace

// The archive holds the tree with its modes, the record verifies with the key that signed it and
// describes that archive.
TEST(Package, ArchiveAndRecord)
{
    // GTEST_SKIP returns from the test, so this stands before any key or file is made.
    FOVA_REQUIRE_PACKAGED_MODEL();
    const Packaging rel;
    const QString url = QStringLiteral("https://nuv.io/fova/Fova-1.2.0.zip");
    // The notes carry Turkish letters, quotes and a command substitution; notlar has to give them
    // back unchanged, in the same order.
    const DevRun run = rel.package(QStringLiteral("1.2.0"), url,
                                   {QStringLiteral("--note"), QStringLiteral("Benzer fotoğraflar daha hızlı"),
                                    QStringLiteral("--note"), QStringLiteral("\"Tırnak\" ve $(x)"),
                                    QStringLiteral("--date"), QStringLiteral("2026-01-02")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    const QString zip = rel.out + QStringLiteral("/Fova-1.2.0.zip");
    const auto entries = readZip(zip);
    // With a single top folder, unpacking adds just Fova to the folder it is done in.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        EXPECT_TRUE(it.key().startsWith(QStringLiteral("Fova/"))) << it.key().toStdString();
    // value() returns a default entry for a missing name, so a missing program shows up as failed
    // comparisons, not as a crash.
    const ZipEntry program = entries.value(QStringLiteral("Fova/bin/fova"));
    EXPECT_EQ(program.type, ZipEntry::Type::file);
    EXPECT_EQ(program.perm, 0755u);
    EXPECT_EQ(program.bytes, fovatest::readFile(rel.binary));
    const QString icon = QStringLiteral("Fova/share/icons/io.nuv.Fova.svg");
    EXPECT_EQ(entries.value(icon).bytes,
              fovatest::readFile(qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/data/io.nuv.Fova.svg")));
    EXPECT_EQ(entries.value(icon).perm, 0644u);
    // The same two names that modelDir() looks for; the two lists have to be kept in step.
    for (const char* name : {"face_recognition_model-weights_manifest.json", "face_recognition_model.bin"}) {
        SCOPED_TRACE(name);
        const ZipEntry model = entries.value(QStringLiteral("Fova/share/fova/facemodel/") + QLatin1String(name));
        EXPECT_EQ(model.perm, 0644u);
        EXPECT_EQ(model.bytes, fovatest::readFile(modelDir() + QLatin1Char('/') + QLatin1String(name)));
    }
    // Unpacked, it is a self-updating tree of this version.
    ASSERT_TRUE(entries.contains(QStringLiteral("Fova/paket.json")));
    // detect looks at files on disk, so the archive has to be unpacked before it can be asked.
    const QString unpacked = rel.env.root() + QStringLiteral("/acilan");
    ASSERT_TRUE(fovatest::unpackZip(zip, unpacked));
    const auto root = InstallRoot::detect(unpacked + QStringLiteral("/Fova/bin/fova"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->info, (InstallRoot::Manifest{"io.nuv.Fova", "1.2.0", "bin/fova", true}));

    const auto record = Updater::Release::decode(fovatest::readFile(rel.out + QStringLiteral("/surum.json")));
    ASSERT_TRUE(record);
    EXPECT_TRUE(Updater::verify(*record, rel.signer.publicKey()));
    // A new Signer has another key pair. Refusing its public key shows that the result depends on
    // the key, not just on a well-formed signature.
    EXPECT_FALSE(Updater::verify(*record, updatetest::Signer().publicKey()));
    const QByteArray zipBytes = fovatest::readFile(zip);
    // toHex() writes lower-case digits, and the comparison is case-sensitive, so the record has to
    // hold the digest in lower case.
    EXPECT_EQ(record->sha256, QString::fromLatin1(QCryptographicHash::hash(zipBytes, QCryptographicHash::Sha256).toHex()));
    // boyut, tarih and notlar are optional fields; comparing one with a plain value also fails
    // when it is not set.
    EXPECT_EQ(record->boyut, zipBytes.size());
    EXPECT_EQ(record->surum, QStringLiteral("1.2.0"));
    EXPECT_EQ(record->adres, url);
    EXPECT_EQ(record->tarih, QStringLiteral("2026-01-02"));
    EXPECT_EQ(record->notlar, QStringList({QStringLiteral("Benzer fotoğraflar daha hızlı"),
                                           QStringLiteral("\"Tırnak\" ve $(x)")}));

    // A second run replaces the release instead of adding to it.
    ASSERT_TRUE(fovatest::putFile(rel.out + QStringLiteral("/Fova/eski.txt"), "x"));
    // This run has the same version and address but no --note or --date, so it also shows that a
    // release can be made without them. The planted file has to be gone from both the archive and
    // the tree beside it.
    ASSERT_EQ(rel.package(QStringLiteral("1.2.0"), url).code, 0);
    EXPECT_FALSE(readZip(zip).contains(QStringLiteral("Fova/eski.txt")));
    EXPECT_FALSE(QFile::exists(rel.out + QStringLiteral("/Fova/eski.txt")));
}

// What the application would refuse is refused before anything is written: the address rule is
// the application's own, case for case.
TEST(Package, RefusesBadInput)
{
    FOVA_REQUIRE_PACKAGED_MODEL();
    const Packaging rel;
    struct Case {
        const char* name;
        QString version;
        QString url;
        // Rows with version 1.0.0 test the address. The others pair a bad version with a good
        // address, so the version is the only reason to refuse them.
        bool accepted;
    } cases[] = {
        {"https", "1.0.0", "https://nuv.io/fova/Fova-1.0.0.zip", true},
        {"http on 127.0.0.1 with a port", "1.0.0", "http://127.0.0.1:8080/Fova-1.0.0.zip", true},
        {"http on localhost", "1.0.0", "http://localhost/Fova-1.0.0.zip", false},
        {"http on another host", "1.0.0", "http://nuv.io/Fova-1.0.0.zip", false},
        {"http on a host starting 127.0.0.1", "1.0.0", "http://127.0.0.1.nuv.io/Fova.zip", false},
        {"http with user info", "1.0.0", "http://a@127.0.0.1/Fova.zip", false},
        {"capital scheme", "1.0.0", "HTTPS://nuv.io/Fova.zip", false},
        {"ftp", "1.0.0", "ftp://nuv.io/Fova.zip", false},
        {"no host", "1.0.0", "https:///Fova.zip", false},
        {"a line feed", "1.0.0", "https://nuv.io/a\nb.zip", false},
        {"relative", "1.0.0", "Fova.zip", false},
        {"a word in the version", "1.0-beta", "https://nuv.io/Fova.zip", false},
        {"an empty piece", "1..0", "https://nuv.io/Fova.zip", false},
        {"a trailing dot", "1.0.", "https://nuv.io/Fova.zip", false},
        {"a v", "v1.0", "https://nuv.io/Fova.zip", false},
        {"a line feed in the version", "1.0\n2", "https://nuv.io/Fova.zip", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted row leaves a release behind. Without this removal the next refused row would
        // find the old folder and fail its last check.
        QDir(rel.out).removeRecursively();
        if (c.version == QLatin1String("1.0.0")) {
            EXPECT_EQ(Updater::allowed(c.url), c.accepted);
        }
        const DevRun run = rel.package(c.version, c.url);
        if (c.accepted) {
            EXPECT_EQ(run.code, 0) << run.err.toStdString();
            continue;
        }
        EXPECT_EQ(run.code, 2);
        const QString err = QString::fromUtf8(run.err);
        // The message has to quote the value that was refused: the address in the ftp row, v1.0 in
        // the row named "a v".
        EXPECT_TRUE(err.startsWith(QStringLiteral("package: ")) &&
                    err.contains(c.version == QLatin1String("1.0.0") ? c.url : c.version))
            << err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(rel.out));
    }

    // A key of another kind signs nothing.
    const QString ecKey = rel.env.path(QStringLiteral("anahtar/ec.pem"));
    // The loopback identity has a P-256 key: a readable private key in PEM form, so the refusal
    // must come from its kind and not from a damaged file.
    ASSERT_TRUE(fovatest::putFile(ecKey, updatetest::selfSignedLoopback().key.toPem()));
    // Called directly because package() always passes the Ed25519 key of the fixture.
    const DevRun ec = fovatest::runProgram(
        fovatest::packageScriptPath(),
        {QStringLiteral("--version"), QStringLiteral("1.0.0"), QStringLiteral("--sign-key"), ecKey, QStringLiteral("--url"),
         QStringLiteral("https://nuv.io/Fova.zip"), QStringLiteral("--out"), rel.out, QStringLiteral("--binary"),
         rel.binary});
    EXPECT_EQ(ec.code, 2);
    EXPECT_TRUE(QString::fromUtf8(ec.err).contains(QStringLiteral("Ed25519"))) << ec.err.toStdString();
    // The last row of the table was refused and left no folder, so one found here could only come
    // from this run.
    EXPECT_FALSE(QFileInfo::exists(rel.out));
}
