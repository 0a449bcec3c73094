// The battle map: the board, the battle's HUD and the win or loss overlay.
// Leaving it leaves the battle as it stands, to be resumed.
#pragma once

#include <functional>

#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/hud/MapScreenInterface.h"
#include "presentation/screens/DialogScreen.h"

class WinFailAnimContr;

class MapScreen : public DialogScreen {
 public:
  SmoothlyShowControl* smoothly = nullptr;         // the content's fade
  MapScreenInterface* interfaceVew = nullptr;      // the HUD
  WinFailAnimContr* winFailAnimContr = nullptr;    // the overlay

  void Open(DialogScreen* from) override;
  void Initialize() override;
  void ProcessBackButton() override { OnClickOpenManinMenu(); }
  // The menu button. Once the battle is decided the overlay and the result
  // screen take the player on, so the way back to the menu is closed.
  void OnClickOpenManinMenu();
};
