#include "core/units/SiteCaptureCommands.h"

#include "core/board/CellView.h"
#include "core/board/GridGeometry.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Engine.h"

namespace {

void RefreshCellView(const Cell& cell) {
  if (ICellView* v = cell.View()) v->UpdateView();
}

}  // namespace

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

void ProcessTurn(Player& /*player*/) {}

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
  if (t->owner == side) return;
  t->owner = side;
  t->StartCapture();
  engine::bus().Broadcast(MessageKinds::ON_TOWN_CAPTURE);
}

void CheckResetCell(Cell& cell) {
  CellTown* t = cell.place.town.get();
  if (!t || t->isCaptured || cell.place.HasUnit()) return;
  t->Clear();
  RefreshCellView(cell);
}

void ResetCapturing(Cell& cell) {
  CellTown* t = cell.place.town.get();
  if (t && !t->isCaptured) t->ResetCapturing();
}

void ProcessTurn(Player& /*player*/) {}

void CompleteCapture(Cell& /*cell*/) {}

int GetPopulation(const Player& player) {
  int population = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    if (c->place.town && c->place.town->IsCaptured(&player)) population += c->place.town->level + 1;
  }
  return population;
}

}  // namespace UnitTownCaptureCommands

namespace UnitAnomalyCaptureCommands {

void CheckCapture(Cell& cell, const Unit& unit) { Capture(cell, unit); }

void Capture(Cell& cell, const Unit& unit) {
  CellAnomaly* a = cell.place.anomaly.get();
  if (!a) return;
  Player* side = UnitOwnerCommands::GetOwner(unit);
  if (a->owner == side) return;
  a->owner = side;
  a->StartCapture();
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_CAPTURE);
}

void CheckResetCell(Cell& cell) {
  CellAnomaly* a = cell.place.anomaly.get();
  if (!a || cell.place.HasUnit()) return;
  a->Clear();
  RefreshCellView(cell);
}

void ResetCapturing(Cell& cell) {
  if (CellAnomaly* a = cell.place.anomaly.get()) a->ResetCounter();
}

void ProcessTurn(Player& /*player*/) {}

void CompleteCapture(Cell& /*cell*/) {}

}  // namespace UnitAnomalyCaptureCommands

namespace UnitsCaptureUpperLineChecker {

void ProcessTurn() {}

}  // namespace UnitsCaptureUpperLineChecker
