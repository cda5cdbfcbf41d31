/*
 * Exercises saving, reading, temporary names and private folders on a real file system, inside a
 * temporary environment made for each test. The save tests compare content, mode and the folder
 * listing, because a save must either replace the whole file or leave the old one, with no
 * temporary beside it. Failures come from a hook that returns an error at a chosen stage, and once
 * from a volume that is really full.
 */
#include "platform/storedfile.h"

#include "platform/fileops.h"

#include "support/fileops_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace fovatest;

namespace {

class StoredFile : public ::testing::Test {
protected:
    // The hook outlives the test body, while the lambda installed below refers to that body's
    // locals. Clearing it here also covers a test that ended early at a failed ASSERT.
    void TearDown() override { storedfile::testing::setFault({}); }
    TempEnv env;
};

// Nothing of ours may stay behind in a folder, whatever happened.
void expectOnly(const QString& dir, const QStringList& want)
{
    EXPECT_EQ(names(dir), want) << qPrintable(dir);
}

TEST_F(StoredFile, SaveReplacesTheFilePrivatelyAndLeavesNoTemporary)
{
    const QString dir = env.root() + QStringLiteral("/new/Fova");
    const QString file = dir + QStringLiteral("/ayarlar.json");
    ASSERT_EQ(storedfile::save(file, "{\"a\":1}"), 0);
    EXPECT_EQ(readFile(file), "{\"a\":1}");
    EXPECT_EQ(mode(file), 0600u);
    EXPECT_EQ(mode(dir), 0700u);  // created by the save
    EXPECT_EQ(mode(env.root() + QStringLiteral("/new")), 0700u);

    // Taken before the second save, since the path alone cannot tell a replaced file from one
    // rewritten in place.
    const auto before = fileops::identity(file);
    // The new content is shorter than the old, so bytes left over from the first save would show.
    // The explicit mode takes the place of the 0600 that the first save gave by default.
    ASSERT_EQ(storedfile::save(file, "{}", 0644), 0);
    EXPECT_EQ(readFile(file), "{}");
    EXPECT_EQ(mode(file), 0644u);
    EXPECT_NE(fileops::identity(file), before);  // a new file renamed over the old one
    expectOnly(dir, {QStringLiteral("ayarlar.json")});

    // The explicit length keeps the NUL inside the string. Passed on as a C string, the path would
    // end at "/a" and name another file, so the save must refuse it.
    EXPECT_EQ(storedfile::save(env.root() + QString::fromUtf8("/a\0b", 4), "x"), EINVAL);
}

// A failure at any stage keeps the old file byte for byte and reports the stage's error.
TEST_F(StoredFile, AnyFailureKeepsTheOldFile)
{
    using Stage = storedfile::testing::Stage;
    struct Case {
        const char* name;
        Stage stage;
        int error;
    };
    const Case cases[] = {
        {"open", Stage::open, EACCES}, {"write", Stage::write, ENOSPC}, {"sync", Stage::sync, EIO},
        {"close", Stage::close, EDQUOT}, {"rename", Stage::rename, EROFS},
    };
    const QString file = env.path(QStringLiteral("Gunluk/A.json"));
    ASSERT_TRUE(putFile(file, "old record"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook is asked at each stage with the target path, not the temporary one. Returning 0
        // lets the save go on, so in the "sync" row open and write really happen before EIO stops
        // it.
        storedfile::testing::setFault([&](const QString& path, Stage s) {
            EXPECT_EQ(path, file);
            return s == c.stage ? c.error : 0;
        });
        EXPECT_EQ(storedfile::save(file, "new record that is longer"), c.error);
        EXPECT_EQ(readFile(file), "old record");
        expectOnly(env.path(QStringLiteral("Gunluk")), {QStringLiteral("A.json")});
    }
}

TEST_F(StoredFile, FullFileSystemKeepsTheOldFile)
{
    ScratchMount vol(env.path(QStringLiteral("small")));
    if (!vol.mounted())
        GTEST_SKIP() << "a small file system needs root (mounting a tmpfs): skipping";
    const QString file = vol.path() + QStringLiteral("/ayarlar.json");
    ASSERT_EQ(storedfile::save(file, "{\"kaynaklar\":[\"/foto\"]}"), 0);
    ASSERT_TRUE(fillVolume(vol.path()));
    // One mebibyte is asked of a volume that has just been filled. Either error is accepted, as a
    // full disk and an exhausted quota are reported differently.
    const int r = storedfile::save(file, QByteArray(1 << 20, 'x'));
    EXPECT_TRUE(r == ENOSPC || r == EDQUOT) << r;
    EXPECT_EQ(readFile(file), "{\"kaynaklar\":[\"/foto\"]}");
    // The volume also holds whatever filled it, so this looks for temporary names instead of
    // comparing the whole listing.
    for (const QString& n : names(vol.path()))
        EXPECT_FALSE(storedfile::isTemporaryName(n)) << qPrintable(n);
}

TEST_F(StoredFile, ReadTakesOnlyRegularFilesUpToTheCap)
{
    using R = storedfile::Refusal;
    const QString dir = env.path(QStringLiteral("r"));
    QDir().mkpath(dir);
    ASSERT_TRUE(putFile(dir + QStringLiteral("/ok"), "12345"));
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // reader that opens it plainly would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/fifo")).constData(), 0600), 0);
    // A link to a device that never reaches its end: the type that counts is that of the link's
    // target.
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(dir + QStringLiteral("/zero")).constData()), 0);
    ASSERT_TRUE(putFile(dir + QStringLiteral("/big"), QByteArray(6, 'x')));
    struct Case {
        const char* name;
        R refusal;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"ok", R::none, "12345"},       {"fifo", R::notRegular, {}}, {"zero", R::notRegular, {}},
        {"big", R::tooLarge, {}},       {"missing", R::missing, {}}, {".", R::notRegular, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's name is also the file name, so "." reads the folder itself. The cap of 5 is
        // inclusive: "12345" passes and the six bytes of "big" are refused.
        const storedfile::ReadResult r = storedfile::read(dir + QLatin1Char('/') + QLatin1String(c.name), 5);
        EXPECT_EQ(r.refusal, c.refusal) << qPrintable(r.why());
        EXPECT_EQ(r.bytes, c.bytes);
        EXPECT_EQ(r.ok(), c.refusal == R::none);
        EXPECT_EQ(r.why().isEmpty(), c.refusal == R::none);
    }
}

TEST_F(StoredFile, TemporaryNamesAreRecognisable)
{
    const QString t = storedfile::temporaryPath(QStringLiteral("/a/IMG 1.jpg"));
    EXPECT_TRUE(t.startsWith(QStringLiteral("/a/IMG 1.jpg.fova-")));
    // Dropping the three characters of "/a/" leaves the bare file name, which is what the check
    // takes.
    EXPECT_TRUE(storedfile::isTemporaryName(t.mid(3)));
    EXPECT_NE(t, storedfile::temporaryPath(QStringLiteral("/a/IMG 1.jpg")));
    // Near misses: no marker at all, too few digits, a g in the place of the last hex digit, and a
    // further extension after .tmp.
    for (const char* n : {"IMG.jpg", ".fova-1234.tmp", "x.fova-0123456789abcdeg.tmp", "x.fova-0123456789abcdef.tmp.jpg"})
        EXPECT_FALSE(storedfile::isTemporaryName(QString::fromLatin1(n))) << n;
}

TEST_F(StoredFile, PrivateFolderNarrowsOurFolder)
{
    const QString dir = env.path(QStringLiteral("data/Fova/Gunluk"));
    ASSERT_TRUE(QDir().mkpath(dir));
    // The mode mkpath gives depends on the umask, so the wide starting mode is set explicitly.
    ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0755), 0);
    EXPECT_EQ(storedfile::privateFolder(dir), 0);
    EXPECT_EQ(mode(dir), 0700u);
    EXPECT_EQ(storedfile::privateFolder(env.root() + QStringLiteral("/fresh/one")), 0);
    EXPECT_EQ(mode(env.root() + QStringLiteral("/fresh/one")), 0700u);
}

}  // namespace
