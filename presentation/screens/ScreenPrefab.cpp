/*
 * Hands the main camera to the content part's canvas and then initialises its fade; canvas and
 * fade must be set by then.
 */
#include "presentation/screens/ScreenPrefab.h"

void ScreenPrefab::Initialize() {
  canvas->camera = engine::Camera::main;
  smoothly->Initialize();
}
