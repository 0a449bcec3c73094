// The mode table and the current mode, and the set-up of a battle's board and
// rules from its mode's row.
#pragma once

#include <memory>

#include "core/flow/GameEnums.h"
#include "core/modes/GameModesDict.h"
#include "engine/Manager.h"

class GameModeManager : public engine::Manager<GameModeManager> {
 public:
  GameModes CurrentMode = GameModes::Tutorial;
  std::unique_ptr<GameModesDict> dictionary;
  GameModeTypes gameModeType = GameModeTypes::OneBattle;
  GameModeAssets* assets = nullptr;  // set by the scene

  void Initialize() override {
    isloaded = false;
    Publish();
    dictionary = std::make_unique<GameModesDict>();
    KeepAlive();
    isloaded = true;
  }
  // Builds the board, with both sides' starting units, for `gameMode`.
  void GenerateNewLevel(GameModes gameMode);
  // Makes `gameMode` current and gives the battle fresh rules from its row.
  void Setup(GameModes gameMode, GameModeTypes type);
  const sGameMode& GetCurGameMode() const { return dictionary->GetGameMode(CurrentMode); }
};
