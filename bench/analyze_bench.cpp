// Grey measures + feature print of a 768 px thumbnail against decoding a 12 MP JPEG to 768 px, in
// one run; the ratio is printed last (goal: under 25 %).
#include "core/media/analyzer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

QByteArray photoJpeg()
{
    static const QByteArray bytes = [] {
        QImage img(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator r(42);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 3000);
        sky.setColorAt(0, QColor(90, 140, 220));
        sky.setColorAt(1, QColor(120, 110, 70));
        p.fillRect(img.rect(), sky);
        for (int i = 0; i < 400; ++i) {
            p.setPen(QPen(QColor::fromHsv(r.bounded(360), r.bounded(256), r.bounded(256)), r.bounded(1, 12)));
            p.setBrush(QColor::fromHsv(r.bounded(360), r.bounded(256), r.bounded(256)));
            p.drawEllipse(QPointF(r.bounded(4000), r.bounded(3000)), r.bounded(5, 400), r.bounded(5, 400));
        }
        p.end();
        // Sensor-like grain so the entropy coder has a photo's work to do.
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
    }();
    return bytes;
}

QImage decode768()
{
    QByteArray bytes = photoJpeg();
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, "JPEG");
    reader.setScaledSize(reader.size().scaled(768, 768, Qt::KeepAspectRatio));
    return reader.read();
}

void BM_DecodeJpeg12MpTo768(benchmark::State& state)
{
    photoJpeg();
    for (auto _ : state)
        benchmark::DoNotOptimize(decode768());
}
BENCHMARK(BM_DecodeJpeg12MpTo768)->Unit(benchmark::kMillisecond);

void BM_GreyMeasuresAndPrint(benchmark::State& state)
{
    const QImage thumb = decode768();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Analyzer::sharpnessAndBrightness(thumb));
        benchmark::DoNotOptimize(Analyzer::featurePrint(thumb));
    }
}
BENCHMARK(BM_GreyMeasuresAndPrint)->Unit(benchmark::kMillisecond);

void BM_GreyMeasures(benchmark::State& state)
{
    const QImage thumb = decode768();
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyzer::sharpnessAndBrightness(thumb));
}
BENCHMARK(BM_GreyMeasures)->Unit(benchmark::kMillisecond);

void BM_FeaturePrint(benchmark::State& state)
{
    const QImage thumb = decode768();
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyzer::featurePrint(thumb));
}
BENCHMARK(BM_FeaturePrint)->Unit(benchmark::kMillisecond);

class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.iterations > 0)
                perIteration[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);
    const double decode = rec.perIteration["BM_DecodeJpeg12MpTo768"];
    const double ours = rec.perIteration["BM_GreyMeasuresAndPrint"];
    if (decode > 0 && ours > 0)
        std::printf("grey measures + print / decode 12 MP JPEG to 768 px: %.3f (goal < 0.25)\n", ours / decode);
    benchmark::Shutdown();
    return 0;
}
