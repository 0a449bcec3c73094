// A two-state picture that reports a click; its owner decides the state and
// sets it back with SetState.
#pragma once

#include <functional>

#include "engine/Graphic.h"
#include "engine/Input.h"

class CheckBox : public engine::Component, public engine::IPointerHandler {
 public:
  bool isClick = false;
  std::function<void()> onClick;
  engine::PictureGraphic* image = nullptr;
  engine::Sprite spriteOn, spriteOff;
  bool isOn = false;

  void Press() { isClick = true; }
  virtual void ProcessClick();
  void SetState(bool on);
  void UpdateView();

  void OnPointerDown() override { Press(); }
  // Clicks when released over itself, like the buttons.
  void OnPointerUp() override;
};
