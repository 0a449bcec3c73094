#include "presentation/screens/selectrace/SelectRaceScreen.h"

#include "presentation/screens/ScreenManager.h"

void SelectRaceScreenPrefab::Open() { smoothly->Show(); }

void SelectRaceScreen::Open(DialogScreen* from) {
  prefab->Open();
  DialogScreen::Open(from);
}

void SelectRaceScreen::Close() {
  prefab->Close();
  DialogScreen::Close();
}

void SelectRaceScreen::Initialize() { prefab->Initialize(); }

void SelectRaceScreen::ProcessBackButton() { ScreenManager::Instance()->OpenScreen(DialogScreenKinds::MainMenu); }
