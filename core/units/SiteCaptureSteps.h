// What the derrick, town and anomaly rules share. The site rules are the only
// writers of a site's owner and countdown: every placement of a unit runs
// their claims, every removal or death their give-ups.
#pragma once

#include <memory>
#include <vector>

#include "core/board/Cell.h"
#include "core/players/Player.h"
#include "core/units/Unit.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Bus.h"
#include "engine/Engine.h"

class UnitAnimProc;

namespace SiteCaptureSteps {

void RefreshCellView(const Cell& cell);
void CheckWin();
UnitAnimProc& Anim();
// Derricks and towns count down in the modes that have them on the board.
bool IsSiteMode();

// A unit on a site its side neither holds nor is taking claims it: the
// countdown starts for that side.
template <class Site>
void Claim(Site* site, const Unit& unit, const engine::Channel<>& announce) {
  if (!site) return;
  Player* side = UnitOwnerCommands::GetOwner(unit);
  if (site->owner == side) return;
  site->owner = side;
  site->StartCapture();
  engine::bus().Broadcast(announce);
}

// The site under a unit that left or died: a claim not yet held is given up.
template <class Site>
void GiveUp(Cell& cell, Site* site) {
  if (!site || site->IsHeld() || cell.place.HasUnit()) return;
  site->Clear();
  RefreshCellView(cell);
}

// A countdown under a unit that changed starts again; a held site stays held.
template <class Site>
void RestartCountdown(Site* site) {
  if (site && !site->IsHeld()) site->ResetCapturing();
}

// The turn step of the site in `field` under each of the side's units that
// `isRunning` lets through, in the order of the side's list.
template <class Site, class Pred>
void CountDownUnder(Player& player, std::unique_ptr<Site> CellPlace::*field, Pred isRunning) {
  const std::vector<UnitPtr> units = player.units.units;
  for (const UnitPtr& u : units) {
    Cell* cell = u->place.cell;
    if (!cell) continue;
    Site* site = (cell->place.*field).get();
    if (!site || !isRunning(*site)) continue;
    site->ProcessTurn();
    RefreshCellView(*cell);
  }
}

}  // namespace SiteCaptureSteps
