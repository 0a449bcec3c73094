// Holds every full screen and switches between them: the screen left closes
// and keeps its camera view, the screen opened gets its own view back, every
// pop-up dialog closes (ON_SCREEN_CHANGE), then the new screen opens.
#pragma once

#include <vector>

#include "engine/Manager.h"
#include "presentation/screens/CanvasAutoScaleProcessor.h"
#include "presentation/screens/DialogScreen.h"

class ScreenManager : public engine::Manager<ScreenManager> {
 public:
  DialogScreen* currentScreen = nullptr;  // empty until the first switch
  CanvasAutoScaleProcessor* scaleProcessor = nullptr;  // set by the scene
  std::vector<DialogScreen*> screens;                  // set by the scene; searched in order

  // Initialises every screen in list order, then fits the canvases.
  void Initialize() override;

  // The first screen of `kind`; a scene set-up error when there is none.
  DialogScreen& GetDialogScreen(DialogScreenKinds kind) const;
  // From the current screen.
  void OpenScreen(DialogScreenKinds kind);
  void OpenScreen(DialogScreenKinds kind, DialogScreen* from);
  // The switch. Without a screen to come from (nothing open yet) it only opens.
  void OpenScreen(DialogScreen& screen, DialogScreen* from);

  void FixCamera(DialogScreen& screen);
  void RestoreCamera(DialogScreen& screen);
};
