#include "presentation/screens/finish/FinishScreen.h"

#include "core/flow/GameManager.h"
#include "presentation/screens/ScreenManager.h"

void FinishScreenPrefab::Open() { smoothly->Show(); }

void FinishScreen::Open(DialogScreen* from) {
  DialogScreen::Open(from);
  prefab->Open();
}

void FinishScreen::Initialize() { prefab->Initialize(); }

void FinishScreen::OpenMainMenu() {
  GameManager::Instance()->state = GameStates::NoGame;
  ScreenManager::Instance()->OpenScreen(DialogScreenKinds::MainMenu);
}
