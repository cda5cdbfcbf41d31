// Grey measures + feature print of a 768 px thumbnail against decoding a 12 MP JPEG to 768 px, in
// one run; the ratio is printed last (goal: under 25 %).
#include "core/media/analyzer.h"
#include "support/benchphoto.h"


#include <benchmark/benchmark.h>


namespace {

// Times the decode of a 12 MP JPEG to 768 px and, on the thumbnail that decode yields, the grey
// measures and the feature print, first together and then each alone. The benchmarks share one set
// of JPEG bytes, built on first use and kept for the life of the process.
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
    benchphoto::decodeLoop(state, photoJpeg());
}
BENCHMARK(BM_DecodeJpeg12MpTo768)->Unit(benchmark::kMillisecond);

void BM_GreyMeasuresAndPrint(benchmark::State& state)
{
    // Decoded before the loop, so the timing leaves the decode out.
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
    // The string repeats a registered function's name; rename both together.
    return benchphoto::runAgainstDecode(argc, argv, "BM_GreyMeasuresAndPrint", "grey measures + print", "goal < 0.25");
}
