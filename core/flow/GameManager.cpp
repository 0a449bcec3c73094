#include "core/flow/GameManager.h"

#include "core/flow/LevelManager.h"

bool WinLoseProcessor::IsPlayerWin() const {
  auto& win = LevelManager::Instance()->winConditions;
  return win && win->IsPlayerWin();
}

bool WinLoseProcessor::IsPlayerLose() const {
  auto& win = LevelManager::Instance()->winConditions;
  return win && win->IsAIWin();
}

void WinLoseProcessor::Check() {
  if (!GameManager::Instance()->IsActiveGame()) return;
  if (IsPlayerWin()) {
    ProcessWin();
  } else if (IsPlayerLose()) {
    ProcessFail();
  }
}

void WinLoseProcessor::ProcessWin() { GameManager::Instance()->state = GameStates::PlayerWin; }

void WinLoseProcessor::ProcessFail() { GameManager::Instance()->state = GameStates::AIWin; }
