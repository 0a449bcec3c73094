// The overlay that shows the end of a battle: the win or the loss animation
// with its sounds over a dimmed backdrop, then the map fades out and the
// result screen opens.
#pragma once

#include <span>

#include "core/flow/Sounds.h"
#include "engine/Animator.h"
#include "engine/Bus.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/pools/PrefabClass.h"

class MapScreen;
class WinFailAnimContr;

// On each of the two animation objects: the overlay it reports to.
class WinAnim : public engine::Component {
 public:
  WinFailAnimContr* animContr = nullptr;

  // The end of the animation.
  void AfterShowed();
};

// The hook on the animations' last state: reports the end once, when the
// animator leaves it.
struct AfterWinShowed {
  static void OnStateExit(engine::Animator& animator);
};

// A sound of the end's sequence, after its wait in seconds from the one before.
struct EndSound {
  float wait;
  Sounds sound;
};

class WinFailAnim : public PrefabClass {
 public:
  WinAnim* win = nullptr;
  WinAnim* fail = nullptr;
  bool isWin = false;

  void ShowWin();
  void ShowFail();
  void SwitchOff();

 protected:
  // The sounds run on this object: switching it off drops those not yet played.
  void OnEnable() override;

 private:
  engine::Routine PlaySounds(std::span<const EndSound> sounds);
};

class WinFailAnimContr : public engine::Component {
 public:
  WinFailAnim* anim = nullptr;
  SmoothlyShowControl* bg = nullptr;
  MapScreen* mapScreen = nullptr;

  void Initialize();
  void ShowWinFail();
  void OnWinShowed();
  void OnMapHide();
  void HideSlowly();
  void SwitchOff();

 private:
  engine::Subscriptions subscriptions_{engine::bus()};
};
