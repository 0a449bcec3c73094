// A floating value label: a signed number (and an optional icon) that rises
// from where it was shown, fades, and goes back to its pool by itself. After
// its set-up it hangs under another transform (the board view, usually), so
// it keeps rising where it started when its anchor moves or is pooled.
#pragma once

#include <string>

#include "engine/Graphic.h"
#include "engine/Routine.h"
#include "engine/UIText.h"
#include "presentation/pools/PrefabClass.h"

class PopUpMessageView : public PrefabClass {
 public:
  PopUpMessageView() { WantsUpdate(); }

  engine::UIText* value = nullptr;         // set by the template
  engine::SpriteRenderer* image = nullptr;  // optional icon beside the number
  engine::Color colorGood{0.1f, 0.5f, 1, 1};
  engine::Color colorBad{1, 0, 0, 1};
  float delay = 0;         // seconds before the number and icon show
  float speedColor = 0.2f;  // alpha per second
  float speed = 0.2f;       // units per second
  float maxDistance = 1;
  float distanceNotAlfa = 0;  // rise before the fade starts
  float distance = 0;
  engine::Color colorCur{1, 0, 0, 1};
  engine::Transform* _transform = nullptr;

  // Shows `value` at `parent`, then hangs the label under `parentAfterSetup`
  // where it stands.
  void ShowMessage(int value, engine::Transform* parent, engine::Transform* parentAfterSetup);
  virtual void FreePrefab() { Free(); }
  // One rise step of `dt` and, past distanceNotAlfa, one fade step.
  void UpdateView(float dt);

  // "+5", "+0", "-3".
  static std::string SignedText(int value);

 protected:
  void Update(float dt) override;

 private:
  engine::Routine Reveal(float wait);
};

// The label of a unit's power change (pool kind UnitMessageView).
class PopUpMessageViewUnitPower : public PopUpMessageView {};
