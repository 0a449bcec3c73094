// The start-up headless, from a fresh data folder until the main menu has
// faded in, on a simulated clock of 0.1 ms frames: `simulated_s` is the time
// its own waits and fades take at their exact lengths (bench/game-measure
// subtracts it from the real game's start-up); the benchmark's time is the
// work itself, without a window's pictures.
#include <benchmark/benchmark.h>

#include "bench/Fastest.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/screens/ScreenManager.h"
#include "tests/support/World.h"

namespace {

// The main menu open and its veil gone.
bool MenuShown() {
  const ScreenManager* screens = ScreenManager::Instance();
  if (!screens || !screens->currentScreen || screens->currentScreen->kind != DialogScreenKinds::MainMenu) return false;
  const auto* fade = screens->currentScreen->gameObject().GetComponentInChildren<SmoothlyShowControl>();
  return !fade || !fade->veil || fade->veil->color.a <= 0;
}

void BM_StartUpWaits(benchmark::State& state) {
  constexpr engine::Micros kFrame = 100;
  double simulated = 0;
  for (auto _ : state) {
    World world({.startUp = true});
    engine::Engine& engine = world.engine();
    while (!MenuShown() && engine.scheduler().Now() < 60) engine.RunFrameMicros(kFrame);
    simulated = engine.scheduler().Now();
  }
  state.counters["simulated_s"] = simulated;
}
BENCHMARK(BM_StartUpWaits)->Unit(benchmark::kMillisecond)->ComputeStatistics("fastest", Fastest);

}  // namespace
