/*
 * Works out a unit's side from its race, as the unit's props hold the race and the two managers
 * hold the sides.
 */
#include "core/units/UnitOwnerCommands.h"

#include "core/flow/IAIManager.h"
#include "core/flow/PlayerManager.h"
#include "core/players/Player.h"

namespace UnitOwnerCommands {

Player* HumanSide() { return PlayerManager::Instance()->player.get(); }
Player* OpponentSide() { return IAIManager::Instance()->player.get(); }

// The sides must play different races, or every unit would count as the human's.
Player* GetOwner(const Unit& u) {
  Player* human = HumanSide();
  return u.props.Race() == human->race.RaceKind() ? human : OpponentSide();
}

Player* GetOpponent(const Unit& u) {
  Player* owner = GetOwner(u);
  return owner == HumanSide() ? OpponentSide() : HumanSide();
}

}  // namespace UnitOwnerCommands
