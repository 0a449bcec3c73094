// One marking of a busy board, as the opponent's target search runs it for
// every one of its units each turn.
#include <benchmark/benchmark.h>

#include "bench/Fastest.h"
#include "core/board/GridPathFinder.h"
#include "core/flow/MapManager.h"
#include "tests/support/BoardSketch.h"
#include "tests/support/World.h"

namespace {

void BM_MarkCells(benchmark::State& state) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  SketchBoard(world, {"e4 .  e1 oD e3",
                      ".  e0 .  .T ~",
                      "f  .  ^  .  ~",
                      ".U h1 .  fe2 .",
                      "h0 .  h2 .N h1",
                      ".  h4 .  .  .B"});
  // A soldier's search spreads over the whole board; a plane adds its flight.
  const Unit& unit = *world.cell(state.range(0) == 0 ? 1 : 4, state.range(0) == 0 ? 4 : 5).place.unit;
  GridPathFinder& finder = *MapManager::Instance()->pathFinder;
  for (auto _ : state) {
    finder.MarkFieldForAIPlayerUnit(unit);
    benchmark::DoNotOptimize(finder.markedCells.data());
  }
}
BENCHMARK(BM_MarkCells)->ArgName("plane")->Arg(0)->Arg(1)->ComputeStatistics("fastest", Fastest);

}  // namespace
