// A running Survival battle of Humans against Robots, the human to move with
// the perks it is given and a base at (4,0) that keeps the battle open.
#pragma once

#include <utility>
#include <vector>

#include "core/board/MapGrid.h"
#include "core/flow/GameManager.h"
#include "core/flow/PerksManager.h"
#include "core/perks/PerksCommands.h"
#include "progress/career/CareerManager.h"
#include "tests/support/TestAIManager.h"
#include "tests/support/World.h"

using Coords = std::vector<std::pair<int, int>>;

class PerkFixture : public ::testing::Test {
 protected:
  void Start(std::vector<PerksKinds> owned, GameModes mode = GameModes::Survival) {
    CareerManager::Instance()->career.perks.perks = std::move(owned);
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, mode);
    world.Put(world.human(), 4, 4, 0);
  }
  static IPerkChecker& Checker(PerksKinds perk) { return *PerksManager::Instance()->dict->Get(perk).checker; }
  static Coords Targets(PerksKinds perk) { return Of(Checker(perk).GetTargets()); }
  static Coords Of(const std::vector<Cell*>& cells) {
    Coords out;
    for (const Cell* c : cells) out.emplace_back(c->x(), c->y());
    return out;
  }
  // The cells on which an effect showed, in the order shown.
  Coords EffectCells(PrefabKinds effect) const {
    Coords out;
    for (const RecordingEffects::Shown& s : world.effects.shown) {
      if (s.effect != effect) continue;
      for (const CellView* v : world.gridView->cellsList) {
        if (&v->gameObject() == s.host) out.emplace_back(v->coords->x, v->coords->y);
      }
    }
    return out;
  }
  bool IsActive(PerksKinds perk) { return world.human().perks.Get(perk).isActive; }
  // The human's turn has ended once: the opponent's has begun.
  bool TurnEndedOnce() const {
    return GameManager::Instance()->state == GameStates::AITurn &&
           static_cast<TestAIManager*>(IAIManager::Instance())->turnsStarted == 1;
  }
  Unit* UnitAt(int x, int y) { return world.cell(x, y).place.unit.get(); }

  World world;
};
