// Buttons driven by the pointer on their collider: pressed, they darken a
// little; released over themselves, they click. A press that slides off the
// button before the release is given up, as players expect of a touch screen.
// Where the scene would name a method to call, the scene set-up binds a
// callback instead.
#pragma once

#include <functional>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Input.h"

// Whether `obj`'s collider is the topmost one under the pointer.
bool IsUnderPointer(const engine::GameObject& obj);
// Whether a fade on `obj` or above it is hiding it.
bool IsFadingOut(const engine::GameObject& obj);

class SimpleButton : public engine::Component, public engine::IPointerHandler {
 public:
  bool isClick = false;
  std::function<void()> action;            // what a click does
  engine::SpriteRenderer* image = nullptr;  // either picture may be empty
  engine::UIImage* _image = nullptr;

  void Press();
  // Back to the plain tint.
  void Restore();
  virtual void ProcessClick();
  void SetColorBG(engine::Color color);

  void OnPointerDown() override { Press(); }
  void OnPointerUp() override;

 private:
  void Tint(float rgb);
};

// The same button running a list of handlers in the order they were bound.
class SimpleButtonEvents : public SimpleButton {
 public:
  std::vector<std::function<void()>> OnClick;

  void ProcessClick() override;
};
