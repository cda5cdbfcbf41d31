#pragma once

// The shared fixture of the analysis benchmarks: a synthetic 12 MP photo encoded once, its 768 px
// decode (the yardstick every ratio divides by), and a reporter that keeps each benchmark's time.
// Both sides are single-threaded and timed by their CPU time, so the ratio holds while other
// processes keep the machine's other cores busy.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace benchphoto {

// A 4000 × 3000 JPEG (quality 90) of shapes on a sky, with sensor-like grain so the entropy coder has
// a photo's work to do; `overlay` is drawn into `where` when given.
inline QByteArray photoJpeg(int shapes, int maxRadius, const QImage& overlay = {}, const QRect& where = {})
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator r(42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor(90, 140, 220));
    sky.setColorAt(1, QColor(120, 110, 70));
    p.fillRect(img.rect(), sky);
    for (int i = 0; i < shapes; ++i) {
        p.setPen(QPen(QColor::fromHsv(r.bounded(360), r.bounded(256), r.bounded(256)), r.bounded(1, 12)));
        p.setBrush(QColor::fromHsv(r.bounded(360), r.bounded(256), r.bounded(256)));
        p.drawEllipse(QPointF(r.bounded(4000), r.bounded(3000)), r.bounded(5, maxRadius), r.bounded(5, maxRadius));
    }
    if (!overlay.isNull())
        p.drawImage(where, overlay);
    p.end();
    for (int y = 0; y < img.height(); ++y) {
        QRgb* s = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(r.bounded(13)) - 6;
            s[x] = qRgb(qBound(0, qRed(s[x]) + n, 255), qBound(0, qGreen(s[x]) + n, 255), qBound(0, qBlue(s[x]) + n, 255));
        }
    }
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 90);
    return b;
}

inline QImage decode768(QByteArray bytes)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, "JPEG");
    reader.setScaledSize(reader.size().scaled(768, 768, Qt::KeepAspectRatio));
    return reader.read();
}

class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;  // CPU time, or clock time for real-time benchmarks
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.iterations <= 0)
                continue;
            const std::string name = r.benchmark_name();
            const bool clock = name.size() > 10 && name.compare(name.size() - 10, 10, "/real_time") == 0;
            perIteration[name] = clock ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The body of each program's BM_DecodeJpeg12MpTo768: decoding `bytes` to 768 px.
inline void decodeLoop(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decode768(bytes));
}

// Runs the benchmarks, then `more` (other figures from the recorded times), then prints
// "<what> / decode 12 MP JPEG to 768 px: <ratio> (<goal>)" for the benchmark `ours` against
// BM_DecodeJpeg12MpTo768, last.
inline int runAgainstDecode(int argc, char** argv, const char* ours, const char* what, const char* goal,
                            const std::function<void(const Recorder&)>& more = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);
    if (more)
        more(rec);
    const double decode = rec.perIteration["BM_DecodeJpeg12MpTo768"];
    const double mine = rec.perIteration[ours];
    if (decode > 0 && mine > 0)
        std::printf("%s / decode 12 MP JPEG to 768 px: %.3f (%s)\n", what, mine / decode, goal);
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchphoto
