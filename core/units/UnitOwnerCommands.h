// Which side a unit belongs to: the human's when its race is the human's race.
#pragma once

class Player;
class Unit;

namespace UnitOwnerCommands {

Player* GetOwner(const Unit& u);
Player* GetOpponent(const Unit& u);
Player* HumanSide();
Player* OpponentSide();

}  // namespace UnitOwnerCommands
