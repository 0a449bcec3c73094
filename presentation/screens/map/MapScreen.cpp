/*
 * Fades the map in with a fresh HUD at each opening, and leads back to the main menu while the
 * battle is undecided.
 */
#include "presentation/screens/map/MapScreen.h"

#include "core/flow/GameManager.h"
#include "core/flow/Sounds.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/screens/map/WinFailAnim.h"

void MapScreen::Open(DialogScreen* from) {
  DialogScreen::Open(from);
  smoothly->Show();
  interfaceVew->UpdateView();
}

void MapScreen::Initialize() {
  smoothly->Initialize();
  interfaceVew->Initialize();
  // Initialized from here because the overlay starts inactive and needs its message subscription.
  winFailAnimContr->Initialize();
}

void MapScreen::OnClickOpenManinMenu() {
  if (GameManager::Instance()->IsFinishedGame()) return;
  GameSounds::Play(Sounds::Click);
  ScreenManager::Instance()->OpenScreen(DialogScreenKinds::MainMenu);
}
