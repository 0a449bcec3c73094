// The game's own scene on a phone-shaped screen with the real dialogs: the
// menus are opened as the game switches to them, and their controls are
// found by name and tapped where they are drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/flow/GameManager.h"
#include "core/flow/Sounds.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/dialogs/PopUpDialogYesNoQuestion.h"
#include "presentation/screens/ScreenManager.h"
#include "progress/career/CareerManager.h"
#include "tests/support/World.h"

class MenusFixture : public ::testing::Test {
 protected:
  static WorldOptions Options() {
    WorldOptions o;
    o.dialogs = true;
    return o;
  }

  explicit MenusFixture(WorldOptions options = Options()) : world(options) {
    world.engine().input().screen = {1080, 1920};
  }

  ScreenManager& screens() { return *ScreenManager::Instance(); }
  template <class S>
  S& Screen(DialogScreenKinds kind) {
    return static_cast<S&>(screens().GetDialogScreen(kind));
  }
  bool Current(DialogScreenKinds kind) { return screens().currentScreen == &screens().GetDialogScreen(kind); }

  // The first object of that name under `root` that is shown.
  static engine::GameObject* Find(const engine::GameObject& root, std::string_view name) {
    return FindShown(root, name);
  }
  engine::GameObject& Shown(const DialogScreen& screen, std::string_view name) {
    engine::GameObject* found = Find(screen.gameObject(), name);
    if (!found) ADD_FAILURE() << "nothing named " << name << " is shown";
    return found ? *found : screen.gameObject();
  }
  bool IsShown(const DialogScreen& screen, std::string_view name) { return Find(screen.gameObject(), name); }
  void Tap(const DialogScreen& screen, std::string_view name) { world.Tap(Shown(screen, name)); }
  // Past the screens' fades.
  void Settle(float seconds = 1.2f) { world.advance(seconds); }

  PopUpDialogYesNoQuestion& Question() {
    return DialogsManager::Instance()->container->GetDialog<PopUpDialogYesNoQuestion>(PopUpDialogKinds::YesNoQuestion);
  }
  bool DialogOpen(PopUpDialogKinds kind) {
    return DialogsManager::Instance()->container->GetDialog<IPopUpDialog>(kind).gameObject().activeSelf();
  }
  int Played(Sounds s) const {
    return static_cast<int>(std::count(world.sounds.played.begin(), world.sounds.played.end(), s));
  }
  PlayerCareer& career() { return CareerManager::Instance()->career; }
  GameStates state() { return GameManager::Instance()->state; }

  World world;
};
