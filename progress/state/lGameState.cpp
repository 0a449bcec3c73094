/*
 * Copies the live game into the tree of plain records that is kept between runs.
 * lGameState::Initialize builds the child records and their arrays; SetupFromCurrentState then has
 * each child refill itself from the managers, reached through their singletons. The children
 * dereference their arrays without a test, so Initialize must come first. The slot arrays keep
 * their length through a refill, and inactive or zero slots pad what the live lists do not fill.
 * Battle records are refreshed only while a game is active.
 */
#include "progress/state/lGameState.h"

#include <algorithm>

#include "ai/targets/AIManager.h"
#include "core/board/GridGeometry.h"
#include "core/flow/BonusManager.h"
#include "core/flow/DifManager.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/Sounds.h"
#include "progress/career/AchievManager.h"
#include "progress/career/CareerManager.h"
#include "text/LangManager.h"

namespace {

// One slot per board cell, so a packed array has room even when every cell holds a site. The unit
// arrays use the same length.
constexpr int kBoardSlots = Settings::gridX * Settings::gridY;

// Enums enter the tree as bare numbers, so renumbering an enum changes what trees already saved
// mean.
template <class T>
int Value(T kind) {
  return static_cast<int>(kind);
}

Player& Human() { return *PlayerManager::Instance()->player; }
Player& Opponent() { return *AIManager::Instance()->player; }

// Default-built records have isActive false, so a fresh array holds no entries.
template <class Rec>
std::vector<Rec> Inactive() {
  return std::vector<Rec>(kBoardSlots);
}

// Every slot inactive, then one slot per cell that `has` accepts, in the
// board's cell-list order.
template <class Rec, class Has>
void PackCells(std::vector<Rec>& slots, Has has) {
  // Reset clears only isActive. Coordinates and other values of an earlier fill stay in unused
  // slots, so readers must go by the flag.
  for (Rec& r : slots) r.Reset();
  std::size_t next = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    // The index moves on only when a slot is filled, so active slots form a run without gaps from
    // slot 0: with matches at the 3rd and 7th listed cells, slots 0 and 1 are used and the rest
    // stay inactive.
    if (next < slots.size() && has(c->place)) slots[next++].Setup(*c);
  }
}

// What every site record shares: the cell, the owner and the countdown.
template <class Rec, class Site>
void SetupSite(Rec& r, const Cell& cell, const Site& site) {
  r.isActive = true;
  r.x = cell.x();
  r.y = cell.y();
  r.stepsTillCapture = site.stepsTillCapture;
  r.player = OwnerCode::Of(site.owner);
}

}  // namespace

namespace OwnerCode {

// Compares addresses with the two live sides. The null test comes first, so a site without an
// owner gives kNone without touching the managers.
int Of(const Player* owner) {
  if (owner && owner == &Human()) return kHuman;
  if (owner && owner == &Opponent()) return kOpponent;
  return kNone;
}

Player* Side(int code) {
  if (code == kHuman) return &Human();
  if (code == kOpponent) return &Opponent();
  return nullptr;
}

}  // namespace OwnerCode

void lField::Initialize() {
  // Replaces any earlier list, then adds cells with y running fastest, which gives the slot order.
  // If gridY were 8, cell (2, 3) would sit in slot 2 * 8 + 3 = 19.
  cells.emplace();
  for (int x = 0; x < Settings::gridX; ++x) {
    for (int y = 0; y < Settings::gridY; ++y) cells->push_back({x, y, 0});
  }
}

void lField::SetupFromCurrentState() {
  // Each slot finds its live cell by the coordinates Initialize wrote into it, so only the surface
  // is refreshed.
  for (lCell& c : *cells) c.surf = Value(GridGeometry::GetCell(c.x, c.y)->surf.surface);
}

void lUnit::Setup(const Unit& unit) {
  isActive = true;
  race = Value(unit.props.Race());
  level = unit.props.Level();
  // Without a cell, the slot keeps the x and y it had before.
  if (const Cell* c = unit.place.cell) {
    x = c->x();
    y = c->y();
  }
  power = unit.power.power;
  isSkippedTurn = unit.charge.IsSkippedTurn();
  isCharged = unit.charge.IsCharged();
}

void lPlayer::Initialize() { units = Inactive<lUnit>(); }

void lPlayer::Reset() {
  for (lUnit& u : *units) u.Reset();
}

void lPlayer::Setup(const Player& side) {
  // Clears the whole array first: when a side drops from five units to three, slots 3 and 4 must
  // stop counting as units.
  Reset();
  lastKilledUnit = side.units.lastKilledUnitLevel;
  race = Value(side.race.RaceKind());
  enemyCounter = side.enemiesCounter.killedEnemiesCount;
  energyCounter = side.energy.cur;
  // The shorter length bounds the copy, so units past the last slot are not stored.
  const std::size_t n = std::min(units->size(), side.units.units.size());
  for (std::size_t i = 0; i < n; ++i) (*units)[i].Setup(*side.units.units[i]);
}

void lBonus::Setup(const Cell& cell) {
  isActive = true;
  x = cell.x();
  y = cell.y();
  bonus = Value(cell.place.bonus);
}

void lBonuses::Initialize() { bonuses = Inactive<lBonus>(); }

void lBonuses::SetupFromCurrentState() {
  PackCells(*bonuses, [](const CellPlace& p) { return p.HasBonus(); });
  // Starts from zeros at the same length, so a kind missing from curProbs reads 0 and not its
  // previous value.
  bonusProbs = std::vector<int>(bonusProbs->size());
  for (const auto& [kind, value] : BonusManager::Instance()->generationProcessor->curProbs) {
    // The kind's value is the index. With the default ten slots, a kind valued 10 or more is
    // skipped.
    if (Value(kind) < static_cast<int>(bonusProbs->size())) (*bonusProbs)[Value(kind)] = value;
  }
}

void lLevel::SetupFromCurrentState() {
  const LevelManager& level = *LevelManager::Instance();
  builderStrategy = Value(level.factory.buildStrategy);
  // Cleared first so that an earlier generator's parameters do not linger. Without a generator, or
  // when it has nothing to save, the field stays absent and does not become an empty list.
  wavePars.reset();
  if (level.waveGenerator) {
    std::vector<float> pars = level.waveGenerator->GetParsForSave();
    if (!pars.empty()) wavePars = std::move(pars);
  }
}

// Requires a derrick on the cell: PackCells calls this only after HasOilDerrick accepts it. The
// town and anomaly versions rely on their filters in the same way.
void lDerrick::Setup(const Cell& cell) {
  const CellOilDerrick& d = *cell.place.oilDerrick;
  SetupSite(*this, cell, d);
  isCaptured = d.isCaptured;
}

void lDerricks::Initialize() { derricks = Inactive<lDerrick>(); }

void lDerricks::SetupFromCurrentState() {
  PackCells(*derricks, [](const CellPlace& p) { return p.HasOilDerrick(); });
}

void lTown::Setup(const Cell& cell) {
  const CellTown& t = *cell.place.town;
  SetupSite(*this, cell, t);
  isCaptured = t.isCaptured;
  level = t.level;
}

void lTowns::Initialize() { towns = Inactive<lTown>(); }

void lTowns::SetupFromCurrentState() {
  PackCells(*towns, [](const CellPlace& p) { return p.HasTown(); });
}

void lAchievs::SetupFromCurrentState() {
  // Races absent from the win counter must read 0, so old counts go first. A race valued past the
  // last slot is left out.
  std::fill(wins->begin(), wins->end(), 0);
  for (const auto& [race, count] : AchievManager::Instance()->winCounter.wins) {
    if (Value(race) < static_cast<int>(wins->size())) (*wins)[Value(race)] = count;
  }
}

void lCareer::SetupFromCurrentState() {
  const PlayerCareer& career = CareerManager::Instance()->career;
  rank = career.curRank;
  exp = career.exp;
  mission = career.curMission;
}

void lCareerPerks::Setup() {
  // Zeros mark empty slots. With two chosen perks, slots 0 and 1 are filled and slots 2 to 4 stay
  // 0; a sixth perk would not be stored.
  std::fill(perks->begin(), perks->end(), 0);
  const std::vector<PerksKinds>& chosen = CareerManager::Instance()->career.perks.perks;
  const std::size_t n = std::min(perks->size(), chosen.size());
  for (std::size_t i = 0; i < n; ++i) (*perks)[i] = Value(chosen[i]);
}

void lPlayerPerk::Setup(const PlayerPerk& perk) {
  // The two flags are independent: a perk no longer usable in this battle still occupies its slot,
  // with isActive false and isPerk true.
  isActive = perk.isActive;
  isPerk = true;
  kind = Value(perk.perkKind);
}

void lPlayerPerks::Setup() {
  for (lPlayerPerk& p : *perks) p.Reset();
  const std::vector<PlayerPerk>& battle = Human().perks.perks;
  const std::size_t n = std::min(perks->size(), battle.size());
  for (std::size_t i = 0; i < n; ++i) (*perks)[i].Setup(battle[i]);
}

void lPlayerScience::Initialize() {
  counter = 0;
  sciences = std::vector<int>(kSlots);
}

void lPlayerScience::SetupFromCurrentState(const Player& side) {
  // Rebuilding the list empties slots left by an earlier refill, which matters when the side now
  // knows fewer sciences.
  Initialize();
  counter = side.scienceCounter.curPoints;
  const std::vector<ScienceKinds>& known = side.scienceCollection.sciences;
  const std::size_t n = std::min(sciences->size(), known.size());
  for (std::size_t i = 0; i < n; ++i) (*sciences)[i] = Value(known[i]);
}

void lAnomaly::Setup(const Cell& cell) {
  const CellAnomaly& a = *cell.place.anomaly;
  SetupSite(*this, cell, a);
  level = a.level;
}

void lMapAnomalies::Initialize() { anomalies = Inactive<lAnomaly>(); }

void lMapAnomalies::SetupFromCurrentState() {
  PackCells(*anomalies, [](const CellPlace& p) { return p.HasAnomaly(); });
}

void lScience::Initialize() {
  player.emplace().Initialize();
  enemy.emplace().Initialize();
  anomalies.emplace().Initialize();
}

void lScience::SetupFromCurrentState() {
  player->SetupFromCurrentState(Human());
  enemy->SetupFromCurrentState(Opponent());
  anomalies->SetupFromCurrentState();
}

void lAIWaveCounter::Setup() {
  const AI_WaveCounter& counter = *AIManager::Instance()->waveCounter;
  evilState = counter.evilState;
  maxValue = counter.maxValue;
  curValue = counter.curValue;
  count = counter.count;
  level = counter.level;
}

void lGameState::Initialize() {
  field.emplace().Initialize();
  player.emplace().Initialize();
  ai.emplace().Initialize();
  bonuses.emplace().Initialize();
  derricks.emplace().Initialize();
  // Level, career, both perk records and the wave counter need no Initialize: their member
  // defaults suffice and already give the perk arrays five slots.
  level.emplace();
  achievs.emplace().Initialize();
  career.emplace();
  playerPerks.emplace();
  careerPerks.emplace();
  towns.emplace().Initialize();
  science.emplace().Initialize();
  aiWaveCounter.emplace();
}

void lGameState::SaveGameState() {
  const GameManager& game = *GameManager::Instance();
  // A state that IsActiveGame rejects is stored as NoGame, whatever its own value.
  gameState = game.IsActiveGame() ? Value(game.state) : Value(GameStates::NoGame);
}

void lGameState::SetupFromCurrentState() {
  SaveGameState();
  local = Value(LangManager::Instance()->local());
  // With no current difficulty, the tree keeps its previous value.
  if (const sDiff* dif = DifManager::Instance()->curDif) difficult = Value(dif->kind);
  // Without a sound manager or a tutorial, their flags keep what the tree holds.
  if (GameSounds::player) isSound = GameSounds::player->IsSound();
  if (FlowPorts::tutorialState) isTrainFinished = FlowPorts::tutorialState->IsTrainFinished();
  achievs->SetupFromCurrentState();
  career->SetupFromCurrentState();
  playerPerks->Setup();
  careerPerks->Setup();
  const GameManager& game = *GameManager::Instance();
  // Outside an active game the battle records keep what the last refill left, so gameState tells
  // whether they describe a running battle.
  if (game.IsActiveGame()) {
    turn = game.turnsCounter.turn;
    field->SetupFromCurrentState();
    player->Setup(Human());
    ai->Setup(Opponent());
    bonuses->SetupFromCurrentState();
    derricks->SetupFromCurrentState();
    towns->SetupFromCurrentState();
    level->SetupFromCurrentState();
    science->SetupFromCurrentState();
    const GameModeManager& modes = *GameModeManager::Instance();
    mode = Value(modes.CurrentMode);
    modeType = Value(modes.gameModeType);
  }
  // Copied with or without a battle, so the wave counter must exist even when no game is active.
  aiWaveCounter->Setup();
}
