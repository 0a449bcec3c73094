// Progress bars: a fill picture slides between the empty position `maxLeft`
// and the full position 0 along one axis to show a value against a maximum.
//   ProgressBarView          x, glides; takes maxLeft from where the fill was placed
//   ProgressBarViewHorAnim   x, glides
//   ProgressBarViewNoAnimHor x, jumps at once; a second fill for a difference
//   ProgressBarViewOil       y, glides, then runs an action once
#pragma once

#include <functional>

#include "engine/Graphic.h"

class IProgressBarView : public engine::Component {
 public:
  IProgressBarView() { WantsUpdate(); }

  engine::Graphic* energyValue = nullptr;  // the fill picture
  float speed = 5;                         // units per second
  float maxLeft = 0;                       // the fill's coordinate when empty
  engine::Vec3 newTarget{};
  // The engine draws no masks. Set (a horizontal bar's full width, in the
  // fill's local units), the fill is cut to the bar, its own full place about
  // x 0, wherever it slides: the bar shows the part of the full fill between
  // its start and the fill's front, so the fill keeps the trough's rounded
  // ends at every value; 0 shows it whole.
  float barWidth = 0;

  // maxLeft for 0, 0 for `max` or more; a maximum of 0 or less is full, not
  // a division by zero.
  static float FillCoord(float maxLeft, int cur, int max);

 protected:
  // One frame of the glide toward newTarget; false when already there.
  bool Glide(float dt);
  // Cuts `fill` to the bar along x (with barWidth set).
  void CropToBar(engine::Graphic& fill) const;
};

class ProgressBarViewHorAnim : public IProgressBarView {
 public:
  void UpdateView(int cur, int max);

 protected:
  void Update(float dt) override { Glide(dt); }
};

// Placed empty in the scene; glides only once initialised.
class ProgressBarView : public ProgressBarViewHorAnim {
 public:
  bool isInited = false;

  void Initialize();

 protected:
  void Update(float dt) override {
    if (isInited) Glide(dt);
  }
};

class ProgressBarViewNoAnimHor : public IProgressBarView {
 public:
  engine::Graphic* energyValueDif = nullptr;  // may be empty

  void UpdateView(int cur, int max) { UpdateCoord(cur, max, energyValue); }
  void UpdateViewDif(int cur, int max) {
    if (energyValueDif) UpdateCoord(cur, max, energyValueDif);
  }
  void UpdateCoord(int cur, int max, engine::Graphic* image);

 protected:
  void Update(float /*dt*/) override {}
};

// The capture timer of a cell: vertical; `After` runs once, at the end of the
// first glide that follows the call that gave it.
class ProgressBarViewOil : public IProgressBarView {
 public:
  std::function<void()> After;
  bool isAnim = false;

  void UpdateView(int cur, int max, std::function<void()> after);
  void UpdateView(int cur, int max);
  // At once to the empty bar.
  void ResetView();

 protected:
  void Update(float dt) override;
};
