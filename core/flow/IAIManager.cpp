/*
 * Brackets the opponent's turn: the opening starts its side and announces it, and the close
 * recharges its units before OnFinishAITurn passes the turn on.
 */
#include "core/flow/IAIManager.h"

#include "core/flow/GameManagerCommands.h"
#include "core/messages/MessageKinds.h"
#include "core/players/PlayerCommonCommands.h"
#include "engine/Engine.h"

void IAIManager::BeginTurnSteps() {
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  GameManagerCommands::StartSideTurn(*player);
  engine::bus().Broadcast(MessageKinds::ON_PLAYER_START_TURN, player.get());
}

void IAIManager::FinishTurnSteps() {
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  PlayerCommonCommands::RechargeUnits(*player);
  GameManagerCommands::OnFinishAITurn();
}
