#include "platform/settings.h"
#include "support/desktop_fixtures.h"
#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/localhttpserver.h"
#include "support/tempenv.h"
#include "support/waits.h"
#include "support/thumbs_fixtures.h"
#include "support/zip_fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

using namespace fovatest;

namespace {

QString fovaPath()
{
    return QDir::cleanPath(QFileInfo(fovaDevPath()).absolutePath() + QStringLiteral("/../src/app/fova"));
}

bool programsBuilt()
{
    return QFileInfo(fovaPath()).isExecutable() && QFileInfo(fovaDevPath()).isExecutable();
}

// A fresh Ed25519 key to sign releases with, made by the OpenSSL command line.
QString newSigningKey(const TempEnv& env)
{
    const QString key = env.path(QStringLiteral("anahtar/imza.pem"));
    EXPECT_TRUE(runTool(QStringLiteral("openssl"), {"genpkey", "-algorithm", "ed25519", "-out", key}));
    return key;
}

// Waits on changes of the folder (events processed) until the path is gone.
bool waitUntilGone(const QString& path, int timeoutMs = 10000)
{
    return waitUntil([&] { return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink(); },
                     {QFileInfo(path).absolutePath()}, timeoutMs);
}

}  // namespace

// A release made by scripts/package, unpacked into a folder of applications and renamed to a name
// a shell would misread, registers itself at its first start where the desktop finds it, clears
// an earlier update's leftovers, and its record verifies with the OpenSSL command line.
TEST(InstallEndToEnd, PackageUnpackStartRegister)
{
    if (!programsBuilt())
        GTEST_SKIP() << "fova and fova-dev are not built beside the tests: skipping";
    const QString model = qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/data/facemodel");
    if (!QFileInfo(model + QStringLiteral("/face_recognition_model.bin")).isFile())
        GTEST_SKIP() << "the face print model is not in data/facemodel (scripts/setup fetches it), and a "
                        "release needs it: skipping";
    TempEnv env;
    // Each program started here runs alone: on the shared test bus another test's Fova would take
    // its start over.
    env.set("DBUS_SESSION_BUS_ADDRESS", QString());
    const QString key = newSigningKey(env);
    const QString openssl = QStringLiteral("openssl");

    // Packaged with the program of this build (building a release here would compile everything again).
    const QString out = env.root() + QStringLiteral("/cikti");
    const QString url = QStringLiteral("https://nuv.io/fova/Fova-1.0.0.zip");
    const DevRun packaged = runProgram(packageScriptPath(),
                                       {QStringLiteral("--version"), QStringLiteral("1.0.0"), QStringLiteral("--sign-key"),
                                        key, QStringLiteral("--url"), url, QStringLiteral("--out"), out,
                                        QStringLiteral("--note"), QStringLiteral("İlk sürüm"), QStringLiteral("--binary"),
                                        fovaPath()});
    ASSERT_EQ(packaged.code, 0) << packaged.err.toStdString();
    const QString zip = out + QStringLiteral("/Fova-1.0.0.zip");

    const QString apps = env.root() + QStringLiteral("/Uygulamalar");
    ASSERT_TRUE(unpackZip(zip, apps));
    const QString root = apps + QStringLiteral("/Fova Uygulaması $(touch X) \"q\" 'tek' 100%");
    ASSERT_TRUE(QDir().rename(apps + QStringLiteral("/Fova"), root));
    // The face print model beside the program, where an installed Fova reads it.
    for (const char* name : {"face_recognition_model-weights_manifest.json", "face_recognition_model.bin"})
        EXPECT_EQ(readFile(root + QStringLiteral("/share/fova/facemodel/") + QLatin1String(name)),
                  readFile(model + QLatin1Char('/') + QLatin1String(name)))
            << name;
    const QString leftover = apps + QStringLiteral("/.Fova Uygulaması $(touch X) \"q\" 'tek' 100%.yeni-abc123");
    ASSERT_TRUE(putFile(leftover + QStringLiteral("/bin/fova"), "eski"));

    const DevRun manifest = fovaDev({QStringLiteral("update"), QStringLiteral("manifest"), root});
    ASSERT_EQ(manifest.code, 0) << manifest.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(manifest.out).object(),
              (QJsonObject{{QStringLiteral("updatable"), true},
                           {QStringLiteral("kimlik"), QStringLiteral("io.nuv.Fova")},
                           {QStringLiteral("surum"), QStringLiteral("1.0.0")}}));

    // update-desktop-database runs once the entry is written: a recorder in its place tells when.
    const Recorder database = writeRecorder(env.path(QStringLiteral("araclar/update-desktop-database")));
    env.set("PATH", QFileInfo(database.program).absolutePath() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    QProcess fova;
    fova.setWorkingDirectory(env.root());
    fova.start(root + QStringLiteral("/bin/fova"), {});
    ASSERT_TRUE(fova.waitForStarted(10000));
    const bool registered = database.waitForRuns(1, 30000);
    const bool cleared = waitUntilGone(leftover);
    fova.kill();
    fova.waitForFinished(10000);
    ASSERT_TRUE(registered) << fova.readAllStandardError().toStdString();
    EXPECT_TRUE(cleared);
    const QString applications = env.dataHome() + QStringLiteral("/applications");
    EXPECT_EQ(database.runs(), QList<QStringList>({{QStringLiteral("-q"), applications}}));

    const QString entry = applications + QStringLiteral("/io.nuv.Fova.desktop");
    EXPECT_EQ(desktopFileProblems(entry).toStdString(), "");
    const DevRun found = fovaDev({QStringLiteral("desktop"), QStringLiteral("find"), QStringLiteral("io.nuv.Fova")});
    ASSERT_EQ(found.code, 0) << found.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(found.out).object();
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    EXPECT_EQ(o.value(QStringLiteral("path")).toString(), entry);
    EXPECT_EQ(o.value(QStringLiteral("Exec")).toArray(), QJsonArray({realRoot + QStringLiteral("/bin/fova")}));
    EXPECT_EQ(o.value(QStringLiteral("X-Nuv-Paket")).toString(), realRoot);
    EXPECT_FALSE(QFileInfo::exists(env.root() + QStringLiteral("/X")));
    EXPECT_FALSE(QFileInfo::exists(apps + QStringLiteral("/X")));

    // The record: its signature with the command line, its digest and size against the archive.
    const QJsonObject record = QJsonDocument::fromJson(readFile(out + QStringLiteral("/surum.json"))).object();
    const QByteArray archive = readFile(zip);
    EXPECT_EQ(record.value(QStringLiteral("sha256")).toString(),
              QString::fromLatin1(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(record.value(QStringLiteral("boyut")).toInteger(), archive.size());
    EXPECT_EQ(record.value(QStringLiteral("adres")).toString(), url);
    EXPECT_EQ(record.value(QStringLiteral("notlar")).toArray(), QJsonArray({QStringLiteral("İlk sürüm")}));
    const QString message = env.path(QStringLiteral("dogrulama/ileti"));
    const QString signature = env.path(QStringLiteral("dogrulama/imza"));
    const QString publicKey = env.path(QStringLiteral("dogrulama/acik.pem"));
    ASSERT_TRUE(putFile(message, (record.value(QStringLiteral("surum")).toString() + QLatin1Char('\n') +
                                  record.value(QStringLiteral("adres")).toString() + QLatin1Char('\n') +
                                  record.value(QStringLiteral("sha256")).toString())
                                     .toUtf8()));
    ASSERT_TRUE(putFile(signature, QByteArray::fromBase64(record.value(QStringLiteral("imza")).toString().toLatin1())));
    ASSERT_TRUE(runTool(openssl, {"pkey", "-in", key, "-pubout", "-out", publicKey}));
    QString log;
    EXPECT_TRUE(runTool(openssl, {"pkeyutl", "-verify", "-rawin", "-pubin", "-inkey", publicKey, "-in", message,
                                  "-sigfile", signature},
                        &log))
        << log.toStdString();
}

namespace {

// The process whose program is `program` (links resolved), from /proc; 0 when none runs.
qint64 runningProgram(const QString& program)
{
    const QString wanted = QFileInfo(program).canonicalFilePath();
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 n = pid.toLongLong(&number);
        if (number && !wanted.isEmpty() &&
            QFileInfo(QStringLiteral("/proc/") + pid + QStringLiteral("/exe")).symLinkTarget() == wanted)
            return n;
    }
    return 0;
}

}  // namespace

// Two releases made by scripts/package with one key: fova-dev updates an unpacked 1.0.0 from the
// feed on 127.0.0.1. An archive changed by one byte leaves it alone; the right one is swapped in,
// and once fova-dev has exited the new program runs from the root with nothing left beside it.
TEST(InstallEndToEnd, UpdatesAnUnpackedReleaseInPlace)
{
    if (!programsBuilt())
        GTEST_SKIP() << "fova and fova-dev are not built beside the tests: skipping";
    TempEnv env;
    // Each program started here runs alone: on the shared test bus another test's Fova would take
    // its start over.
    env.set("DBUS_SESSION_BUS_ADDRESS", QString());
    const QString key = newSigningKey(env);
    LocalHttpServer server;
    const auto package = [&](const QString& version, const QString& url) {
        const QString out = env.root() + QStringLiteral("/cikti-") + version;
        const DevRun run = runProgram(packageScriptPath(),
                                      {QStringLiteral("--version"), version, QStringLiteral("--sign-key"), key,
                                       QStringLiteral("--url"), url, QStringLiteral("--out"), out,
                                       QStringLiteral("--binary"), fovaPath()});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return std::make_pair(out, QString::fromUtf8(run.out).section(QStringLiteral("key "), -1).trimmed());
    };
    const auto [old, oldKey] = package(QStringLiteral("1.0.0"), QStringLiteral("https://nuv.io/fova/Fova-1.0.0.zip"));
    const auto [next, publicKey] = package(QStringLiteral("1.1.0"), server.url("/Fova-1.1.0.zip"));
    ASSERT_EQ(oldKey, publicKey);
    const QString apps = env.root() + QStringLiteral("/Uygulamalar");
    ASSERT_TRUE(unpackZip(old + QStringLiteral("/Fova-1.0.0.zip"), apps));
    const QString root = apps + QStringLiteral("/Fova");

    LocalHttpServer::Response feed;
    feed.body = readFile(next + QStringLiteral("/surum.json"));
    server.route("/surum.json", feed);
    settings::Store(env.settingsFile()).setText(QStringLiteral("guncellemeAdresi"), server.url("/surum.json"));
    const QByteArray archive = readFile(next + QStringLiteral("/Fova-1.1.0.zip"));
    const auto serveArchive = [&](const QByteArray& bytes) {
        LocalHttpServer::Response r;
        r.body = bytes;
        server.route("/Fova-1.1.0.zip", r);
    };
    const QStringList install{QStringLiteral("update"), QStringLiteral("install"), QStringLiteral("--root"), root,
                              QStringLiteral("--key"), publicKey, QStringLiteral("--version"), QStringLiteral("1.0.0")};

    QByteArray changed = archive;
    changed[changed.size() / 3] = char(changed[changed.size() / 3] ^ 0x20);
    serveArchive(changed);
    const auto before = treeDigests(root);
    const DevRun refused = fovaDev(install);
    EXPECT_EQ(refused.code, 1) << refused.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(refused.out).object(),
              (QJsonObject{{QStringLiteral("state"), QStringLiteral("failed")},
                           {QStringLiteral("text"), QStringLiteral("İndirilen dosya bozuk; güncelleme yapılmadı.")}}));
    EXPECT_EQ(treeDigests(root), before);
    EXPECT_EQ(names(apps), QStringList{QStringLiteral("Fova")});

    serveArchive(archive);
    const DevRun installed = fovaDev(install);
    ASSERT_EQ(installed.code, 0) << installed.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(installed.out).object(),
              (QJsonObject{{QStringLiteral("state"), QStringLiteral("installing")},
                           {QStringLiteral("version"), QStringLiteral("1.1.0")}}));
    // The failed run's work folder stays; the hand-over script removes its own.
    const QString tmp = env.root() + QStringLiteral("/tmp");
    const auto workFolders = [&] { return names(tmp).filter(QStringLiteral("fova-guncelleme-")).size(); };
    const QString program = root + QStringLiteral("/bin/fova");
    qint64 pid = 0;
    const bool relaunched = waitUntil(
        [&] {
            pid = runningProgram(program);
            return pid != 0 && names(apps) == QStringList{QStringLiteral("Fova")} && workFolders() == 1;
        },
        {apps, tmp}, 30000);
    if (pid != 0) {
        ::kill(pid_t(pid), SIGTERM);
        if (!waitUntil([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }, {}, 10000))
            ::kill(pid_t(pid), SIGKILL);
    }
    ASSERT_TRUE(relaunched) << "running: " << pid << "; beside the root: " << names(apps).join(' ').toStdString()
                            << "; work folders: " << workFolders();
    const QJsonObject manifest = QJsonDocument::fromJson(readFile(root + QStringLiteral("/paket.json"))).object();
    EXPECT_EQ(manifest.value(QStringLiteral("surum")).toString(), QStringLiteral("1.1.0"));
}
