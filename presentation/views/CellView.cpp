#include "presentation/views/CellView.h"

#include "core/flow/MapManager.h"
#include "engine/Physics2D.h"
#include "presentation/input/UnitDragAcceptor.h"
#include "presentation/views/BoardLayers.h"

Cell* CellView::GetCell() const { return MapManager::Instance()->grid->GetCell(x, y); }

void MapGridView::CreateCellViews() {
  engine::Scene& scene = gameObject().scene();
  for (int cx = 0; cx < Settings::gridX; ++cx) {
    for (int cy = 0; cy < Settings::gridY; ++cy) {
      auto& obj = scene.CreateObject("Cell", &gameObject());
      obj.transform().SetLocalPosition({cx * cellSize, cy * cellSize, 0});
      auto& view = obj.AddComponent<CellView>();
      view.x = cx;
      view.y = cy;

      auto& target = scene.CreateObject("DropTarget", &obj);
      target.layer = BoardLayers::Cells;
      target.AddComponent<engine::BoxCollider2D>().size = {cellSize, cellSize};
      target.AddComponent<UnitDragAcceptor>().cellView = &view;

      // Units stand in front of their cell, so a press finds the unit first.
      view.place = &scene.CreateObject("Place", &obj);
      view.place->transform().SetLocalPosition({0, 0, -1});
      cells.push_back(&view);
    }
  }
}

ICellView* MapGridView::GetCellView(int cx, int cy) const {
  if (!MapGrid::HasCell(cx, cy) || cells.empty()) return nullptr;
  return cells[cx * Settings::gridY + cy];
}

void MapGridView::UpdateView() {
  for (CellView* c : cells) c->UpdateView();
}
