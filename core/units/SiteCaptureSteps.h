// What the derrick, town and anomaly rules share. The site rules are the only
// writers of a site's owner and countdown: every placement of a unit runs
// their claims, every removal or death their give-ups.
#pragma once

#include <memory>
#include <vector>

#include "core/board/Cell.h"
#include "core/players/Player.h"
#include "core/units/Unit.h"

class UnitAnimProc;

namespace SiteCaptureSteps {

void RefreshCellView(const Cell& cell);
void CheckWin();
UnitAnimProc& Anim();
// Derricks and towns count down in the modes that have them on the board.
bool IsSiteMode();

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
