/*
 * Applies the shared capture steps to the derrick of a cell and counts derricks over the board.
 * Claiming, giving up and restarting the countdown each hand the cell's derrick pointer to
 * SiteCaptureSteps, with no test here for a cell without one. The counts are taken afresh from the
 * whole grid on each call, so there is no total to keep in step.
 */
#include "core/units/UnitOilCaptureCommands.h"

#include "core/board/Cell.h"
#include "core/board/GridGeometry.h"
#include "core/messages/MessageKinds.h"
#include "core/units/SiteCaptureSteps.h"

using SiteCaptureSteps::CountDownUnder;
using SiteCaptureSteps::IsSiteMode;

namespace UnitOilCaptureCommands {

void CheckCapture(Cell& cell, const Unit& unit) { Capture(cell, unit); }

void Capture(Cell& cell, const Unit& unit) {
  SiteCaptureSteps::Claim(cell.place.oilDerrick.get(), unit, MessageKinds::ON_OIL_CAPTURE);
}

void CheckResetCell(Cell& cell) { SiteCaptureSteps::GiveUp(cell, cell.place.oilDerrick.get()); }

void ResetCapturing(Cell& cell) { SiteCaptureSteps::RestartCountdown(cell.place.oilDerrick.get()); }

void ProcessTurn(Player& player) {
  if (!IsSiteMode()) return;
  // The filter passes derricks whose capture is still unfinished, so completed ones are not
  // counted down again.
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
