/*
 * Gives the shared site rules their redraw, win check, animations and mode test, fetching the
 * managers anew on each call and keeping no state.
 */
#include "core/units/SiteCaptureSteps.h"

#include "core/board/ICellView.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/UnitsManager.h"

namespace SiteCaptureSteps {

void RefreshCellView(const Cell& cell) {
  // A cell may have no view; the rules then run without a redraw.
  if (ICellView* v = cell.View()) v->UpdateView();
}

void CheckWin() { GameManager::Instance()->winLoseProcessor->Check(); }

UnitAnimProc& Anim() { return *UnitsManager::Instance()->animProc; }

bool IsSiteMode() {
  const GameModes mode = GameModeManager::Instance()->CurrentMode;
  return mode == GameModes::OilCapture || mode == GameModes::Towns || mode == GameModes::Science;
}

}  // namespace SiteCaptureSteps
