/*
 * Checks that video::frameAt returns an upright, size-limited RGB32 frame for a given second of a
 * clip, and a null image when it cannot. The tests build their inputs inside a TempEnv and judge
 * most frames by the colour of one pixel, so a wrong moment or a wrong turn shows as red in place
 * of blue or the reverse. The first three tests pass frameAt a path; the last passes a ByteSource,
 * StallingSource, whose reads block until the deadline they are given. That way the test can tell
 * whether the time limit given to frameAt really reaches the reads.
 */
#include "platform/video/videoframe.h"

#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// Red for the first 0.4 s, blue after: the frame at 0.5 s must be blue.
const QString kRedThenBlue = QStringLiteral(
    "color=c=black:s=160x120:r=25:d=%1,format=gbrp,geq=r='if(lt(T,0.4),255,0)':g=0:b='if(lt(T,0.4),0,255)'");

// The limits leave room for the colour shift of lossy coding and YUV conversion, so a pure 255
// need not come back exact.
bool reddish(QRgb c)
{
    return qRed(c) > 160 && qGreen(c) < 90 && qBlue(c) < 90;
}

bool bluish(QRgb c)
{
    return qBlue(c) > 160 && qRed(c) < 90 && qGreen(c) < 90;
}

// Serves a file's first bytes, then stalls: every later read waits for the deadline it is handed,
// as a pollable source that never delivers would.
class StallingSource final : public video::ByteSource {
public:
    // servedBytes must not exceed the size of the bytes: read() clamps to served_ alone and would
    // otherwise copy past the end of the array.
    StallingSource(QByteArray bytes, int servedBytes) : bytes_(std::move(bytes)), served_(servedBytes) {}

    int read(uint8_t* buf, int size, video::Clock::time_point deadline) override
    {
        if (pos_ < served_) {
            // A read that straddles the limit is cut short and does not stall: with 4096 bytes
            // served, pos_ at 4000 and a size of 1000, n is 96, and it is the next read that
            // stalls.
            const int n = int(std::min<qint64>(size, served_ - pos_));
            memcpy(buf, bytes_.constData() + pos_, size_t(n));
            pos_ += n;
            return n;
        }
        ++stalls;
        std::unique_lock lock(m_);
        // Nothing notifies cv_ and the predicate is constantly false, so a spurious wakeup cannot
        // end the wait early; a deadline already past returns at once.
        cv_.wait_until(lock, deadline, [] { return false; });
        return -1;
    }
    bool seek(int64_t pos) override
    {
        // The end itself is a legal position. Seeking beyond served_ also succeeds, and only the
        // read after it stalls; seeking back makes the served bytes readable again.
        if (pos < 0 || pos > bytes_.size())
            return false;
        pos_ = pos;
        return true;
    }
    int64_t size() const override { return bytes_.size(); }

    int stalls = 0;

private:
    QByteArray bytes_;
    qint64 served_;
    qint64 pos_ = 0;
    std::mutex m_;
    std::condition_variable cv_;
};

}  // namespace

TEST(VideoFrame, FrameAtHalfASecondFitToSize)
{
    fovatest::TempEnv env;
    const QString path = env.path(QStringLiteral("v.mp4"));
    ASSERT_TRUE(fovatest::makeVideo(path, kRedThenBlue.arg(1.5)));
    // A limit of 80 halves the 160×120 clip, while 1000 exceeds both sides, and the frame must
    // then keep its own size and not be enlarged.
    for (auto [maxPixel, size] : {std::pair{80, QSize(80, 60)}, std::pair{1000, QSize(160, 120)}}) {
        SCOPED_TRACE(maxPixel);
        const QImage img = video::frameAt(path, 0.5, maxPixel, 8s);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), size);
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_TRUE(bluish(img.pixel(img.width() / 2, img.height() / 2))) << std::hex << img.pixel(img.width() / 2, img.height() / 2);
    }
    // Asked before the change, the same clip answers red.
    EXPECT_TRUE(reddish(video::frameAt(path, 0.1, 80, 8s).pixel(40, 30)));
}

// The red quarter is top-left in the coded frames; the display matrix (written by ffmpeg's
// "rotate" tag on a remux) moves it where ffmpeg's own player shows it.
TEST(VideoFrame, DisplayMatrixTurnsTheFrameUpright)
{
    fovatest::TempEnv env;
    const QString coded = env.path(QStringLiteral("coded.mp4"));
    ASSERT_TRUE(fovatest::makeVideo(
        coded, QStringLiteral("color=c=blue:s=160x120:r=25:d=1.5,drawbox=x=0:y=0:w=80:h=60:color=red:t=fill")));
    // redAt is in pixels of the scaled output, where the unturned red quarter measures 40×30. For
    // "90" the output is 60×80 and red fills x 0–29 and y 40–79, so (10, 70) lies well away from
    // the colour edges.
    struct Case {
        const char* rotateTag;
        QSize size;
        QPoint redAt;
    } cases[] = {
        {"0", {80, 60}, {10, 10}},
        {"90", {60, 80}, {10, 70}},    // turned counter-clockwise: red bottom-left
        {"270", {60, 80}, {50, 10}},   // turned clockwise (a phone held upright): red top-right
        {"180", {80, 60}, {70, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotateTag);
        const QString path = env.path(QStringLiteral("r%1.mp4").arg(QString::fromLatin1(c.rotateTag)));
        // Copying the stream leaves the coded pictures as they are, so the cases differ only in
        // the rotation stored in the container.
        ASSERT_TRUE(fovatest::runTool(QStringLiteral("ffmpeg"),
                                      {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                                       QStringLiteral("-y"), QStringLiteral("-i"), coded, QStringLiteral("-c"),
                                       QStringLiteral("copy"), QStringLiteral("-metadata:s:v"),
                                       QStringLiteral("rotate=") + QString::fromLatin1(c.rotateTag), path}));
        const QImage img = video::frameAt(path, 0.5, 80, 8s);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), c.size);
        EXPECT_TRUE(reddish(img.pixel(c.redAt))) << std::hex << img.pixel(c.redAt);
    }
}

TEST(VideoFrame, ShortBrokenAndOddInputsGiveNothing)
{
    fovatest::TempEnv env;
    const QString shortClip = env.path(QStringLiteral("short.mp4"));
    // This clip ends before the 0.5 s asked for below, so there is no frame at that time to
    // return.
    ASSERT_TRUE(fovatest::makeVideo(shortClip, kRedThenBlue.arg(0.3)));
    const QString audioOnly = env.path(QStringLiteral("audio.m4a"));
    ASSERT_TRUE(fovatest::runTool(QStringLiteral("ffmpeg"),
                                  {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("sine=d=1"), QStringLiteral("-c:a"), QStringLiteral("aac"), audioOnly}));
    const QString whole = env.path(QStringLiteral("whole.mp4"));
    ASSERT_TRUE(fovatest::makeVideo(whole, kRedThenBlue.arg(1.5)));
    QFile f(whole);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QString truncated = env.path(QStringLiteral("truncated.mp4"));
    ASSERT_TRUE(fovatest::writeFile(truncated, bytes.left(bytes.size() / 3)));
    const QString garbage = env.path(QStringLiteral("garbage.mov"));
    ASSERT_TRUE(fovatest::writeFile(garbage, QByteArray(20000, '\x42')));
    const QString fifo = env.path(QStringLiteral("fifo.mp4"));
    // No process opens the other end, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);

    struct Case {
        const char* name;
        QString path;
    } cases[] = {
        {"clip of 0.3 s", shortClip}, {"no video stream", audioOnly}, {"garbage", garbage},
        {"a FIFO", fifo},             {"missing", env.root() + QStringLiteral("/none.mp4")},
        {"a folder", env.root()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(video::frameAt(c.path, 0.5, 160, 8s).isNull());
    }
    // Whatever the cut leaves, it must neither crash nor hang.
    (void)video::frameAt(truncated, 0.5, 160, 8s);
    // A size limit of 0 gives a null image even though an identical clip yields frames at other
    // limits.
    EXPECT_TRUE(video::frameAt(whole, 0.5, 0, 8s).isNull());
}

TEST(VideoFrame, StalledStreamGivesNothingAtTheDeadline)
{
    fovatest::TempEnv env;
    const QString path = env.path(QStringLiteral("v.mp4"));
    // The index first, so the demuxer gets past the header before the stall.
    ASSERT_TRUE(fovatest::makeVideo(path, QStringLiteral("testsrc2=s=320x240:r=25:d=1.5"),
                                    {QStringLiteral("-movflags"), QStringLiteral("+faststart")}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    // The control run: with every byte served the frame must come out. A read at the very end of
    // the data would count as a stall too, because pos_ then equals served_, so 0 also means the
    // reader never asked for more than there is.
    StallingSource whole(bytes, int(bytes.size()));
    EXPECT_FALSE(video::frameAt(whole, 0.5, 160, 8s).isNull());
    EXPECT_EQ(whole.stalls, 0);

    // At least one stall proves that the null image came from a read waiting out the 200 ms, and
    // not from the source being refused before the data ran dry.
    StallingSource stalled(bytes, 4096);
    EXPECT_TRUE(video::frameAt(stalled, 0.5, 160, 200ms).isNull());
    EXPECT_GE(stalled.stalls, 1);
}
