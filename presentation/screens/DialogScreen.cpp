#include "presentation/screens/DialogScreen.h"

#include "engine/Engine.h"

void DialogScreen::Open(DialogScreen* from) {
  gameObject().SetActive(true);
  dialogFrom = from;
  UpdateView();
}

void DialogScreen::Close() { gameObject().SetActive(false); }

void DialogScreen::FixCameraSize() { cameraSize = camera->orthographicSize; }
void DialogScreen::FixCameraPosition() { cameraPosition = camera->transform().localPosition(); }
void DialogScreen::RestoreCameraSize() { camera->orthographicSize = cameraSize; }
void DialogScreen::RestoreCameraPosition() { camera->transform().SetLocalPosition(cameraPosition); }

void DialogScreen::Update(float /*dt*/) {
  // A screen that a back key has just opened does not take the same key again.
  if (engine::input().backPressed() && openedFrame_ != gameObject().scene().scheduler().Frame()) {
    ProcessBackButton();
  }
}
