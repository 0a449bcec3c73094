// The battle HUD: every piece refreshed in order on UPDATE_INTERFACE and
// whenever the map screen opens.
#pragma once

#include <memory>
#include <vector>

#include "engine/Bus.h"
#include "engine/Engine.h"
#include "presentation/hud/InterfaceComp.h"

class MapScreenInterface : public engine::Component {
 public:
  std::vector<InterfaceComp*> comps;  // set by the scene, in refresh order

  void Initialize();
  void UpdateView();

 private:
  engine::Subscriptions subscriptions_{engine::bus()};
};
