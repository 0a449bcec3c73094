/*
 * Walks the top row of the board and gives each human unit there a separate chance of losing one
 * power. A hit plays the battle animation, hurts the unit and then checks whether it died.
 */
#include "core/units/UnitsCaptureUpperLineChecker.h"

#include "core/Settings.h"
#include "core/board/Cell.h"
#include "core/board/GridGeometry.h"
#include "core/units/SiteCaptureSteps.h"
#include "core/units/UnitAnimProc.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Random.h"

using SiteCaptureSteps::Anim;

namespace UnitsCaptureUpperLineChecker {

void ProcessTurn() {
  Player* human = UnitOwnerCommands::HumanSide();
  for (int x = 0; x < Settings::gridX; ++x) {
    Cell& cell = *GridGeometry::GetCell(x, Settings::gridY - 1);
    if (!cell.place.unit || UnitOwnerCommands::GetOwner(*cell.place.unit) != human) continue;
    // The draw is 0..99, so with attackProb 30 the values 0..29 hit and 30..99 pass.
    if (engine::Random::Range(0, 100) >= attackProb) continue;
    // Holds the unit through the death check, which may take it off the cell and so drop the
    // cell's own pointer.
    const UnitPtr unit = cell.place.unit;
    Anim().PlayBattle(cell);
    UnitCommonCommands::Hurt(*unit, 1);
    UnitAttackCommands::CheckDeath(*unit);
  }
}

}  // namespace UnitsCaptureUpperLineChecker
