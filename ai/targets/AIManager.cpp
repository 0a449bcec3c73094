#include "ai/targets/AIManager.h"

#include <stdexcept>

#include "core/flow/GameManager.h"

namespace {

constexpr float kTurnPause = 0.4f;

}  // namespace

void AIManager::Initialize() {
  isloaded = false;
  Publish();
  player = std::make_unique<Player>();
  waveCounter = std::make_unique<AI_WaveCounter>();
  KeepAlive();
  isloaded = true;
}

void AIManager::StartTurn() {
  turnRunning_ = true;
  StartRoutine(StartTurnWait());
}

engine::Routine AIManager::StartTurnWait() {
  BeginTurnSteps();
  co_await engine::Wait{kTurnPause};
  // A capture completing at the opening may have decided the battle.
  if (GameManager::Instance()->state != GameStates::AITurn) {
    FinishTurn();
    co_return;
  }
  const AI_Target& target = targetsFinder.GetTarget(*player);
  target_Processor.ProcessTarget(target, [this] { FinishTurn(); });
}

void AIManager::FinishTurn() {
  if (!turnRunning_) throw std::logic_error("the opponent's turn ended while none was running");
  turnRunning_ = false;
  FinishTurnSteps();
}
