/*
 * Runs the human's half of the turn loop on two fields: a latch that lets one action claim the
 * turn's end, and a counter that tells turns apart, so that a delayed finish can notice it is
 * stale.
 */
#include "core/flow/PlayerManager.h"

#include "core/flow/EventsCheckManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameManagerCommands.h"
#include "core/flow/IAIManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/PlayerCommonCommands.h"
#include "engine/Engine.h"

bool PlayerManager::IsMyTurn() const { return GameManager::Instance()->state == GameStates::PlayerTurn; }

bool PlayerManager::TryBeginTurnEnd() {
  if (!IsMyTurn() || turnEnding_) return false;
  turnEnding_ = true;
  return true;
}

void PlayerManager::ResetTurnEnd() {
  turnEnding_ = false;
  ++turnId_;
}

void PlayerManager::StartTurn() {
  ResetTurnEnd();
  GameManagerCommands::StartSideTurn(*player);
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  engine::bus().Broadcast(MessageKinds::ON_PLAYER_START_TURN, player.get());
  player->units.UpdateView();
  IAIManager::Instance()->player->units.UpdateView();
}

void PlayerManager::FinishTurn() {
  if (!IsMyTurn()) return;
  // Closes the latch for a finish that came without a claim too; it reopens in ResetTurnEnd.
  turnEnding_ = true;
  PlayerCommonCommands::RechargeUnits(*player);
  GameManagerCommands::OnFinishPlayerTurn();
  player->units.UpdateView();
}

void PlayerManager::FinishTurnAfter(float delay) {
  // If turn 7 schedules a finish and turn 8 starts first, the ids differ and the callback does
  // nothing.
  const std::uint64_t turn = turnId_;
  DifActionFinishCor::FinishAction(
      [turn] {
        PlayerManager* self = PlayerManager::Instance();
        if (self && self->turnId_ == turn) self->FinishTurn();
      },
      delay);
}
