/*
 * Forwards the start and the turn ends to GameManagerCommands, and settles the end of a battle.
 * Check consults the level's win conditions only while one side's turn is running, and a decision
 * changes the state, so later checks do nothing. Either result is reported, saved and followed by
 * the same routine, which clears the dialogs and, after half a second, asks for the finish screen.
 */
#include "core/flow/GameManager.h"

#include "core/flow/FlowPorts.h"
#include "core/flow/GameManagerCommands.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"

namespace {

bool IsCareerBattle() { return GameModeManager::Instance()->gameModeType == GameModeTypes::Career; }

// Without a career service the mission number is 0.
int CurMission() { return FlowPorts::career ? FlowPorts::career->CurMission() : 0; }

}  // namespace

void GameManager::StartNewGame(const sRace& racePlayer, const sRace& raceEnemy, DifKinds dif, GameModes mode,
                               GameModeTypes gameModeType) {
  GameManagerCommands::StartNewGame(racePlayer, raceEnemy, dif, mode, gameModeType);
}

void GameManager::OnFinishPlayerTurn() { GameManagerCommands::OnFinishPlayerTurn(); }

void GameManager::OnFinishAITurn() { GameManagerCommands::OnFinishAITurn(); }

// A level without win conditions gives no verdict for either side, so Check lets the battle go on.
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

void WinLoseProcessor::ProcessWin() {
  // From here IsActiveGame is false, which keeps another Check from counting the same win twice.
  GameManager::Instance()->state = GameStates::PlayerWin;
  if (FlowPorts::wins) FlowPorts::wins->AddWin(PlayerManager::Instance()->player->race.RaceKind());
  if (IsCareerBattle()) {
    // The mission just won: the career moves on to the next one.
    if (FlowPorts::analytics) FlowPorts::analytics->RegCareerMissionWin(CurMission());
    // Comes after the analytics call, which has to read the mission number before the career
    // advances.
    if (FlowPorts::career) FlowPorts::career->OnMissionWin();
  } else if (FlowPorts::analytics) {
    FlowPorts::analytics->RegTrainingMissionWin();
  }
  FlowPorts::Save();
  StartRoutine(FinishRoutine());
}

void WinLoseProcessor::ProcessFail() {
  if (FlowPorts::analytics) {
    if (IsCareerBattle()) {
      FlowPorts::analytics->RegCareerMissionFail(CurMission());
    } else {
      FlowPorts::analytics->RegTrainingMissionFail();
    }
  }
  // Set before the save, as on a win, so the battle is already marked as decided when the save
  // service runs.
  GameManager::Instance()->state = GameStates::AIWin;
  FlowPorts::Save();
  StartRoutine(FinishRoutine());
}

engine::Routine WinLoseProcessor::FinishRoutine() {
  FlowPorts::CloseAllWindows();
  co_await engine::Wait{0.5f};
  // The turn steps that follow a decision may still open a message (the
  // opponent's research); none may stay over the result.
  FlowPorts::CloseAllWindows();
  engine::bus().Broadcast(MessageKinds::OPEN_FINISH_SCREEN);
}
