/*
 * Builds the scene objects that stand for cells and units, and recycles unit views through a
 * first-in, first-out queue. Both new and returned views are set inactive under the parking
 * object.
 */
#include "tests/support/PlainViews.h"

#include <algorithm>

#include "core/Settings.h"

void PlainMapGridView::CreateCellViews() {
  for (int x = 0; x < Settings::gridX; ++x) {
    for (int y = 0; y < Settings::gridY; ++y) {
      auto& obj = gameObject().scene().CreateObject("cell", &gameObject());
      obj.transform().localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
      auto& view = obj.AddComponent<PlainCellView>();
      view.x = x;
      view.y = y;
      view.anchor = &obj.scene().CreateObject("place", &obj);
      cells.push_back(&view);
    }
  }
}

ICellView* PlainMapGridView::GetCellView(int x, int y) const {
  if (x < 0 || y < 0 || x >= Settings::gridX || y >= Settings::gridY) return nullptr;
  // Matches the order CreateCellViews pushes in, a whole column at a time: with 6 rows, cell (2,
  // 3) is at index 15.
  return cells.empty() ? nullptr : cells[x * Settings::gridY + y];
}

void PlainMapGridView::UpdateView() {
  for (PlainCellView* c : cells) c->UpdateView();
}

IUnitView& PlainUnitViewPool::TakeUnitView() {
  if (!free_.empty()) {
    PlainUnitView* v = free_.front();
    free_.pop_front();
    return *v;
  }
  auto& obj = parking_->scene().CreateObject("unit view", parking_);
  obj.SetActive(false);
  ++created_;
  return obj.AddComponent<PlainUnitView>();
}

void PlainUnitViewPool::ReturnUnitView(IUnitView& view) {
  auto* plain = static_cast<PlainUnitView*>(&view);
  plain->unit = nullptr;
  view.gameObject().SetParent(parking_, false);
  view.gameObject().SetActive(false);
  // A view returned twice is queued once; otherwise two units could be handed the same view.
  if (std::find(free_.begin(), free_.end(), plain) == free_.end()) free_.push_back(plain);
}
