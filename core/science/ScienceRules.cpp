/*
 * Ties known sciences to the battle mode, read afresh on each call, so they count only in Science
 * battles.
 */
#include "core/science/ScienceRules.h"

#include "core/flow/GameModeManager.h"
#include "core/players/Player.h"

bool IsScienceMode() { return GameModeManager::Instance()->CurrentMode == GameModes::Science; }

bool HasScienceInScienceMode(const Player& side, ScienceKinds science) {
  return IsScienceMode() && side.scienceCollection.Contains(science);
}
