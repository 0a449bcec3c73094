/*
 * Links a board cell to its picture. A refresh is passed on to the layer components, which reach
 * the board through cell(), and a tap released over the cell becomes a dialog or a message. The
 * coords must be set before the first GetCell, because the cell found is kept until the grid
 * changes.
 */
#include "presentation/views/CellView.h"

#include "core/board/CellCommands.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/MapManager.h"
#include "core/flow/Sounds.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "presentation/dialogs/DialogsManager.h"

Cell& CellViewComp::cell() const { return *cellView->GetCell(); }

Cell* CellView::GetCell() const {
  const MapGrid* grid = MapManager::Instance()->grid.get();
  // The grid pointer is the cache key, so a repeated call costs one comparison.
  if (grid != grid_) {
    grid_ = grid;
    cell_ = grid->GetCell(coords->x, coords->y);
  }
  return cell_;
}

void CellView::Init() {
  for (CellViewComp* c : comps) c->Init(*this);
}

void CellView::UpdateView() {
  ++updates;
  for (CellViewComp* c : comps) c->UpdateView();
}

bool PointerOver(const engine::Component& c) {
  const auto* collider = c.GetComponent<engine::BoxCollider2D>();
  return collider && collider->Contains(engine::input().PointerWorld().xy());
}

void CellViewClickProc::OnPointerUp() {
  if (PointerOver(*this)) OnClick();
}

void CellViewClickProc::OnClick() {
  Cell* cell = cellView->GetCell();
  // A unit or a bonus on the cell answers its own tap.
  if (!cell || cell->place.HasBonus() || cell->place.HasUnit()) return;
  GameSounds::Play(Sounds::Click);
  DialogsManager* dialogs = DialogsManager::Instance();
  if (cell->place.HasTown()) {
    // Without a DialogsManager the tap still clicks but opens nothing.
    if (dialogs) dialogs->OpenDialogTownInfo(*cell);
  } else if (cell->place.HasAnomaly()) {
    if (dialogs) dialogs->OpenDialogAnomalyInfo(*cell);
  } else {
    FlowPorts::ShowMessage(CellCommands::GetDescr(*cell));
  }
}
