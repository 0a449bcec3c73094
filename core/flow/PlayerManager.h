#pragma once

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
};
