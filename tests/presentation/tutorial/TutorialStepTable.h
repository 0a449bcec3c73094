// The eleven steps as a player meets them: each one's task, the action that
// completes it and what its gate lets through; and the board drawn as a
// lesson reads it.
#pragma once

#include <string>
#include <string_view>

#include "core/board/Cell.h"
#include "core/flow/GameEnums.h"
#include "core/units/UnitOwnerCommands.h"
#include "tests/support/World.h"
#include "text/LocalStrings.h"

namespace tutorialtest {

struct StepRow {
  LocalStrings message;
  LevelActionKinds needed;
  // One mark per LevelActionKinds value in enum order: x allowed.
  // CreateNewUnit SkipTurn CountingEnergy Move Merge Attack Heal TakeBonus None OpenUnitInfo ShowMessageHasNoPower
  std::string_view allowed;
};

inline constexpr StepRow kSteps[] = {
    {LocalStrings::Tutorial_m_CreateUnit, LevelActionKinds::CreateNewUnit, "x.........."},
    {LocalStrings::Tutorial_m_Move, LevelActionKinds::Move, "...x......."},
    {LocalStrings::Tutorial_m_UnitInfo, LevelActionKinds::OpenUnitInfo, ".........x."},
    {LocalStrings::Tutorial_m_SkipTurn, LevelActionKinds::SkipTurn, ".x........."},
    {LocalStrings::Tutorial_m_Merge, LevelActionKinds::Merge, "....x......"},
    {LocalStrings::Tutorial_m_Attack, LevelActionKinds::Attack, ".....x....."},
    {LocalStrings::Tutorial_m_Heal, LevelActionKinds::Heal, "......x...."},
    {LocalStrings::Tutorial_m_Bonus, LevelActionKinds::TakeBonus, ".......x..."},
    {LocalStrings::Tutorial_m_AttackForUpgrade, LevelActionKinds::Attack, ".....x....."},
    {LocalStrings::Tutorial_m_GoToEnemyTerritory, LevelActionKinds::None, "xx.xxx...xx"},
    {LocalStrings::Tutorial_m_DestroyEnemies, LevelActionKinds::None, "xx.xxxxx.xx"},
};

// The board drawn as SketchBoard reads it, top row first; a unit token adds
// "-N" for power lost, "*" when spent and "+" when resting after a spend.
inline std::string BoardPicture(World& world) {
  std::string out;
  for (int y = Settings::gridY - 1; y >= 0; --y) {
    for (int x = 0; x < Settings::gridX; ++x) {
      const CellPlace& p = world.cell(x, y).place;
      std::string token = ".";
      if (const UnitPtr& u = p.unit) {
        token = (UnitOwnerCommands::GetOwner(*u) == &world.human() ? "h" : "e") + std::to_string(u->props.Level());
        if (u->power.HurtSum() > 0) token += "-" + std::to_string(u->power.HurtSum());
        if (!u->charge.IsCharged()) token += u->charge.IsSkippedTurn() ? "+" : "*";
      } else if (p.bonus == BonusKinds::NewUnit) {
        token = "P";
      } else if (p.HasBonus()) {
        token = "?";
      }
      out += token + (x + 1 < Settings::gridX ? " " : "");
    }
    if (y > 0) out += "\n";
  }
  return out;
}

}  // namespace tutorialtest
