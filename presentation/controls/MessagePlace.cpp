/*
 * Shows a number by taking a label from the pool through the virtual TakeLabel and passing it this
 * anchor and a later parent. MessagePlaceUnit changes the label's class and that parent by
 * overriding two methods, so the one-argument ShowMessage serves both anchors.
 */
#include "presentation/controls/MessagePlace.h"

#include <stdexcept>

#include "core/flow/MapManager.h"
#include "presentation/controls/PopUpMessageView.h"
#include "presentation/pools/PrefabsManager.h"

engine::Transform& BoardViewTransform() {
  const MapManager* map = MapManager::Instance();
  // Throws rather than returning null, so callers can use the reference unchecked.
  if (!map || !map->gridView) throw std::logic_error("floating labels need the board view");
  return map->gridView->transform();
}

PopUpMessageView& MessagePlace::TakeLabel() {
  return PrefabsManager::Pool().GetPrefab<PopUpMessageView>(PrefabKinds::UnitMessageView);
}

void MessagePlace::ShowMessage(int value, const engine::Sprite& /*image*/) {
  TakeLabel().ShowMessage(value, &transform(), &BoardViewTransform());
}

void MessagePlace::ShowMessage(int value) { TakeLabel().ShowMessage(value, &transform(), GetTransformAfterShow()); }

PopUpMessageView& MessagePlaceUnit::TakeLabel() {
  return PrefabsManager::Pool().GetPrefab<PopUpMessageViewUnitPower>(PrefabKinds::UnitMessageView);
}

engine::Transform* MessagePlaceUnit::GetTransformAfterShow() { return &BoardViewTransform(); }
