// The opponent's choice of its one action (listing, scoring, pick) on a busy
// board, and whole headless battles of each mode against a random human.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai/targets/AIManager.h"
#include "bench/Fastest.h"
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

// A science battle: ten units a side among derricks, towns and anomalies,
// three opponent units and two human ones on sites they are taking.
const std::vector<std::string_view> kScience = {"e4 N  e1 T  e3",
                                                "T  e0 .  e2 D",
                                                "N  e1 .S D  ~",
                                                ".U h1 T  fe2 N",
                                                "h0 D  h2 h3 .",
                                                "h1 h4 T  h0 .B"};
const std::vector<std::string_view>* const kBoards[] = {&kMidGame, &kFull, &kScience};

void BM_ChooseTarget(benchmark::State& state) {
  World world;
  const bool science = state.range(0) == 2;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens, science ? GameModes::Science : GameModes::Survival);
  SketchBoard(world, *kBoards[state.range(0)]);
  if (science) {
    // Stepping on starts the captures.
    world.Put(world.opponent(), 0, 1, 5);
    world.Put(world.opponent(), 1, 4, 4);
    world.Put(world.opponent(), 2, 4, 2);
    world.Put(world.human(), 0, 1, 1);
    world.Put(world.human(), 1, 2, 0);
  }
  AIManager& opponent = *AIManager::Instance();
  opponent.SetAIType(static_cast<AI_Types>(state.range(1)));
  std::size_t listed = 0;
  for (auto _ : state) {
    const AI_Target& t = opponent.targetsFinder.GetTarget(world.opponent());
    benchmark::DoNotOptimize(&t);
    listed = opponent.targetsFinder.targetsTMP.size();
  }
  state.counters["targets"] = static_cast<double>(listed);
}
// Boards: 0 mid-game, 1 full, 2 science; scorers by AI_Types: 0 Survival,
// 4 Tactics, 6 Science.
BENCHMARK(BM_ChooseTarget)
    ->ArgNames({"board", "scorer"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 4})
    ->Args({2, 6})
    ->ComputeStatistics("fastest", Fastest);

// One battle after another in one game, as the harness plays them; the
// argument is the mode (GameModes). Every iteration plays the harness's round
// of seeds in a fresh game: each run measures the same battles.
void BM_WholeBattle(benchmark::State& state) {
  constexpr auto kRound = static_cast<std::int64_t>(BattleHarness::kRoundSeeds);
  const auto mode = static_cast<GameModes>(state.range(0));
  std::uint64_t frames = 0, turns = 0, capped = 0;
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    auto harness = std::make_unique<BattleHarness>(*world);
    state.ResumeTiming();
    const std::vector<BattleResult> round = harness->RunRound(mode);
    state.PauseTiming();
    for (const BattleResult& r : round) {
      // A few battles never end (the opponent stuck on a target it cannot
      // reach, the random human unable to win); they still played their 400
      // turns.
      capped += r.failure.empty() ? 0 : 1;
      frames += r.frames;
      simulated += static_cast<double>(r.micros) / 1e6;
      turns += static_cast<std::uint64_t>(r.turns);
    }
    harness.reset();
    world.reset();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations()) * kRound;
  state.SetItemsProcessed(state.iterations() * kRound);
  state.counters["battle"] = benchmark::Counter(kRound, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
  state.counters["frames"] = static_cast<double>(frames) / n;
  state.counters["turns"] = static_cast<double>(turns) / n;
  state.counters["sim_s"] = simulated / n;
  state.counters["capped"] = static_cast<double>(capped) / n;
}
BENCHMARK(BM_WholeBattle)
    ->ArgName("mode")
    ->Arg(static_cast<int>(GameModes::Survival))
    ->Arg(static_cast<int>(GameModes::OilCapture))
    ->Arg(static_cast<int>(GameModes::Tactics))
    ->Arg(static_cast<int>(GameModes::Towns))
    ->Arg(static_cast<int>(GameModes::Science))
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", Fastest);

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
BENCHMARK(BM_GlideFrame)->ComputeStatistics("fastest", Fastest);

}  // namespace
