#include "platform/fileops.h"

#include "platform/clock.h"
#include "support/fileops_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace fovatest;

namespace {

// Times no copy would get by accident: years back, odd nanoseconds.
constexpr FileTimes kOld{1262304000LL * 1000000000 + 123456789, 1104537600LL * 1000000000 + 987654321};

class FileOps : public ::testing::Test {
protected:
    void TearDown() override
    {
        fileops::testing::setBeforeCommit({});
        sysclock::setNow({});
        sysclock::setTimeZone(std::nullopt);
    }
    QString at(const QString& rel) const { return env.path(rel); }
    TempEnv env;
};

// No ".fova-…" temporary may stay behind in a folder, whatever happened.
void expectNoTemporaries(const QString& dir)
{
    for (const QString& n : names(dir))
        EXPECT_FALSE(n.startsWith(QLatin1String(".fova-"))) << qPrintable(dir + QLatin1Char('/') + n);
}

TEST_F(FileOps, MoveRenamesWithinOneVolume)
{
    const QString a = at(QStringLiteral("src/a.jpg"));
    const QString b = at(QStringLiteral("dst/b.jpg"));
    ASSERT_TRUE(putFile(a, "photo"));
    const auto id = fileops::identity(a);
    ASSERT_EQ(fileops::move(a, b), 0);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(readFile(b), "photo");
    EXPECT_EQ(fileops::identity(b), id);  // a rename, not a copy
}

// Neither a move nor a copy may replace what is at the target, be it there before the call or put
// there while the call runs.
TEST_F(FileOps, NeverReplacesTheTarget)
{
    OtherVolume other(env.root());
    struct Case {
        const char* name;
        bool copy;
        bool crossDevice;
        bool raceDuringCall;
    };
    const Case cases[] = {
        {"move, target there before", false, false, false}, {"copy, target there before", true, false, false},
        {"move, target appears", false, false, true},       {"copy, target appears", true, false, true},
        {"cross-device move, target there before", false, true, false},
        {"cross-device move, target appears", false, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.crossDevice && other.path().isEmpty()) {
            std::printf("note: case \"%s\" left out: no tmpfs /dev/shm on another device\n", c.name);
            continue;
        }
        const QString base = c.crossDevice ? other.path() : env.root();
        const QString from = at(QStringLiteral("race%1/a.jpg").arg(n));
        const QString to = base + QStringLiteral("/dst%1/a.jpg").arg(n++);
        ASSERT_TRUE(putFile(from, "mine"));
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (c.raceDuringCall)
            fileops::testing::setBeforeCommit([](const QString& target) { putFile(target, "theirs"); });
        else
            ASSERT_TRUE(putFile(to, "theirs"));
        const int r = c.copy ? fileops::copy(from, to) : fileops::move(from, to);
        fileops::testing::setBeforeCommit({});
        EXPECT_EQ(r, EEXIST);
        EXPECT_EQ(readFile(to), "theirs");
        EXPECT_EQ(readFile(from), "mine");
        expectNoTemporaries(QFileInfo(to).absolutePath());
    }
}

TEST_F(FileOps, CopyKeepsTimesAndMode)
{
    const QString a = at(QStringLiteral("src/a.jpg"));
    const QString b = at(QStringLiteral("dst/a.jpg"));
    ASSERT_TRUE(putFile(a, QByteArray(3 << 20, 'x') + "end"));
    ASSERT_EQ(::chmod(QFile::encodeName(a).constData(), 0640), 0);
    ASSERT_TRUE(setTimes(a, kOld));
    QDir().mkpath(at(QStringLiteral("dst")));
    ASSERT_EQ(fileops::copy(a, b), 0);
    // Times first: reading a file moves its access time.
    EXPECT_EQ(times(b), kOld);
    EXPECT_EQ(mode(b), 0640u);
    EXPECT_EQ(readFile(b), readFile(a));
    EXPECT_NE(fileops::identity(a), fileops::identity(b));
    expectNoTemporaries(at(QStringLiteral("dst")));
}

TEST_F(FileOps, CopyKeepsALinkALink)
{
    const QString a = at(QStringLiteral("src/link.jpg"));
    QDir().mkpath(at(QStringLiteral("src")));
    ASSERT_EQ(::symlink("elsewhere.jpg", QFile::encodeName(a).constData()), 0);
    const QString b = at(QStringLiteral("src/link2.jpg"));
    ASSERT_EQ(fileops::copy(a, b), 0);
    EXPECT_EQ(QFile::symLinkTarget(b), at(QStringLiteral("src/elsewhere.jpg")));
}

TEST_F(FileOps, CrossDeviceMoveKeepsTimesAndModeAndRemovesTheSource)
{
    OtherVolume other(env.root());
    if (other.path().isEmpty())
        GTEST_SKIP() << "no tmpfs /dev/shm on another device than the temporary folder: skipping";
    struct Case {
        const char* name;
        QString from;
        QString to;
    };
    const Case cases[] = {
        {"disk to tmpfs", at(QStringLiteral("src/a.jpg")), other.path() + QStringLiteral("/a.jpg")},
        {"tmpfs to disk", other.path() + QStringLiteral("/b.jpg"), at(QStringLiteral("dst/b.jpg"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(putFile(c.from, "frame data"));
        ASSERT_EQ(::chmod(QFile::encodeName(c.from).constData(), 0604), 0);
        ASSERT_TRUE(setTimes(c.from, kOld));
        QDir().mkpath(QFileInfo(c.to).absolutePath());
        ASSERT_EQ(fileops::move(c.from, c.to), 0);
        EXPECT_FALSE(QFile::exists(c.from));
        EXPECT_EQ(times(c.to), kOld);
        EXPECT_EQ(mode(c.to), 0604u);
        EXPECT_EQ(readFile(c.to), "frame data");
        expectNoTemporaries(QFileInfo(c.to).absolutePath());
    }
}

// A rename whose target is the very file under another name goes through a temporary name; where
// the other name is a second link (a volume that keeps case), it must fail without losing either.
TEST_F(FileOps, RenameOntoAnotherLinkOfTheSameFileKeepsBoth)
{
    const QString a = at(QStringLiteral("d/Photo.JPG"));
    const QString b = at(QStringLiteral("d/Photo.jpg"));
    ASSERT_TRUE(putFile(a, "x"));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    EXPECT_TRUE(fileops::sameFile(a, b));
    EXPECT_EQ(fileops::move(a, b), EEXIST);
    EXPECT_EQ(names(at(QStringLiteral("d"))), (QStringList{QStringLiteral("Photo.JPG"), QStringLiteral("Photo.jpg")}));
}

TEST_F(FileOps, CaseAliasOnAVolumeThatKeepsCase)
{
    const QString upper = at(QStringLiteral("d/Photo.JPG"));
    ASSERT_TRUE(putFile(upper, "x"));
    const QString hard = at(QStringLiteral("d/elsewhere.jpg"));
    ASSERT_EQ(::link(QFile::encodeName(upper).constData(), QFile::encodeName(hard).constData()), 0);
    const QString twin = at(QStringLiteral("d/TWIN.jpg"));
    const QString other = at(QStringLiteral("d/twin.jpg"));
    ASSERT_TRUE(putFile(twin, "1") && putFile(other, "2"));
    EXPECT_FALSE(fileops::isCaseAlias(upper, upper));                    // the same spelling
    EXPECT_FALSE(fileops::isCaseAlias(twin, other));                     // two files, both listed
    EXPECT_FALSE(fileops::isCaseAlias(hard, upper));                     // one file, another name
    EXPECT_FALSE(fileops::isCaseAlias(at(QStringLiteral("d/photo.jpg")), upper));  // nothing there
}

TEST_F(FileOps, CaseOnlyRenameOnAVolumeThatIgnoresCase)
{
    CaseInsensitiveVolume vol(at(QStringLiteral("card")));
    if (!vol.mounted())
        GTEST_SKIP() << "no volume that ignores case: " << vol.why().toStdString() << ": skipping";
    const QString upper = vol.path() + QStringLiteral("/Photo.JPG");
    const QString lower = vol.path() + QStringLiteral("/Photo.jpg");
    ASSERT_TRUE(putFile(upper, "photo"));
    ASSERT_TRUE(QFile::exists(lower));  // the volume finds it under either spelling
    EXPECT_TRUE(fileops::isCaseAlias(lower, upper));
    ASSERT_EQ(fileops::move(upper, lower), 0);
    EXPECT_EQ(names(vol.path()), QStringList{QStringLiteral("Photo.jpg")});
    EXPECT_EQ(readFile(lower), "photo");

    // Another file whose name differs only in case is a real clash there.
    const QString newcomer = vol.path() + QStringLiteral("/in/PHOTO.JPG");
    ASSERT_TRUE(putFile(newcomer, "newcomer"));
    EXPECT_FALSE(fileops::isCaseAlias(vol.path() + QStringLiteral("/PHOTO.JPG"), newcomer));
    EXPECT_EQ(fileops::move(newcomer, vol.path() + QStringLiteral("/PHOTO.JPG")), EEXIST);
    EXPECT_EQ(readFile(lower), "photo");
    EXPECT_EQ(readFile(newcomer), "newcomer");
}

TEST_F(FileOps, MakeDirsCreatesEveryMissingFolder)
{
    const QString deep = at(QStringLiteral("x")) + QStringLiteral("/2024/05/17");
    EXPECT_EQ(fileops::makeDirs(deep), 0);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_EQ(fileops::makeDirs(deep), 0);  // already there
    ASSERT_TRUE(putFile(at(QStringLiteral("plain")), "f"));
    EXPECT_EQ(fileops::makeDirs(at(QStringLiteral("plain")) + QStringLiteral("/sub")), ENOTDIR);
}

TEST_F(FileOps, ReasonsAreTurkishWithTheSystemTextAsFallback)
{
    struct Case {
        int error;
        const char* text;
    };
    const Case cases[] = {
        {EACCES, "bu işlem için izin yok"},
        {EPERM, "bu işlem için izin yok"},
        {ENOSPC, "diskte yeterli yer yok"},
        {EDQUOT, "diskte yeterli yer yok"},
        {EROFS, "disk salt okunur"},
        {EIO, "diske okunurken ya da yazılırken hata oluştu"},
        {ENAMETOOLONG, "dosya adı çok uzun"},
        {EXDEV, "dosya başka bir diske taşınamıyor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(fileops::reason(c.error), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(fileops::reason(ENOTDIR), QString::fromLocal8Bit(::strerror(ENOTDIR)));
}

// --- the Trash ---

QByteArray infoOf(const QString& trashed)
{
    const QString trashDir = QFileInfo(QFileInfo(trashed).absolutePath()).absolutePath();
    return readFile(trashDir + QStringLiteral("/info/") + QFileInfo(trashed).fileName() + QStringLiteral(".trashinfo"));
}

TEST_F(FileOps, TrashGoesToTheHomeTrashWithARecord)
{
    sysclock::setTimeZone(QTimeZone("Europe/Istanbul"));
    sysclock::setNow([] { return QDateTime(QDate(2024, 5, 17), QTime(8, 30, 5), QTimeZone::utc()); });
    const QString a = at(QStringLiteral("Yaz tatili/çay 1.jpg"));
    ASSERT_TRUE(putFile(a, "one"));
    const fileops::TrashResult r = fileops::trash(a);
    ASSERT_EQ(r.error, 0);
    const QString home = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    EXPECT_EQ(r.path, home + QStringLiteral("/files/çay 1.jpg"));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(readFile(r.path), "one");
    const QByteArray expected = "[Trash Info]\nPath=" + QFile::encodeName(env.root()).toPercentEncoding("/") +
                                "/Yaz%20tatili/%C3%A7ay%201.jpg\nDeletionDate=2024-05-17T11:30:05\n";
    EXPECT_EQ(infoOf(r.path), expected);

    // A second file of the same name gets a name of its own and keeps the first.
    ASSERT_TRUE(putFile(a, "two"));
    const fileops::TrashResult r2 = fileops::trash(a);
    ASSERT_EQ(r2.error, 0);
    EXPECT_EQ(r2.path, home + QStringLiteral("/files/çay 1.2.jpg"));
    EXPECT_EQ(readFile(r.path), "one");
    EXPECT_FALSE(infoOf(r2.path).isEmpty());
}

TEST_F(FileOps, PutBackRestoresTheFileAndRemovesItsRecord)
{
    const QString a = at(QStringLiteral("d/a.jpg"));
    ASSERT_TRUE(putFile(a, "one"));
    ASSERT_TRUE(setTimes(a, kOld));
    const fileops::TrashResult r = fileops::trash(a);
    ASSERT_EQ(r.error, 0);
    const QString info = QFileInfo(QFileInfo(r.path).absolutePath()).absolutePath() + QStringLiteral("/info/a.jpg.trashinfo");
    ASSERT_TRUE(QFile::exists(info));

    // The old place is taken: nothing moves and the record stays.
    ASSERT_TRUE(putFile(a, "someone else"));
    EXPECT_EQ(fileops::putBack(r.path, a), EEXIST);
    EXPECT_TRUE(QFile::exists(info));
    ASSERT_TRUE(QFile::remove(a));

    EXPECT_EQ(fileops::putBack(r.path, a), 0);
    EXPECT_EQ(times(a), kOld);
    EXPECT_EQ(readFile(a), "one");
    EXPECT_FALSE(QFile::exists(r.path));
    EXPECT_FALSE(QFile::exists(info));
}

TEST_F(FileOps, TrashOnAnotherVolumeStaysOnThatVolume)
{
    ScratchMount vol(at(QStringLiteral("vol")));
    if (!vol.mounted())
        GTEST_SKIP() << "mounting a private tmpfs is not allowed here: skipping";
    const QString uid = QString::number(::getuid());
    const QString home = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");

    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString trashDir;
    };
    const QString shared = vol.path() + QStringLiteral("/.Trash");
    const Case cases[] = {
        {"no .Trash: .Trash-$uid", [] {}, vol.path() + QStringLiteral("/.Trash-") + uid},
        {"a .Trash without the sticky bit is not used",
         [&] {
             QDir().mkpath(shared);
             ::chmod(QFile::encodeName(shared).constData(), 01777 & ~01000);
         },
         vol.path() + QStringLiteral("/.Trash-") + uid},
        {"a sticky .Trash: .Trash/$uid",
         [&] { ::chmod(QFile::encodeName(shared).constData(), 01777); },
         shared + QLatin1Char('/') + uid},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const QString file = vol.path() + QStringLiteral("/Kamera/IMG_%1.JPG").arg(n++);
        ASSERT_TRUE(putFile(file, "card"));
        const fileops::TrashResult r = fileops::trash(file);
        ASSERT_EQ(r.error, 0);
        EXPECT_EQ(r.path, c.trashDir + QStringLiteral("/files/") + QFileInfo(file).fileName());
        EXPECT_EQ(infoOf(r.path).split('\n').value(1), "Path=Kamera/" + QFile::encodeName(QFileInfo(file).fileName()));
        EXPECT_EQ(mode(c.trashDir), 0700u);
        EXPECT_EQ(fileops::putBack(r.path, file), 0);
        EXPECT_EQ(readFile(file), "card");
    }
    EXPECT_TRUE(names(home + QStringLiteral("/files")).isEmpty());  // never copied home

    // Reached through a link, the record still names the place below the volume's top.
    const QString card = at(QStringLiteral("card"));
    ASSERT_EQ(::symlink(QFile::encodeName(vol.path()).constData(), QFile::encodeName(card).constData()), 0);
    ASSERT_TRUE(putFile(card + QStringLiteral("/DCIM/b.jpg"), "b"));
    const fileops::TrashResult r = fileops::trash(card + QStringLiteral("/DCIM/b.jpg"));
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(r.path.startsWith(vol.path() + QStringLiteral("/.Trash/")));
    EXPECT_EQ(infoOf(r.path).split('\n').value(1), "Path=DCIM/b.jpg");
}

}  // namespace
