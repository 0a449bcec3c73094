// The single-battle result. Leaving it by the back key ends the battle for
// good (the state goes back to no game) and shows the main menu.
#pragma once

#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"

class FinishScreenPrefab : public ScreenPrefab {
 public:
  void Open();
};

class FinishScreen : public DialogScreen {
 public:
  FinishScreenPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void Initialize() override;
  void ProcessBackButton() override { OpenMainMenu(); }
  void OpenMainMenu();
};
