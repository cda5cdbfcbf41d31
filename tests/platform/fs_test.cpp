/*
 * Builds small folder trees in a temporary place and checks which paths a walk reports, in what
 * order and with what metadata. The walking tests lay out files through the fixture, then mostly
 * go through walk(), which ties a Walker to a result list and feeds it the roots in turn. The
 * expected lists are ordered, so sequence is tested along with content. Tests that lower the
 * descriptor limit or close a folder put that back before they compare.
 */
#include "platform/fs.h"

#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One Walker serves all the roots, so what it has already reported under one root still counts for
// the next. A configured walker keeps its own wantFile, but file is replaced on each call, because
// it captures the local list and must not be run after this returns.
QStringList walk(const QStringList& roots, fs::Walker* configured = nullptr)
{
    fs::Walker local;
    fs::Walker& w = configured ? *configured : local;
    QStringList out;
    if (!w.wantFile)
        w.wantFile = [](const QString& name) { return name.endsWith(u".jpg"); };
    w.file = [&out](const QString& p) { out << p; };
    for (const QString& r : roots)
        w.walk(r);
    return out;
}

class FsTest : public ::testing::Test {
protected:
    // Must stay declared before root, whose initialiser calls env.path().
    fovatest::TempEnv env;
    QString root = env.path(QStringLiteral("tree"));
    QString at(const QString& rel) const { return root + u'/' + rel; }
    // Writes exactly one byte, which the size check in StatGivesSizeAndDates relies on. A failed
    // ASSERT leaves only this helper, not the calling test.
    void touch(const QString& rel) { ASSERT_TRUE(fovatest::writeBytes(at(rel), "x")); }
};

}  // namespace

TEST_F(FsTest, WalkSkipsHiddenLinksAndSpecialFilesInNameOrder)
{
    touch(QStringLiteral("b.jpg"));
    touch(QStringLiteral("a.jpg"));
    touch(QStringLiteral("notes.txt"));
    touch(QStringLiteral(".hidden.jpg"));
    touch(QStringLiteral(".cache/inside.jpg"));
    touch(QStringLiteral("sub/deep/c.jpg"));
    touch(QStringLiteral("sub/d.jpg"));
    ASSERT_EQ(symlink(qPrintable(at("a.jpg")), qPrintable(at("link.jpg"))), 0);
    ASSERT_EQ(symlink(qPrintable(at("sub")), qPrintable(at("linkdir"))), 0);
    // The name passes the .jpg filter, so only the file type can keep the pipe out.
    ASSERT_EQ(mkfifo(qPrintable(at("pipe.jpg")), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(at("folder.jpg")));  // a folder with a media name is no file

    EXPECT_EQ(walk({root}), QStringList({at("a.jpg"), at("b.jpg"), at("sub/d.jpg"), at("sub/deep/c.jpg")}));
}

TEST_F(FsTest, EachFileOnceAcrossOverlappingRootsAndHardLinks)
{
    touch(QStringLiteral("a.jpg"));
    touch(QStringLiteral("sub/b.jpg"));
    ASSERT_EQ(link(qPrintable(at("a.jpg")), qPrintable(at("sub/hard.jpg"))), 0);
    // The subfolder first: its files keep their first place, the parent adds only the rest.
    EXPECT_EQ(walk({at("sub"), root, at("sub/"), root}), QStringList({at("sub/b.jpg"), at("sub/hard.jpg")}));
}

TEST_F(FsTest, WideTreeInWalkOrderWithSizes)
{
    // Enough folders for the listing threads to work ahead of the walk.
    QStringList expected;
    for (int d = 0; d < 30; ++d)
        for (const char* sub : {"s0", "s1"})
            for (const char* name : {"a.jpg", "b.jpg"}) {
                const QString rel = QString::asprintf("d%02d/%s/%s", d, sub, name);
                // Sizes run from 1 to 120 bytes, each different, so info handed over with the
                // wrong path shows up in the size list.
                ASSERT_TRUE(fovatest::writeBytes(at(rel), QByteArray(int(expected.size()) + 1, 'x')));
                expected << at(rel);
            }
    // Hard links met later in walk order are left out; the first name stays.
    ASSERT_EQ(link(qPrintable(at("d00/s0/a.jpg")), qPrintable(at("d29/s1/link.jpg"))), 0);
    // Here the new name comes first in walk order, so it replaces the original: c.jpg goes in at
    // index 14 with the 32 bytes of d07/s1/b.jpg, between files of 14 and 15 bytes.
    ASSERT_EQ(link(qPrintable(at("d07/s1/b.jpg")), qPrintable(at("d03/s0/c.jpg"))), 0);
    expected.insert(expected.indexOf(at("d03/s0/b.jpg")) + 1, at("d03/s0/c.jpg"));
    expected.removeAll(at("d07/s1/b.jpg"));
    QList<qint64> sizes;
    for (const QString& p : std::as_const(expected))
        sizes << QFileInfo(p).size();

    EXPECT_EQ(walk({root}), expected);
    fs::Walker w;
    w.wantFile = [](const QString& name) { return name.endsWith(u".jpg"); };
    QStringList listed;
    QList<qint64> listedSizes;
    w.fileWithInfo = [&](const QString& p, const fs::FileInfo& info) {
        listed << p;
        listedSizes << info.size;
        EXPECT_TRUE(info.modified.has_value());
    };
    w.walk(root);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(listedSizes, sizes);
}

TEST_F(FsTest, ManySubfoldersUnderALowDescriptorLimit)
{
    // A folder per day of a year: the walk must not hold a descriptor per folder waiting its turn.
    QStringList expected;
    for (int d = 0; d < 300; ++d) {
        const QString rel = QString::asprintf("day%03d/a.jpg", d);
        touch(rel);
        expected << at(rel);
    }
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    struct rlimit low = old;
    // Only the soft limit drops, so an ordinary process may raise it again.
    low.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const QStringList got = walk({root});
    // Restored before any assertion can return, or later tests in this process would run with 64
    // descriptors.
    setrlimit(RLIMIT_NOFILE, &old);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_EQ(got, expected);
}

TEST_F(FsTest, FolderFilterAndCancel)
{
    touch(QStringLiteral("keep/a.jpg"));
    touch(QStringLiteral("skip/b.jpg"));
    touch(QStringLiteral("zz/c.jpg"));
    fs::Walker w;
    w.enterFolder = [](const QString&, const QString& name) { return name != u"skip"; };
    EXPECT_EQ(walk({root}, &w), QStringList({at("keep/a.jpg"), at("zz/c.jpg")}));

    int folders = 0;
    fs::Walker c;
    // The count reads 1 at the root, 2 at "keep" and 3 at the next folder, where the walk ends
    // before "zz" is reached.
    c.cancel = [&folders] { return ++folders > 2; };  // the root and "keep", then stop
    EXPECT_EQ(walk({root}, &c), QStringList({at("keep/a.jpg")}));
}

TEST_F(FsTest, MissingAndUnreadableRootsGiveNothing)
{
    touch(QStringLiteral("a.jpg"));
    // a.jpg exists and has a wanted name, yet a root that is a file is not listed.
    EXPECT_TRUE(walk({at("missing"), at("a.jpg"), QString()}).isEmpty());
}

TEST_F(FsTest, UnreadableFolderIsSkippedSilently)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: permissions do not keep root out of a folder";
    touch(QStringLiteral("open/a.jpg"));
    touch(QStringLiteral("closed/b.jpg"));
    ASSERT_EQ(chmod(qPrintable(at("closed")), 0), 0);
    const QStringList got = walk({root});
    chmod(qPrintable(at("closed")), 0700);
    EXPECT_EQ(got, QStringList({at("open/a.jpg")}));
}

TEST_F(FsTest, NonUtf8NamesAreSkipped)
{
    touch(QStringLiteral("good.jpg"));
    // The byte 0xff never occurs in valid UTF-8, so the path is put together as bytes and opened
    // with fopen. The escape ends at the dot, which is no hex digit.
    const QByteArray bad = QFile::encodeName(root) + "/bad\xff.jpg";
    FILE* f = fopen(bad.constData(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(walk({root}), QStringList({at("good.jpg")}));
}

TEST_F(FsTest, PseudoFileSystemsAreNotEntered)
{
    if (!fs::isPseudoFileSystem(QStringLiteral("/proc")))
        GTEST_SKIP() << "/proc is not mounted here";
    EXPECT_FALSE(fs::isPseudoFileSystem(root));
    // From "/", only the kernel's folders are offered; none of them may be looked into.
    QStringList asked;
    fs::Walker w;
    // The filter would let the walk go deeper into /proc and /sys, so a recorded path with a
    // second slash, such as /proc/1, means the walker itself went in.
    w.enterFolder = [&asked](const QString& path, const QString&) {
        asked << path;
        return path == u"/proc" || path == u"/sys" || path.startsWith(u"/proc/") || path.startsWith(u"/sys/");
    };
    w.wantFile = [](const QString&) { return true; };
    walk({QStringLiteral("/")}, &w);
    for (const QString& p : asked)
        EXPECT_EQ(p.count(u'/'), 1) << qPrintable(p);
    EXPECT_TRUE(walk({QStringLiteral("/proc")}).isEmpty());
}

TEST_F(FsTest, StatGivesSizeAndDates)
{
    touch(QStringLiteral("a.jpg"));
    const QDateTime past(QDate(2020, 3, 4), QTime(5, 6, 7), Qt::UTC);
    ASSERT_TRUE(fovatest::setModified(at("a.jpg"), past));
    const auto info = fs::stat(at("a.jpg"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->size, 1);
    EXPECT_EQ(info->modified, past);
    // Not every file system records a birth time. Where there is one, it is the moment of this
    // test's write, which setting the modification date to 2020 leaves alone.
    if (info->birth) {
        EXPECT_GT(*info->birth, past);
    }
    EXPECT_FALSE(fs::stat(at("missing.jpg")));
}
