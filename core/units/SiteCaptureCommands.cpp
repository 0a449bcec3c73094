/*
 * Runs the life of a claim on a derrick, town or anomaly. Capture names the new owner and starts
 * the countdown, ProcessTurn advances it for sites with one of the side's units on them, and
 * CheckResetCell drops the claim once the cell is empty. When a town or anomaly countdown ends,
 * OnFinishCapture lowers the site's level and the win check follows. State lives in the site
 * objects on the cells, where owner alone means a claim and isCaptured a completed one. Town
 * population and the hits on the far row are handled here as well.
 */
#include "core/units/SiteCaptureCommands.h"

#include <memory>
#include <vector>

#include "core/board/CellView.h"
#include "core/board/GridGeometry.h"
#include "core/flow/DifManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/science/ScienceRules.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace {

void RefreshCellView(const Cell& cell) {
  if (ICellView* v = cell.View()) v->UpdateView();
}

void CheckWin() { GameManager::Instance()->winLoseProcessor->Check(); }

UnitAnimProc& Anim() { return *UnitsManager::Instance()->animProc; }

// Derricks and towns count down in the modes that have them on the board.
bool IsSiteMode() {
  // Anomalies are not covered by this test; their ProcessTurn asks for the Science mode itself.
  const GameModes mode = GameModeManager::Instance()->CurrentMode;
  return mode == GameModes::OilCapture || mode == GameModes::Towns || mode == GameModes::Science;
}

// The turn step of the site in `field` under each of the side's units that
// `isRunning` lets through, in the order of the side's list.
template <class Site, class Pred>
void CountDownUnder(Player& player, std::unique_ptr<Site> CellPlace::*field, Pred isRunning) {
  // Walks a copy, so the loop stays valid if a site's turn step changes the side's own list.
  const std::vector<UnitPtr> units = player.units.units;
  for (const UnitPtr& u : units) {
    Cell* cell = u->place.cell;
    // A unit without a cell has no site to count down.
    if (!cell) continue;
    // The owner is not compared with the side here: the step relies on Capture having run when the
    // unit arrived.
    Site* site = (cell->place.*field).get();
    if (!site || !isRunning(*site)) continue;
    // This step may remove the site, so afterwards only the cell is touched.
    site->ProcessTurn();
    RefreshCellView(*cell);
  }
}

template <class Pred>
Cell* PickHeldTown(const Player& p, Pred pred) {
  std::vector<Cell*> towns;
  for (Cell* c : GridGeometry::Grid().cellsList) {
    // IsCaptured(&p) asks for this side's completed capture, so a town still counting down is left
    // out.
    if (c->place.town && c->place.town->IsCaptured(&p) && pred(*c)) towns.push_back(c);
  }
  return GridGeometry::PickRandom(towns);
}

}  // namespace

namespace UnitOilCaptureCommands {

void CheckCapture(Cell& cell, const Unit& unit) { Capture(cell, unit); }

void Capture(Cell& cell, const Unit& unit) {
  CellOilDerrick* d = cell.place.oilDerrick.get();
  if (!d) return;
  Player* side = UnitOwnerCommands::GetOwner(unit);
  // A site the side already claims or holds is left alone, so moving a second unit onto it does
  // not restart the countdown.
  if (d->owner == side) return;
  // The owner changes at once, before the countdown ends; counts of held derricks go by IsCaptured
  // instead.
  d->owner = side;
  d->StartCapture();
  engine::bus().Broadcast(MessageKinds::ON_OIL_CAPTURE);
}

void CheckResetCell(Cell& cell) {
  CellOilDerrick* d = cell.place.oilDerrick.get();
  // Take the unit off the cell before calling this: while any unit stands there the claim stays. A
  // completed capture outlasts the unit's leaving.
  if (!d || d->isCaptured || cell.place.HasUnit()) return;
  d->Clear();
  RefreshCellView(cell);
}

void ResetCapturing(Cell& cell) {
  CellOilDerrick* d = cell.place.oilDerrick.get();
  // Only the countdown is reset from here; giving up the claim is left to CheckResetCell.
  if (d && !d->isCaptured) d->ResetCapturing();
}

void ProcessTurn(Player& player) {
  if (!IsSiteMode()) return;
  // Once captured, a derrick no longer takes turn steps.
  CountDownUnder(player, &CellPlace::oilDerrick, [](const CellOilDerrick& d) { return !d.isCaptured; });
}

int GetDerricksCount() {
  int n = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) n += c->place.HasOilDerrick() ? 1 : 0;
  return n;
}

int GetCapturedDerricksCount(const Player& player) {
  int n = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    n += (c->place.oilDerrick && c->place.oilDerrick->IsCaptured(&player)) ? 1 : 0;
  }
  return n;
}

int GetCapturringDerricksCount(const Player& player) { return GetCapturedDerricksCount(player); }

}  // namespace UnitOilCaptureCommands

namespace UnitTownCaptureCommands {

void CheckCapture(Cell& cell, const Unit& unit) { Capture(cell, unit); }

void Capture(Cell& cell, const Unit& unit) {
  CellTown* t = cell.place.town.get();
  if (!t) return;
  Player* side = UnitOwnerCommands::GetOwner(unit);
  // As with derricks, a repeated claim by the same side must not start the countdown over.
  if (t->owner == side) return;
  t->owner = side;
  t->StartCapture();
  engine::bus().Broadcast(MessageKinds::ON_TOWN_CAPTURE);
}

void CheckResetCell(Cell& cell) {
  CellTown* t = cell.place.town.get();
  // A held town stays with its side after the unit leaves; only an unfinished claim on an empty
  // cell is cleared.
  if (!t || t->isCaptured || cell.place.HasUnit()) return;
  t->Clear();
  RefreshCellView(cell);
}

void ResetCapturing(Cell& cell) {
  CellTown* t = cell.place.town.get();
  if (t && !t->isCaptured) t->ResetCapturing();
}

void ProcessTurn(Player& player) {
  if (!IsSiteMode()) return;
  CountDownUnder(player, &CellPlace::town, [](const CellTown& t) { return !t.isCaptured; });
}

void OnFinishCapture(Cell& cell) {
  GameSounds::Play(Sounds::OilCaptured);
  // How many levels a capture costs the town comes from the current difficulty.
  Downgrade(cell, true, CommandsDif::Cur().peopleDecrOnTownCapture);
}

void Downgrade(Cell& cell, bool playAnim, int count) {
  CellTown* t = cell.place.town.get();
  if (!t) return;
  // Set on every call, so a downgrade also completes the capture of a town that was still counting
  // down.
  t->isCaptured = true;
  if (playAnim) Anim().PlayBattle(cell);
  // A level 1 town lowered by 2 is gone, so t must not be used after this call.
  t->Downgrade(count);  // may remove the town
  // Carries the count asked for, which can exceed the levels the town had.
  engine::bus().Broadcast(MessageKinds::ON_TOWN_DOWN, &cell, count);
  RefreshCellView(cell);
  // Comes last so that the check sees the population after the loss.
  CheckWin();
}

int GetPopulation(const Player& player) {
  int population = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    // A level 0 town still counts as 1: held towns of level 0 and 2 make 1 + 3 = 4.
    if (c->place.town && c->place.town->IsCaptured(&player)) population += c->place.town->level + 1;
  }
  return population;
}

int GetTargetPopulation() { return CommandsDif::Cur().targetPopulationPeopleMode; }

void OnNewUnitCreate(Player& p) {
  if (!GameModeManager::Instance()->GetCurGameMode().isNeededPopulationToProduceUnits) return;
  // SuperGrowth makes new units free of this cost, but only in the Science mode.
  if (HasScienceInScienceMode(p, ScienceKinds::SuperGrowth)) return;
  // With no town held, nothing is charged; the caller asks IsAvNewUnitGeneration beforehand to
  // prevent that.
  if (Cell* town = GetTownForCitizenRandomDowngrade(p)) Downgrade(*town, false, 1);
}

// Each held town adds at least 1, so a population above 0 means OnNewUnitCreate has a town to
// charge.
bool IsAvNewUnitGeneration(const Player& p) {
  return !GameModeManager::Instance()->GetCurGameMode().isNeededPopulationToProduceUnits || GetPopulation(p) > 0;
}

Cell* GetTownWithPopulationMore2(const Player& p) {
  // Level 1 stands for a population of 2, so such a town survives the loss of one level.
  return PickHeldTown(p, [](const Cell& c) { return c.place.town->level > 0; });
}

Cell* GetTownNotFirstLine(const Player& p) {
  return PickHeldTown(p, [](const Cell& c) { return c.y() > 0; });
}

Cell* GetRandomTown(const Player& p) {
  return PickHeldTown(p, [](const Cell&) { return true; });
}

// Spares towns from vanishing while it can. With level 0 towns on rows 0 and 2, the one on row 2
// is lost; a level 1 town anywhere is taken before either.
Cell* GetTownForCitizenRandomDowngrade(const Player& p) {
  if (Cell* c = GetTownWithPopulationMore2(p)) return c;
  if (Cell* c = GetTownNotFirstLine(p)) return c;
  return GetRandomTown(p);
}

}  // namespace UnitTownCaptureCommands

namespace UnitAnomalyCaptureCommands {

void CheckCapture(Cell& cell, const Unit& unit) { Capture(cell, unit); }

void Capture(Cell& cell, const Unit& unit) {
  CellAnomaly* a = cell.place.anomaly.get();
  if (!a) return;
  Player* side = UnitOwnerCommands::GetOwner(unit);
  // Staying on an anomaly the side already claims keeps the countdown running.
  if (a->owner == side) return;
  a->owner = side;
  a->StartCapture();
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_CAPTURE);
}

void CheckResetCell(Cell& cell) {
  CellAnomaly* a = cell.place.anomaly.get();
  // Unlike derricks and towns, no completed capture is tested: an anomaly loses its claim whenever
  // its cell is empty.
  if (!a || cell.place.HasUnit()) return;
  a->Clear();
  RefreshCellView(cell);
}

void ResetCapturing(Cell& cell) {
  if (CellAnomaly* a = cell.place.anomaly.get()) a->ResetCounter();
}

void ProcessTurn(Player& player) {
  if (!IsScienceMode()) return;
  // The filter lets everything through because an anomaly has no captured state that ends its
  // countdowns; its turn steps go on while a unit of the side is on it.
  CountDownUnder(player, &CellPlace::anomaly, [](const CellAnomaly&) { return true; });
}

void OnFinishCapture(Cell& cell) {
  GameSounds::Play(Sounds::OilCaptured);
  Downgrade(cell);
}

void Downgrade(Cell& cell) {
  CellAnomaly* a = cell.place.anomaly.get();
  if (!a) return;
  Anim().PlayAnomalyDowngrade(cell);
  a->Downgrade();  // may remove the anomaly
  // The anomaly may already be gone when listeners hear this, so they must not count on finding it
  // in the cell.
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_DOWN, &cell);
  RefreshCellView(cell);
  CheckWin();
}

// Looks at the known sciences without testing the mode.
int GetPointsForAnomalyCapture(const Player& p) {
  return p.scienceCollection.Contains(ScienceKinds::ScienceBreakthrough) ? kBreakthroughPointsPerDrop : kPointsPerDrop;
}

}  // namespace UnitAnomalyCaptureCommands

namespace UnitsCaptureUpperLineChecker {

void ProcessTurn() {
  Player* human = UnitOwnerCommands::HumanSide();
  for (int x = 0; x < Settings::gridX; ++x) {
    // Row gridY - 1 is the far row as seen from the human's row 0.
    Cell& cell = *GridGeometry::GetCell(x, Settings::gridY - 1);
    if (!cell.place.unit || UnitOwnerCommands::GetOwner(*cell.place.unit) != human) continue;
    // Draws run from 0 to 99, so a chance of 30 hits on 0 to 29, with a separate draw for each
    // unit.
    if (engine::Random::Range(0, 100) >= attackProb) continue;
    // The hit and the death check work from this copy, whatever happens to the cell's own pointer
    // meanwhile.
    const UnitPtr unit = cell.place.unit;
    Anim().PlayBattle(cell);
    UnitCommonCommands::Hurt(*unit, 1);
    // Must follow Hurt, which takes the point of health this test depends on.
    UnitAttackCommands::CheckDeath(*unit);
  }
}

}  // namespace UnitsCaptureUpperLineChecker
