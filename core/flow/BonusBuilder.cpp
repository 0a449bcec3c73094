/*
 * Writes a bonus into a cell and refreshes the cell's view if it has one.
 */
#include "core/flow/BonusBuilder.h"

#include "core/board/Cell.h"
#include "core/board/ICellView.h"

void BonusBuilder::CreateBonus(Cell& c, BonusKinds bonus) const {
  c.place.SetBonus(bonus);
  if (ICellView* v = c.View()) v->UpdateView();
}
