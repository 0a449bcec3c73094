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
  void SetTouchCount(int n) { input().SetTouchCount(n); }

 private:
  engine::Input& input() { return engine_->input(); }
  engine::Engine* engine_;
  float frame_;
};
