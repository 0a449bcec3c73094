// Start-up: every manager under the managers block initialised one at a time,
// in scene order, while the loading bar fills; then the save is read and
// applied, and the loading screen hands over to the main menu.
//
// A manager whose Initialize throws ends start-up there: the loader logs the
// manager and the error, keeps them in `failure` and goes no further (the
// game then exits with 1) instead of waiting for that manager for ever.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Manager.h"
#include "engine/Routine.h"

class LoadingScreen;

struct StartLoaderFailure {
  std::string manager;  // its class
  std::string error;
};

class StartLoader : public engine::Component {
 public:
  engine::GameObject* managersBlock = nullptr;  // set by the scene
  LoadingScreen* loadingScreen = nullptr;
  // Cleared before a manager starts loading, set when its Initialize returns.
  bool isManagerLoaded = false;
  // Run once after the last manager, before the save is read: the window
  // rasterises every picture of the scene then, so that frames only draw.
  std::function<void()> preparePictures;
  std::optional<StartLoaderFailure> failure;

  void Load();
  // Nothing calls it: the loading screen hands itself over.
  void Initialize();
  void FinishLoading();
  void AfterLoadGame();

 private:
  engine::Routine DataLoader();
  engine::Routine LoadManager(engine::IManager* manager);
  void Fail(const engine::IManager& manager, std::string error);
};
