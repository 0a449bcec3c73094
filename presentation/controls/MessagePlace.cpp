#include "presentation/controls/MessagePlace.h"

#include <stdexcept>

#include "core/flow/MapManager.h"
#include "presentation/controls/PopUpMessageView.h"
#include "presentation/pools/PrefabsManager.h"

engine::Transform& BoardViewTransform() {
  const MapManager* map = MapManager::Instance();
  if (!map || !map->gridView) throw std::logic_error("floating labels need the board view");
  return map->gridView->transform();
}

void MessagePlace::Show(PopUpMessageView& label, int value, engine::Transform* after) {
  label.ShowMessage(value, &transform(), after);
}

void MessagePlace::ShowMessage(int value, const engine::Sprite& /*image*/) {
  Show(PrefabsManager::Pool().GetPrefab<PopUpMessageView>(PrefabKinds::UnitMessageView), value,
       &BoardViewTransform());
}

void MessagePlace::ShowMessage(int value) {
  Show(PrefabsManager::Pool().GetPrefab<PopUpMessageView>(PrefabKinds::UnitMessageView), value,
       GetTransformAfterShow());
}

void MessagePlaceUnit::ShowMessage(int value, const engine::Sprite& /*image*/) {
  Show(PrefabsManager::Pool().GetPrefab<PopUpMessageViewUnitPower>(PrefabKinds::UnitMessageView), value,
       &BoardViewTransform());
}

void MessagePlaceUnit::ShowMessage(int value) {
  Show(PrefabsManager::Pool().GetPrefab<PopUpMessageViewUnitPower>(PrefabKinds::UnitMessageView), value,
       GetTransformAfterShow());
}

engine::Transform* MessagePlaceUnit::GetTransformAfterShow() { return &BoardViewTransform(); }
