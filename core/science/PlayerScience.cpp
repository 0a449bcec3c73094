/*
 * Tracks which sciences a side knows and the points it gathers toward the next. An ON_ANOMALY_DOWN
 * message from the bus brings the cell to the counter, which goes on only if the unit there
 * belongs to its own side and the next science is still too dear. The reward then goes through
 * AddPoints, which announces the change.
 */
#include "core/science/PlayerScience.h"

#include <algorithm>

#include "core/board/Cell.h"
#include "core/messages/MessageKinds.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/units/RaceDictionary.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Engine.h"
#include "engine/Math.h"

void PlayerScienceCollection::OnStartNewGame(const sRace& race, GameModes gameMode) {
  sciences.clear();
  if (gameMode == GameModes::Science) sciences.push_back(race.startScience);
}

bool PlayerScienceCollection::Contains(ScienceKinds s) const {
  return std::find(sciences.begin(), sciences.end(), s) != sciences.end();
}

PlayerScienceCounter::PlayerScienceCounter(Player& p) : player(&p), subscriptions_(engine::bus()) {
  // The callback captures this, so the counter must stay at its address while subscribed.
  subscriptions_.Add(MessageKinds::ON_ANOMALY_DOWN, [this](Cell* cell) { OnAnomalyDown(*cell); });
}

void PlayerScienceCounter::AddPoints(int points) {
  curPoints = engine::SaturatingAdd(curPoints, points);
  engine::bus().Broadcast(MessageKinds::ON_SCIENCE_COUNTER_UP, player);
}

void PlayerScienceCounter::OnAnomalyDown(Cell& cell) {
  const auto& unit = cell.place.unit;
  if (!unit || UnitOwnerCommands::GetOwner(*unit) != player) return;
  // A side that can already pay for its next science earns nothing here.
  if (curPoints >= ScienceCommandsProcessor::GetNextSciencePrice(*player)) return;
  // The reward is not cut to fit the price: with a price of 20, 19 points and a reward of 5 give
  // 24.
  AddPoints(UnitAnomalyCaptureCommands::GetPointsForAnomalyCapture(*player));
}
