/*
 * Puts a saved tree back into the live managers: the settings first, then each career record that
 * passes its range check, then the battle if it can be rebuilt. The battle goes back in a fixed
 * order, from difficulty and mode through the board and its sites to the two sides, the level and
 * the wave counter. The loaders index, cast and dereference without checks of their own, relying
 * on SavedStateCheck having accepted the record first.
 */
#include "progress/state/GameStateSaveLoader.h"

#include "ai/targets/AIManager.h"
#include "core/board/GridGeometry.h"
#include "core/board/ICellView.h"
#include "core/flow/BonusManager.h"
#include "core/flow/DifManager.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/RaceManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "progress/career/AchievManager.h"
#include "progress/career/CareerManager.h"
#include "progress/state/SavedStateCheck.h"

namespace {

template <class E>
E Kind(int value) {
  // The cast accepts any number, so the range has to be settled before the call.
  return static_cast<E>(value);
}

Player& Human() { return *PlayerManager::Instance()->player; }
Player& Opponent() { return *AIManager::Instance()->player; }

Cell& CellAt(int x, int y) { return *GridGeometry::GetCell(x, y); }

void Redraw(const Cell& cell) {
  // A cell may have no view; its state is restored all the same.
  if (ICellView* v = cell.View()) v->UpdateView();
}

// Each active record makes its site on its cell, with its owner and
// countdown; `fill` sets the rest.
template <class Rec, class Site, class Fill>
void LoadSites(const std::vector<Rec>& slots, void (CellPlace::*create)(), std::unique_ptr<Site> CellPlace::*made,
               Fill fill) {
  for (const Rec& r : slots) {
    // The range check lets an inactive slot hold any coordinates, so it must be skipped before
    // CellAt dereferences the cell.
    if (!r.isActive) continue;
    Cell& cell = CellAt(r.x, r.y);
    (cell.place.*create)();
    // `create` has to run first, since the pointer it is paired with is dereferenced here
    // untested.
    Site& site = *(cell.place.*made);
    site.owner = OwnerCode::Side(r.player);
    site.stepsTillCapture = r.stepsTillCapture;
    fill(r, site);
    // Drawn last, so that the view sees the owner, the countdown and what `fill` set.
    Redraw(cell);
  }
}

}  // namespace

void GameStateSaveLoader::Load(const lGameState& s) {
  LoadSound(s);
  LoadTutorialFinishedState(s);
  // A record the game could not have written is left out like a missing one.
  if (s.achievs && SavedStateCheck::IsInRange(*s.achievs)) LoadAchievs(*s.achievs);
  // Each career record is judged alone: a bad one does not keep the others from loading.
  if (s.career && SavedStateCheck::IsInRange(*s.career)) LoadCareer(*s.career);
  if (s.careerPerks && SavedStateCheck::IsInRange(*s.careerPerks)) LoadCareerPerks(*s.careerPerks);
  // Neither a tutorial battle nor a save without a battle is rebuilt, nor a
  // battle that would be half-built or built from values that do not exist.
  if (s.mode == static_cast<int>(GameModes::Tutorial) || !SavedStateCheck::CanRebuildBattle(s)) return;
  LoadBattle(s);
}

// The six records dereferenced here are the ones CanRebuildBattle demands; towns and science may
// be absent. SavedStateCheck judges units on a board where the field's surfaces are laid first and
// oil then goes under the derricks, so LoadMap must stay ahead of LoadDerricks for the live board
// to match. The perks and the wave counter are passed even when empty, because their absence also
// needs handling.
void GameStateSaveLoader::LoadBattle(const lGameState& s) {
  LoadDif(s);
  LoadTurn(s);
  LoadGameState(s);
  LoadGameMode(s);
  LoadMap(*s.field);
  LoadBonuses(*s.bonuses);
  LoadDerricks(*s.derricks);
  if (s.towns) LoadTowns(*s.towns);
  if (s.science) LoadScience(*s.science);
  LoadPlayerPerks(s.playerPerks);
  LoadPlayer(*s.player);
  LoadAI(*s.ai);
  LoadLevel(*s.level);
  LoadWaveCounter(s.aiWaveCounter);
}

void GameStateSaveLoader::LoadSound(const lGameState& s) {
  if (GameSounds::player) GameSounds::player->SetSound(s.isSound);
}

void GameStateSaveLoader::LoadTutorialFinishedState(const lGameState& s) {
  if (FlowPorts::tutorialState) FlowPorts::tutorialState->SetTrainFinished(s.isTrainFinished);
}

void GameStateSaveLoader::LoadAchievs(const lAchievs& achievs) {
  AchievWinCounter& counter = AchievManager::Instance()->winCounter;
  for (std::size_t k = 0; k < achievs.wins->size(); ++k) {
    const int count = (*achievs.wins)[k];
    // The slot number is the race: a 5 in slot 2 gives race 2 five wins. Slots past the races hold
    // 0 in a checked record, so skipping zeros also keeps the cast to real races.
    if (count > 0) counter.SetWin(Kind<RaceKinds>(static_cast<int>(k)), count);
  }
}

void GameStateSaveLoader::LoadCareer(const lCareer& record) {
  PlayerCareer& career = CareerManager::Instance()->career;
  career.curMission = record.mission;
  career.exp = record.exp;
  career.curRank = record.rank;
}

void GameStateSaveLoader::LoadCareerPerks(const lCareerPerks& record) {
  CareerPerks& perks = CareerManager::Instance()->career.perks;
  // Without the reset, perks already held but not in the save would remain beside the saved ones.
  perks.Reset();
  for (int kind : *record.perks) {
    if (kind != 0) perks.Add(Kind<PerksKinds>(kind));
  }
}

void GameStateSaveLoader::LoadDif(const lGameState& s) { DifManager::Instance()->Setup(Kind<DifKinds>(s.difficult)); }

void GameStateSaveLoader::LoadTurn(const lGameState& s) { GameManager::Instance()->turnsCounter.turn = s.turn; }

void GameStateSaveLoader::LoadGameState(const lGameState& s) {
  GameManager::Instance()->state = Kind<GameStates>(s.gameState);
}

void GameStateSaveLoader::LoadGameMode(const lGameState& s) {
  GameModeManager::Instance()->Setup(Kind<GameModes>(s.mode), Kind<GameModeTypes>(s.modeType));
}

void GameStateSaveLoader::LoadMap(const lField& field) {
  for (const lCell& c : *field.cells) {
    Cell& cell = CellAt(c.x, c.y);
    cell.surf.Setup(Kind<SurfaceKinds>(c.surf));
    Redraw(cell);
  }
}

void GameStateSaveLoader::LoadBonuses(const lBonuses& record) {
  for (const lBonus& b : *record.bonuses) {
    if (!b.isActive) continue;
    Cell& cell = CellAt(b.x, b.y);
    cell.place.SetBonus(Kind<BonusKinds>(b.bonus));
    Redraw(cell);
  }
  BonusGenerationProcessor& generation = *BonusManager::Instance()->generationProcessor;
  // The live generator decides which kinds are set, and each kind's number is its index in the
  // saved list: kind 3 takes bonusProbs[3]. The list must therefore be longer than the highest
  // kind in curProbs.
  for (const auto& entry : generation.curProbs) {
    generation.SetupProb(entry.first, (*record.bonusProbs)[static_cast<std::size_t>(entry.first)]);
  }
}

void GameStateSaveLoader::LoadDerricks(const lDerricks& record) {
  LoadSites(*record.derricks, &CellPlace::CreateDerrick, &CellPlace::oilDerrick,
            [](const lDerrick& r, CellOilDerrick& d) { d.isCaptured = r.isCaptured; });
}

void GameStateSaveLoader::LoadTowns(const lTowns& record) {
  LoadSites(*record.towns, &CellPlace::CreateTown, &CellPlace::town, [](const lTown& r, CellTown& t) {
    t.isCaptured = r.isCaptured;
    t.level = r.level;
  });
}

void GameStateSaveLoader::LoadScience(const lScience& science) {
  LoadPlayerScience(Human(), *science.player);
  LoadPlayerScience(Opponent(), *science.enemy);
  LoadMapAnomalies(*science.anomalies);
}

void GameStateSaveLoader::LoadPlayerScience(Player& side, const lPlayerScience& science) {
  for (int kind : *science.sciences) {
    // Zero marks an empty slot, so a list of 3, 0, 5 adds two sciences.
    if (kind > 0) side.scienceCollection.Add(Kind<ScienceKinds>(kind));
  }
  side.scienceCounter.curPoints = science.counter;
}

void GameStateSaveLoader::LoadMapAnomalies(const lMapAnomalies& record) {
  LoadSites(*record.anomalies, &CellPlace::CreateAnomaly, &CellPlace::anomaly,
            [](const lAnomaly& r, CellAnomaly& a) { a.level = r.level; });
}

void GameStateSaveLoader::LoadPlayerPerks(const std::optional<lPlayerPerks>& record) {
  PlayerPerks& perks = Human().perks;
  // Clearing comes before the test for a record, so a save without perks leaves the human with
  // none.
  perks.Clear();
  if (!record) return;
  for (const lPlayerPerk& p : *record->perks) {
    // The kind of a slot without a perk is not range-checked, so it must not be cast.
    if (p.isPerk) perks.perks.emplace_back(Kind<PerksKinds>(p.kind), p.isActive);
  }
}

void GameStateSaveLoader::LoadPlayer(const lPlayer& record, Player& side) {
  // The race is set before any unit is made: the range check accepted each unit's level and power
  // as those of this race.
  side.SetupRace(RaceManager::Instance()->dictionary->GetSRace(Kind<RaceKinds>(record.race)));
  side.enemiesCounter.killedEnemiesCount = record.enemyCounter;
  side.energy.cur = record.energyCounter;
  side.units.lastKilledUnitLevel = record.lastKilledUnit;
  const UnitBuilder& builder = *UnitsManager::Instance()->builder;
  for (const lUnit& u : *record.units) {
    if (!u.isActive) continue;
    Cell& cell = CellAt(u.x, u.y);
    Unit& unit = builder.CreateUnit(side, u.level, cell);
    // The saved power replaces whatever the new unit began with. It may be zero or less when the
    // cell's bonus keeps the unit alive: with a bonus of 2, the check accepts powers down to -1.
    unit.power.power = u.power;
    unit.charge.SetIsCharged(u.isCharged);
    unit.charge.SetIsSkippedTurn(u.isSkippedTurn);
    // The unit's view is refreshed only after its power and charge are in, or it would show the
    // values it was created with.
    unit.UpdateView();
    Redraw(cell);
  }
}

void GameStateSaveLoader::LoadPlayer(const lPlayer& record) { LoadPlayer(record, Human()); }

void GameStateSaveLoader::LoadAI(const lPlayer& record) { LoadPlayer(record, Opponent()); }

void GameStateSaveLoader::LoadLevel(const lLevel& record) {
  LevelManager& level = *LevelManager::Instance();
  level.factory.buildStrategy = Kind<LevelBuildStrategy>(record.builderStrategy);
  // Only the builder's marking step is called here, as the board and its pieces have already come
  // from the save. It follows the strategy's assignment, which selects the builder.
  LevelFactory::GetBuilder(level.factory.buildStrategy)->MarkCellsOwner();
  // A save without wave parameters gives the generator an empty list; a level without a generator
  // ignores them.
  if (level.waveGenerator) level.waveGenerator->Setup(record.wavePars.value_or(std::vector<float>{}));
}

void GameStateSaveLoader::LoadWaveCounter(const std::optional<lAIWaveCounter>& record) {
  AIManager& opponent = *AIManager::Instance();
  if (!record) {
    // The estimate depends on the mode, so this loader has to run after LoadGameMode.
    opponent.EstimateWaveCounter();
    return;
  }
  // The saved numbers go into the counter the opponent already has, which must exist by now.
  AI_WaveCounter& counter = *opponent.waveCounter;
  counter.count = record->count;
  counter.curValue = record->curValue;
  counter.evilState = record->evilState;
  counter.level = record->level;
  counter.maxValue = record->maxValue;
}
