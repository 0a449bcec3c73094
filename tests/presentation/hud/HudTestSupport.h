// The battle map's HUD as a test finds it: the map screen and its pieces.
#pragma once

#include <stdexcept>
#include <string_view>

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

// The first object of that name under `root`, depth first.
inline engine::GameObject* Find(const engine::GameObject& root, std::string_view name) {
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    engine::GameObject& child = root.Child(i);
    if (child.name == name) return &child;
    if (engine::GameObject* below = Find(child, name)) return below;
  }
  return nullptr;
}

inline bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }

}  // namespace hudtest
