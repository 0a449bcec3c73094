#include "core/units/UnitOilCaptureCommands.h"

#include "core/board/Cell.h"
#include "core/board/GridGeometry.h"
#include "core/messages/MessageKinds.h"
#include "core/units/SiteCaptureSteps.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Engine.h"

using SiteCaptureSteps::CountDownUnder;
using SiteCaptureSteps::IsSiteMode;
using SiteCaptureSteps::RefreshCellView;

namespace UnitOilCaptureCommands {

void CheckCapture(Cell& cell, const Unit& unit) { Capture(cell, unit); }

void Capture(Cell& cell, const Unit& unit) {
  CellOilDerrick* d = cell.place.oilDerrick.get();
  if (!d) return;
  Player* side = UnitOwnerCommands::GetOwner(unit);
  if (d->owner == side) return;
  d->owner = side;
  d->StartCapture();
  engine::bus().Broadcast(MessageKinds::ON_OIL_CAPTURE);
}

void CheckResetCell(Cell& cell) {
  CellOilDerrick* d = cell.place.oilDerrick.get();
  if (!d || d->isCaptured || cell.place.HasUnit()) return;
  d->Clear();
  RefreshCellView(cell);
}

void ResetCapturing(Cell& cell) {
  CellOilDerrick* d = cell.place.oilDerrick.get();
  if (d && !d->isCaptured) d->ResetCapturing();
}

void ProcessTurn(Player& player) {
  if (!IsSiteMode()) return;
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
