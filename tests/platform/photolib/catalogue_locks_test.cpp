#include "platform/photolib/photolibrary.h"

#include "platform/photolib/catalog.h"
#include "platform/photolib/consent.h"
#include "support/fovadev.h"
#include "support/photolib_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using photolib::ChangeBlock;
using photolib::PhotoLibrary;

namespace {

fovatest::DevRun tool(const QString& library, QStringList args)
{
    args = QStringList{QStringLiteral("--library"), library} + args;
    return fovatest::runProgram(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
}

// The first 100 bytes of one of our catalogues: all the header look reads.
bool writeHeader(const QString& path)
{
    QByteArray h(100, '\0');
    h.replace(0, 16, QByteArray("SQLite format 3\0", 16));
    auto put = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            h[at + i] = char(v >> (24 - 8 * i));
    };
    put(60, photolib::detail::kUserVersion);
    put(68, quint32(photolib::detail::kApplicationId));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(h) == h.size();
}

// Whether another process sees a lock of ours on the first byte of the file `fd` names.
bool lockSeenFromAnotherProcess(int fd)
{
    const pid_t child = ::fork();
    if (child == 0) {
        struct flock q {};
        q.l_type = F_WRLCK;
        q.l_whence = SEEK_SET;
        q.l_len = 1;
        ::_exit(::fcntl(fd, F_GETLK, &q) == 0 && q.l_type != F_UNLCK ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether a descriptor of this process refers to the file `st` describes.
bool openInThisProcess(const struct stat& st)
{
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& name : fds) {
        struct stat other {};
        if (::fstat(name.toInt(), &other) == 0 && other.st_dev == st.st_dev && other.st_ino == st.st_ino)
            return true;
    }
    return false;
}

}  // namespace

// A catalogue replaced by rename while a connection of ours still has the old file open: the
// descriptor the header look kept of the old file stays while that connection lives, since
// closing it would drop our locks on the file. Once nothing of ours has the file open, the kept
// descriptor goes, so many short-lived catalogues do not run the process out of descriptors.
TEST(PhotoLibraryLocks, AReplacedCatalogueKeepsItsLocksWhileOurConnectionLives)
{
    using photolib::detail::checkHeader;
    using photolib::detail::Probe;
    fovatest::TempEnv env;
    const QString a = env.path(QStringLiteral("a.sqlite"));
    const QString b = env.path(QStringLiteral("b.sqlite"));
    const QString c = env.path(QStringLiteral("c.sqlite"));
    ASSERT_TRUE(writeHeader(a) && writeHeader(b) && writeHeader(c));
    const int connection = ::open(QFile::encodeName(a).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(connection, 0);
    struct flock lk {};
    lk.l_type = F_RDLCK;
    lk.l_whence = SEEK_SET;
    lk.l_len = 1;
    ASSERT_EQ(::fcntl(connection, F_SETLK, &lk), 0);
    struct stat old {};
    ASSERT_EQ(checkHeader(a, false, &old), Probe::ok);
    ASSERT_EQ(::rename(QFile::encodeName(b).constData(), QFile::encodeName(a).constData()), 0);
    ASSERT_EQ(checkHeader(c), Probe::ok);  // a file not seen before: the kept ones are looked over
    EXPECT_TRUE(lockSeenFromAnotherProcess(connection));
    ::close(connection);
    ASSERT_EQ(checkHeader(a), Probe::ok);  // the new file under the old name, not seen before either
    EXPECT_FALSE(openInThisProcess(old));
}

// Every fetch of a gated library looks at the catalogue's header. Were that look to close a
// descriptor of the catalogue, the process's locks on it would go with it, and another program
// ending its work would take the catalogue for its last user and remove the log under our open
// connections: reads would fail as malformed and commits could be lost.
TEST(PhotoLibraryLocks, AnotherProgramEndingLeavesOurConnectionsWhole)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [{"name": "a", "content": "none"}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    ASSERT_EQ(tool(f.folder(), {QStringLiteral("access"), QStringLiteral("grant")}).code, 0);
    PhotoLibrary::Config config = f.config();
    config.consentFile = photolib::Consent::defaultRecordFile();
    PhotoLibrary gated(config);
    ASSERT_EQ(gated.fetchAssets().count(), 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString photo = env.path(QStringLiteral("p%1.jpg").arg(i));
        ASSERT_TRUE(fovatest::writeJpeg(photo, QSize(64, 48)));
        ASSERT_EQ(tool(f.folder(), {QStringLiteral("import"), photo}).code, 0);
        EXPECT_EQ(gated.fetchAssets().count(), 2 + i);
        QString id;
        std::optional<photolib::Error> failed;
        ASSERT_TRUE(fovatest::runOffUi([&] {
            failed = gated.performChangesAndWait([&](ChangeBlock& b) {
                id = b.creationRequestForCollectionList(QStringLiteral("K%1").arg(i))
                         ->placeholderForCreatedCollectionList()
                         .localIdentifier;
            });
        }));
        ASSERT_FALSE(failed) << failed->description.toStdString();
        EXPECT_EQ(gated.fetchCollectionLists({id}).count(), 1);
        EXPECT_EQ(gated.fetchTopLevelUserCollections().count(), 1 + i);
    }
    const fovatest::DevRun checked = tool(f.folder(), {QStringLiteral("check"), QStringLiteral("--json")});
    EXPECT_EQ(QJsonDocument::fromJson(checked.out).object().value(QStringLiteral("integrityOk")), true)
        << checked.out.toStdString() << checked.err.toStdString();
}
