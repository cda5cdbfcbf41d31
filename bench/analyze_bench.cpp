// Grey measures + feature print of a 768 px thumbnail against decoding a 12 MP JPEG to 768 px, in
// one run; the ratio is printed last (goal: under 25 %).
#include "core/media/analyzer.h"
#include "support/benchphoto.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QByteArray photoJpeg()
{
    static const QByteArray bytes = benchphoto::photoJpeg(400, 400);
    return bytes;
}

QImage decode768()
{
    return benchphoto::decode768(photoJpeg());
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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchphoto::Recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);
    const double decode = rec.perIteration["BM_DecodeJpeg12MpTo768"];
    const double ours = rec.perIteration["BM_GreyMeasuresAndPrint"];
    if (decode > 0 && ours > 0)
        std::printf("grey measures + print / decode 12 MP JPEG to 768 px: %.3f (goal < 0.25)\n", ours / decode);
    benchmark::Shutdown();
    return 0;
}
