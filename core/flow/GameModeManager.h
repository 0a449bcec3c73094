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
  const sGameMode& GetCurGameMode() const { return dictionary->GetGameMode(CurrentMode); }
};
