// The computer opponent: its side, its target choice, its action sequences
// and its wave counter, and its half of the turn loop.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "ai/commands/AI_Alert_Processor.h"
#include "ai/commands/UnitCommandsProcessor.h"
#include "ai/targets/AI_TargetsFinder.h"
#include "ai/waves/AI_WaveCounter.h"
#include "ai/waves/I_AI_WaveGenerationEst.h"
#include "core/flow/IAIManager.h"
#include "engine/Routine.h"

class AIManager : public IAIManager {
 public:
  static AIManager* Instance() { return static_cast<AIManager*>(IAIManager::Instance()); }
  // Every opponent turn waits this long, in seconds, before it acts.
  static constexpr float kTurnPause = 0.4f;

  AI_TargetsFinder targetsFinder;
  // The opponent's own sequences; the battle core's units manager cannot
  // hold them.
  UnitCommandsProcessor commandsProcessor;
  AI_Alert_Processor target_Processor{commandsProcessor};
  std::unique_ptr<AI_WaveCounter> waveCounter;
  // One per mode, installed into the mode rows and shared by all the mode's
  // battles.
  std::map<GameModes, std::unique_ptr<I_AI_WaveGenerationEst>> waveEstimators;

  ~AIManager() override;
  // Needs the mode table: the game-mode manager initialises first.
  void Initialize() override;
  // Opens the turn at once, then pauses 0.4 s before the turn's one action.
  void StartTurn() override;
  // Hands the turn back; the action's completion, called once per turn.
  void FinishTurn();
  void SetAIType(AI_Types type) override { targetsFinder.AI_Type = type; }
  void EstimateOnStart() override;
  void DropTurn() override;
  // A restored battle whose save holds no wave counter: the mode's wave
  // estimator estimates the counter afresh.
  void EstimateWaveCounter();
  // From StartTurn until the turn's action is done.
  bool IsTurnRunning() const { return turnRunning_; }

 private:
  engine::Routine StartTurnWait();
  // The action's completion: FinishTurn, unless the turn has been dropped.
  std::function<void()> Completion();

  bool turnRunning_ = false;
  std::uint64_t turnId_ = 0;
};
