#include <benchmark/benchmark.h>

#include "backend/dto/PictureLimits.h"
#include "core/Assets.h"
#include "core/image/LosslessWebP.h"
#include "support/CostlyCover.h"

namespace {

/// A built-in map's cover, as the editor makes them. The budget is 10 ms.
void DecodeTheGamesCover(benchmark::State& state) {
    const std::string cover = Assets::Read("MapsCovers/High Bar.webp");
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::DecodeWebP(cover));
}
BENCHMARK(DecodeTheGamesCover)->Unit(benchmark::kMillisecond);

/// A lossless cover whose blocks of `1 << state.range(0)` pixels a side each name a group of codes of their own, under
/// a colour cache of 11 bits; the code symbols that it sets up are given beside it.
void DecodeACoverOfAGroupABlock(benchmark::State& state) {
    const std::string cover = CostlyCover::Lossless(static_cast<int>(state.range(0)), 11);
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::DecodeWebP(cover));
    state.counters["code_symbols"] = static_cast<double>(LosslessWebP::CodeSymbols(cover).value_or(-1));
}
BENCHMARK(DecodeACoverOfAGroupABlock)->DenseRange(2, 6)->Unit(benchmark::kMillisecond);

/// Near the most that a cover may cost and still be taken: a group every 8 by 8 pixels under a cache of 9 bits. The
/// budget is 40 ms.
void DecodeNearlyTheCostliestCoverTaken(benchmark::State& state) {
    const std::string cover = CostlyCover::Lossless(3, 9);
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::DecodeWebP(cover));
    state.counters["code_symbols"] = static_cast<double>(LosslessWebP::CodeSymbols(cover).value_or(-1));
}
BENCHMARK(DecodeNearlyTheCostliestCoverTaken)->Unit(benchmark::kMillisecond);

/// What the check of a cover's codes costs before any decode, for an image tool's lossless cover, whose transforms'
/// pictures are read past. The budget is 1 ms.
void ReadTheCodesOfALosslessCover(benchmark::State& state) {
    const std::string cover = CostlyCover::ByEncoder(CostlyCover::Noise());
    for (auto _ : state) benchmark::DoNotOptimize(LosslessWebP::CodeSymbols(cover));
    state.counters["code_symbols"] = static_cast<double>(LosslessWebP::CodeSymbols(cover).value_or(-1));
}
BENCHMARK(ReadTheCodesOfALosslessCover)->Unit(benchmark::kMicrosecond);

}  // namespace
