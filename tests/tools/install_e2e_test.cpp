#include "support/desktop_fixtures.h"
#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"
#include "support/zip_fixtures.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace fovatest;

namespace {

QString fovaPath()
{
    return QDir::cleanPath(QFileInfo(fovaDevPath()).absolutePath() + QStringLiteral("/../src/app/fova"));
}

// Waits on changes of the folder (events processed) until the path is gone.
bool waitUntilGone(const QString& path, int timeoutMs = 10000)
{
    QFileSystemWatcher watcher({QFileInfo(path).absolutePath()});
    QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
    QDeadlineTimer deadline(timeoutMs);
    while (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        if (deadline.hasExpired())
            return false;
        changed.wait(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return true;
}

}  // namespace

// A release made by scripts/package, unpacked into a folder of applications and renamed to a name
// a shell would misread, registers itself at its first start where the desktop finds it, clears
// an earlier update's leftovers, and its record verifies with the OpenSSL command line.
TEST(InstallEndToEnd, PackageUnpackStartRegister)
{
    if (!QFileInfo(fovaPath()).isExecutable() || !QFileInfo(fovaDevPath()).isExecutable())
        GTEST_SKIP() << "fova and fova-dev are not built beside the tests: skipping";
    TempEnv env;
    const QString key = env.path(QStringLiteral("anahtar/imza.pem"));
    const QString openssl = QStringLiteral("openssl");
    ASSERT_TRUE(runTool(openssl, {"genpkey", "-algorithm", "ed25519", "-out", key}));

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
