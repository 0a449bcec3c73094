// The game state, the turn counter and the win/loss decision.
#pragma once

#include "core/flow/GameEnums.h"
#include "engine/Manager.h"

struct TurnsCounter {
  int turn = 0;
  void Add() { ++turn; }
  void Reset() { turn = 0; }
  void Setup(int t) { turn = t; }
};

// Decides and records the end of a battle.
class WinLoseProcessor : public engine::Component {
 public:
  void Check();
  void ProcessWin();
  void ProcessFail();
  bool IsPlayerWin() const;
  bool IsPlayerLose() const;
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
  bool IsActiveGame() const { return state == GameStates::PlayerTurn || state == GameStates::AITurn; }
  bool IsFinishedGame() const { return state == GameStates::PlayerWin || state == GameStates::AIWin; }
};
