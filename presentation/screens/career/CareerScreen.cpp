#include "presentation/screens/career/CareerScreen.h"

#include "presentation/screens/ScreenManager.h"

void CareerScreen::Open(DialogScreen* from) {
  prefab->smoothly->Show();
  DialogScreen::Open(from);
}

void CareerScreen::Initialize() { prefab->Initialize(); }

void CareerScreen::ProcessBackButton() { ScreenManager::Instance()->OpenScreen(DialogScreenKinds::MainMenu); }
