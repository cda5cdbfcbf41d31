/*
 * Checks what videometa reports about a video's container: whether it opened, its displayed size,
 * its creation time and its other metadata entries. The tests write small clips or raw bytes into
 * the fixture's temporary folder and read them back by path; the damaged and foreign inputs also
 * go through readBuffer, which must refuse the same bytes without a file. The last test covers
 * limits on the read itself, namely a spent deadline and paths that are not regular files.
 */
#include "platform/video/videometa.h"

#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class VideoMetaTest : public ::testing::Test {
protected:
    fovatest::TempEnv env;
};

// Returns the first entry with this key. A missing key and an entry with an empty value both give
// an empty string.
QString value(const videometa::Properties& p, const QString& key)
{
    for (const auto& [k, v] : p.metadata)
        if (k == key)
            return v;
    return {};
}

}  // namespace

TEST_F(VideoMetaTest, ContainerEntriesCreationTimeAndSize)
{
    const QString path = env.path(QStringLiteral("a.mov"));
    // Without use_metadata_tags the MOV muxer writes only the keys it knows, and the
    // com.apple.quicktime entries would not reach the file under their own names.
    ASSERT_TRUE(fovatest::writeVideo(
        path,
        {"-metadata", "creation_time=2021-05-03T10:00:00Z", "-movflags", "use_metadata_tags", "-metadata",
         "com.apple.quicktime.creationdate=2021-05-03T13:00:00+0300", "-metadata", "location=+41.0082+028.9784/",
         "-metadata", "com.apple.quicktime.model=iPhone 13"},
        {320, 240}));
    const auto p = videometa::read(path);
    EXPECT_TRUE(p.opened);
    EXPECT_EQ(p.width, 320);
    EXPECT_EQ(p.height, 240);
    ASSERT_TRUE(p.creationTime);
    // Only the prefix is compared, since fractions of a second and a zone mark may follow it.
    EXPECT_TRUE(p.creationTime->startsWith(u"2021-05-03T10:00:00")) << qPrintable(*p.creationTime);
    EXPECT_EQ(value(p, "com.apple.quicktime.creationdate"), QStringLiteral("2021-05-03T13:00:00+0300"));
    EXPECT_EQ(value(p, "location"), QStringLiteral("+41.0082+028.9784/"));
    EXPECT_EQ(value(p, "com.apple.quicktime.model"), QStringLiteral("iPhone 13"));
    // The creation time is reported through its own field only and must not appear a second time
    // among the entries.
    EXPECT_TRUE(value(p, "creation_time").isEmpty());
}

TEST_F(VideoMetaTest, QuarterTurnSwapsTheSize)
{
    const QString path = env.path(QStringLiteral("turned.mp4"));
    // The clip is coded as 320×176 and marked as turned, so the size read back must be the one a
    // viewer sees, 176×320.
    ASSERT_TRUE(fovatest::writeVideo(path, {}, {320, 176}, true));
    const auto p = videometa::read(path);
    EXPECT_EQ(p.width, 176);
    EXPECT_EQ(p.height, 320);
}

TEST_F(VideoMetaTest, ContainersWithoutStatedSizeAreProbed)
{
    const QString path = env.path(QStringLiteral("a.mpg"));
    ASSERT_TRUE(fovatest::writeVideo(path, {"-f", "mpeg"}, {160, 96}));
    const auto p = videometa::read(path);
    EXPECT_TRUE(p.opened);
    EXPECT_EQ(p.width, 160);
    EXPECT_EQ(p.height, 96);
}

TEST_F(VideoMetaTest, DamagedAndForeignFilesGiveNothing)
{
    // Kept in memory after the inner block so that the cut files below can be made from one intact
    // clip.
    QByteArray good;
    {
        const QString path = env.path(QStringLiteral("good.mp4"));
        ASSERT_TRUE(fovatest::writeVideo(path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        good = f.readAll();
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty.mp4", {}},
        {"zeros.mov", QByteArray(65536, '\0')},
        {"text.mkv", "hello"},
        // A playlist in video clothing would make FFmpeg open the files it names.
        {"list.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n/etc/hostname\n#EXT-X-ENDLIST\n"},
        {"concat.mov", "ffconcat version 1.0\nfile '/etc/hostname'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.path(QString::fromLatin1(c.name));
        ASSERT_TRUE(fovatest::writeBytes(path, c.bytes));
        EXPECT_FALSE(videometa::read(path).opened);
        EXPECT_FALSE(videometa::readBuffer(c.bytes).opened);
    }
    // Cut files never crash; the header may or may not survive.
    for (const qsizetype n : {qsizetype(16), good.size() / 2, good.size() - 7}) {
        const QString path = env.path(QStringLiteral("cut.mp4"));
        ASSERT_TRUE(fovatest::writeBytes(path, good.left(n)));
        (void)videometa::read(path);
        (void)videometa::readBuffer(good.left(n));
    }
    EXPECT_FALSE(videometa::read(env.path(QStringLiteral("missing.mp4"))).opened);
}

TEST_F(VideoMetaTest, DeadlineAndSpecialFiles)
{
    const QString path = env.path(QStringLiteral("a.mp4"));
    ASSERT_TRUE(fovatest::writeVideo(path));
    // The same file opens under the default deadline, so the refusal that follows can only come
    // from the time limit of 0.
    EXPECT_TRUE(videometa::read(path).opened);
    // The deadline reaches FFmpeg's reads: a spent one ends the open.
    EXPECT_FALSE(videometa::read(path, 0).opened);
    // A FIFO with a silent writer would block a read for good; it is refused up front.
    const QString fifo = env.path(QStringLiteral("pipe.mov"));
    ASSERT_EQ(mkfifo(qPrintable(fifo), 0600), 0);
    // On Linux, opening a FIFO for both reading and writing succeeds without a peer. The
    // descriptor then counts as a writer that sends nothing, so a reader would get neither data
    // nor an end of file. It must stay open until the read below has returned.
    const int wfd = ::open(qPrintable(fifo), O_RDWR | O_NONBLOCK);
    ASSERT_GE(wfd, 0);
    EXPECT_FALSE(videometa::read(fifo).opened);
    ::close(wfd);
    EXPECT_FALSE(videometa::read(env.path(QStringLiteral("."))).opened);
}
