// A full battle frame drawn by the SDL renderer with the software renderer on
// SDL's offscreen driver: the game's map screen with the board's real views
// (30 cells with their surfaces, sites, capture bars and lit frames, up to
// ten figures a side with their power numbers and markers, one held in
// mid-drag) on the map's backdrop under its HUD, every picture and text
// drawn from the caches, and the present, with nothing read back.
#include <benchmark/benchmark.h>

#include "tests/sdl/support/BoardScene.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

void BM_SdlBattleFrame(benchmark::State& state) {
  const engine::ScreenSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  shots::ScopedRoots roots(shots::GameRoots());
  shots::BoardScene board = shots::BuildBoardScene(GameModes::OilCapture, 3, BoardMotion::Still, true, true);
  engine::Scene& scene = board.world->engine().scene();
  shots::OffscreenScreen screen(size);
  screen.sceneRenderer().Prepare(scene, screen.renderer());
  screen.sceneRenderer().Render(scene, screen.renderer());  // renders the texts' runs once
  for (auto _ : state) screen.sceneRenderer().Render(scene, screen.renderer());
  const auto& made = screen.renderer().lastFrame();
  state.counters["drawn"] = screen.sceneRenderer().stats().drawn;
  state.counters["figures"] =
      static_cast<double>(board.world->human().units.units.size() + board.world->opponent().units.units.size());
  state.counters["made"] =
      made.rasterised + made.scaled + made.mirrored + made.composed + made.textRuns;  // 0 in steady state
}
BENCHMARK(BM_SdlBattleFrame)->Args({720, 1280})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
