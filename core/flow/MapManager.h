/*
 * Holds the board's grid, its path finder and the scene's view of it, and redraws that view for a
 * new game.
 */
#pragma once

#include <memory>

#include "core/board/GridPathFinder.h"
#include "core/board/ICellView.h"
#include "core/board/MapGrid.h"
#include "engine/Manager.h"

class MapManager : public engine::Manager<MapManager> {
 public:
  std::unique_ptr<MapGrid> grid;
  IMapGridView* gridView = nullptr;  // set by the scene
  std::unique_ptr<GridPathFinder> pathFinder;

  void Initialize() override;
  void OnStartNewGame() {
    if (gridView) gridView->UpdateView();
  }
};
