// The first screen: its picture fades in and the start-up loader runs while
// its bar fills; when the save has been read it fades out and hands over to
// the main menu. Shown once per run: closing it destroys its content.
#pragma once

#include "presentation/controls/ProgressBarView.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/screens/DialogScreen.h"

class StartLoader;

class LoadingScreen : public DialogScreen {
 public:
  StartLoader* startLoader = nullptr;      // the loader beside it, taken when it starts
  SmoothlyShowControl* smoothly = nullptr;  // set by the scene
  ProgressBarView* barView = nullptr;       // set by the scene
  engine::GameObject* content = nullptr;    // set by the scene

  // Activates it and remembers `from`; it shows nothing to refresh.
  void Open(DialogScreen* from) override;
  void Close() override;

  // Nothing calls it: the loader gives the bar its values itself.
  void UpdateProgressBar(int cur, int max);
  // The save has been read: fade out, then the main menu.
  void NotificateAboutDataLoaded();
  void OpenMainMenu();

 protected:
  void OnEnable() override;
  void Start() override;
};
