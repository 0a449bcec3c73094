/*
 * Ties the screen's fades to the start-up loader, which gets a pointer back to this screen and
 * reports through it when its work is done.
 */
#include "presentation/screens/loading/LoadingScreen.h"

#include "engine/Engine.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/startup/StartLoader.h"

void LoadingScreen::Open(DialogScreen* from) {
  gameObject().SetActive(true);
  dialogFrom = from;
}

void LoadingScreen::Close() {
  gameObject().SetActive(false);
  // Cleared after destruction, so a second Close does not destroy the content again.
  if (content) {
    gameObject().scene().Destroy(*content);
    content = nullptr;
  }
}

void LoadingScreen::UpdateProgressBar(int cur, int max) { barView->UpdateView(cur, max); }

void LoadingScreen::NotificateAboutDataLoaded() {
  smoothly->Hide([this] { OpenMainMenu(); });
}

void LoadingScreen::OpenMainMenu() { ScreenManager::Instance()->OpenScreen(DialogScreenKinds::MainMenu, this); }

void LoadingScreen::OnEnable() {
  // The builder adds this component before it assigns barView, so the bar may still be null here.
  if (barView) barView->Initialize();
}

void LoadingScreen::Start() {
  gameObject().scene().scheduler().SetFrameRate(60);
  smoothly->Initialize();
  smoothly->Show();
  startLoader = GetComponent<StartLoader>();
  // Set before Load, which is given no screen of its own to report to.
  startLoader->loadingScreen = this;
  startLoader->Load();
}
