// A finger on the simulated screen: presses, slides and releases in world
// points, one frame of simulated time per step.
#pragma once

#include "engine/Engine.h"

class SimPointer {
 public:
  explicit SimPointer(engine::Engine& engine, float frame = 1.0f / 60.0f) : engine_(&engine), frame_(frame) {}

  void Press(engine::Vec3 world) {
    input().PointerDown(input().WorldToScreen(world));
    engine_->Advance(frame_);
  }
  // Small steps, one a frame, so the finger stays over what it drags.
  void SlideTo(engine::Vec3 world, int steps = 12) {
    const engine::Vec3 from = input().PointerWorld();
    for (int i = 1; i <= steps; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      input().PointerMove(input().WorldToScreen(from + (world - from) * k));
      engine_->Advance(frame_);
    }
  }
  void Release() {
    input().PointerUp(input().mousePosition());
    engine_->Advance(frame_);
  }
  void Drag(engine::Vec3 from, engine::Vec3 to) {
    Press(from);
    SlideTo(to);
    Release();
  }
  void Tap(engine::Vec3 at) {
    Press(at);
    Release();
  }
  // A quick throw: pressed in one frame, then moved in `frames` equal steps,
  // one a frame, and released with the last of them. Whole frames of the
  // game's rate: no sliver of a frame comes between the steps.
  void Flick(engine::Vec3 from, engine::Vec3 to, int frames) {
    const engine::Micros frame = engine_->scheduler().FrameMicros();
    input().PointerDown(input().WorldToScreen(from));
    engine_->AdvanceMicros(frame);
    for (int i = 1; i <= frames; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(frames);
      input().PointerMove(input().WorldToScreen(from + (to - from) * k));
      if (i == frames) input().PointerUp(input().WorldToScreen(to));
      engine_->AdvanceMicros(frame);
    }
  }
  // The window loses the focus; the release, if one comes, goes elsewhere.
  void LoseFocus() {
    input().FocusLost();
    engine_->Advance(frame_);
  }
  void SetTouchCount(int n) { input().SetTouchCount(n); }

 private:
  engine::Input& input() { return engine_->input(); }
  engine::Engine* engine_;
  float frame_;
};
