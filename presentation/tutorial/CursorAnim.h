// The hand cursor's two animations: sliding from one object to another (drag
// this there) and moving onto one object from a fixed offset (tap here). Each
// pass fades the hand in at its start, moves it, and fades it out at its end;
// passes repeat until the animation is stopped.
#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

class SmoothlyShowControl;

enum class CursorAnimKinds { Point = 0, Moving = 1 };

// Marks the hand picture; both animations move the same one.
class TutorialCursorView : public engine::Component {};

class ICursorAnim : public engine::Component {
 public:
  CursorAnimKinds animKind = CursorAnimKinds::Point;
  bool isPlaying = false;
  TutorialCursorView* cursorView = nullptr;

  // Shows the animation's object and the hand.
  virtual void Play();
  // Hides both and drops what was pending, a fade-out's restart included.
  virtual void Stop();

 protected:
  virtual SmoothlyShowControl* Fade() const { return nullptr; }
};

// What both animations share: the pass between two points of the hand's
// parent space.
class CursorAnimPass : public ICursorAnim {
 public:
  CursorAnimPass() { WantsUpdate(); }

  engine::Vec3 vFrom{};
  engine::Vec3 vTo{};
  SmoothlyShowControl* smoothly = nullptr;
  float speed = 1;          // parent units per second
  float smoothlySpeed = 1;  // alpha per second
  bool isDelayed = false;   // at the end, fading out

  // The hand back at the start, fading in.
  void ResetTarget();

 protected:
  SmoothlyShowControl* Fade() const override { return smoothly; }
  void Update(float dt) override;
  virtual bool Ready() const { return true; }
  // Readies the fade and shows the hand for a new pass.
  void PrepareHand();
  // Where `t` stands in the hand's parent space, at the hand's own depth.
  engine::Vec3 InHandSpace(const engine::Transform& t) const;
};

class CursorAnimMoving : public CursorAnimPass {
 public:
  CursorAnimMoving() { animKind = CursorAnimKinds::Moving; }

  bool isSetupped = false;
  engine::Transform* tFrom = nullptr;
  engine::Transform* tTo = nullptr;

  void Setup(engine::Transform* from, engine::Transform* to);

 protected:
  bool Ready() const override { return isSetupped; }
  void OnEnable() override;

 private:
  // The ends are read a moment after the start, once the objects stand.
  engine::Routine TakeEnds();
};

class CursorAnimPoint : public CursorAnimPass {
 public:
  engine::Vec3 vOffset{};
  bool isShowed = false;

  void Setup(engine::Transform* at);
};
