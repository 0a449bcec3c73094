#include "progress/state/SavedStateCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "ai/targets/AIManager.h"
#include "ai/waves/I_AI_WaveGenerationEst.h"
#include "core/Settings.h"
#include "core/board/BoardEnums.h"
#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/BonusProcessors.h"
#include "core/flow/DifManager.h"
#include "core/flow/GameEnums.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/RaceManager.h"
#include "core/flow/UnitsManager.h"
#include "core/modes/ModeEnums.h"
#include "core/perks/PerksKinds.h"
#include "core/players/PlayerCommonCommands.h"
#include "core/science/ScienceKinds.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "core/units/UnitBonusCommands.h"
#include "core/units/UnitEnums.h"
#include "progress/career/MissonsManager.h"

namespace SavedStateCheck {
namespace {

constexpr int kBoardCells = Settings::gridX * Settings::gridY;
constexpr std::size_t kBoardSlots = kBoardCells;
constexpr std::size_t kScienceSlots = lPlayerScience::kSlots;

// Ten years of play, day and night: longer than anyone plays.
constexpr double kPlaySeconds = 10.0 * 366 * 24 * 60 * 60;
// Nobody wins a battle in less than a minute.
constexpr double kShortestWonBattle = 60;

// In one half-turn a side gains at most: on every cell, an anomaly under its
// unit dropping a level at the turn start and then all its levels taken at
// once by the perk, each at a breakthrough's rate; and a Science bonus.
constexpr int kMostDropsPerCell = 1 + (Settings::maxAnomalyLevel + 1);
constexpr int kMostPointsPerHalfTurn =
    kBoardCells * kMostDropsPerCell * UnitAnomalyCaptureCommands::kBreakthroughPointsPerDrop +
    BonusProcScience::kPoints;

bool Within(std::int64_t value, std::int64_t min, std::int64_t max) { return value >= min && value <= max; }

template <class E>
bool UpTo(int value, E last) {
  return Within(value, 0, static_cast<int>(last));
}

template <class E>
E Kind(int value) {
  return static_cast<E>(value);
}

// The most a counter reaches that grows by at most `perTurn` in each turn of
// a battle `turn` turns in. One turn more than saved: the save at a battle's
// end may follow an opponent turn the battle part did not see.
std::int64_t UpToTurns(int turn, std::int64_t perTurn) { return (static_cast<std::int64_t>(turn) + 1) * perTurn; }

template <class T>
bool HasLength(const std::optional<std::vector<T>>& items, std::size_t length) {
  return items && items->size() == length;
}

template <class T, class Pred>
bool All(const std::vector<T>& items, Pred pred) {
  return std::all_of(items.begin(), items.end(), pred);
}

// Inactive slots are never read; active ones stand on the board.
template <class T, class Pred>
bool ActiveOnBoard(const std::optional<std::vector<T>>& slots, Pred valid) {
  return HasLength(slots, kBoardSlots) &&
         All(*slots, [&](const T& s) { return !s.isActive || (MapGrid::HasCell(s.x, s.y) && valid(s)); });
}

// A countdown runs from its full length down to 0, where the site is taken.
auto CountdownUpTo(int length) {
  return [length](const auto& site) { return Within(site.stepsTillCapture, 0, length); };
}

// The surfaces the rebuilt board will have: the field's, and oil under every
// derrick. Cells the field does not name keep the board's ground.
class SavedBoard {
 public:
  SavedBoard(const lField& field, const lDerricks& derricks) {
    surfaces_.fill(SurfaceKinds::Ground);
    for (const lCell& c : *field.cells) surfaces_[Slot(c.x, c.y)] = Kind<SurfaceKinds>(c.surf);
    for (const lDerrick& d : *derricks.derricks) {
      if (d.isActive) surfaces_[Slot(d.x, d.y)] = SurfaceKinds::Oil;
    }
  }

  SurfaceKinds At(int x, int y) const { return surfaces_[Slot(x, y)]; }

  bool IsWaterNear(int x, int y) const {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if ((dx != 0 || dy != 0) && MapGrid::HasCell(x + dx, y + dy) && At(x + dx, y + dy) == SurfaceKinds::Water) {
          return true;
        }
      }
    }
    return false;
  }

 private:
  static std::size_t Slot(int x, int y) { return static_cast<std::size_t>(x * Settings::gridY + y); }

  std::array<SurfaceKinds, kBoardSlots> surfaces_{};
};

// One side as the restore will build it.
struct SavedSide {
  const lPlayer& record;
  const sRace& race;
  // Its research; none when the save has none.
  const std::vector<int>* sciences;
  bool scienceMode;

  bool Knows(ScienceKinds s) const {
    return sciences && std::find(sciences->begin(), sciences->end(), static_cast<int>(s)) != sciences->end();
  }
};

const UnitsDictionary& Units() { return *UnitsManager::Instance()->dictionary; }

// The most the ground and research ever add to a unit of a race with `perk`:
// the best surface, knowing every science.
int MostBonus(RacePerks perk) {
  const auto everything = [](ScienceKinds) { return true; };
  int most = 0;
  for (int s = 0; s <= static_cast<int>(SurfaceKinds::Forest); ++s) {
    for (bool near : {false, true}) {
      most = std::max(most, UnitBonusCommands::TerrBonus(perk, Kind<SurfaceKinds>(s), 1, everything,
                                                         [near] { return near; }));
    }
  }
  return most + UnitBonusCommands::ScienceBonus(UnitType::Melee, everything);
}

// A side's new-unit threshold is highest with every cell holding its
// strongest type at the most bonus. Stored energy never passes the
// threshold it was filled or capped at, though the threshold may fall later.
int MostEnergy(const sRace& race, const sGameMode& mode) {
  int strongest = 0;
  for (int level = 0; level <= Settings::maxLevel; ++level) {
    strongest = std::max(strongest, Units().GetSUnit(race.kind, level).power);
  }
  return PlayerCommonCommands::MaxGenerationEnergy(race, kBoardCells * (strongest + MostBonus(race.perk)), mode);
}

// A cure stops at the type's power and a placed unit is given at least 1;
// below that a unit is alive only on the bonus of the cell it stands on.
bool IsPowerInRange(const lUnit& u, const SavedSide& side, const SavedBoard& board) {
  const sUnit& type = Units().GetSUnit(side.race.kind, u.level);
  if (u.power > type.power) return false;
  if (u.power >= 1) return true;
  const auto knows = [&side](ScienceKinds s) { return side.Knows(s); };
  const auto knowsInScienceMode = [&side](ScienceKinds s) { return side.scienceMode && side.Knows(s); };
  const int bonus = UnitBonusCommands::TerrBonus(side.race.perk, board.At(u.x, u.y), u.power, knowsInScienceMode,
                                                 [&] { return board.IsWaterNear(u.x, u.y); }) +
                    UnitBonusCommands::ScienceBonus(type.unitType, knows);
  return u.power >= 1 - bonus;
}

bool IsInRange(const SavedSide& side, const SavedBoard& board, const sGameMode& mode, int turn,
               std::set<std::pair<int, int>>& taken) {
  const lPlayer& p = side.record;
  if (!Within(p.lastKilledUnit, -1, Settings::maxLevel) || !Within(p.energyCounter, 0, MostEnergy(side.race, mode))) {
    return false;
  }
  // No half-turn kills more units than the board holds.
  if (!Within(p.enemyCounter, 0, UpToTurns(turn, 2 * kBoardCells))) return false;
  return ActiveOnBoard(p.units, [&](const lUnit& u) {
    return Within(u.level, 0, Settings::maxLevel) && taken.insert({u.x, u.y}).second &&
           IsPowerInRange(u, side, board);
  });
}

// A side learns each science once and stops at its target count, the last
// being the winning one.
bool IsInRange(const lPlayerScience& science, int targetCount, int turn) {
  if (!HasLength(science.sciences, kScienceSlots)) return false;
  std::set<int> known;
  for (int s : *science.sciences) {
    if (!UpTo(s, ScienceKinds::Win)) return false;
    if (s != 0 && !known.insert(s).second) return false;
  }
  return static_cast<int>(known.size()) <= targetCount &&
         Within(science.counter, 0, UpToTurns(turn, 2 * kMostPointsPerHalfTurn));
}

bool IsInRange(const lScience& science, const sDiff& dif, int turn) {
  if (!science.player || !science.enemy || !science.anomalies) return false;
  return IsInRange(*science.player, dif.winScienceLevel, turn) &&
         IsInRange(*science.enemy, dif.winScienceLevelAI, turn) &&
         ActiveOnBoard(science.anomalies->anomalies, [](const lAnomaly& a) {
           return Within(a.level, 0, Settings::maxAnomalyLevel) &&
                  CountdownUpTo(Settings::stepsTillAnomalyCaptureMax)(a);
         });
}

bool IsInRange(const lPlayerPerks& perks) {
  return HasLength(perks.perks, lPlayerPerks::kSlots) && All(*perks.perks, [](const lPlayerPerk& p) {
           return !p.isPerk || Within(p.kind, 1, static_cast<int>(PerksKinds::Revolution));
         });
}

int Most(const I_AI_WaveGenerationEst::EvilTable& table) { return *std::max_element(table.begin(), table.end()); }

// The counter holds one row of its mode's tables (the plain estimate asks
// less than any), and what it gathered since the last wave: a full counter,
// then each opponent turn's energy, the base and one finished derrick on
// every cell at most.
bool IsInRange(const lAIWaveCounter& counter, const I_AI_WaveGenerationEst& est, int turn) {
  if (!Within(counter.evilState, 0, I_AI_WaveGenerationEst::maxEvil) ||
      !Within(counter.maxValue, 0, Most(est.maxEnergyEvilStates)) ||
      !Within(counter.count, 0, Most(est.countEvilStates)) || !Within(counter.level, 0, Most(est.levelEvilStates))) {
    return false;
  }
  return Within(counter.curValue, 0,
                counter.maxValue + UpToTurns(turn, est.GetEnergyPerTurnBase() + std::int64_t{kBoardCells}));
}

bool IsInRange(const lField& field) {
  return HasLength(field.cells, kBoardSlots) && All(*field.cells, [](const lCell& c) {
           return MapGrid::HasCell(c.x, c.y) && UpTo(c.surf, SurfaceKinds::Forest);
         });
}

// Each half-turn draws one kind, whose accumulator gains the kind's turnProb.
bool IsInRange(const lBonuses& bonuses, int turn) {
  if (!HasLength(bonuses.bonusProbs, lBonuses::kProbSlots)) return false;
  const BonusDictionary& table = *BonusManager::Instance()->dictionary;
  for (int k = static_cast<int>(BonusKinds::Heal); k <= static_cast<int>(BonusKinds::Science); ++k) {
    const int acc = (*bonuses.bonusProbs)[static_cast<std::size_t>(k)];
    if (!Within(acc, 0, UpToTurns(turn, 2 * table.GetSBonus(Kind<BonusKinds>(k)).turnProb))) return false;
  }
  return ActiveOnBoard(bonuses.bonuses, [](const lBonus& b) { return UpTo(b.bonus, BonusKinds::Science); });
}

bool HasBattleRecords(const lGameState& s) {
  return s.field && s.bonuses && s.derricks && s.player && s.ai && s.level;
}

}  // namespace

// Every opponent turn pauses before it acts, so no battle runs more turns
// in the play time above.
int MostTurns() { return static_cast<int>(kPlaySeconds / AIManager::kTurnPause); }

int MostWins() { return static_cast<int>(kPlaySeconds / kShortestWonBattle); }

// Each won battle brings at most the richest mission's experience.
int MostExperience() {
  const CareerMissionsDictionary& missions = MissonsManager::Instance()->missionsDictionary;
  int richest = 0;
  for (int num = 0; num < missions.Count(); ++num) richest = std::max(richest, missions.GetMission(num)->exp);
  return static_cast<int>(
      std::min<std::int64_t>(std::int64_t{MostWins()} * richest, std::numeric_limits<int>::max()));
}

bool IsInRange(const lAchievs& achievs) {
  if (!HasLength(achievs.wins, lAchievs::kSlots)) return false;
  const int most = MostWins();
  // Slots past the races stay empty.
  for (std::size_t k = 0; k < achievs.wins->size(); ++k) {
    const int n = (*achievs.wins)[k];
    if (!Within(n, 0, k < static_cast<std::size_t>(kRaceCount) ? most : 0)) return false;
  }
  return true;
}

bool IsInRange(const lCareer& career) {
  return Within(career.rank, 0, Settings::maxRank) &&
         Within(career.mission, 0, MissonsManager::Instance()->missionsDictionary.Count() - 1) &&
         Within(career.exp, 0, MostExperience());
}

bool IsInRange(const lCareerPerks& careerPerks) {
  return HasLength(careerPerks.perks, lCareerPerks::kSlots) &&
         All(*careerPerks.perks, [](int p) { return UpTo(p, PerksKinds::Revolution); });
}

bool CanRebuildBattle(const lGameState& s) {
  if (!HasBattleRecords(s)) return false;
  if (!UpTo(s.gameState, GameStates::AIWin) || !UpTo(s.mode, GameModes::Science) ||
      !UpTo(s.modeType, GameModeTypes::Career) || !UpTo(s.difficult, DifKinds::Hard) ||
      !UpTo(s.level->builderStrategy, LevelBuildStrategy::Science) || !Within(s.turn, 0, MostTurns())) {
    return false;
  }
  if (!UpTo(s.player->race, RaceKinds::Atlants) || !UpTo(s.ai->race, RaceKinds::Atlants) ||
      s.player->race == s.ai->race) {
    return false;
  }
  if (!IsInRange(*s.field) || !IsInRange(*s.bonuses, s.turn)) return false;
  if (!ActiveOnBoard(s.derricks->derricks, CountdownUpTo(Settings::stepsTillOilCaptureMax))) return false;
  const auto town = [](const lTown& t) {
    return Within(t.level, 0, Settings::maxTownLevel) && CountdownUpTo(Settings::stepsTillTownCaptureMax)(t);
  };
  if (s.towns && !ActiveOnBoard(s.towns->towns, town)) return false;
  const sDiff& dif = DifManager::Instance()->dictionary.GetSDiff(Kind<DifKinds>(s.difficult));
  if (s.science && !IsInRange(*s.science, dif, s.turn)) return false;
  if (s.playerPerks && !IsInRange(*s.playerPerks)) return false;

  const GameModes mode = Kind<GameModes>(s.mode);
  const bool scienceMode = mode == GameModes::Science;
  const RaceDictionary& races = *RaceManager::Instance()->dictionary;
  const sGameMode& modeRow = GameModeManager::Instance()->dictionary->GetGameMode(mode);
  const SavedBoard board(*s.field, *s.derricks);
  const SavedSide human{*s.player, races.GetSRace(Kind<RaceKinds>(s.player->race)),
                        s.science ? &*s.science->player->sciences : nullptr, scienceMode};
  const SavedSide opponent{*s.ai, races.GetSRace(Kind<RaceKinds>(s.ai->race)),
                           s.science ? &*s.science->enemy->sciences : nullptr, scienceMode};
  std::set<std::pair<int, int>> unitCells;
  if (!IsInRange(human, board, modeRow, s.turn, unitCells) || !IsInRange(opponent, board, modeRow, s.turn, unitCells)) {
    return false;
  }
  return !s.aiWaveCounter ||
         IsInRange(*s.aiWaveCounter, *AIManager::Instance()->waveEstimators.at(mode), s.turn);
}

}  // namespace SavedStateCheck
