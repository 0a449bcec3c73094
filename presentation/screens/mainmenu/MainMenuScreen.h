// The main menu: the hub every screen returns to. The back key leaves the
// game (on the desktop; a phone would send the game to the background).
#pragma once

#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"

class MainMenuPrefab : public ScreenPrefab {
 public:
  void Open();
};

class MainMenuScreen : public DialogScreen {
 public:
  MainMenuPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void ProcessBackButton() override;
};
