// A vertical bar whose fill glides toward a value out of a maximum and can
// run an action when it arrives: the capture timers of the board's sites.
//
// The fill image's local y is 0 for a full bar and `maxLeft` (below 0) for an
// empty one. The engine draws no masks, so the fill is drawn only where it
// lies inside the bar's window (its own full height, |maxLeft|, about y 0).
#pragma once

#include <functional>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Scene.h"

class ProgressBarViewOil : public engine::Component {
 public:
  ProgressBarViewOil() { WantsUpdate(); }

  engine::UIImage* energyValue = nullptr;  // the fill
  float speed = 5;                          // local units per second
  float maxLeft = 0;
  std::function<void()> After;
  engine::Vec3 newTarget{};
  bool isAnim = false;

  // Heads for `cur` of `max`; `after` runs once, at the end of the glide that
  // follows (a bar already there waits for a later glide).
  void UpdateView(int cur, int max, std::function<void()> after);
  void UpdateView(int cur, int max);
  // The empty bar, at once.
  void ResetView();

  // The fill's coordinate for `cur` of `max` (`max` > 0): maxLeft for 0, 0 for
  // max or more.
  float FillCoord(int cur, int max) const;

 protected:
  void Update(float dt) override;

 private:
  void Crop();
};
