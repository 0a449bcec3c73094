// What the board's views cost a headless battle: a unit's view taken, shown,
// refreshed and handed back, and the frames lit and put out for one drag.
#include <benchmark/benchmark.h>

#include "bench/Fastest.h"
#include "core/flow/MapManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "tests/support/World.h"

namespace {

void BM_UnitViewLifecycle(benchmark::State& state) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  // The pools hold what a battle needs once it has run a while.
  UnitCommonCommands::DestroyUnit(world.Put(world.human(), 1, 2, 2));
  world.advance(0.5f);
  for (auto _ : state) {
    Unit& u = world.Put(world.human(), 1, 2, 2);
    u.UpdateView();
    UnitCommonCommands::DestroyUnit(u);
    state.PauseTiming();
    world.advance(0.35f);  // the figure back in its queue
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UnitViewLifecycle)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

// A mid-game board: the path finder marks it and every frame reads the marks.
void BM_DragFramesLitAndOut(benchmark::State& state) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Unit& dragged = world.Put(world.human(), 1, 2, 1);
  for (int x = 0; x < 5; ++x) {
    world.Put(world.human(), x % 2, x, 0);
    world.Put(world.opponent(), x % 3, x, 4);
  }
  for (auto _ : state) {
    engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, &dragged);
    engine::bus().Broadcast(MessageKinds::ON_UNIT_DROP, &dragged);
  }
}
BENCHMARK(BM_DragFramesLitAndOut)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

}  // namespace
