// The career: rank, experience and the next mission. The back key returns to
// the main menu.
#pragma once

#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"

class CareerScreenPrefab : public ScreenPrefab {};

class CareerScreen : public DialogScreen {
 public:
  CareerScreenPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void Initialize() override;
  void ProcessBackButton() override;
};
