// The human's side and the human's half of the turn loop.
#pragma once

#include <cstdint>
#include <memory>

#include "core/players/Player.h"
#include "engine/Manager.h"

class PlayerManager : public engine::Manager<PlayerManager> {
 public:
  std::unique_ptr<Player> player;

  void Initialize() override {
    isloaded = false;
    Publish();
    player = std::make_unique<Player>();
    KeepAlive();
    isloaded = true;
  }
  void OnStartNewGame(const sRace& race, GameModes gameMode) { player->OnStartNewGame(race, gameMode); }
  bool IsMyTurn() const;

  // One action per human turn. The first action claims the turn's end and
  // every later one is refused until the next human turn starts: a merge, an
  // attack or a bonus ends the turn only after its animation, while the state
  // still reads PlayerTurn.
  bool TryBeginTurnEnd();
  bool IsTurnEnding() const { return turnEnding_; }
  // A new human turn: no action taken yet, and any turn end still pending from
  // before will not land in it.
  void ResetTurnEnd();

  void StartTurn();
  // Ends the human's turn; does nothing unless the human's turn is running, so
  // a turn ends once.
  void FinishTurn();
  // FinishTurn after `delay` seconds, unless another human turn or another
  // battle has begun by then.
  void FinishTurnAfter(float delay);

 private:
  bool turnEnding_ = false;
  std::uint64_t turnId_ = 0;
};
