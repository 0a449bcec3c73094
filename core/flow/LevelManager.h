// The current battle's rules: the board's builder factory, and the win
// conditions, level-action rules and level wave generator made new for every
// battle.
#pragma once

#include <memory>

#include "core/flow/GameEnums.h"
#include "core/modes/LevelActionsProcessor.h"
#include "core/modes/LevelFactory.h"
#include "core/modes/LevelWaveGenerator.h"
#include "core/modes/WinConditions.h"
#include "engine/Bus.h"
#include "engine/Manager.h"

class LevelManager : public engine::Manager<LevelManager> {
 public:
  LevelFactory factory;
  std::unique_ptr<ILevelWaveGenerator> waveGenerator;
  std::unique_ptr<ILevelActionsProcessor> levelActionsProcessor;
  std::unique_ptr<IWinConditions> winConditions;

  void Initialize() override;
  // The gate: false while no battle has set its rules.
  bool IsAvAction(LevelActionKinds action) const {
    return levelActionsProcessor && levelActionsProcessor->IsAvAction(action);
  }
  void ProcessLevelAction(LevelActionKinds action) {
    if (levelActionsProcessor) levelActionsProcessor->OnProcess(action);
  }

 private:
  std::unique_ptr<engine::Subscriptions> subscriptions_;
};
