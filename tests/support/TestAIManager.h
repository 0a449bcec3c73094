// The opponent's manager until its rules exist: it holds the side and skips.
#pragma once

#include "core/flow/IAIManager.h"

class TestAIManager : public IAIManager {
 public:
  int turnsStarted = 0;
  AI_Types aiType = AI_Types::Survival;

  void Initialize() override {
    isloaded = false;
    Publish();
    player = std::make_unique<Player>();
    KeepAlive();
    isloaded = true;
  }
  void StartTurn() override { ++turnsStarted; }
  void SetAIType(AI_Types type) override { aiType = type; }
};
