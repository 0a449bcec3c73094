// The battle map: the board, the battle's interface and the win or loss
// overlay. Leaving it leaves the battle as it stands, to be resumed.
#pragma once

#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/screens/DialogScreen.h"

class MapScreen : public DialogScreen {
 public:
  SmoothlyShowControl* smoothly = nullptr;  // set by the scene: the screen's fade

  void Open(DialogScreen* from) override;
  void Initialize() override;
  // The map's own back key comes with its interface; until then it does nothing.
  void ProcessBackButton() override {}
};
