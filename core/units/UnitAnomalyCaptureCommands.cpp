/*
 * Applies the shared site-capture steps to the anomaly of a cell: claiming, giving up and
 * restarting pass its pointer to SiteCaptureSteps, null when the cell has none. OnFinishCapture
 * plays a sound and hands over to Downgrade, which takes off a level, tells the listeners,
 * refreshes the cell and checks for a win.
 */
#include "core/units/UnitAnomalyCaptureCommands.h"

#include "core/board/Cell.h"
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
using SiteCaptureSteps::RefreshCellView;

namespace UnitAnomalyCaptureCommands {

void CheckCapture(Cell& cell, const Unit& unit) { Capture(cell, unit); }

void Capture(Cell& cell, const Unit& unit) {
  SiteCaptureSteps::Claim(cell.place.anomaly.get(), unit, MessageKinds::ON_ANOMALY_CAPTURE);
}

void CheckResetCell(Cell& cell) { SiteCaptureSteps::GiveUp(cell, cell.place.anomaly.get()); }

void ResetCapturing(Cell& cell) { SiteCaptureSteps::RestartCountdown(cell.place.anomaly.get()); }

void ProcessTurn(Player& player) {
  if (!IsScienceMode()) return;
  // The predicate accepts each anomaly, so no further condition is added to the countdown here.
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
  // Sent after the level has dropped, so listeners read the new state; from here on only the cell
  // is used, not the anomaly pointer.
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_DOWN, &cell);
  RefreshCellView(cell);
  CheckWin();
}

int GetPointsForAnomalyCapture(const Player& p) {
  return p.scienceCollection.Contains(ScienceKinds::ScienceBreakthrough) ? kBreakthroughPointsPerDrop : kPointsPerDrop;
}

}  // namespace UnitAnomalyCaptureCommands
