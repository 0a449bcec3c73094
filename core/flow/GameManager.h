// The game state, the turn counter and the win/loss decision.
#pragma once

#include "core/flow/GameEnums.h"
#include "engine/Manager.h"
#include "engine/Math.h"
#include "engine/Routine.h"

struct sRace;

struct TurnsCounter {
  int turn = 0;  // human turns ended in this battle
  void Add() { turn = engine::SaturatingAdd(turn, 1); }
  void Reset() { turn = 0; }
  void Setup(int t) { turn = t; }
};

// Decides and records the end of a battle.
class WinLoseProcessor : public engine::Component {
 public:
  // Tests a running battle: the human's win first, then the opponent's.
  void Check();
  void ProcessWin();
  void ProcessFail();
  bool IsPlayerWin() const;
  bool IsPlayerLose() const;

 private:
  engine::Routine FinishRoutine();
};

class GameManager : public engine::Manager<GameManager> {
 public:
  GameStates state = GameStates::NoGame;
  WinLoseProcessor* winLoseProcessor = nullptr;  // set by the scene
  TurnsCounter turnsCounter;

  void Initialize() override {
    isloaded = false;
    Publish();
    state = GameStates::NoGame;
    KeepAlive();
    isloaded = true;
  }
  void StartNewGame(const sRace& racePlayer, const sRace& raceEnemy, DifKinds dif, GameModes mode,
                    GameModeTypes gameModeType);
  void OnFinishPlayerTurn();
  void OnFinishAITurn();
  bool IsActiveGame() const { return state == GameStates::PlayerTurn || state == GameStates::AITurn; }
  bool IsFinishedGame() const { return state == GameStates::PlayerWin || state == GameStates::AIWin; }
};
