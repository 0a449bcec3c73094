/*
 * Turns a mode's dictionary row into a playable level. GenerateNewLevel builds the board by the
 * row's strategy, and Setup installs the AI type, waves, allowed actions, win conditions and bonus
 * generation.
 */
#include "core/flow/GameModeManager.h"

#include "core/flow/BonusManager.h"
#include "core/flow/IAIManager.h"
#include "core/flow/LevelManager.h"

void GameModeManager::GenerateNewLevel(GameModes gameMode) {
  LevelManager::Instance()->factory.Generate(dictionary->GetGameMode(gameMode).levelBuildStrategy);
}

void GameModeManager::Setup(GameModes gameMode, GameModeTypes type) {
  gameModeType = type;
  // Stored before the row is fetched, because GetCurGameMode takes no argument and relies on the
  // mode already being current.
  CurrentMode = gameMode;
  const sGameMode& row = GetCurGameMode();
  IAIManager::Instance()->SetAIType(row.AI_Type);
  LevelManager& level = *LevelManager::Instance();
  level.waveGenerator = WaveFactory::GetLevelWaveGenerator(row.wave);
  level.levelActionsProcessor = LevelActionsProcessorFactory::GetLevelActionsProcessor(row.levelActionsProcessor);
  level.winConditions = WinConditionsFactory::GetWinConditions(row.win);
  // BonusManager::Initialize creates this processor, so it must have run before Setup.
  BonusGenerationProcessor& bonuses = *BonusManager::Instance()->generationProcessor;
  bonuses.IsActive = row.isBonusesAutoGeneration;
  bonuses.SetupAvBonuses(row.avBonuses);
}
