// The whole analysis of a 768 px photo with every pass (print, grey measures, text lines, faces
// with eye state, capture quality and face prints), single thread, against decoding a 12 MP JPEG
// to 768 px, in one run; the ratio is printed last (goal: within 3×). The per-pass lines show
// where the time goes, and what the face detector's scan scale costs.
#include "core/media/analyzer.h"
#include "support/benchphoto.h"
#include "platform/vision/facedetector.h"
#include "platform/vision/textdetector.h"

#include <QDir>
#include <QDirIterator>

#include <benchmark/benchmark.h>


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
    static const QByteArray bytes = benchphoto::photoJpeg(300, 300, portrait(), QRect(1200, 600, 1600, 1600));
    return bytes;
}

QImage decode768()
{
    return benchphoto::decode768(photoJpeg());
}

void BM_DecodeJpeg12MpTo768(benchmark::State& state)
{
    benchphoto::decodeLoop(state, photoJpeg());
}
BENCHMARK(BM_DecodeJpeg12MpTo768)->Unit(benchmark::kMillisecond);

void BM_AnalyzeAllPasses(benchmark::State& state)
{
    const QImage thumb = decode768();
    // Every model (face detector, landmarks, face print network, the text layout engine of this
    // thread) loads on its first use: one untimed call, so the timing holds only the analysis.
    benchmark::DoNotOptimize(Analyzer::analyze(thumb, false, true, true, true));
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
    auto prints = [&] {
        benchmark::DoNotOptimize(detector.captureQuality(thumb, faces));
        for (const vision::Face& f : faces) {
            if (const auto crop = Analyzer::faceCropRect(thumb.size(), f.box))
                benchmark::DoNotOptimize(detector.facePrint(thumb.copy(*crop), *crop, &f));
        }
    };
    prints();  // loads the face print network, untimed
    for (auto _ : state)
        prints();
}
BENCHMARK(BM_QualityAndFacePrints)->Unit(benchmark::kMillisecond);

void BM_TextLines(benchmark::State& state)
{
    const QImage thumb = decode768();
    vision::TextDetector detector;
    benchmark::DoNotOptimize(detector.textLines(thumb));  // this thread's layout engine, untimed
    for (auto _ : state)
        benchmark::DoNotOptimize(detector.textLines(thumb));
}
BENCHMARK(BM_TextLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchphoto::runAgainstDecode(argc, argv, "BM_AnalyzeAllPasses", "analyze (all passes)", "goal: at most 3");
}
