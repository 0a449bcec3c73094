// A headless game with the real dialogs on their canvas, laid out for a
// 1080 x 1920 screen, and a finger.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages/MessageKinds.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/Renderer.h"
#include "engine/SceneRenderer.h"
#include "presentation/assets/GameArt.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/dialogs/DialogsSetup.h"
#include "presentation/pools/PrefabsManager.h"
#include "tests/support/SimPointer.h"
#include "tests/support/World.h"

class DialogsFixture : public ::testing::Test {
 protected:
  explicit DialogsFixture(WorldOptions options = {}) : world(WithDialogs(options)) {
    // Where the screens keep it: the canvases lie in front of it, the board farther.
    engine::Camera::main->transform().SetLocalPosition({0, 0, -10});
    world.engine().input().screen = kScreen;
    renderer.SetOutputSize(kScreen);
    Render();
  }

  static WorldOptions WithDialogs(WorldOptions o) {
    o.dialogs = true;
    return o;
  }

  DialogsManager& dialogs() { return *DialogsManager::Instance(); }
  template <class D>
  D& Dialog(PopUpDialogKinds kind) {
    return dialogs().container->GetDialog<D>(kind);
  }
  void Render() { engine::SceneRenderer().Render(world.engine().scene(), renderer); }
  // Lays out what a dialog just activated, as the next frame's draw would.
  void Frame() {
    world.advance(1.0f / 60);
    Render();
  }
  // Past any fade.
  void Settle() {
    world.advance(1.2f);
    Render();
  }
  // A finger on the middle of a built control.
  void Tap(const engine::GameObject& control) {
    Render();
    const engine::Rect r = control.GetComponent<engine::UIRect>()->rect();
    finger.Tap(control.transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
  }
  static bool Open(const engine::Component& d) { return d.gameObject().activeInHierarchy(); }
  // The dialogs whose objects are active.
  std::vector<PopUpDialogKinds> Active() {
    std::vector<PopUpDialogKinds> out;
    for (IPopUpDialog* d : dialogs().container->dialogs) {
      if (Open(*d)) out.push_back(d->kind);
    }
    return out;
  }
  int Clicks() const { return world.sounds.Count(Sounds::Click); }

  static constexpr engine::ScreenSize kScreen{1080, 1920};
  World world;
  engine::NullRenderer renderer;
  SimPointer finger{world.engine()};
};
