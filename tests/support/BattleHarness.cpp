#include "tests/support/BattleHarness.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <sstream>

#include "ai/targets/AIManager.h"
#include "core/board/GridGeometry.h"
#include "core/board/GridPathFinder.h"
#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/science/ScienceRules.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "progress/save/SaveManager.h"
#include "progress/save/XmlMapping.h"
#include "tests/support/World.h"

namespace {

constexpr float kStepDelay = 0.6f;  // of the drops that end the turn after their animation
// Whole frames, as on screen, about 0.05 s: below the opponent's pause, so
// no half-turn is missed.
constexpr int kPollFrames = 3;
constexpr float kHumanTurnLimit = 5.0f;
constexpr float kOpponentTurnLimit = 60.0f;

using HK = HumanActionKind;

Player& Human() { return *PlayerManager::Instance()->player; }
GameManager& Game() { return *GameManager::Instance(); }
GridPathFinder& PathFinder() { return *MapManager::Instance()->pathFinder; }
bool Allows(LevelActionKinds a) { return LevelManager::Instance()->IsAvAction(a); }

bool MayBuyUnit() {
  // The last citizen refuses to fight: the drop only asks.
  return HumanActionCommands::NewUnitDragAllowed() && !HumanActionCommands::IsNeedCheckForLastCitizen();
}

// The human's unit on `c` has not finished taking the site there; an
// anomaly is never done with.
bool IsTakingSite(const Cell& c) {
  const CellPlace& p = c.place;
  return (p.HasOilDerrick() && !p.oilDerrick->isCaptured) || (p.HasTown() && !p.town->isCaptured) || p.HasAnomaly();
}

// A site the human does not hold yet.
bool IsSiteToTake(const Cell& c) {
  const CellPlace& p = c.place;
  const Player& human = Human();
  return (p.HasOilDerrick() && !p.oilDerrick->IsCaptured(&human)) || (p.HasTown() && !p.town->IsCaptured(&human)) ||
         (p.HasAnomaly() && p.anomaly->owner != &human);
}

// ---- invariants ----

std::string Describe(const Cell& c) {
  std::ostringstream out;
  out << '(' << c.x() << ',' << c.y() << ')';
  return out.str();
}

std::string CheckSide(const Player& side, const char* name) {
  const std::vector<UnitPtr>& units = side.units.units;
  for (auto it = units.begin(); it != units.end(); ++it) {
    const UnitPtr& u = *it;
    if (std::find(units.begin(), it, u) != it) return std::string(name) + " lists a unit twice";
    if (UnitOwnerCommands::GetOwner(*u) != &side) return std::string(name) + " lists a unit of the other side";
    const Cell* c = u->place.cell;
    if (!c) return std::string(name) + " lists a unit that stands nowhere";
    if (c->place.unit.get() != u.get()) {
      return std::string(name) + " lists a unit its cell does not hold at " + Describe(*c);
    }
    const int stored = u->power.power;
    if (stored > u->props.sUnit->power) return "a unit above its type's power at " + Describe(*c);
    const int floor = u->props.Perk() == RacePerks::WaterRace ? 0 : 1;
    if (u->power.Power() < floor) return "a unit without power stays on the board at " + Describe(*c);
  }
  if (side.energy.cur < 0) return std::string(name) + "'s energy is below 0";
  return {};
}

// The board after a half-turn, folded into a running digest.
std::uint64_t Fold(std::uint64_t digest) {
  const auto mix = [&digest](std::uint64_t v) { digest = (digest ^ v) * 1099511628211ull; };
  for (const Cell* c : MapManager::Instance()->grid->cellsList) {
    mix(static_cast<std::uint64_t>(c->place.bonus));
    if (const UnitPtr& u = c->place.unit) {
      mix(static_cast<std::uint64_t>(u->props.Kind()) + 1);
      mix(static_cast<std::uint64_t>(u->power.power + 100));
      mix(u->charge.IsCharged() * 2 + u->charge.IsSkippedTurn());
    } else {
      mix(0);
    }
  }
  mix(static_cast<std::uint64_t>(Game().state));
  mix(static_cast<std::uint64_t>(Human().energy.cur));
  return digest;
}

bool IsAllowed(GameStates from, GameStates to) {
  const bool decided = to == GameStates::PlayerWin || to == GameStates::AIWin;
  switch (from) {
    case GameStates::PlayerTurn: return to == GameStates::AITurn || decided;
    case GameStates::AITurn: return to == GameStates::PlayerTurn || decided;
    default: return false;
  }
}

// No unit of the side about to act is still as it was right after acting:
// every spent unit has rested one of its side's turn ends since. The one
// exception is `stung`, spent by the other side's poison fang.
std::string CheckRested(const Player& side, const char* name, const Unit* stung = nullptr) {
  for (const UnitPtr& u : side.units.units) {
    if (u.get() == stung) continue;
    if (!u->charge.IsCharged() && !u->charge.IsSkippedTurn()) return std::string(name) + " has an unrested unit";
  }
  return {};
}

// The defender the human's attack left alive, when the human's poison fang
// spent its charge.
const Unit* Stung(const HumanAction& a) {
  if (a.kind != HK::Attack || !HasScienceInScienceMode(Human(), ScienceKinds::PoisonFang)) return nullptr;
  return a.cell->place.unit.get();
}

// The first line where two texts part, with its number.
std::string FirstDifference(const std::string& expected, const std::string& found) {
  std::istringstream a(expected);
  std::istringstream b(found);
  std::string la;
  std::string lb;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return {};
    if (!moreA || !moreB || la != lb) return "line " + std::to_string(line) + ": saved " + la + ", found " + lb;
  }
}

// An unused slot keeps what it held when it was last used; that is no state.
template <class Rec>
void ClearUnused(std::optional<std::vector<Rec>>& slots) {
  for (Rec& r : *slots) {
    if (!r.isActive) r = Rec{};
  }
}

std::string WithoutUnusedSlots(lGameState tree) {
  ClearUnused(tree.player->units);
  ClearUnused(tree.ai->units);
  ClearUnused(tree.bonuses->bonuses);
  ClearUnused(tree.derricks->derricks);
  ClearUnused(tree.towns->towns);
  ClearUnused(tree.science->anomalies->anomalies);
  for (lPlayerPerk& p : *tree.playerPerks->perks) {
    if (!p.isPerk) p = {};
  }
  return XmlMapping::Write(tree);
}

// The game restarted from its save: empty when it holds the records saved.
std::string RestartFromSave(World& world, std::uint64_t seed) {
  SaveManager* save = SaveManager::Instance();
  if (FlowPorts::save != save) return "no save to restore: the World records the flow";
  const std::string saved = WithoutUnusedSlots(save->lGameState);
  world.Restart(seed);
  lGameState found;
  found.Initialize();
  found.SetupFromCurrentState();
  const std::string difference = FirstDifference(saved, WithoutUnusedSlots(found));
  return difference.empty() ? "" : "the restored game differs from its save at " + difference;
}

const RaceKinds kRaces[] = {RaceKinds::Humans,  RaceKinds::Aliens, RaceKinds::Monsters, RaceKinds::Robots,
                            RaceKinds::Zombiez, RaceKinds::Cosmo,  RaceKinds::Atlants};

}  // namespace

// ---- the random human ----

namespace {

// What the drags and the skip button would offer now; with `gated`, only
// what the level-action gate lets through.
void OfferedInto(bool gated, std::vector<HumanAction>& out) {
  out.clear();
  if (!PlayerManager::Instance()->IsMyTurn()) return;
  const auto allows = [gated](LevelActionKinds a) { return !gated || Allows(a); };
  GridPathFinder& finder = PathFinder();
  // Marking changes no unit, so the list stays as it is.
  const std::vector<UnitPtr>& units = Human().units.units;
  // The path finder's marks are what a drag would offer; the frames a real
  // drag lights are lit by Carry, once for the action taken.
  for (const UnitPtr& u : units) {
    finder.OnUnitDrag(*u);
    for (const HumanActionCommands::DropRow& row : HumanActionCommands::DropRows()) {
      // The merge refused for research only shows a message: no action.
      if (row.ends == HumanActionCommands::DropEnd::Refusal || !allows(row.action)) continue;
      for (Cell* c : finder.Cells(row.mark)) out.push_back({row.kind, u.get(), c});
    }
    finder.Reset();
  }
  if (MayBuyUnit() && allows(LevelActionKinds::CreateNewUnit)) {
    finder.OnNewUnitDrag();
    for (Cell* c : finder.Cells(CellAvState::AvForMove)) out.push_back({HK::NewUnit, nullptr, c});
    finder.Reset();
  }
  if (allows(LevelActionKinds::SkipTurn)) out.push_back({HK::Skip, nullptr, nullptr});
}

std::vector<HumanAction> Offered(bool gated) {
  std::vector<HumanAction> out;
  OfferedInto(gated, out);
  return out;
}

}  // namespace

std::vector<HumanAction> RandomHuman::LegalActions() const { return Offered(true); }

std::vector<HumanAction> RandomHuman::OfferedActions() { return Offered(false); }

std::optional<HumanAction> LowestLegal(HumanActionKind kind, const ActionScore& score) {
  std::optional<HumanAction> best;
  for (const HumanAction& a : Offered(true)) {
    if (a.kind == kind && (!best || (score && score(a) < score(*best)))) best = a;
  }
  return best;
}

int DistanceTo(const HumanAction& a, int x, int y) {
  return GridGeometry::GetDistance(*a.cell, *GridGeometry::GetCell(x, y));
}

int DistanceToNearestEnemy(const HumanAction& a) {
  int best = INT_MAX;
  for (const UnitPtr& u : UnitOwnerCommands::OpponentSide()->units.units) {
    best = std::min(best, GridGeometry::GetDistance(*a.cell, *u->place.cell));
  }
  return best;
}

HumanAction RandomHuman::Act() {
  std::vector<HumanAction>& legal = legal_;
  OfferedInto(true, legal);
  if (legal.empty()) return {};
  // A unit still taking its site stays there, as the opponent's do, or the
  // random human would leave every site before it is held.
  const auto leaves = [](const HumanAction& a) { return a.unit && IsTakingSite(*a.unit->place.cell); };
  if (!std::all_of(legal.begin(), legal.end(), leaves)) std::erase_if(legal, leaves);
  // A group first, then one action of it: moves would crowd out the rest.
  // Attacks and steps onto sites weigh more, or the opponent would win
  // nearly every battle. Groups come in the order they first appear.
  std::vector<Group>& groups = groups_;
  std::vector<std::size_t>& groupOf = groupOf_;
  groups.clear();
  groupOf.resize(legal.size());
  std::size_t totalWeight = 0;
  for (std::size_t i = 0; i < legal.size(); ++i) {
    const HumanAction& a = legal[i];
    const std::pair<HK, bool> key{a.kind, a.kind == HK::Move && IsSiteToTake(*a.cell)};
    auto at = std::find_if(groups.begin(), groups.end(), [&key](const Group& g) { return g.key == key; });
    if (at == groups.end()) {
      const bool favoured = key.first == HK::Attack || key.second;
      groups.push_back({key, 0, favoured ? 7u : 1u});
      totalWeight += groups.back().weight;
      at = groups.end() - 1;
    }
    ++at->size;
    groupOf[i] = static_cast<std::size_t>(at - groups.begin());
  }
  std::size_t ticket = std::uniform_int_distribution<std::size_t>(0, totalWeight - 1)(rng_);
  std::size_t g = 0;
  while (ticket >= groups[g].weight) ticket -= groups[g++].weight;
  std::size_t member = std::uniform_int_distribution<std::size_t>(0, groups[g].size - 1)(rng_);
  std::size_t i = 0;
  for (;; ++i) {
    if (groupOf[i] == g && member-- == 0) break;
  }
  const HumanAction a = legal[i];
  Carry(a);
  return a;
}

void RandomHuman::Research() {
  Player& human = Human();
  if (!IsScienceMode() || !ScienceCommandsProcessor::IsAvNewScience(human)) return;
  const std::vector<ScienceKinds> offer = ScienceCommandsProcessor::GetAvSciences(human);
  if (offer.empty()) return;
  const ScienceKinds s = offer[std::uniform_int_distribution<std::size_t>(0, offer.size() - 1)(rng_)];
  ScienceCommandsProcessor::ProcessNewScienceSelect(human, s);
}

void RandomHuman::Carry(const HumanAction& a) {
  switch (a.kind) {
    case HK::NewUnit:
      engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DRAG);
      HumanActionCommands::DropNewUnit(*a.cell);
      engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DROP);
      break;
    case HK::Skip:
      // The button's click, heard only when the skip is taken.
      if (!HumanActionCommands::MaySkipTurn()) break;
      GameSounds::Play(Sounds::Click);
      HumanActionCommands::SkipTurn();
      break;
    default: {
      // Like the drag, it holds the unit a merge or an upgrade destroys.
      const UnitPtr dragged = a.unit->shared_from_this();
      engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, a.unit);
      HumanActionCommands::DropUnit(*a.unit, *a.cell, kStepDelay);
      engine::bus().Broadcast(MessageKinds::ON_UNIT_DROP, a.unit);
      break;
    }
  }
}

// ---- invariants ----

std::string BattleHarness::CheckInvariants() {
  int onBoard = 0;
  for (const Cell* c : MapManager::Instance()->grid->cellsList) {
    if (c->place.isReserved) return "a cell stays reserved at " + Describe(*c);
    const UnitPtr& u = c->place.unit;
    if (!u) continue;
    ++onBoard;
    if (u->place.cell != c) return "a unit's cell does not point back at it at " + Describe(*c);
  }
  const Player& opponent = *AIManager::Instance()->player;
  if (std::string e = CheckSide(Human(), "the human"); !e.empty()) return e;
  if (std::string e = CheckSide(opponent, "the opponent"); !e.empty()) return e;
  if (onBoard != static_cast<int>(Human().units.units.size() + opponent.units.units.size())) {
    return "the board holds units no side lists";
  }
  return {};
}

// ---- battles ----

BattleResult BattleHarness::Run(const BattleOptions& o) {
  BattleResult r;
  r.seed = o.seed;
  World& world = *world_;
  const std::uint64_t frame0 = world.engine().scheduler().Frame();
  const engine::Micros t0 = world.engine().scheduler().NowMicros();
  engine::Random::ClearScript();
  engine::Random::Seed(o.seed);
  std::mt19937_64 pick(o.seed * 0x9E3779B97F4A7C15ull + 1);
  const std::size_t raceCount = std::size(kRaces);
  const std::size_t h = pick() % raceCount;
  const std::size_t e = (h + 1 + pick() % (raceCount - 1)) % raceCount;
  RandomHuman human(pick());
  // A restart makes a new one.
  const auto opponent = [] { return AIManager::Instance(); };

  const auto fail = [&r](std::string what) {
    if (r.failure.empty()) r.failure = "turn " + std::to_string(r.turns) + ": " + std::move(what);
  };
  // Plays time while the state stays `state`, up to `limit` seconds.
  const auto playWhile = [&world](GameStates state, float limit) {
    const engine::Scheduler& clock = world.engine().scheduler();
    const double end = clock.Now() + limit;
    while (clock.Now() < end && Game().state == state) world.advanceFrames(kPollFrames);
    return Game().state != state;
  };
  // After each half-turn: the transition, the invariants, the digest.
  GameStates last = GameStates::PlayerTurn;
  const auto halfTurnDone = [&] {
    if (!IsAllowed(last, Game().state))
      fail("the state went from " + std::to_string(static_cast<int>(last)) + " to " +
           std::to_string(static_cast<int>(Game().state)));
    last = Game().state;
    if (std::string broken = CheckInvariants(); !broken.empty()) fail(broken);
    r.digest = Fold(r.digest);
  };

  try {
    if (o.startBattle) {
      world.StartBattle(o.mode, GameModeTypes::OneBattle, o.dif, kRaces[h], kRaces[e]);
    } else if (std::string broken = CheckInvariants(); !broken.empty()) {
      fail("before the first turn: " + broken);
    }
    if (o.arrange) o.arrange(world);
    while (Game().IsActiveGame() && r.failure.empty()) {
      if (Game().turnsCounter.turn >= o.maxTurns) {
        fail("no end after " + std::to_string(o.maxTurns) + " turns");
        break;
      }
      if (std::string e = CheckRested(Human(), "the human"); !e.empty()) fail(e);
      human.Research();
      if (!Game().IsActiveGame()) break;  // the winning science
      const int turn = Game().turnsCounter.turn;
      const HumanAction acted = human.Act();
      if (!playWhile(GameStates::PlayerTurn, kHumanTurnLimit)) fail("the human's turn did not end");
      ++r.turns;
      // A battle decided inside the human's turn (the citizen a new unit costs
      // leaves a town, and the check that follows finds the opponent's winning
      // science) never reaches the turn's end, which counts it; the action
      // still finishes (the new unit appears) before the board is checked.
      const bool decidedInTurn = Game().IsFinishedGame() && Game().turnsCounter.turn == turn;
      if (decidedInTurn) world.advance(kStepDelay);
      if (Game().turnsCounter.turn != turn + 1 && !decidedInTurn) {
        fail("the turn counter did not count the human's turn");
      }
      halfTurnDone();
      if (Game().state != GameStates::AITurn) break;
      if (std::string e = CheckRested(*opponent()->player, "the opponent", Stung(acted)); !e.empty()) fail(e);
      if (!playWhile(GameStates::AITurn, kOpponentTurnLimit)) fail("the opponent's turn did not end");
      if (opponent()->IsTurnRunning()) fail("the opponent's turn ended without its completion");
      halfTurnDone();
      if (o.checkRestore && Game().state == GameStates::PlayerTurn) {
        if (std::string e = RestartFromSave(world, pick()); !e.empty()) fail(e);
        if (std::string broken = CheckInvariants(); !broken.empty()) fail("after the restart: " + broken);
      }
    }
    // What the end still has to run (the finish message) runs out.
    world.advance(1.0f);
  } catch (const std::exception& ex) {
    fail(std::string("threw: ") + ex.what());
  }
  r.end = Game().state;
  if (!o.checkRestore) {  // a restart starts a new clock
    r.frames = world.engine().scheduler().Frame() - frame0;
    r.micros = world.engine().scheduler().NowMicros() - t0;
  }
  return r;
}

std::vector<BattleResult> BattleHarness::RunRound(GameModes mode) {
  std::vector<BattleResult> round;
  round.reserve(kRoundSeeds);
  for (std::uint64_t seed = 1; seed <= kRoundSeeds; ++seed) {
    round.push_back(Run({.mode = mode, .seed = seed, .arrange = {}}));
  }
  return round;
}
