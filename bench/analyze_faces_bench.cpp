// The whole analysis of a 768 px photo with every pass (print, grey measures, text lines, faces
// with eye state, capture quality and face prints), single thread, against decoding a 12 MP JPEG
// to 768 px, in one run; the ratio is printed last (goal: within 3×). The per-pass lines show
// where the time goes, and what the face detector's scan scale costs.
#include "core/media/analyzer.h"
#include "platform/vision/facedetector.h"
#include "platform/vision/textdetector.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The astronaut from the unpacked Debian samples, when there, so the face passes have a face.
QImage portrait()
{
    QString base = qEnvironmentVariable("FOVA_SAMPLES");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache/fova-samples");
    QDirIterator it(base + QStringLiteral("/root"), {QStringLiteral("astronaut.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? QImage(it.next()) : QImage();
}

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
        for (int i = 0; i < 300; ++i) {
            p.setPen(QPen(QColor::fromHsv(r.bounded(360), r.bounded(256), r.bounded(256)), r.bounded(1, 12)));
            p.setBrush(QColor::fromHsv(r.bounded(360), r.bounded(256), r.bounded(256)));
            p.drawEllipse(QPointF(r.bounded(4000), r.bounded(3000)), r.bounded(5, 300), r.bounded(5, 300));
        }
        const QImage face = portrait();
        if (!face.isNull())
            p.drawImage(QRect(1200, 600, 1600, 1600), face);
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

void BM_AnalyzeAllPasses(benchmark::State& state)
{
    const QImage thumb = decode768();
    vision::faceProvider().available();  // the model loads once, outside the timing
    std::size_t faces = 0;
    for (auto _ : state) {
        const Analysis a = Analyzer::analyze(thumb, false, true, true, true);
        faces = a.faces.size();
        benchmark::DoNotOptimize(a);
    }
    state.counters["faces"] = double(faces);
}
BENCHMARK(BM_AnalyzeAllPasses)->Unit(benchmark::kMillisecond);

void BM_FaceScan(benchmark::State& state)
{
    const QImage thumb = decode768();
    vision::FaceDetector detector({}, double(state.range(0)) / 10.0);
    detector.available();
    std::size_t faces = 0;
    for (auto _ : state) {
        const auto f = detector.faces(thumb);
        faces = f.size();
        benchmark::DoNotOptimize(f);
    }
    state.counters["faces"] = double(faces);
}
BENCHMARK(BM_FaceScan)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_QualityAndFacePrints(benchmark::State& state)
{
    const QImage thumb = decode768();
    vision::FaceDetector detector;
    const QList<vision::Face> faces = detector.faces(thumb);
    state.counters["faces"] = double(faces.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(detector.captureQuality(thumb, faces));
        for (const vision::Face& f : faces) {
            // The crop analysis takes: the box enlarged 15 % a side, clipped.
            const double W = thumb.width(), H = thumb.height();
            QRectF r(f.box.x() * W, (1 - f.box.y() - f.box.height()) * H, f.box.width() * W, f.box.height() * H);
            r.adjust(-0.15 * r.width(), -0.15 * r.height(), 0.15 * r.width(), 0.15 * r.height());
            const QRect crop = r.intersected(QRectF(0, 0, W, H)).toAlignedRect();
            benchmark::DoNotOptimize(detector.facePrint(thumb.copy(crop), crop, &f));
        }
    }
}
BENCHMARK(BM_QualityAndFacePrints)->Unit(benchmark::kMillisecond);

void BM_TextLines(benchmark::State& state)
{
    const QImage thumb = decode768();
    vision::TextDetector detector;
    for (auto _ : state)
        benchmark::DoNotOptimize(detector.textLines(thumb));
}
BENCHMARK(BM_TextLines)->Unit(benchmark::kMillisecond);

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
    const double ours = rec.perIteration["BM_AnalyzeAllPasses"];
    if (decode > 0 && ours > 0)
        std::printf("analyze (all passes) / decode 12 MP JPEG to 768 px: %.2f (goal: at most 3)\n", ours / decode);
    return 0;
}
