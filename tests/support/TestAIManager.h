// The opponent's manager until its rules exist: it holds the side and, on its
// turn, only skips, in the shape of a real turn: the opening steps at once,
// then 0.4 s later the close of the turn.
#pragma once

#include <vector>

#include "core/flow/GameModeManager.h"
#include "core/flow/IAIManager.h"
#include "engine/Routine.h"

class TestAIManager : public IAIManager {
 public:
  int turnsStarted = 0;
  std::vector<GameModes> estimatedFor;  // the current mode at each estimate
  AI_Types aiType = AI_Types::None;

  void Initialize() override {
    isloaded = false;
    Publish();
    player = std::make_unique<Player>();
    KeepAlive();
    isloaded = true;
  }
  void StartTurn() override {
    ++turnsStarted;
    StartRoutine(SkipTurn());
  }
  void SetAIType(AI_Types type) override { aiType = type; }
  void EstimateOnStart() override { estimatedFor.push_back(GameModeManager::Instance()->CurrentMode); }

 private:
  engine::Routine SkipTurn() {
    BeginTurnSteps();
    co_await engine::Wait{0.4f};
    FinishTurnSteps();
  }
};
