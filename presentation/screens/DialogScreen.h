// Base of the full screens: one is shown at a time, with its own camera view,
// and each turns the back key into its own action.
#pragma once

#include <cstdint>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "presentation/screens/DialogScreenKinds.h"

class DialogScreen : public engine::Component {
 public:
  DialogScreen() { WantsUpdate(); }

  engine::Camera* camera = nullptr;  // set by the scene
  DialogScreenKinds kind = DialogScreenKinds::Loading;
  // The camera's local position and size while this screen is shown.
  engine::Vec3 cameraPosition{0, 0, -10};
  float cameraSize = 5.38f;
  DialogScreen* dialogFrom = nullptr;  // the screen this one was last opened from

  // Activates the screen, remembers where it came from and refreshes it.
  virtual void Open(DialogScreen* from);
  // Deactivates it; a screen's own Close ends with this one.
  virtual void Close();
  virtual void Initialize() {}
  virtual void UpdateView() {}
  virtual void ProcessBackButton() {}

  void FixCameraSize();
  void FixCameraPosition();
  void RestoreCameraSize();
  void RestoreCameraPosition();

 protected:
  void Update(float dt) override;

 private:
  friend class ScreenManager;
  // The frame in which the screen manager last opened it.
  std::uint64_t openedFrame_ = ~std::uint64_t{0};
};
