// The elementary unit actions (hurt, cure, recharge, destroy), the tests the
// path marking asks, and the per-turn unit step.
#pragma once

#include "core/units/UnitEnums.h"

class Cell;
class Player;
class Unit;
struct sUnit;

namespace UnitCommonCommands {

void Hurt(Unit& unit, int value);
void HurtNoMessage(Unit& unit, int value, int& fact);
void Cure(Unit& unit, int value);
// Cures 1..value, drawn at random.
void CureRand(Unit& unit, int value);
void Restore(Unit& unit);
void Recharge(Unit& unit);
void SpendCharge(Unit& unit);
// Off its cell (the unit keeps its own cell link), out of its side, view back
// to the pool. No capture is reset here.
void DestroyUnit(Unit& unit);
Player* GetPlayer(const Unit& unit);

bool HasEnemy(const Cell& c, const Unit& forUnit);
bool HasFriend(const Cell& c, const Unit& forUnit);
bool HasBonus(const Cell& c, const Unit& forUnit);
bool HasMaxLevel(const Unit& unit);
bool IsAvToMove(const Unit& u, const Cell& cell);
// Whether a unit of `side` at `level` could stand on the cell: asked before a
// rule puts a new type where the old one stood.
bool IsAvToMove(const Player& side, int level, const Cell& cell);
// The type's own surfaces, widened in the Science mode by what the side knows.
bool MayStandOn(const sUnit& type, const Player& side, SurfaceKinds surface);
bool IsAvRepairPerk(const Unit& u);
void ProcessTurn(Player& player);

}  // namespace UnitCommonCommands
