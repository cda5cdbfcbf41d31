/*
 * Checks the update commands of fova-dev from outside: update check against a signed record on a
 * local server, and update manifest against folders on disk. The first test makes a key pair,
 * signs a record with openssl, points the settings at the server and then serves three variants of
 * the record, each followed by one check. The second reads a tree with a paket.json and a folder
 * without one. The JSON results are compared as whole objects, so an extra or missing key fails
 * too.
 */
#include "platform/settings.h"
#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/localhttpserver.h"
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// A record signed with the openssl command line, served on 127.0.0.1 and named by
// "guncellemeAdresi": fova-dev checks it as the application would.
TEST(FovaDevUpdate, ChecksARecordSignedWithOpenssl)
{
    ASSERT_TRUE(QFile::exists(fovatest::fovaDevPath()));
    fovatest::TempEnv env;
    const QString pem = env.path(QStringLiteral("imza.pem"));
    const QString der = env.path(QStringLiteral("acik.der"));
    const QString msg = env.path(QStringLiteral("ileti"));
    const QString sig = env.path(QStringLiteral("imza"));
    const QString openssl = QStringLiteral("openssl");
    ASSERT_TRUE(fovatest::runTool(openssl, {"genpkey", "-algorithm", "ed25519", "-out", pem}));
    ASSERT_TRUE(fovatest::runTool(openssl, {"pkey", "-in", pem, "-pubout", "-outform", "DER", "-out", der}));
    // The DER form of an Ed25519 public key is a fixed header followed by the 32 raw key bytes, so
    // the last 32 bytes are the key that --key takes in base64.
    const QString key = QString::fromLatin1(fovatest::readFile(der).right(32).toBase64());

    QJsonObject record{{"surum", "1.1.0"},
                       {"adres", "https://nuv.io/fova/Fova-1.1.0.zip"},
                       {"sha256", "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"},
                       {"boyut", 1048576},
                       {"notlar", QJsonArray{"İlk sürüm notu"}}};
    // The signature covers the version, address and digest, joined by newlines with none at the
    // end. A different order or a trailing newline here would make the check fail.
    const QByteArray message = (record["surum"].toString() + "\n" + record["adres"].toString() + "\n" +
                                record["sha256"].toString()).toUtf8();
    ASSERT_TRUE(fovatest::putFile(msg, message));
    ASSERT_TRUE(fovatest::runTool(openssl, {"pkeyutl", "-sign", "-rawin", "-inkey", pem, "-in", msg, "-out", sig}));
    // Added last, since the signature is made over the fields above and is not part of the
    // message.
    record.insert("imza", QString::fromLatin1(fovatest::readFile(sig).toBase64()));

    fovatest::LocalHttpServer server;
    settings::Store(env.settingsFile()).setText(QStringLiteral("guncellemeAdresi"), server.url("/surum.json"));
    const auto serve = [&](const QJsonObject& o) {
        fovatest::LocalHttpServer::Response r;
        r.body = QJsonDocument(o).toJson();
        server.route("/surum.json", r);
    };
    // The exit status is 1 for a failed check, 0 otherwise.
    const auto check = [&](int code) {
        const fovatest::DevRun r = fovatest::fovaDev({"update", "check", "--key", key, "--version", "1.0.0"});
        EXPECT_EQ(r.code, code) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object();
    };

    serve(record);
    EXPECT_EQ(check(0), (QJsonObject{{"state", "available"}, {"version", "1.1.0"}}));

    // The notes are outside the signed message, so changing them while keeping the old signature
    // still verifies.
    QJsonObject notes = record;
    notes.insert("notlar", QJsonArray{"Başka bir not"});
    serve(notes);
    EXPECT_EQ(check(0), (QJsonObject{{"state", "available"}, {"version", "1.1.0"}}));

    // The version is inside the signed message: with 1.2.0 in place of 1.1.0 the kept signature no
    // longer fits, and the check must fail without offering a version.
    QJsonObject forged = record;
    forged.insert("surum", "1.2.0");
    serve(forged);
    EXPECT_EQ(check(1), (QJsonObject{{"state", "failed"},
                                    {"text", QStringLiteral("Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.")}}));
    // One request for each of the three checks. The available update is only reported, its archive
    // is not requested from this server, and the user agent carries the version given by
    // --version.
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests().value(0).headers.value("user-agent"), "Fova/1.0.0");
}

// What the application would conclude at start of a tree: a package-manager install is not
// updatable but still says what it is; a folder without paket.json says nothing.
TEST(FovaDevUpdate, Manifest)
{
    ASSERT_TRUE(QFile::exists(fovatest::fovaDevPath()));
    fovatest::TempEnv env;
    const QString tree = env.root() + QStringLiteral("/Fova");
    ASSERT_TRUE(fovatest::putFile(tree + "/paket.json", R"({"kimlik": "io.nuv.Fova", "surum": "1.1.0",
                                                            "program": "bin/fova", "guncellenebilir": false})"));
    ASSERT_TRUE(fovatest::putFile(tree + "/bin/fova", "#!/bin/sh\n"));
    const auto manifest = [](const QString& dir) {
        const auto run = fovatest::fovaDev({"update", "manifest", dir});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    };
    EXPECT_EQ(manifest(tree), (QJsonObject{{"updatable", false}, {"kimlik", "io.nuv.Fova"}, {"surum", "1.1.0"}}));
    // The root holds paket.json only inside its Fova subfolder, so the lookup does not descend.
    // QJsonValue() is null: both keys must be present with null, as a left-out key would make the
    // objects differ.
    EXPECT_EQ(manifest(env.root()), (QJsonObject{{"updatable", false}, {"kimlik", QJsonValue()}, {"surum", QJsonValue()}}));
    // Without a folder the call is a usage error and exits 2, while a folder without a manifest
    // exits 0.
    EXPECT_EQ(fovatest::fovaDev({"update", "manifest"}).code, 2);
}
