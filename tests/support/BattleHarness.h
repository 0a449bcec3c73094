// Whole battles run headless: a test-support human that plays a random legal
// action each turn, exactly as its drops would carry it out, against the real
// opponent, with the game's invariants checked after every half-turn.
//
//   World world({.seed = 7});
//   BattleHarness harness(world);
//   BattleResult r = harness.Run({.mode = GameModes::Tactics, .seed = 7});
//   EXPECT_EQ(r.failure, "") << r.seed;
//
// With `checkRestore`, every turn also goes through the save file:
//
//   World world({.seed = 7, .recordFlow = false});
//   harness.Run({.mode = GameModes::Tactics, .seed = 7, .checkRestore = true});
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/flow/GameEnums.h"
#include "core/flow/HumanActionCommands.h"

class Cell;
class Unit;
class World;

struct HumanAction {
  HumanActionKind kind = HumanActionKind::Skip;
  Unit* unit = nullptr;  // the dragged unit; none for a new unit or a skip
  Cell* cell = nullptr;  // where it is dropped; none for a skip
};

class RandomHuman {
 public:
  explicit RandomHuman(std::uint64_t seed) : rng_(seed) {}

  // Every action the drags would offer now and the level-action gate allows.
  std::vector<HumanAction> LegalActions() const;
  // Every action the drags and the skip button would offer now, whatever
  // the gate says: the gate's refusals are tried with these.
  static std::vector<HumanAction> OfferedActions();
  // One of them, picked at random (attacks and steps onto sites weigh more,
  // and a unit still taking a site stays on it), carried out; its turn ends
  // at once or after its drop's delay.
  HumanAction Act();
  // Carries out one action as its drag and drop or button does.
  static void Carry(const HumanAction& action);
  // In the Science mode, a science picked at random from the offer when the
  // science counter lets the human choose one; it ends no turn.
  void Research();

 private:
  std::mt19937_64 rng_;
  // Kept between turns so that a turn's choice allocates nothing.
  struct Group {
    std::pair<HumanActionKind, bool> key;
    std::size_t size;
    std::size_t weight;
  };
  std::vector<HumanAction> legal_;
  std::vector<Group> groups_;
  std::vector<std::size_t> groupOf_;
};

// Scores for picking among actions: the lowest is taken.
using ActionScore = std::function<int(const HumanAction&)>;
// Of the legal actions of `kind`, the first that scores lowest; without a
// score, the first; none when there is none of that kind.
std::optional<HumanAction> LowestLegal(HumanActionKind kind, const ActionScore& score = {});
// How far the drop lands from cell (x, y).
int DistanceTo(const HumanAction& a, int x, int y);
// How far the drop lands from the nearest of the opponent's units.
int DistanceToNearestEnemy(const HumanAction& a);

struct BattleOptions {
  GameModes mode = GameModes::Survival;
  std::uint64_t seed = 1;
  DifKinds dif = DifKinds::Norm;
  // Battles longer than this many human turns fail.
  int maxTurns = 400;
  // Runs on the new board before the first turn.
  std::function<void(World&)> arrange;
  // Off, no battle is started: the one the world holds (a restored one, say)
  // plays on from where it stands, its invariants checked before the first
  // turn. The races and the mode are then the world's.
  bool startBattle = true;
  // After every opponent turn the game restarts from its save, must hold the
  // same records there, and the battle plays on in the restored game. Needs
  // a World whose progress managers save (`WorldOptions::recordFlow` off).
  bool checkRestore = false;
};

struct BattleResult {
  std::uint64_t seed = 0;
  GameStates end = GameStates::NoGame;
  int turns = 0;
  // What went wrong first, with the turn; empty for a sound battle.
  std::string failure;
  // The board after every half-turn, folded into one number.
  std::uint64_t digest = 0;
  // Frames played and simulated time, from the start to the end's last
  // frame; 0 with `checkRestore`, whose restarts start new clocks.
  std::uint64_t frames = 0;
  std::int64_t micros = 0;
};

class BattleHarness {
 public:
  // The round the whole-battle benchmark plays: seeds 1 to 32 of one mode,
  // one after another in one game (a battle depends on the game's battles
  // before it). A fresh game plays the same round every time.
  static constexpr std::uint64_t kRoundSeeds = 32;
  explicit BattleHarness(World& world) : world_(&world) {}

  // One battle from its start to its end (or its turn cap). The races come
  // from the seed, the two always different.
  BattleResult Run(const BattleOptions& options);
  std::vector<BattleResult> RunRound(GameModes mode);

  // The first broken invariant of the board and the sides; empty when none.
  static std::string CheckInvariants();

 private:
  World* world_;
};
