#include "presentation/input/PlayerNewUnitDragAcceptor.h"

#include "core/flow/HumanActionCommands.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "presentation/views/CellView.h"

bool PlayerNewUnitDragAcceptor::OnDrop() {
  Cell* cell = cellView->GetCell();
  return cell && HumanActionCommands::DropNewUnit(*cell);
}

bool PlayerNewUnitDragAcceptor::IsNeedCheckForLastCitizen() const {
  return HumanActionCommands::IsNeedCheckForLastCitizen();
}

void PlayerNewUnitDragAcceptor::OnDragNotAv() {
  // While a purchase ends the turn the counter still reads full: no message
  // would be true then.
  if (PlayerManager::Instance()->IsTurnEnding()) return;
  HumanActionCommands::RefuseNewUnitDrag();
}

void PlayerNewUnitDragAcceptor::OnEnable() {
  subscriptions_.Add(MessageKinds::ON_NEW_UNIT_DRAG_NOT_AV, [this] { OnDragNotAv(); });
}

void PlayerNewUnitDragAcceptor::OnDisable() { subscriptions_.Clear(); }
