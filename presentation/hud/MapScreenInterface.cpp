#include "presentation/hud/MapScreenInterface.h"

#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"

void MapScreenInterface::Initialize() {
  for (InterfaceComp* comp : comps) comp->Initialize();
  // A hidden HUD catches up when the map opens.
  subscriptions_.Add(MessageKinds::UPDATE_INTERFACE, [this] {
    if (gameObject().activeInHierarchy()) UpdateView();
  });
}

void MapScreenInterface::UpdateView() {
  // Nothing to show before the first battle has set the sides up.
  if (!PlayerManager::Instance()->player->race.race) return;
  for (InterfaceComp* comp : comps) comp->UpdateView();
}
