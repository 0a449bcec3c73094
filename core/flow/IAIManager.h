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
};
