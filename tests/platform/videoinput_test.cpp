#include "platform/video/videoinput.h"

#include "platform/video/videoframe.h"
#include "platform/video/videometa.h"
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The sockets this process holds: the targets "socket:[inode]" of /proc/self/fd.
QSet<QString> sockets()
{
    QSet<QString> out;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files | QDir::Dirs)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        const QString name = target.section(u'/', -1);
        if (name.startsWith(u"socket:"))
            out.insert(name);
    }
    return out;
}

// Watches, for as long as it lives, whether any socket appears beside the ones held at its start.
class SocketWatch {
public:
    SocketWatch() : before_(sockets())
    {
        thread_ = std::thread([this] {
            while (!stop_) {
                if (!(sockets() - before_).isEmpty())
                    seen_ = true;
                std::this_thread::yield();
            }
        });
    }
    ~SocketWatch() { finish(); }
    bool seen()
    {
        finish();
        return seen_;
    }

private:
    void finish()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    QSet<QString> before_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> seen_{false};
    std::thread thread_;
};

// A TCP listener on the loopback; `connected()` tells whether anyone knocked.
class Listener {
public:
    Listener()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 4) == 0
            && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~Listener()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int port() const { return port_; }
    bool connected() const
    {
        const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c >= 0)
            ::close(c);
        return c >= 0;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The offset of a box's payload: the first box of that type anywhere in the bytes.
qsizetype payloadOf(const QByteArray& mp4, const char* type)
{
    const qsizetype at = mp4.indexOf(type);
    return at < 0 ? -1 : at + 4;
}

void putBe32(QByteArray& b, qsizetype at, quint32 v)
{
    b[at] = char(v >> 24), b[at + 1] = char((v >> 16) & 0xff), b[at + 2] = char((v >> 8) & 0xff),
    b[at + 3] = char(v & 0xff);
}

}  // namespace

// Text files named like videos: a session description that would make the demuxer listen on a UDP
// port, one that would join a multicast group, and a streaming manifest that would fetch its
// segment over HTTP from the listener here. None may reach the network, through either reader.
TEST(VideoInput, DisguisedStreamsOpenNoSocket)
{
    fovatest::TempEnv env;
    Listener listener;
    ASSERT_GT(listener.port(), 0);
    const QByteArray sdp = "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=clip\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                           "m=video 47004 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";
    const QByteArray multicast = "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=clip\r\nc=IN IP4 239.255.42.42/1\r\nt=0 0\r\n"
                                 "m=video 47006 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";
    const QByteArray dash = QStringLiteral(
        R"(<?xml version="1.0" encoding="UTF-8"?>
<MPD xmlns="urn:mpeg:dash:schema:mpd:2011" type="static" mediaPresentationDuration="PT2S" minBufferTime="PT1S"
     profiles="urn:mpeg:dash:profile:isoff-on-demand:2011">
  <Period><AdaptationSet mimeType="video/mp4">
    <Representation id="1" bandwidth="100000" width="160" height="120" codecs="avc1.42c00d">
      <BaseURL>http://127.0.0.1:%1/seg.mp4</BaseURL>
      <SegmentBase indexRange="0-100"><Initialization range="0-100"/></SegmentBase>
    </Representation>
  </AdaptationSet></Period>
</MPD>
)").arg(listener.port()).toUtf8();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"sdp.mp4", sdp}, {"multicast.mp4", multicast}, {"dash.mp4", dash}};
    constexpr auto deadline = 2000ms;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.path(QString::fromLatin1(c.name));
        ASSERT_TRUE(fovatest::writeFile(path, c.bytes));
        SocketWatch watch;
        const auto start = video::Clock::now();
        EXPECT_TRUE(video::frameAt(path, 0.5, 160, deadline).isNull());
        EXPECT_FALSE(videometa::read(path, int(deadline.count())).opened);
        EXPECT_FALSE(videometa::readBuffer(c.bytes, int(deadline.count())).opened);
        EXPECT_LT(video::Clock::now() - start, deadline);
        EXPECT_FALSE(watch.seen());
        EXPECT_FALSE(listener.connected());
    }
}

// An MP4 whose sample table declares 60 million samples of a fixed size it does not hold: FFmpeg
// would build an index of gigabytes before reading a frame, so both readers refuse it up front.
TEST(VideoInput, SampleTablesBeyondTheBudgetAreRefused)
{
    fovatest::TempEnv env;
    const QString plain = env.path(QStringLiteral("plain.mp4"));
    ASSERT_TRUE(fovatest::makeVideo(plain, QStringLiteral("testsrc2=s=160x120:r=25:d=1")));
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    {
        const auto source = video::bufferSource(bytes);
        EXPECT_EQ(video::Input::declaredSamples(*source, video::Clock::now() + 5s), 25);
        EXPECT_TRUE(video::Input::open(*source, 5s));
    }

    // Same box sizes: a fixed sample size, then the count; the per-sample table is left unread.
    const qsizetype stsz = payloadOf(bytes, "stsz");
    ASSERT_GT(stsz, 0);
    putBe32(bytes, stsz + 4, 1000);
    putBe32(bytes, stsz + 8, 60'000'000);
    const QString huge = env.path(QStringLiteral("huge.mp4"));
    ASSERT_TRUE(fovatest::writeFile(huge, bytes));
    const auto source = video::bufferSource(bytes);
    EXPECT_EQ(video::Input::declaredSamples(*source, video::Clock::now() + 5s), 60'000'000);
    const auto start = video::Clock::now();
    EXPECT_FALSE(video::Input::open(*source, 5s));
    EXPECT_FALSE(videometa::read(huge).opened);
    EXPECT_TRUE(video::frameAt(huge, 0.5, 160, 8s).isNull());
    EXPECT_LT(video::Clock::now() - start, 2s);
    EXPECT_EQ(ByteBudget::shared().inUse(), 0);

    // Not an ISO media file: nothing declared, the other demuxers index what the file holds.
    const auto text = video::bufferSource(QByteArrayLiteral("RIFF\0\0\0\0AVI LIST"));
    EXPECT_EQ(video::Input::declaredSamples(*text, video::Clock::now() + 5s), 0);
}
