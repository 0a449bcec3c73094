/*
 * Initialises the screens and carries out the switch from one to another. The overloads that take
 * a kind look the screen up first, so an unknown kind throws before anything has changed. All of
 * them end in the overload that takes a screen, where the order of the steps matters.
 */
#include "presentation/screens/ScreenManager.h"

#include <stdexcept>
#include <string>

#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"

void ScreenManager::Initialize() {
  isloaded = false;
  Publish();
  KeepAlive();
  for (DialogScreen* s : screens) s->Initialize();
  if (scaleProcessor) scaleProcessor->Scale();
  isloaded = true;
}

DialogScreen& ScreenManager::GetDialogScreen(DialogScreenKinds kind) const {
  for (DialogScreen* s : screens) {
    if (s->kind == kind) return *s;
  }
  throw std::logic_error("the scene has no screen of kind " + std::to_string(static_cast<int>(kind)));
}

void ScreenManager::OpenScreen(DialogScreenKinds kind) { OpenScreen(GetDialogScreen(kind), currentScreen); }

void ScreenManager::OpenScreen(DialogScreenKinds kind, DialogScreen* from) { OpenScreen(GetDialogScreen(kind), from); }

void ScreenManager::OpenScreen(DialogScreen& screen, DialogScreen* from) {
  // Set before the old screen closes, so code run by Close, the broadcast or Open already sees the
  // new screen as current. Only `from` is closed, even if another screen was current.
  currentScreen = &screen;
  if (from) {
    from->Close();
    // Reads the live camera, so it must come before RestoreCamera overwrites it. When a screen is
    // opened from itself, its view is saved and put straight back.
    FixCamera(*from);
  }
  RestoreCamera(screen);
  // Sent before Open, so that a dialog the new screen opens for itself is not closed by it.
  engine::bus().Broadcast(MessageKinds::ON_SCREEN_CHANGE);
  screen.openedFrame_ = gameObject().scene().scheduler().Frame();
  screen.Open(from);
}

void ScreenManager::FixCamera(DialogScreen& screen) {
  screen.FixCameraSize();
  screen.FixCameraPosition();
}

void ScreenManager::RestoreCamera(DialogScreen& screen) {
  screen.RestoreCameraPosition();
  screen.RestoreCameraSize();
}
