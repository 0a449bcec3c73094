/*
 * Builds the grid of cell views and turns the path finder's lists into one bit mask per cell.
 * Views go both into a flat list, used for refreshes, and into an array for lookup by x and y.
 * CreateCellViews appends, so a second call would leave two sets in the list.
 */
#include "presentation/views/MapGridView.h"

#include <stdexcept>

#include "core/board/Cell.h"
#include "core/board/MapGrid.h"
#include "core/flow/MapManager.h"
#include "core/messages/MessageKinds.h"

void MapGridViewBuilder::Generate(std::vector<CellView*>& list, CellViewGrid& array) const {
  engine::Scene& scene = gameObject().scene();
  for (int x = 0; x < Settings::gridX; ++x) {
    for (int y = 0; y < Settings::gridY; ++y) {
      engine::GameObject& obj = scene.Instantiate(cellPrefab, "Cell", &parentTransform->gameObject());
      auto* view = obj.GetComponent<CellView>();
      if (!view) throw std::logic_error("the cell template makes no cell view");
      view->Init();
      view->coords->Setup(x, y);
      obj.transform().SetLocalScale({1, 1, 1});
      // Half a width is added to reach the cell's centre: with width 1 and a gridX of 5, x 0 lands
      // at -2 and x 4 at 2.
      obj.transform().SetLocalPosition({width * 0.5f + width * (static_cast<float>(x) - Settings::gridX * 0.5f),
                                        width * 0.5f + width * (static_cast<float>(y) - Settings::gridY * 0.5f), 0});
      list.push_back(view);
      array[x][y] = view;
    }
  }
}

void MapGridView::CreateCellViews() {
  // Subscribed before Generate makes the frames, whose handlers need fresh marks.
  subscriptions_.Add(MessageKinds::ON_UNIT_DRAG, [this](Unit*) { ReadMarks(); });
  subscriptions_.Add(MessageKinds::ON_NEW_UNIT_DRAG, [this] { ReadMarks(); });
  builder->Generate(cellsList, cellsArray);
}

void MapGridView::ReadMarks() {
  for (auto& column : marks_) column.fill(0);
  const GridPathFinder& finder = *MapManager::Instance()->pathFinder;
  for (int s = 0; s < kCellAvStateCount; ++s) {
    const auto state = static_cast<CellAvState>(s);
    // A cell found in several lists collects a bit from each.
    for (const Cell* c : finder.Cells(state)) marks_[c->x()][c->y()] |= Bit(state);
  }
}

ICellView* MapGridView::GetCellView(int x, int y) const {
  if (!MapGrid::HasCell(x, y)) return nullptr;
  return cellsArray[x][y];
}

void MapGridView::UpdateView() {
  for (CellView* c : cellsList) c->UpdateView();
}
