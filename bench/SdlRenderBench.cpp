// A full battle frame drawn by the SDL renderer with the software renderer on
// SDL's offscreen driver: the draw list, every picture and text drawn from
// the caches, and the present, with nothing read back.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "tests/sdl/support/BattleScene.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

void BM_SdlBattleFrame(benchmark::State& state) {
  const engine::ScreenSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  shots::ScopedRoots roots(shots::GameRoots());
  engine::Engine engine;
  shots::BuildBattleScene(engine.scene());
  shots::OffscreenScreen screen(size);
  screen.sceneRenderer().Prepare(engine.scene(), screen.renderer());
  screen.sceneRenderer().Render(engine.scene(), screen.renderer());  // renders the texts' runs once
  for (auto _ : state) screen.sceneRenderer().Render(engine.scene(), screen.renderer());
  const auto& made = screen.renderer().lastFrame();
  state.counters["drawn"] = screen.sceneRenderer().stats().drawn;
  state.counters["made"] =
      made.rasterised + made.scaled + made.mirrored + made.composed + made.textRuns;  // 0 in steady state
}
BENCHMARK(BM_SdlBattleFrame)->Args({720, 1280})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
