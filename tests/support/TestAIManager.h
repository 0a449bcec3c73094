// The real opponent, counting for the flow tests the turns it was asked to
// start and the modes it estimated its waves for.
#pragma once

#include <vector>

#include "ai/targets/AIManager.h"
#include "core/flow/GameModeManager.h"

class TestAIManager : public AIManager {
 public:
  int turnsStarted = 0;
  std::vector<GameModes> estimatedFor;  // the current mode at each estimate

  void StartTurn() override {
    ++turnsStarted;
    AIManager::StartTurn();
  }
  void EstimateOnStart() override {
    estimatedFor.push_back(GameModeManager::Instance()->CurrentMode);
    AIManager::EstimateOnStart();
  }
};
