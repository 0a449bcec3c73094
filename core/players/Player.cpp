/*
 * Resets a side for a new battle and keeps its unit list, energy and kill count during it.
 * Player::OnStartNewGame runs SetupRace first, which binds the race and the energy counter to the
 * side and empties the unit list. The energy threshold can be computed only after that, since it
 * reads both pointers.
 */
#include "core/players/Player.h"

#include <algorithm>

#include "core/board/Cell.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/PlayerCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Engine.h"
#include "engine/Math.h"

void UnitsCollection::Del(const Unit& u) {
  auto it = std::find_if(units.begin(), units.end(), [&u](const UnitPtr& p) { return p.get() == &u; });
  if (it != units.end()) units.erase(it);
}

void UnitsCollection::Clear() {
  // Hold the units while their views go back: the list owns them.
  std::vector<UnitPtr> all = std::move(units);
  // A moved-from vector is only guaranteed to be valid, not empty.
  units.clear();
  for (const UnitPtr& u : all) {
    if (u->place.cell) u->place.cell->place.RemUnit();
    UnitsManager::Instance()->destroyer->DestroyUnit(*u);
  }
}

void UnitsCollection::UpdateView() const {
  for (const UnitPtr& u : units) u->UpdateView();
}

int EnergyCounter::Max() const { return PlayerCommonCommands::GetMaxGenerationEnergy(*player); }

// Max() can fall when the side loses a unit, so the stored value may exceed it until the next
// OnTurn.
int EnergyCounter::Cur() const { return std::min(cur, Max()); }

void EnergyCounter::OnTurn() {
  const int threshold = Max();
  // With a threshold of 10, a count of 9 and an income of 3 become 12, then 10: the surplus is
  // lost.
  if (cur < threshold) cur += PlayerCommonCommands::GetOnTurnEnergyCount(*player);
  if (cur > threshold) cur = threshold;
}

void PlayerEnemiesCounter::OnEnemyDead(const Unit& /*enemy*/) {
  killedEnemiesCount = engine::SaturatingAdd(killedEnemiesCount, 1);
  engine::bus().Broadcast(MessageKinds::ON_ENEMY_COUNTER_CHANGE);
}

Player::Player() : scienceCounter(*this) {}

void Player::SetupRace(const sRace& r) {
  race.race = &r;
  energy.player = this;
  energy.cur = 0;
  units.Clear();
  enemiesCounter.killedEnemiesCount = 0;
}

void Player::OnStartNewGame(const sRace& r, GameModes gameMode) {
  SetupRace(r);
  perks.OnStartNewGame();
  units.lastKilledUnitLevel = -1;
  scienceCounter.curPoints = 0;
  scienceCollection.OnStartNewGame(r, gameMode);
}
