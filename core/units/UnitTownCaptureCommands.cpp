/*
 * Runs the capture of towns and treats their levels as a population that new units use up. Claims
 * and countdowns go through SiteCaptureSteps; a finished capture ends in Downgrade, and so does
 * paying for a new unit, with one level and no animation. Population is summed from the held towns
 * when asked, not stored. The town that pays is chosen by trying three random picks in order of
 * preference.
 */
#include "core/units/UnitTownCaptureCommands.h"

#include <vector>

#include "core/board/Cell.h"
#include "core/board/GridGeometry.h"
#include "core/flow/DifManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/Sounds.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/science/ScienceRules.h"
#include "core/units/SiteCaptureSteps.h"
#include "core/units/UnitAnimProc.h"
#include "engine/Engine.h"

using SiteCaptureSteps::Anim;
using SiteCaptureSteps::CheckWin;
using SiteCaptureSteps::CountDownUnder;
using SiteCaptureSteps::IsSiteMode;
using SiteCaptureSteps::RefreshCellView;

namespace {

// The town pointer is tested before pred runs, so predicates may read c.place.town without a check
// of their own.
template <class Pred>
Cell* PickHeldTown(const Player& p, Pred pred) {
  std::vector<Cell*> towns;
  for (Cell* c : GridGeometry::Grid().cellsList) {
    if (c->place.town && c->place.town->IsCaptured(&p) && pred(*c)) towns.push_back(c);
  }
  return GridGeometry::PickRandom(towns);
}

}  // namespace

namespace UnitTownCaptureCommands {

void CheckCapture(Cell& cell, const Unit& unit) { Capture(cell, unit); }

void Capture(Cell& cell, const Unit& unit) {
  SiteCaptureSteps::Claim(cell.place.town.get(), unit, MessageKinds::ON_TOWN_CAPTURE);
}

void CheckResetCell(Cell& cell) { SiteCaptureSteps::GiveUp(cell, cell.place.town.get()); }

void ResetCapturing(Cell& cell) { SiteCaptureSteps::RestartCountdown(cell.place.town.get()); }

void ProcessTurn(Player& player) {
  if (!IsSiteMode()) return;
  CountDownUnder(player, &CellPlace::town, [](const CellTown& t) { return !t.isCaptured; });
}

void OnFinishCapture(Cell& cell) {
  GameSounds::Play(Sounds::OilCaptured);
  // How many levels a capture costs depends on the current difficulty.
  Downgrade(cell, true, CommandsDif::Cur().peopleDecrOnTownCapture);
}

void Downgrade(Cell& cell, bool playAnim, int count) {
  CellTown* t = cell.place.town.get();
  if (!t) return;
  t->isCaptured = true;
  if (playAnim) Anim().PlayBattle(cell);
  // t must not be used after this call. For example, a level 1 town lowered by 2 falls below level
  // 0 and is gone, so the steps that follow work with the cell alone.
  t->Downgrade(count);  // may remove the town
  engine::bus().Broadcast(MessageKinds::ON_TOWN_DOWN, &cell, count);
  RefreshCellView(cell);
  // Comes last, so the win test sees the new population.
  CheckWin();
}

int GetPopulation(const Player& player) {
  int population = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    // A level 0 town still counts as one: held towns of levels 0 and 2 give 1 + 3 = 4.
    if (c->place.town && c->place.town->IsCaptured(&player)) population += c->place.town->level + 1;
  }
  return population;
}

int GetTargetPopulation() { return CommandsDif::Cur().targetPopulationPeopleMode; }

// Nothing is charged when the mode does not ask for population, when the side has SuperGrowth in
// the Science mode, or when it holds no town.
void OnNewUnitCreate(Player& p) {
  if (!GameModeManager::Instance()->GetCurGameMode().isNeededPopulationToProduceUnits) return;
  if (HasScienceInScienceMode(p, ScienceKinds::SuperGrowth)) return;
  if (Cell* town = GetTownForCitizenRandomDowngrade(p)) Downgrade(*town, false, 1);
}

bool IsAvNewUnitGeneration(const Player& p) {
  return !GameModeManager::Instance()->GetCurGameMode().isNeededPopulationToProduceUnits || GetPopulation(p) > 0;
}

Cell* GetTownWithPopulationMore2(const Player& p) {
  return PickHeldTown(p, [](const Cell& c) { return c.place.town->level > 0; });
}

Cell* GetTownNotFirstLine(const Player& p) {
  return PickHeldTown(p, [](const Cell& c) { return c.y() > 0; });
}

Cell* GetRandomTown(const Player& p) {
  return PickHeldTown(p, [](const Cell&) { return true; });
}

// Towns of level 1 or more come first because they survive losing one level; a level 0 town would
// be removed. Among those, one off row 0 is given up before one on it.
Cell* GetTownForCitizenRandomDowngrade(const Player& p) {
  if (Cell* c = GetTownWithPopulationMore2(p)) return c;
  if (Cell* c = GetTownNotFirstLine(p)) return c;
  return GetRandomTown(p);
}

}  // namespace UnitTownCaptureCommands
