#pragma once

#include "engine/Manager.h"
#include "progress/career/AchievWinCounter.h"

class AchievManager : public engine::Manager<AchievManager> {
 public:
  AchievWinCounter winCounter;

  void Initialize() override {
    isloaded = false;
    Publish();
    KeepAlive();
    isloaded = true;
  }
};
