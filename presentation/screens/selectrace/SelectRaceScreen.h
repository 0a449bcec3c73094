// The single-battle selection: the player's race, the enemy's race, the mode
// and the difficulty. The back key returns to the main menu.
#pragma once

#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"

class SelectRaceScreenPrefab : public ScreenPrefab {
 public:
  void Open();
  void Close() {}
};

class SelectRaceScreen : public DialogScreen {
 public:
  SelectRaceScreenPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void Close() override;
  void Initialize() override;
  void ProcessBackButton() override;
};
