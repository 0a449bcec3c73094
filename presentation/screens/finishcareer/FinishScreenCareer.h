// The career result. The back key does nothing here: the player leaves by
// its buttons, which also settle a promotion.
#pragma once

#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"

class FinishScreenCareerPrefab : public ScreenPrefab {};

class FinishScreenCareer : public DialogScreen {
 public:
  FinishScreenCareerPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void Initialize() override;
};
