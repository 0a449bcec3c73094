// What the tutorial asks of the hand cursor: slide it from one object to
// another (drag this there), point it at one (tap here), or hide it. The
// cursor's scene component implements it; the tutorial manager holds it.
#pragma once

namespace engine {
class Transform;
}

class ICursorAnimProcessor {
 public:
  virtual ~ICursorAnimProcessor() = default;
  // Both are given live transforms, never null; each replaces what played.
  virtual void PlayMoving(engine::Transform* from, engine::Transform* to) = 0;
  virtual void PlayPoint(engine::Transform* at) = 0;
  virtual void Stop() = 0;
};
