#include "core/update/installer.h"
#include "support/fileops_fixtures.h"
#include "support/tempenv.h"
#include "support/waits.h"
#include "update_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

using fovatest::TempEnv;

namespace {

// The script alone, as the installer leaves it: a work folder with the script and the lock, the old
// tree beside the root, the new tree at the root.
struct HandOver {
    TempEnv env;
    QString marker = env.root() + QStringLiteral("/gunluk");
    QString work = env.root() + QStringLiteral("/tmp/fova-guncelleme-abc123");
    QString script = work + QStringLiteral("/degistir.sh");
    QString lock = work + QStringLiteral("/kilit");
    QString apps;
    QString root;
    QString old;

    explicit HandOver(const QString& rootName)
    {
        apps = env.root() + QStringLiteral("/Uygulama lar");
        root = apps + QLatin1Char('/') + rootName;
        old = apps + QStringLiteral("/.") + rootName + QStringLiteral(".yeni-abc123");
        env.set("FOVA_TEST_MARKER", marker);
        EXPECT_TRUE(updatetest::makeTree(root, QStringLiteral("io.nuv.Fova"), QStringLiteral("1.1.0")));
        EXPECT_TRUE(updatetest::makeTree(old, QStringLiteral("io.nuv.Fova"), QStringLiteral("1.0.0")));
        EXPECT_TRUE(fovatest::putFile(script, Installer::scriptText()));
        EXPECT_TRUE(fovatest::putFile(lock, {}));
        EXPECT_TRUE(fovatest::putFile(marker, {}));
    }

    void start(QProcess& sh, qint64 pid, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        sh.setProcessEnvironment(environment);
        sh.start(QStringLiteral("/bin/sh"), {script, QString::number(pid), old, root, work});
        ASSERT_TRUE(sh.waitForStarted(10000));
    }
    void log(const QByteArray& line) const
    {
        QFile f(marker);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(line + '\n');
    }
    // The script ended: it started the new program, the old tree and the work folder are gone.
    bool waitForEnd(QProcess& sh) const
    {
        return fovatest::waitUntil(
            [&] {
                return sh.state() == QProcess::NotRunning && fovatest::readFile(marker).contains("started") &&
                       !QFileInfo::exists(old) && !QFileInfo::exists(work);
            },
            {env.root(), apps, env.root() + QStringLiteral("/tmp")}, 20000);
    }
};

}  // namespace

// With flock, the script waits for the lock: the holder's last word comes before the new start.
// The root's name holds blanks, quotes, a command substitution and Turkish letters.
TEST(HandOverScript, WaitsForTheLockHolder)
{
    HandOver h(QStringLiteral("Fova \"çift\" 'tek' $(touch X) ğüş"));
    const int held = ::open(QFile::encodeName(h.lock).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // flock(1) opening the lock file tells that the script has come to its wait.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(h.lock).constData(), IN_OPEN), 0);
    QSocketNotifier opened(watch, QSocketNotifier::Read);
    QSignalSpy openedSpy(&opened, &QSocketNotifier::activated);

    QProcess sh;
    h.start(sh, QCoreApplication::applicationPid());
    EXPECT_TRUE(openedSpy.wait(10000));
    h.log("released");
    ::close(held);
    ASSERT_TRUE(h.waitForEnd(sh)) << sh.readAllStandardError().toStdString();
    ::close(watch);

    EXPECT_EQ(fovatest::readFile(h.marker), QByteArray("released\nstarted 1.1.0\n"));
    EXPECT_EQ(fovatest::names(h.apps), QStringList{QFileInfo(h.root).fileName()});
    EXPECT_EQ(sh.exitCode(), 0);
    for (const QString& dir : {h.env.root(), h.apps, QStringLiteral("/")}) {
        EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/X"))) << dir.toStdString();
    }
}

// Without flock on PATH, it waits for the process id to end instead.
TEST(HandOverScript, WithoutFlockWaitsForTheProcess)
{
    HandOver h(QStringLiteral("Fova"));
    const QString bin = h.env.root() + QStringLiteral("/araclar");
    ASSERT_TRUE(QDir().mkpath(bin));
    for (const char* tool : {"rm", "setsid"}) {
        const QString real = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        ASSERT_FALSE(real.isEmpty()) << tool;
        ASSERT_TRUE(QFile::link(real, bin + QLatin1Char('/') + QLatin1String(tool)));
    }
    // Each pause of the wait says so in the log.
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_TRUE(fovatest::putFile(bin + QStringLiteral("/sleep"),
                                  "#!/bin/sh\necho waiting >>\"$FOVA_TEST_MARKER\"\nexec " + QFile::encodeName(sleep) +
                                      " \"$@\"\n"));
    ASSERT_TRUE(QFile::setPermissions(bin + QStringLiteral("/sleep"), QFile::ReadOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), bin);

    QProcess holder;
    holder.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read x")});
    ASSERT_TRUE(holder.waitForStarted(10000));
    QProcess sh;
    h.start(sh, holder.processId(), environment);
    ASSERT_TRUE(fovatest::waitUntil([&] { return fovatest::readFile(h.marker).startsWith("waiting\n"); }, {h.marker}));
    h.log("released");
    holder.closeWriteChannel();
    ASSERT_TRUE(h.waitForEnd(sh)) << sh.readAllStandardError().toStdString();

    const QString log = QString::fromUtf8(fovatest::readFile(h.marker));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\A(waiting\n)+released\n(waiting\n)*started 1\\.1\\.0\n\\z"))
                    .match(log)
                    .hasMatch())
        << log.toStdString();
    EXPECT_EQ(fovatest::names(h.apps), QStringList{QStringLiteral("Fova")});
}
