/*
 * Runs the capture countdowns of the sites on a cell and creates or removes those sites. Each turn
 * takes one step off an owned site's counter; when it runs out, a derrick captures itself, while a
 * town or an anomaly passes its cell to the unit commands. Creating a town or an anomaly must also
 * store the pointer back to its place, because the hand-over and the removal both go through it.
 */
#include "core/board/Cell.h"

#include "core/board/ICellView.h"
#include "core/flow/GameManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/SurfaceManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitTownCaptureCommands.h"
#include "engine/Engine.h"
#include "engine/Math.h"

void CellSurf::Setup(SurfaceKinds s) {
  surface = s;
  imageNum = SurfaceManager::Instance()->assets->GetRandSurfNum(s);
}

void CellOilDerrick::ProcessTurn() {
  if (isCaptured || !owner) return;
  stepsTillCapture = engine::SaturatingAdd(stepsTillCapture, -1);
  // A counter reset to 3 goes 2, 1, 0 and captures on the third turn. One that was never reset
  // starts at 0 and captures on the first.
  if (stepsTillCapture <= 0) {
    GameSounds::Play(Sounds::OilCaptured);
    Capture();
  }
}

void CellOilDerrick::Capture() {
  // Set before the broadcast and the win check, so both already find the derrick held.
  isCaptured = true;
  engine::bus().Broadcast(MessageKinds::ON_OIL_CAPTURE);
  GameManager::Instance()->winLoseProcessor->Check();
}

void CellTown::Downgrade(int count) {
  // From level 1, a count of 1 leaves a town at level 0, while a count of 2 gives -1 and removes
  // it.
  level = engine::SaturatingAdd(level, -count);
  if (level < 0) place->town.reset();  // frees this object: nothing may follow
}

void CellTown::ProcessTurn() {
  if (isCaptured || !owner) return;
  stepsTillCapture = engine::SaturatingAdd(stepsTillCapture, -1);
  if (stepsTillCapture <= 0) UnitTownCaptureCommands::OnFinishCapture(*place->cell);
}

void CellTown::Capture() { UnitTownCaptureCommands::OnFinishCapture(*place->cell); }

void CellAnomaly::Downgrade() {
  // An anomaly at level 2 survives two calls, each restarting the countdown, and is removed by the
  // third.
  if (level > 0) {
    ResetCounter();
    --level;
  } else {
    place->anomaly.reset();  // frees this object: nothing may follow
  }
}

void CellAnomaly::ProcessTurn() {
  if (!owner) return;
  stepsTillCapture = engine::SaturatingAdd(stepsTillCapture, -1);
  if (stepsTillCapture <= 0) UnitAnomalyCaptureCommands::OnFinishCapture(*place->cell);
}

void CellAnomaly::Capture() { UnitAnomalyCaptureCommands::OnFinishCapture(*place->cell); }

Player* CellPlace::UnitOwner() const { return unit ? UnitOwnerCommands::GetOwner(*unit) : nullptr; }

void CellPlace::CreateDerrick() {
  cell->surf.Setup(SurfaceKinds::Oil);
  oilDerrick = std::make_unique<CellOilDerrick>();
}

void CellPlace::CreateTown() {
  town = std::make_unique<CellTown>();
  town->place = this;
}

void CellPlace::CreateAnomaly() {
  anomaly = std::make_unique<CellAnomaly>();
  anomaly->place = this;
}

ICellView* Cell::View() const {
  MapManager* map = MapManager::Instance();
  if (!map || !map->gridView) return nullptr;
  return map->gridView->GetCellView(coords.x, coords.y);
}
