// What the battle core knows of the opponent's manager: its side and its
// turn. The opponent's rules implement it (AIManager).
#pragma once

#include <memory>

#include "core/modes/ModeEnums.h"
#include "core/players/Player.h"
#include "engine/Manager.h"

class IAIManager : public engine::Manager<IAIManager> {
 public:
  std::unique_ptr<Player> player;

  // Starts the opponent's turn; its first steps run inside the call.
  virtual void StartTurn() = 0;
  // The scorer the current mode plays with.
  virtual void SetAIType(AI_Types type) = 0;
  // A new battle: the current mode's wave estimator fills the wave counter.
  virtual void EstimateOnStart() = 0;
  // A new battle: whatever is left of the last one's opponent turn (its
  // pause, its action's completion) is dropped and never lands.
  virtual void DropTurn() = 0;

 protected:
  // The opening of every opponent turn, before its pause: UPDATE_INTERFACE,
  // the side's turn steps, then ON_PLAYER_START_TURN with the opponent.
  void BeginTurnSteps();
  // The close of every opponent turn, once its action is done:
  // UPDATE_INTERFACE, the spent units recharge, and the turn goes back.
  void FinishTurnSteps();
};
