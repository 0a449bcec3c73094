/*
 * Builds the Survival, Tactics and Tutorial boards. Surfaces come first, because scattering them
 * resets the board and would wipe any bonus placed earlier; then come units, bonuses and the
 * owners of the territory.
 */
#include "core/modes/LevelBuilders.h"

#include <array>

#include "core/board/GridGeometry.h"
#include "core/flow/DifManager.h"
#include "core/flow/UnitsManager.h"
#include "core/players/Player.h"
#include "core/units/UnitOwnerCommands.h"

namespace {

constexpr int kStandardSurfaceCount = 4;

using Army = std::array<int, 5>;

// Levels of the Tactics armies, in the order they are placed.
Army HumanArmy(DifKinds dif) { return dif == DifKinds::Easy ? Army{0, 1, 2, 2, 3} : Army{0, 1, 1, 2, 3}; }

// The sum of levels shows the balance: on Easy the human has 8 against 6, on Norm 7 against 8, on
// Hard 7 against 10.
Army OpponentArmy(DifKinds dif) {
  switch (dif) {
    case DifKinds::Easy: return {0, 0, 1, 2, 3};
    case DifKinds::Hard: return {1, 2, 2, 2, 3};
    default: return {0, 1, 2, 2, 3};
  }
}

void PlaceArmy(Player& side, const Army& levels, int row) {
  for (int level : levels) {
    // A unit that finds no free cell in the row is skipped.
    if (Cell* c = GridGeometry::GetFreeCell(row)) UnitsManager::Instance()->builder->CreateUnit(side, level, *c);
  }
}

}  // namespace

void LevelBuilderSurvive::Generate() {
  GenerateSurfaces(kStandardSurfaceCount);
  Player& human = *UnitOwnerCommands::HumanSide();
  if (Cell* base = GridGeometry::GetCornersFreeCell(0)) {
    // Row 0 gets no Water from the scatter, so the corner is turned into Water before the Atlants
    // base is created on it.
    if (human.race.RaceKind() == RaceKinds::Atlants) base->surf.Setup(SurfaceKinds::Water);
    UnitsManager::Instance()->builder->CreateUnit(human, Settings::maxLevel, *base);
  }
  PlaceBonus(3, BonusKinds::Resources);
  PlaceBonus(1, BonusKinds::Resources);
  PlaceBonus(5, BonusKinds::Resources);
  MarkCellsOwner();
}

void LevelBuilderTactics::Generate() {
  GenerateSurfaces(kStandardSurfaceCount);
  const DifKinds dif = CommandsDif::Cur().kind;
  PlaceArmy(*UnitOwnerCommands::HumanSide(), HumanArmy(dif), 0);
  PlaceArmy(*UnitOwnerCommands::OpponentSide(), OpponentArmy(dif), Settings::gridY - 1);
  PlaceBonus(3, BonusKinds::NewUnit);
  PlaceBonus(3, BonusKinds::Upgrade);
  PlaceBonus(2, BonusKinds::NewUnit);
  PlaceBonus(2, BonusKinds::Upgrade);
  MarkCellsOwner();
}

void LevelBuilderTutorial::Generate() {
  do {
    ResetMap();
  } while (IsLineOfNoMoveSurfaces());
  MarkCellsOwner();
}
