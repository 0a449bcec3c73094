// The current battle's rule objects: win conditions, level-action rules and
// the level wave generator, made new for every battle.
#pragma once

#include <memory>

#include "core/flow/GameEnums.h"
#include "engine/Bus.h"
#include "engine/Manager.h"

class IWinConditions {
 public:
  virtual ~IWinConditions() = default;
  virtual bool IsPlayerWin() = 0;
  virtual bool IsAIWin() = 0;
};

class ILevelActionsProcessor {
 public:
  virtual ~ILevelActionsProcessor() = default;
  virtual void OnProcess(LevelActionKinds action) = 0;
};

class ILevelWaveGenerator {
 public:
  virtual ~ILevelWaveGenerator() = default;
  virtual void ClearMessenger() {}
  virtual void OnTurnBegin() {}
};

class LevelManager : public engine::Manager<LevelManager> {
 public:
  std::unique_ptr<ILevelWaveGenerator> waveGenerator;
  std::unique_ptr<ILevelActionsProcessor> levelActionsProcessor;
  std::unique_ptr<IWinConditions> winConditions;

  void Initialize() override;
  void ProcessLevelAction(LevelActionKinds action) {
    if (levelActionsProcessor) levelActionsProcessor->OnProcess(action);
  }

 private:
  std::unique_ptr<engine::Subscriptions> subscriptions_;
};
