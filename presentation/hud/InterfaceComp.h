// A piece of the battle HUD: it decides for itself whether it is shown and
// redraws from the live game state whenever the HUD is refreshed.
#pragma once

#include "engine/Scene.h"

class InterfaceComp : public engine::Component {
 public:
  virtual void UpdateView() {}
  // Once, at start-up, before the first refresh.
  virtual void Initialize() {}

 protected:
  // Shows or hides the piece's own object.
  void SetShown(bool shown) { gameObject().SetActive(shown); }
};
