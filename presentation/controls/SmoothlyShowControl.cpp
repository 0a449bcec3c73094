/*
 * Moves one alpha value between 0 and 1 and writes it to the graphics gathered by Initialize, or
 * inverted to the veil alone. Show and Hide set the start value and one of two direction flags,
 * then switch updates on; Update steps the value until it reaches its end, where the flag drops
 * and updates stop. Without a veil, Initialize has to run first, since the lists are empty until
 * then.
 */
#include "presentation/controls/SmoothlyShowControl.h"

#include <algorithm>

void SmoothlyShowControl::Initialize() {
  engine::GameObject& root = gameObject();
  images = root.GetComponentsInChildren<engine::SpriteRenderer>(true);
  buttons = root.GetComponentsInChildren<engine::UIButton>(true);
  texts = root.GetComponentsInChildren<engine::UIText>(true);
  outlines = root.GetComponentsInChildren<engine::Outline>(true);
  iImages = root.GetComponentsInChildren<engine::UIImage>(true);
  std::erase(iImages, veil);
}

void SmoothlyShowControl::Show() {
  isOpen = true;
  isClose = false;
  transparency = 0;
  UpdateTransparency();
  FollowFade();
}

void SmoothlyShowControl::Hide(std::function<void()> after) {
  transparency = 1;
  NotificateAfterFinish = std::move(after);
  isOpen = false;
  isClose = true;
  UpdateTransparency();
  FollowFade();
}

void SmoothlyShowControl::Hide() {
  transparency = 1;
  isOpen = false;
  isClose = true;
  UpdateTransparency();
  FollowFade();
}

// Sets the end value but still flags a fade-in, so the next update clamps to 1 and finishes it.
void SmoothlyShowControl::Reset() {
  transparency = 1;
  isOpen = true;
  isClose = false;
  UpdateTransparency();
  FollowFade();
}

void SmoothlyShowControl::ResetTransparency() {
  transparency = 1;
  UpdateTransparency();
}

void SmoothlyShowControl::Stop() {
  isOpen = false;
  isClose = false;
  FollowFade();
}

bool SmoothlyShowControl::Excluded(const engine::GameObject& obj) const {
  return std::find(layersExclude.begin(), layersExclude.end(), obj.layer) != layersExclude.end();
}

void SmoothlyShowControl::UpdateTransparency() {
  const float a = transparency;
  if (veil) {
    veil->color.a = 1 - a;
    return;
  }
  for (engine::UIText* t : texts) t->color.a = a;
  for (engine::Outline* o : outlines) o->effectColor.a = a;
  for (engine::UIButton* b : buttons) {
    if (b->targetGraphic) b->targetGraphic->color.a = a;
  }
  for (engine::SpriteRenderer* s : images) {
    if (s && !Excluded(s->gameObject())) s->color.a = a;
  }
  for (engine::UIImage* i : iImages) {
    if (i && !Excluded(i->gameObject())) i->color.a = a;
  }
}

void SmoothlyShowControl::IncrTrans(float dt) {
  // With speed 2 and dt 0.1 the alpha rises by 0.2, so a whole fade takes half a second; the
  // overshoot is cut to 1 below.
  transparency += dt * speed;
  if (transparency >= 1) {
    transparency = 1;
    isOpen = false;
    FollowFade();
  }
}

void SmoothlyShowControl::DecrTrans(float dt) {
  transparency -= dt * speed;
  if (transparency <= 0) {
    // The state is settled before the action runs, so a Show or Hide called inside it starts a
    // fade that nothing here overwrites.
    isClose = false;
    transparency = 0;
    // Kept: a later Hide() without an action runs it again. Called through a
    // copy, since the action may hide this control again and replace it.
    FollowFade();
    if (auto action = NotificateAfterFinish) action();
  }
}

void SmoothlyShowControl::Update(float dt) {
  if (isOpen) {
    IncrTrans(dt);
    UpdateTransparency();
  }
  if (isClose) {
    DecrTrans(dt);
    UpdateTransparency();
  }
}
