/*
 * Passes a dropped unit to the human's drop command when the view has a cell.
 */
#include "presentation/input/UnitDragAcceptor.h"

#include "core/flow/HumanActionCommands.h"
#include "presentation/views/CellView.h"

void UnitDragAcceptor::OnDrop(Unit& unit) {
  if (Cell* cell = cellView->GetCell()) HumanActionCommands::DropUnit(unit, *cell, stepDelay);
}
