// The battle frame the render benchmarks draw: the game's map screen with the
// board's real views (30 cells with their surfaces, sites, capture bars and
// lit frames, up to ten figures a side with their power numbers and markers,
// one held in mid-drag) on the map's backdrop under its HUD, every picture
// and text drawn from the caches, and the present, with nothing read back.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/SceneRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/sdl/support/BoardScene.h"

namespace bench {

inline void DrawBattleFrames(benchmark::State& state, engine::sdl::SdlRenderer& renderer) {
  shots::BoardScene board = shots::BuildBoardScene(GameModes::OilCapture, 3, BoardMotion::Still, true, true);
  engine::Scene& scene = board.world->engine().scene();
  engine::SceneRenderer drawer;
  drawer.Prepare(scene, renderer);
  drawer.Render(scene, renderer);  // renders the texts' runs once
  for (auto _ : state) drawer.Render(scene, renderer);
  const auto& made = renderer.lastFrame();
  state.counters["drawn"] = drawer.stats().drawn;
  state.counters["figures"] =
      static_cast<double>(board.world->human().units.units.size() + board.world->opponent().units.units.size());
  state.counters["made"] =
      made.rasterised + made.scaled + made.mirrored + made.composed + made.textRuns;  // 0 in steady state
}

}  // namespace bench
