/*
 * Grows towns in the Towns and Science modes from a single roll in ProcessTurn. A successful roll
 * raises one town while any is below the top level; otherwise it founds a town near a full one, if
 * the mode's limit allows. Both outcomes broadcast ON_TOWN_GROWTH and refresh the cell's view.
 */
#include "core/flow/TownsManager.h"

#include <vector>

#include "core/board/GridGeometry.h"
#include "core/board/ICellView.h"
#include "core/flow/GameModeManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitTownCaptureCommands.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace {

// New towns are looked for this far from a full town, nearest first.
constexpr int kMaxNewTownRadius = 3;

const sGameMode& Mode() { return GameModeManager::Instance()->GetCurGameMode(); }

// Home rows draw from [0, 20), the middle rows more.
int RowWeight(int y) {
  constexpr int kBase = 20;
  switch (y) {
    case 1:
    case 4: return kBase + 5;
    case 2:
    case 3: return kBase + 10;
    default: return kBase;
  }
}

void AnnounceGrowth(Cell& cell) {
  engine::bus().Broadcast(MessageKinds::ON_TOWN_GROWTH, &cell);
  if (ICellView* v = cell.View()) v->UpdateView();
}

bool IsBelowTop(const CellTown& t) { return t.level < Settings::maxTownLevel; }

template <class Pred>
std::vector<Cell*> Towns(Pred pred) {
  std::vector<Cell*> out;
  for (Cell* c : GridGeometry::Grid().cellsList) {
    if (c->place.town && pred(*c->place.town)) out.push_back(c);
  }
  return out;
}

}  // namespace

void TownsManager::ProcessTurn() {
  const GameModes mode = GameModeManager::Instance()->CurrentMode;
  if (mode != GameModes::Towns && mode != GameModes::Science) return;
  const int a = engine::Random::Range(0, 100);
  // The roll is 0 to 99 and equality counts: a chance of 30 succeeds on 0 to 30, a chance of 0
  // still succeeds on a roll of 0, and a negative chance never does.
  if (TownsCommandsProcessor::ProbUpgradeTownProb() >= a) TownsCommandsProcessor::UpgradeRandomTown();
}

namespace TownsCommandsProcessor {

int ProbUpgradeTownProb() { return Mode().probUpgradeTownProb + GetProbBonusByPopulation(); }

int GetProbBonusByPopulation() {
  const int held = UnitTownCaptureCommands::GetPopulation(*UnitOwnerCommands::HumanSide()) +
                   UnitTownCaptureCommands::GetPopulation(*UnitOwnerCommands::OpponentSide());
  // Integer division rounds the half down: 7 held takes 3 off the chance.
  return -(held / 2);
}

void UpgradeRandomTown() {
  if (IsTownsForUpgrade()) {
    if (Cell* c = GetRandomTownForUpgrade()) UpgradeTown(*c);
    return;
  }
  if (!IsAvNewTowns()) return;
  Cell* full = GetRandomTown(Settings::maxTownLevel);
  // A board without towns ends here: nothing is below the top level, and there is no full town to
  // build beside.
  if (!full) return;
  // The search widens only while no free Ground cell is found, and at most one town is founded per
  // call.
  for (int rad = 1; rad <= kMaxNewTownRadius; ++rad) {
    if (Cell* c = GetFreeNeibhForTown(*full, rad)) {
      BuildNewTown(*c);
      return;
    }
  }
}

bool IsTownsForUpgrade() { return !Towns(IsBelowTop).empty(); }

Cell* GetRandomTownForUpgrade() {
  Cell* choice = nullptr;
  // Starting at -1 lets a draw of 0 win. Rows 2 and 3 draw up to 29, which a home row's highest
  // draw of 19 cannot beat.
  int best = -1;
  for (Cell* c : Towns(IsBelowTop)) {
    const int d = engine::Random::Range(0, RowWeight(c->y()));
    if (d > best) {
      choice = c;
      best = d;
    }
  }
  return choice;
}

void UpgradeTown(Cell& cell) {
  CellTown& town = *cell.place.town;
  // The level stops at the top, but the growth is announced either way.
  if (!town.IsMaxLevel()) ++town.level;
  AnnounceGrowth(cell);
}

bool IsAvNewTowns() { return GetTownsCount() < Mode().maxTownsCount; }

int GetTownsCount() {
  return static_cast<int>(Towns([](const CellTown&) { return true; }).size());
}

Cell* GetRandomTown(int level) {
  return GridGeometry::PickRandom(Towns([level](const CellTown& t) { return t.level == level; }));
}

Cell* GetFreeNeibhForTown(const Cell& cell, int rad) {
  std::vector<Cell*> free;
  for (Cell* c : GridGeometry::GetNeighs(cell, rad)) {
    if (c->place.IsTotallyFree() && c->surf.surface == SurfaceKinds::Ground) free.push_back(c);
  }
  return GridGeometry::PickRandom(free);
}

void BuildNewTown(Cell& town) {
  town.place.CreateTown();
  AnnounceGrowth(town);
}

}  // namespace TownsCommandsProcessor
