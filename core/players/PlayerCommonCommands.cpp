/*
 * Answers questions about one side by walking either the board's cells or that side's own unit
 * list, and keeps no state between calls. Counts taken from the board tell sides apart by race,
 * while sums of power, recharging and healing go through the unit list. A side's race must be set
 * before its bases or threshold are asked for.
 */
#include "core/players/PlayerCommonCommands.h"

#include "core/board/GridGeometry.h"
#include "core/flow/GameModeManager.h"
#include "core/players/Player.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"

namespace PlayerCommonCommands {

// A base is a unit standing on the board at Settings::maxLevel.
int GetBasesCount(const Player& p) {
  int count = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    const auto& u = c->place.unit;
    if (u && u->props.Race() == p.race.RaceKind() && u->props.Level() == Settings::maxLevel) ++count;
  }
  return count;
}

int GetMaxGenerationEnergy(const Player& p) {
  return MaxGenerationEnergy(*p.race.race, GetSumMaxEnergy(p), GameModeManager::Instance()->GetCurGameMode());
}

// The division drops the remainder: unitPrice 5, power sum 11 and energyFain 1 give 5 + 3 + 1 = 9.
int MaxGenerationEnergy(const sRace& race, int sumMaxPower, const sGameMode& mode) {
  return race.unitPrice + sumMaxPower / 3 + mode.energyFain;
}

int GetOnTurnEnergyCount(const Player& player) {
  switch (GameModeManager::Instance()->CurrentMode) {
    case GameModes::OilCapture:
    case GameModes::Towns:
    case GameModes::Science: {
      int captured = 0;
      for (const Cell* c : GridGeometry::Grid().cellsList) {
        if (c->place.oilDerrick && c->place.oilDerrick->IsCaptured(&player)) ++captured;
      }
      return captured;
    }
    // Tactics yields no income, so energy does not grow from turns there.
    case GameModes::Tactics:
      return 0;
    default:
      return 1;
  }
}

int GetSumMaxEnergy(const Player& player) {
  int sum = 0;
  for (const UnitPtr& u : player.units.units) sum += u->power.PowerMax();
  return sum;
}

int GetSumEnergy(const Player& player) {
  int sum = 0;
  for (const UnitPtr& u : player.units.units) sum += u->power.Power();
  return sum;
}

int GetSumPlayerEnergy() { return GetSumEnergy(*UnitOwnerCommands::HumanSide()); }
int GetSumAIEnergy() { return GetSumEnergy(*UnitOwnerCommands::OpponentSide()); }
int GetSumPlayerMaxEnergy() { return GetSumMaxEnergy(*UnitOwnerCommands::HumanSide()); }

void RechargeUnits(Player& player) {
  // Recharging a unit changes no list and no other unit's charge: no copy
  // of the list is needed.
  for (const UnitPtr& u : player.units.units) {
    if (!u->charge.IsCharged()) UnitCommonCommands::Recharge(*u);
  }
}

int GetPlayerUnitsAtAITerritory() {
  const RaceKinds human = UnitOwnerCommands::HumanSide()->race.RaceKind();
  int count = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    // Rows above 2 are the opponent's territory.
    if (c->y() > 2 && c->place.unit && c->place.unit->props.Race() == human) ++count;
  }
  return count;
}

// Hurt bases are gathered first, so curing them never runs while the side's own list is being
// walked.
void HealAllBases(Player& player) {
  std::vector<UnitPtr> bases;
  for (const UnitPtr& u : player.units.units) {
    if (u->props.Level() == Settings::maxLevel && u->power.IsHurted()) bases.push_back(u);
  }
  for (const UnitPtr& u : bases) UnitCommonCommands::Cure(*u, 1);
}

}  // namespace PlayerCommonCommands
