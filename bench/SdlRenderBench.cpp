// A full battle frame drawn by the SDL renderer with the software renderer on
// SDL's offscreen driver (see BattleFrame.h).
#include <benchmark/benchmark.h>

#include "bench/BattleFrame.h"
#include "bench/Fastest.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

void BM_SdlBattleFrame(benchmark::State& state) {
  const engine::ScreenSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  shots::ScopedRoots roots(shots::GameRoots());
  shots::OffscreenScreen screen(size);
  bench::DrawBattleFrames(state, screen.renderer());
}
BENCHMARK(BM_SdlBattleFrame)
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("fastest", Fastest);

}  // namespace
