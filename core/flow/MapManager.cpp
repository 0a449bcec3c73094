#include "core/flow/MapManager.h"

void MapManager::Initialize() {
  isloaded = false;
  Publish();
  grid = std::make_unique<MapGrid>();
  if (gridView) gridView->CreateCellViews();
  KeepAlive();
  isloaded = true;
}
