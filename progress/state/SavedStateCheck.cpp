#include "progress/state/SavedStateCheck.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/Settings.h"
#include "core/board/BoardEnums.h"
#include "core/board/MapGrid.h"
#include "core/flow/GameEnums.h"
#include "core/modes/ModeEnums.h"
#include "core/perks/PerksKinds.h"
#include "core/science/ScienceKinds.h"
#include "core/units/UnitEnums.h"
#include "progress/career/MissonsManager.h"

namespace SavedStateCheck {
namespace {

constexpr std::size_t kBoardSlots = Settings::gridX * Settings::gridY;
constexpr std::size_t kScienceSlots = lPlayerScience::kSlots;
constexpr int kMaxEvil = 4;

bool Within(int value, int min, int max) { return value >= min && value <= max; }

template <class E>
bool UpTo(int value, E last) {
  return Within(value, 0, static_cast<int>(last));
}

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

bool AnyValue(const auto&) { return true; }

bool IsInRange(const lPlayer& side, std::set<std::pair<int, int>>& taken) {
  if (!UpTo(side.race, RaceKinds::Atlants) || !Within(side.lastKilledUnit, -1, Settings::maxLevel)) return false;
  return ActiveOnBoard(side.units, [&taken](const lUnit& u) {
    return Within(u.level, 0, Settings::maxLevel) && taken.insert({u.x, u.y}).second;
  });
}

bool IsInRange(const lPlayerScience& science) {
  return HasLength(science.sciences, kScienceSlots) &&
         All(*science.sciences, [](int s) { return UpTo(s, ScienceKinds::Win); });
}

bool IsInRange(const lScience& science) {
  if (!science.player || !science.enemy || !science.anomalies) return false;
  return IsInRange(*science.player) && IsInRange(*science.enemy) &&
         ActiveOnBoard(science.anomalies->anomalies,
                       [](const lAnomaly& a) { return Within(a.level, 0, Settings::maxAnomalyLevel); });
}

bool IsInRange(const lPlayerPerks& perks) {
  return HasLength(perks.perks, lPlayerPerks::kSlots) && All(*perks.perks, [](const lPlayerPerk& p) {
           return !p.isPerk || Within(p.kind, 1, static_cast<int>(PerksKinds::Revolution));
         });
}

bool IsInRange(const lAIWaveCounter& counter) {
  // A wave brings at most a row of units.
  return Within(counter.evilState, 0, kMaxEvil) && Within(counter.level, 0, Settings::maxLevel) &&
         Within(counter.count, 0, Settings::gridX);
}

bool IsInRange(const lField& field) {
  return HasLength(field.cells, kBoardSlots) && All(*field.cells, [](const lCell& c) {
           return MapGrid::HasCell(c.x, c.y) && UpTo(c.surf, SurfaceKinds::Forest);
         });
}

bool IsInRange(const lBonuses& bonuses) {
  return HasLength(bonuses.bonusProbs, lBonuses::kProbSlots) &&
         ActiveOnBoard(bonuses.bonuses, [](const lBonus& b) { return UpTo(b.bonus, BonusKinds::Science); });
}

bool HasBattleRecords(const lGameState& s) {
  return s.field && s.bonuses && s.derricks && s.player && s.ai && s.level;
}

}  // namespace

bool IsInRange(const lAchievs& achievs) {
  if (!HasLength(achievs.wins, lAchievs::kSlots)) return false;
  // Slots past the races stay empty.
  return std::all_of(achievs.wins->begin() + kRaceCount, achievs.wins->end(), [](int n) { return n <= 0; });
}

bool IsInRange(const lCareer& career) {
  return Within(career.rank, 0, Settings::maxRank) &&
         Within(career.mission, 0, MissonsManager::Instance()->missionsDictionary.Count() - 1);
}

bool IsInRange(const lCareerPerks& careerPerks) {
  return HasLength(careerPerks.perks, lCareerPerks::kSlots) &&
         All(*careerPerks.perks, [](int p) { return UpTo(p, PerksKinds::Revolution); });
}

bool CanRebuildBattle(const lGameState& s) {
  if (!HasBattleRecords(s)) return false;
  if (!UpTo(s.gameState, GameStates::AIWin) || !UpTo(s.mode, GameModes::Science) ||
      !UpTo(s.modeType, GameModeTypes::Career) || !UpTo(s.difficult, DifKinds::Hard) ||
      !UpTo(s.level->builderStrategy, LevelBuildStrategy::Science)) {
    return false;
  }
  std::set<std::pair<int, int>> unitCells;
  if (!IsInRange(*s.player, unitCells) || !IsInRange(*s.ai, unitCells) || s.player->race == s.ai->race) return false;
  if (!IsInRange(*s.field) || !IsInRange(*s.bonuses)) return false;
  if (!ActiveOnBoard(s.derricks->derricks, AnyValue<lDerrick>)) return false;
  const auto townLevel = [](const lTown& t) { return Within(t.level, 0, Settings::maxTownLevel); };
  if (s.towns && !ActiveOnBoard(s.towns->towns, townLevel)) return false;
  if (s.science && !IsInRange(*s.science)) return false;
  if (s.playerPerks && !IsInRange(*s.playerPerks)) return false;
  return !s.aiWaveCounter || IsInRange(*s.aiWaveCounter);
}

}  // namespace SavedStateCheck
