// The flow of a battle: its start, and the two ends of a half-turn.
#pragma once

#include "core/flow/GameEnums.h"

class Player;
struct sRace;

namespace GameManagerCommands {

void StartNewGame(const sRace& racePlayer, const sRace& raceEnemy, DifKinds dif, GameModes mode,
                  GameModeTypes gameModeType);
// After the human's action: the check, then the opponent's turn.
void OnFinishPlayerTurn();
// After the opponent's action: the check, then the human's turn and the
// world's turn steps.
void OnFinishAITurn();
// What a side's turn brings before it acts, for either side: the site
// countdowns, the auto-heal and the energy income.
void StartSideTurn(Player& side);

}  // namespace GameManagerCommands
