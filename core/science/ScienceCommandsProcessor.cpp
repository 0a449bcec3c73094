/*
 * Works research out from what a side carries, its points and its list of known sciences, and
 * changes both when one is learned. The length of that list sets the price of the next science,
 * decides which table rows open and tells when Win is due. A caller tests IsAvNewScience, offers
 * what GetAvSciences returns and hands the pick to ProcessNewScienceSelect.
 */
#include "core/science/ScienceCommandsProcessor.h"

#include <algorithm>

#include "core/board/Cell.h"
#include "core/board/ICellView.h"
#include "core/flow/DifManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/ScienceManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/science/ScienceRules.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Engine.h"

namespace ScienceCommandsProcessor {
namespace {

// Indexed by the level of the units being merged; entry i opens level i + 1, so the order matters
// to both readers.
constexpr std::array kArmies{ScienceKinds::Army2, ScienceKinds::Army3, ScienceKinds::Army4, ScienceKinds::Army5};

}  // namespace

// With 3 sciences known the price is 4; from 14 known on, at() throws std::out_of_range.
int GetNextSciencePrice(const Player& player) {
  return prices.at(static_cast<std::size_t>(player.scienceCollection.GetCurSciencesCount()));
}

bool IsAvNewScience(const Player& player) { return player.scienceCounter.curPoints >= GetNextSciencePrice(player); }

// Sides are told apart by address, so pass the Player itself and not a copy.
int GetTargetSciencesCount(const Player& player) {
  const sDiff& dif = CommandsDif::Cur();
  return &player == UnitOwnerCommands::HumanSide() ? dif.winScienceLevel : dif.winScienceLevelAI;
}

// With a target of 10 this turns true at 9 known sciences.
bool IsAvWinScience(const Player& player) {
  return IsScienceMode() && player.scienceCollection.GetCurSciencesCount() >= GetTargetSciencesCount(player) - 1;
}

bool IsKnownBaseScience(const sScience& science, const Player& player) {
  return science.baseScience == ScienceKinds::None || player.scienceCollection.Contains(science.baseScience);
}

std::vector<ScienceKinds> GetAvSciences(const Player& player) {
  if (IsAvWinScience(player)) return {ScienceKinds::Win};
  const ScienceDict& table = *ScienceManager::Instance()->scienceDict;
  std::vector<const sScience*> rows;
  for (ScienceKinds kind : table.Order()) rows.push_back(&table.GetSScience(kind));
  // The stable sort keeps table order within one minLevel. A Humans side knowing just Army2, with
  // Win not yet due, gets Army3, LaserWeapon, Mountains.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const sScience* a, const sScience* b) { return a->minLevel > b->minLevel; });
  const PlayerScienceCollection& known = player.scienceCollection;
  std::vector<ScienceKinds> open;
  for (const sScience* s : rows) {
    if (s->IsAvFoRace(player.race.RaceKind()) && known.GetCurSciencesCount() >= s->minLevel &&
        !known.Contains(s->kind) && IsKnownBaseScience(*s, player)) {
      open.push_back(s->kind);
    }
  }
  return open;
}

void ProcessNewScienceSelect(Player& player, ScienceKinds science) {
  // Points above the price are lost: 5 points spent on a price of 3 leave 0.
  player.scienceCounter.curPoints = 0;
  player.scienceCollection.sciences.push_back(science);
  // Sent after the list has grown, so listeners already find the new science in it.
  engine::bus().Broadcast(MessageKinds::ON_NEW_SCIENCE_SELECT, &player);
  player.units.UpdateView();
  if (science == ScienceKinds::Win) GameManager::Instance()->winLoseProcessor->Check();
}

bool IsAvMerge(const Unit& unit) {
  if (!IsScienceMode()) return true;
  const int level = unit.props.Level();
  // In the Science mode units of level 4 and up never merge, as no Army science covers them.
  if (level < 0 || level >= static_cast<int>(kArmies.size())) return false;
  return UnitOwnerCommands::GetOwner(unit)->scienceCollection.Contains(kArmies[static_cast<std::size_t>(level)]);
}

int GetMaxUnitLevel(const Player& player) {
  // Searches from the top, so the highest Army science known decides even if a lower one is
  // missing: Army5 is index 3 and gives 4.
  for (int i = static_cast<int>(kArmies.size()) - 1; i >= 0; --i) {
    if (player.scienceCollection.Contains(kArmies[static_cast<std::size_t>(i)])) return i + 1;
  }
  return 0;
}

void CreateAnomaly(Cell& cell, int level) {
  cell.place.CreateAnomaly();
  // The level can be set only once the place has its anomaly; the redraw comes last so that it
  // shows the level.
  cell.place.anomaly->level = level;
  if (ICellView* v = cell.View()) v->UpdateView();
}

}  // namespace ScienceCommandsProcessor
