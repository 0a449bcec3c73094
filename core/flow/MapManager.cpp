#include "core/flow/MapManager.h"

void MapManager::Initialize() {
  isloaded = false;
  Publish();
  grid = std::make_unique<MapGrid>();
  // Before the cell views: its marking must run first on every drag message.
  pathFinder = std::make_unique<GridPathFinder>(*grid);
  if (gridView) gridView->CreateCellViews();
  KeepAlive();
  isloaded = true;
}
