// The battle map's HUD as a test finds it: the map screen and its pieces.
#pragma once

#include <stdexcept>

#include "presentation/hud/MapScreenInterface.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/screens/map/MapScreen.h"
#include "tests/support/World.h"

namespace hudtest {

inline MapScreen& Map(World& world) {
  return static_cast<MapScreen&>(world.scene().screenManager->GetDialogScreen(DialogScreenKinds::Map));
}

template <class C>
C& Piece(World& world) {
  for (InterfaceComp* comp : Map(world).interfaceVew->comps) {
    if (auto* piece = dynamic_cast<C*>(comp)) return *piece;
  }
  throw std::logic_error("no such piece on the HUD");
}

inline bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }

}  // namespace hudtest
