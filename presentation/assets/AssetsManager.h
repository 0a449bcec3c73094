// Makes the shared presentation holders reachable (AssetsManager::Instance()).
#pragma once

#include "engine/Manager.h"
#include "presentation/assets/AssetsAI.h"
#include "presentation/assets/AssetsColors.h"

class AssetsManager : public engine::Manager<AssetsManager> {
 public:
  // Set by the scene.
  AssetsColors* colors = nullptr;
  AssetsAI* ai = nullptr;

  void Initialize() override {
    isloaded = false;
    Publish();
    KeepAlive();
    isloaded = true;
  }
};
