/*
 * Tests the end of a battle for each mode by reading units, derricks, population, sciences and the
 * tutorial's state. Each mode pairs a test for the human with one for the opponent, and the two
 * are independent: neither looks at the other's result. Nothing is cached, so an answer holds only
 * for the moment of the call. Goals that depend on difficulty come from the current difficulty
 * row.
 */
#include "core/modes/WinConditions.h"

#include "core/board/GridGeometry.h"
#include "core/flow/DifManager.h"
#include "core/flow/FlowPorts.h"
#include "core/players/Player.h"
#include "core/players/PlayerCommonCommands.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitTownCaptureCommands.h"

namespace {

const Player& Human() { return *UnitOwnerCommands::HumanSide(); }
const Player& Opponent() { return *UnitOwnerCommands::OpponentSide(); }

bool HasNoUnit(const Player& p) { return p.units.units.empty(); }

// The loss of the modes that live on towns: an army gone for good, with no
// population left to raise one, or no energy and no oil to buy one.
bool HasLostTownsArmy() {
  const Player& human = Human();
  // Any living unit rules the loss out, whatever the economy.
  if (!HasNoUnit(human)) return false;
  // Zero population loses at once, even with energy or derricks left. With population 3, no energy
  // for a unit and one derrick held, the battle goes on.
  if (UnitTownCaptureCommands::GetPopulation(human) == 0) return true;
  if (human.energy.IsAvNewUnit()) return false;
  return UnitOilCaptureCommands::GetCapturedDerricksCount(human) == 0;
}

}  // namespace

int IWinConditions::CountUnitsForWin() const { return CommandsDif::Cur().enemiesTillWin; }

bool WinConditionsSurvive::IsPlayerWin() const {
  // Either is enough: the kill goal, or the human blocking the enemies' line.
  return Human().enemiesCounter.killedEnemiesCount >= CountUnitsForWin() ||
         GridGeometry::IsBlockedEnemiesLineByPlayer();
}

// Other units do not help: losing the last base loses the battle.
bool WinConditionsSurvive::IsAIWin() const { return PlayerCommonCommands::GetBasesCount(Human()) == 0; }

bool WinConditionsTutorial::IsPlayerWin() const { return FlowPorts::tutorial && FlowPorts::tutorial->IsFinished(); }

bool WinConditionsOilCapture::IsPlayerWin() const {
  // Every derrick on the board is needed: with four, holding three does not win.
  return UnitOilCaptureCommands::GetCapturedDerricksCount(Human()) == UnitOilCaptureCommands::GetDerricksCount();
}

bool WinConditionsOilCapture::IsAIWin() const {
  const int derricks = UnitOilCaptureCommands::GetDerricksCount();
  if (UnitOilCaptureCommands::GetCapturedDerricksCount(Opponent()) == derricks) return true;
  // One unit or one held derrick keeps the human in the battle.
  return HasNoUnit(Human()) && UnitOilCaptureCommands::GetCapturedDerricksCount(Human()) == 0;
}

bool WinConditionsTactics::IsPlayerWin() const { return HasNoUnit(Opponent()); }

bool WinConditionsTactics::IsAIWin() const { return HasNoUnit(Human()); }

bool WinConditionsTowns::IsPlayerWin() const {
  return UnitTownCaptureCommands::GetPopulation(Human()) >= CommandsDif::Cur().targetPopulationPeopleMode;
}

bool WinConditionsTowns::IsAIWin() const { return HasLostTownsArmy(); }

bool WinConditionsScience::IsPlayerWin() const { return Human().scienceCollection.Contains(ScienceKinds::Win); }

bool WinConditionsScience::IsAIWin() const {
  // The opponent can win by science too, besides the loss shared with Towns.
  return Opponent().scienceCollection.Contains(ScienceKinds::Win) || HasLostTownsArmy();
}

namespace WinConditionsFactory {

std::unique_ptr<IWinConditions> GetWinConditions(WinConditionsKinds win) {
  switch (win) {
    case WinConditionsKinds::Survival: return std::make_unique<WinConditionsSurvive>();
    case WinConditionsKinds::Tutorial: return std::make_unique<WinConditionsTutorial>();
    case WinConditionsKinds::OilCapture: return std::make_unique<WinConditionsOilCapture>();
    case WinConditionsKinds::Tactics: return std::make_unique<WinConditionsTactics>();
    case WinConditionsKinds::Towns: return std::make_unique<WinConditionsTowns>();
    case WinConditionsKinds::Science: return std::make_unique<WinConditionsScience>();
  }
  return nullptr;
}

}  // namespace WinConditionsFactory
