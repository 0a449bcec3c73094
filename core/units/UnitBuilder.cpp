/*
 * Creates units and manages their pooled views. CreateUnit makes the unit, lists it with its side,
 * attaches a view and places it, in that order; without a pool the unit simply has no view.
 */
#include "core/units/UnitBuilder.h"

#include "core/flow/UnitsManager.h"
#include "core/players/Player.h"
#include "core/units/UnitPlaceCommands.h"

UnitPtr UnitBuilder::GetNewUnit(const Player& p, int level) const {
  const sUnit& type = UnitsManager::Instance()->dictionary->GetSUnit(p.race.RaceKind(), level);
  return std::make_shared<Unit>(type, &p);
}

void UnitBuilder::CreateView(Unit& u) const {
  if (!pool) return;
  IUnitView& view = pool->TakeUnitView();
  view.Setup(u);
  u.view = &view;
  // The view is bound to the unit and refreshed before it is activated, so it does not appear with
  // its previous unit's picture.
  view.UpdateView();
  view.gameObject().SetActive(true);
}

Unit& UnitBuilder::CreateUnit(Player& p, int level, Cell& cell) const {
  UnitPtr u = GetNewUnit(p, level);
  p.units.Add(u);
  CreateView(*u);
  UnitPlaceCommands::PlaceNow(*u, cell);
  return *u;
}

void UnitBuilder::Place(Unit& u, Cell& cell) const { UnitPlaceCommands::PlaceNow(u, cell); }

void UnitsViewDestroyer::DestroyUnit(Unit& unit) const {
  IUnitView* view = unit.view;
  if (!view) return;
  // A pooled view soon shows another unit; the old unit must not reach it.
  unit.view = nullptr;
  view->gameObject().SetActive(false);
  if (pool) pool->ReturnUnitView(*view);
}
