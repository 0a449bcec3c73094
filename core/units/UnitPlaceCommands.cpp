/*
 * Keeps the two links between a unit and its cell in step, and builds replacement, upgrade and
 * merge on top of that. Placing first leaves the old cell, which gives up the captures there, then
 * links the new cell and checks its sites. Upgrades and downgrades destroy the old unit before
 * creating another, while a merge is split in two: MergeNow starts the animation and FinishMerge
 * puts the result on the cell.
 */
#include "core/units/UnitPlaceCommands.h"

#include "core/board/Cell.h"
#include "core/board/ICellView.h"
#include "core/flow/UnitsManager.h"
#include "core/players/Player.h"
#include "core/units/IUnitView.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "core/units/UnitBonusCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitTownCaptureCommands.h"

namespace UnitPlaceCommands {
namespace {

void RefreshCellView(const Cell& cell) {
  if (ICellView* v = cell.View()) v->UpdateView();
}

// Position and scale are reset after the change of parent, so the figure sits exactly on the
// anchor whatever transform it had before. A unit or cell without a view is left alone.
void HangViewOn(Unit& u, const Cell& c) {
  ICellView* cellView = c.View();
  if (!u.view || !cellView) return;
  engine::Transform& t = u.view->transform();
  t.SetParent(&cellView->UnitAnchor().transform(), false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
}

}  // namespace

void PlaceNow(Unit& u, Cell& c) {
  const UnitPtr keep = u.shared_from_this();
  // Must run before the new links are set: it follows u.place.cell and clears it, so later it
  // would empty the new cell. A null cell, as for a unit not yet on the board, is accepted. The
  // target cell should be free, as its unit pointer is simply overwritten.
  RemUnitFromCell(u.place.cell);
  c.place.unit = keep;
  u.place.cell = &c;
  HangViewOn(u, c);
  UnitOilCaptureCommands::CheckCapture(c, u);
  UnitTownCaptureCommands::CheckCapture(c, u);
  UnitAnomalyCaptureCommands::CheckCapture(c, u);
  UnitBonusCommands::UpdateUnitTerBonus(u);
  u.UpdateView();
  RefreshCellView(c);
}

void RemUnitFromCell(Cell* cell) {
  if (!cell || !cell->place.unit) return;
  // The unit is reached through the cell's pointer, so its link is cleared before that pointer is
  // reset.
  cell->place.unit->place.cell = nullptr;
  cell->place.unit.reset();
  CheckResetCellCapturing(*cell);
  RefreshCellView(*cell);
}

// The unit must be on a cell. With gridY 8 the human's half is rows 0..3 and the opponent's starts
// at row 4.
bool IsFriendyTerr(const Unit& u) {
  const bool human = UnitOwnerCommands::GetOwner(u) == UnitOwnerCommands::HumanSide();
  return human == (u.place.cell->y() < Settings::gridY / 2);
}

Unit& CreateNew(Player& p, Cell& c) { return CreateNew(p, c, 0); }

Unit& CreateNew(Player& p, Cell& c, int level) { return UnitsManager::Instance()->builder->CreateUnit(p, level, c); }

// Side and level are read before DestroyUnit, after which u may no longer exist; callers should
// use the returned unit instead. The level must be below 4, as there is no type above it.
Unit& UpgradeNow(Unit& u, Cell& cell) {
  Player& side = *UnitOwnerCommands::GetOwner(u);
  const int level = u.props.Level();
  UnitCommonCommands::DestroyUnit(u);
  return CreateNew(side, cell, level + 1);
}

Unit& DowngradeNow(Unit& u, Cell& cell) {
  Player& side = *UnitOwnerCommands::GetOwner(u);
  const int level = u.props.Level();
  UnitCommonCommands::DestroyUnit(u);
  return CreateNew(side, cell, level - 1);
}

// The new level comes from u2: merging into a level 1 unit asks for level 2. u2 stays on its cell
// here, and FinishMerge removes it.
void MergeNow(Unit& u1, Unit& u2) {
  Player& side = *UnitOwnerCommands::GetOwner(u1);
  UnitsManager::Instance()->animProc->PlayMerge(*u2.place.cell, side, u2.props.Level() + 1);
  UnitCommonCommands::DestroyUnit(u1);
}

void FinishMerge(Player& p, int newLevel, Cell& cell) {
  if (cell.place.unit) UnitCommonCommands::DestroyUnit(*cell.place.unit);
  CreateNew(p, cell, newLevel);
}

// Restarts the countdowns, whereas CheckResetCellCapturing gives the claims up.
void ResetAllCapturings(Cell& c) {
  UnitOilCaptureCommands::ResetCapturing(c);
  UnitTownCaptureCommands::ResetCapturing(c);
  UnitAnomalyCaptureCommands::ResetCapturing(c);
  RefreshCellView(c);
}

void CheckResetCellCapturing(Cell& cell) {
  UnitOilCaptureCommands::CheckResetCell(cell);
  UnitTownCaptureCommands::CheckResetCell(cell);
  UnitAnomalyCaptureCommands::CheckResetCell(cell);
}

}  // namespace UnitPlaceCommands
