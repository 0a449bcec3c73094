// Fades a group of pictures and texts in or out and reports the end of a
// fade-out. For a dialog or a group every graphic under the control takes the
// alpha; for a whole screen set `veil`, a rectangle of the background colour
// over the screen, and only the veil changes: changing the alpha of every
// sprite of a screen costs far more a frame than one blended rectangle.
#pragma once

#include <functional>
#include <vector>

#include "engine/Graphic.h"
#include "engine/UIText.h"

class SmoothlyShowControl : public engine::Component {
 public:
  SmoothlyShowControl() {
    WantsUpdate();
    SetUpdating(false);
  }

  std::vector<engine::SpriteRenderer*> images;
  std::vector<engine::UIImage*> iImages;
  std::vector<engine::UIButton*> buttons;
  std::vector<engine::UIText*> texts;
  std::vector<engine::Outline*> outlines;
  bool isOpen = false;   // fading in
  bool isClose = false;  // fading out
  // Sprites and images on these layers keep their alpha; texts, outlines and
  // buttons always fade.
  std::vector<int> layersExclude;
  float transparency = 1;
  float speed = 1;  // alpha per second
  std::function<void()> NotificateAfterFinish;
  // Whole-screen mode: when set, the fade is this rectangle's alpha alone
  // (opaque when the screen is hidden, clear when it is shown).
  engine::UIImage* veil = nullptr;

  // Collects every sprite, image, button, text and outline on this object
  // and beneath it, inactive ones included.
  void Initialize();
  // Fades in from fully transparent; cancels a fade-out without its action.
  void Show();
  // Fades out from fully opaque; `after` runs when it ends.
  void Hide(std::function<void()> after);
  void Hide();
  void Reset();
  void ResetTransparency();
  void Stop();
  engine::Color GetChangedTransColor(engine::Color c) const { return c.WithAlpha(transparency); }
  void IncrTrans(float dt);
  void DecrTrans(float dt);
  void UpdateTransparency();

 protected:
  void Update(float dt) override;

 private:
  bool Excluded(const engine::GameObject& obj) const;
  // Updates run only while a fade is under way.
  void FollowFade() { SetUpdating(isOpen || isClose); }
};
