/*
 * Shows a message and hands on its follow-up action. Setup overwrites an action still held, so
 * whoever replaces a message must first take the old one with TakeAfterClose.
 */
#include "presentation/dialogs/PopUpDialogMessage.h"

#include "core/flow/MapManager.h"
#include "core/flow/Sounds.h"
#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"

void PopUpDialogMessageBase::Setup(const std::string& message, std::function<void()> afterClose) {
  text->SetText(message);
  AfterClose = std::move(afterClose);
  BG->SetSprite(IsUnitsInUpperPart() ? bgTransparent : bgNormal);
}

bool PopUpDialogMessageBase::IsUnitsInUpperPart() {
  const MapManager* map = MapManager::Instance();
  if (!map || !map->grid) return false;
  for (const Cell* c : map->grid->cellsList) {
    // Integer division: with a gridY of 9, rows 4 and up count as the upper part.
    if (c->y() < Settings::gridY / 2) continue;
    if (c->place.HasUnit() || c->place.HasBonus() || c->place.HasOilDerrick()) return true;
  }
  return false;
}

std::function<void()> PopUpDialogMessageBase::TakeAfterClose() {
  std::function<void()> pending = std::move(AfterClose);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly to keep the
  // action from running twice.
  AfterClose = nullptr;
  return pending;
}

void PopUpDialogMessageBase::FinishClose() {
  gameObject().SetActive(false);
  if (auto after = TakeAfterClose()) after();
}

void PopUpDialogMessage::OnEnable() {
  subscriptions_.Add(MessageKinds::ON_UNIT_DRAG, [this](Unit* u) { OnUnitDrag(u); });
}

void PopUpDialogMessageTutorial::CloseNow() {
  GameSounds::Play(Sounds::Click);
  FinishClose();
}
