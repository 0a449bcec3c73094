#include "core/flow/GameManagerCommands.h"

#include "core/flow/BonusManager.h"
#include "core/flow/DifManager.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/IAIManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/TownsManager.h"
#include "core/flow/UnitsManager.h"
#include "core/science/AnomalyGenerationProcessor.h"
#include "core/science/ScienceEnemyExplorationProcessor.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitTownCaptureCommands.h"
#include "core/units/UnitsCaptureUpperLineChecker.h"

namespace GameManagerCommands {

void StartNewGame(const sRace& racePlayer, const sRace& raceEnemy, DifKinds dif, GameModes mode,
                  GameModeTypes gameModeType) {
  GameManager& game = *GameManager::Instance();
  PlayerManager& human = *PlayerManager::Instance();
  IAIManager& opponent = *IAIManager::Instance();
  GameModeManager& modes = *GameModeManager::Instance();

  // Nothing the last battle left under way lands in this one: the opponent's
  // turn, the glide, the creations and merges still waiting for their effect.
  opponent.DropTurn();
  if (UnitAnimProc* anim = UnitsManager::Instance()->animProc) anim->StopAll();
  game.turnsCounter.turn = 0;
  DifManager::Instance()->Setup(dif);
  human.player->OnStartNewGame(racePlayer, mode);
  opponent.player->OnStartNewGame(raceEnemy, mode);
  // The builders place both sides' starting units, so the sides come first.
  modes.GenerateNewLevel(mode);
  modes.Setup(mode, gameModeType);
  opponent.EstimateOnStart();
  if (IMapGridView* view = MapManager::Instance()->gridView) view->UpdateView();
  BonusManager::Instance()->generationProcessor->Reset();
  // The human may buy a unit on the first turn; the opponent's energy stays 0.
  human.player->energy.Complete();
  game.state = GameStates::PlayerTurn;
  // A turn end still pending from the last battle will not land in this one.
  human.ResetTurnEnd();
  FlowPorts::Save();
}

void OnFinishPlayerTurn() {
  GameManager& game = *GameManager::Instance();
  game.winLoseProcessor->Check();
  AnomalyGenerationProcessor::ProcessTurn();
  game.turnsCounter.Add();
  if (game.IsFinishedGame()) return;
  game.state = GameStates::AITurn;
  BonusManager::Instance()->generationProcessor->Generate();
  IAIManager::Instance()->StartTurn();
}

void OnFinishAITurn() {
  GameManager& game = *GameManager::Instance();
  game.winLoseProcessor->Check();
  if (game.IsFinishedGame()) return;
  game.state = GameStates::PlayerTurn;
  BonusManager::Instance()->generationProcessor->Generate();
  PlayerManager::Instance()->StartTurn();
  // These run even when a capture in the human's turn start has just decided
  // the battle; the save then follows the one the decision made.
  TownsManager::Instance()->ProcessTurn();
  ScienceEnemyExplorationProcessor::ProcessTurn();
  UnitsCaptureUpperLineChecker::ProcessTurn();
  FlowPorts::Save();
}

void StartSideTurn(Player& side) {
  UnitOilCaptureCommands::ProcessTurn(side);
  UnitTownCaptureCommands::ProcessTurn(side);
  UnitAnomalyCaptureCommands::ProcessTurn(side);
  UnitCommonCommands::ProcessTurn(side);
  side.energy.OnTurn();
}

}  // namespace GameManagerCommands
