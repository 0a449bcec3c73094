/*
 * Runs the computer opponent's turn: a pause, then one action, either a new wave or the chosen
 * target's, whose completion callback hands the turn back. Initialize must come first, since it
 * creates the player, the wave counter and the estimators lent to the mode table. turnRunning_
 * keeps a turn from ending twice, and turnId_ tells the callbacks of a dropped turn from live
 * ones.
 */
#include "ai/targets/AIManager.h"

#include <stdexcept>

#include "ai/waves/AI_WaveGenEstimators.h"
#include "ai/waves/AI_WaveGenerationCommands.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"

namespace {

std::map<GameModes, std::unique_ptr<I_AI_WaveGenerationEst>> MakeWaveEstimators() {
  std::map<GameModes, std::unique_ptr<I_AI_WaveGenerationEst>> out;
  out[GameModes::Survival] = std::make_unique<AI_WaveGenEst_Survival>();
  out[GameModes::OilCapture] = std::make_unique<AI_WaveGenEst_OilCapture>();
  out[GameModes::Tutorial] = std::make_unique<AI_WaveGenEst_Tutorial>();
  out[GameModes::Tactics] = std::make_unique<AI_WaveGenEst_Tactics>();
  out[GameModes::Towns] = std::make_unique<AI_WaveGenEst_Towns>();
  out[GameModes::Science] = std::make_unique<AI_WaveGenEst_Science>();
  return out;
}

}  // namespace

AIManager::~AIManager() {
  // The mode table may outlive this manager; it keeps no pointer into it.
  GameModeManager* modes = GameModeManager::Instance();
  if (!modes || !modes->dictionary) return;
  for (auto& [mode, row] : modes->dictionary->dictionary) {
    // A row is cleared only while it still points at this manager's estimator; one installed by
    // another manager stays.
    const auto mine = waveEstimators.find(mode);
    if (mine != waveEstimators.end() && row.waveEstimator == mine->second.get()) row.waveEstimator = nullptr;
  }
}

void AIManager::Initialize() {
  isloaded = false;
  Publish();
  player = std::make_unique<Player>();
  waveCounter = std::make_unique<AI_WaveCounter>();
  GameModeManager* modes = GameModeManager::Instance();
  if (!modes || !modes->dictionary) throw std::logic_error("the opponent needs the mode table first");
  waveEstimators = MakeWaveEstimators();
  // The rows borrow plain pointers; waveEstimators owns the objects.
  for (auto& [mode, est] : waveEstimators) modes->dictionary->GetGameMode(mode).waveEstimator = est.get();
  KeepAlive();
  isloaded = true;
}

void AIManager::StartTurn() {
  turnRunning_ = true;
  StartRoutine(StartTurnWait());
}

engine::Routine AIManager::StartTurnWait() {
  BeginTurnSteps();
  co_await engine::Wait{AIManager::kTurnPause};
  // A capture completing at the opening may have decided the battle.
  if (GameManager::Instance()->state != GameStates::AITurn) {
    FinishTurn();
    co_return;
  }
  // A wave is the whole action of its turn: CalcEnergy is not called and no target is sought.
  if (AI_WaveGenerationCommands::IsAvNewWave()) {
    AI_WaveGenerationCommands::GenerateWave(Completion());
    co_return;
  }
  AI_WaveGenerationCommands::CalcEnergy();
  const AI_Target& target = targetsFinder.GetTarget(*player);
  target_Processor.ProcessTarget(target, Completion());
}

std::function<void()> AIManager::Completion() {
  return [this, turn = turnId_] {
    // A callback made under id 3 does nothing once DropTurn has moved the id to 4; without the
    // test it would throw or end a later turn.
    if (turn == turnId_) FinishTurn();
  };
}

void AIManager::DropTurn() {
  StopAllRoutines();
  turnRunning_ = false;
  ++turnId_;
}

void AIManager::EstimateOnStart() { AI_WaveGenerationCommands::GetWaveGenEst().EstimateOnStart(*waveCounter); }

void AIManager::EstimateWaveCounter() { AI_WaveGenerationCommands::GetWaveGenEst().Estimate(*waveCounter); }

void AIManager::FinishTurn() {
  if (!turnRunning_) throw std::logic_error("the opponent's turn ended while none was running");
  // Cleared before the steps run, so that a turn started from within them would keep its own flag.
  turnRunning_ = false;
  FinishTurnSteps();
}
