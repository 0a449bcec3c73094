// The opponent's choice of its one action (listing, scoring, pick) on a busy
// board, and whole headless battles against a random human.
#include <benchmark/benchmark.h>

#include "ai/targets/AIManager.h"
#include "core/flow/UnitsManager.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/BoardSketch.h"
#include "tests/support/World.h"

namespace {

// Ten units a side, a few bonuses and surfaces.
const std::vector<std::string_view> kMidGame = {"e4 .  e1 .  e3",
                                                ".  e0 .  e2 ~",
                                                "f  e1 ^  .  ~",
                                                ".U h1 e0 fe2 .",
                                                "h0 .  h2 h3 h1",
                                                "h1 h4 .  h0 .B"};
// Every cell taken: fifteen units a side.
const std::vector<std::string_view> kFull = {"e4 e1 e0 e1 e3",
                                             "e0 e2 e1 e2 e1",
                                             "fe0 e1 ^e2 e0 e1",
                                             "h1 h0 h2 fh0 h1",
                                             "h0 h1 h2 h3 h1",
                                             "h1 h4 h0 h2 h0"};

void BM_ChooseTarget(benchmark::State& state) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  SketchBoard(world, state.range(0) == 0 ? kMidGame : kFull);
  AIManager& opponent = *AIManager::Instance();
  opponent.SetAIType(state.range(1) == 0 ? AI_Types::Survival : AI_Types::Tactics);
  std::size_t listed = 0;
  for (auto _ : state) {
    const AI_Target& t = opponent.targetsFinder.GetTarget(world.opponent());
    benchmark::DoNotOptimize(&t);
    listed = opponent.targetsFinder.targetsTMP.size();
  }
  state.counters["targets"] = static_cast<double>(listed);
}
BENCHMARK(BM_ChooseTarget)->ArgNames({"full", "tactics"})->Args({0, 0})->Args({1, 0})->Args({1, 1});

// One battle after another in one game, as the harness plays them.
void BM_WholeBattle(benchmark::State& state) {
  World world;
  BattleHarness harness(world);
  const engine::Scheduler& clock = world.engine().scheduler();
  std::uint64_t seed = 0;
  std::uint64_t frames = 0, turns = 0, capped = 0;
  double simulated = 0;
  for (auto _ : state) {
    const std::uint64_t frame0 = clock.Frame();
    const double t0 = clock.Now();
    const BattleResult r =
        harness.Run({.mode = GameModes::Survival, .seed = ++seed, .arrange = BattleStarts::LateSurvival});
    // A few late starts never end (a self-healing base outlasts the last
    // wave); they still played their 400 turns.
    capped += r.failure.empty() ? 0 : 1;
    frames += clock.Frame() - frame0;
    simulated += clock.Now() - t0;
    turns += static_cast<std::uint64_t>(r.turns);
  }
  const double n = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["frames"] = static_cast<double>(frames) / n;
  state.counters["turns"] = static_cast<double>(turns) / n;
  state.counters["sim_s"] = simulated / n;
  state.counters["capped"] = static_cast<double>(capped) / n;
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMicrosecond);

// What one simulated frame of a glide costs, the bulk of a battle's frames.
void BM_GlideFrame(benchmark::State& state) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  Unit& u = world.Put(world.opponent(), 0, 0, 5);
  UnitMovingAnim& glide = *UnitsManager::Instance()->animProc->moving;
  engine::Engine& engine = world.engine();
  const engine::Micros frame = engine.scheduler().FrameMicros();
  int end = 4;
  for (auto _ : state) {
    if (!glide.gameObject().activeSelf()) {
      end = 4 - end;  // back and forth across the board
      glide.Move(u, world.cell(end, end).View()->transform(), nullptr);
    }
    engine.RunFrameMicros(frame);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GlideFrame);

}  // namespace
