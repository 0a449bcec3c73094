#include "presentation/screens/mainmenu/MainMenuScreen.h"

#include "engine/Engine.h"

void MainMenuPrefab::Open() { smoothly->Show(); }

void MainMenuScreen::Open(DialogScreen* from) {
  DialogScreen::Open(from);
  prefab->Initialize();
  prefab->Open();
}

void MainMenuScreen::ProcessBackButton() { engine::device().Quit(); }
