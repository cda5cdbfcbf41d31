// The whole analysis of a 768 px photo with every pass (print, grey measures, text lines, faces
// with eye state, capture quality and face prints), single thread, against decoding a 12 MP JPEG
// to 768 px, in one run; the ratio is printed last (goal: within 3×), after the time of one face
// print. The per-pass lines show where the time goes, and what the face detector's scan scale
// costs. The face print network, which spreads a run over the cores, runs on one thread here (as
// the other passes do), but for BM_FacePrintAllCores.
#include "core/media/analyzer.h"
#include "support/benchphoto.h"
#include "platform/vision/facedetector.h"
#include "platform/vision/textdetector.h"

#include <opencv2/core.hpp>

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

void BM_CaptureQuality(benchmark::State& state)
{
    const QImage thumb = decode768();
    vision::FaceDetector detector;
    const QList<vision::Face> faces = detector.faces(thumb);
    state.counters["faces"] = double(faces.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(detector.captureQuality(thumb, faces));
}
BENCHMARK(BM_CaptureQuality)->Unit(benchmark::kMillisecond);

// One face print (chip and network) of the portrait's face.
void facePrintLoop(benchmark::State& state)
{
    const QImage thumb = decode768();
    vision::FaceDetector detector;
    const QList<vision::Face> faces = detector.faces(thumb);
    if (faces.isEmpty() || !detector.printsFaces()) {
        state.SkipWithError("no face, or the face print model is missing");
        return;
    }
    const vision::Face& f = faces.first();
    const QRect crop = Analyzer::facePrintRect(thumb.size(), f.box).value_or(QRect());
    benchmark::DoNotOptimize(detector.facePrint(thumb, crop, &f));  // builds the network, untimed
    for (auto _ : state)
        benchmark::DoNotOptimize(detector.facePrint(thumb, crop, &f));
}

void BM_FacePrint(benchmark::State& state)
{
    facePrintLoop(state);
}
BENCHMARK(BM_FacePrint)->Unit(benchmark::kMillisecond);

// As the program runs it: the network on every core, timed by the clock.
void BM_FacePrintAllCores(benchmark::State& state)
{
    cv::setNumThreads(-1);
    facePrintLoop(state);
    cv::setNumThreads(1);
}
BENCHMARK(BM_FacePrintAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    cv::setNumThreads(1);
    return benchphoto::runAgainstDecode(argc, argv, "BM_AnalyzeAllPasses", "analyze (all passes)", "goal: at most 3",
                                        [](const benchphoto::Recorder& rec) {
                                            const auto one = rec.perIteration.find("BM_FacePrint");
                                            const auto all = rec.perIteration.find("BM_FacePrintAllCores/real_time");
                                            if (one != rec.perIteration.end())
                                                std::printf("face print: %.1f ms per face on one thread (CPU)", one->second);
                                            if (one != rec.perIteration.end() && all != rec.perIteration.end())
                                                std::printf(", %.1f ms on all cores (clock)", all->second);
                                            if (one != rec.perIteration.end())
                                                std::printf("\n");
                                        });
}
