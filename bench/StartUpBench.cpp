// The start-up headless, from a fresh data folder to the main menu, played
// frame by frame at 60 a second as the window plays it. `simulated_s` is
// the time its own waits and fades take (bench/game-measure subtracts it
// from the real game's start-up); the benchmark's time is the work itself,
// without a window's pictures.
#include <benchmark/benchmark.h>

#include "bench/Fastest.h"
#include "presentation/screens/ScreenManager.h"
#include "tests/support/World.h"

namespace {

bool MenuOpen() {
  const ScreenManager* screens = ScreenManager::Instance();
  return screens && screens->currentScreen && screens->currentScreen->kind == DialogScreenKinds::MainMenu;
}

void BM_StartUpWaits(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    World world({.startUp = true});
    engine::Engine& engine = world.engine();
    while (!MenuOpen() && engine.scheduler().Now() < 60) engine.RunFrameMicros(engine.scheduler().FrameMicros());
    simulated = engine.scheduler().Now();
  }
  state.counters["simulated_s"] = simulated;
}
BENCHMARK(BM_StartUpWaits)->Unit(benchmark::kMillisecond)->ComputeStatistics("fastest", Fastest);

}  // namespace
