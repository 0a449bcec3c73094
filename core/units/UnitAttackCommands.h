// How an attack is resolved: damage and counter-damage drawn from the
// attacker's power, death, the advance into the freed cell, the zombie rule,
// the upgrade earned by killing a stronger unit, and the poison and bomb
// side effects of research.
#pragma once

class Cell;
class Unit;

namespace UnitAttackCommands {

void ProcessBattle(Unit& uA, Unit& uD);
int GetDamage(const Unit& uA, const Unit& uD);
// What the attacker takes back; distance attackers only from counter-attacking
// races and sides.
int GetContrDamage(const Unit& uA, const Unit& uD);
// Removes a unit left at no power, counts the kill for the other side and
// gives up the sites it was taking.
void CheckDeath(Unit& u);
bool IsDistanceUnit(const Unit& u);
void CheckFangAttack(const Unit& uA, Unit& uD);
void CheckSuperBombsScienceAttack(const Unit& uA, Cell& dCell);

}  // namespace UnitAttackCommands
