// The bonuses of a battle: their table, the builder that lays them, the
// generation that makes new ones appear during play, and their effects.
#pragma once

#include <memory>

#include "core/board/BoardEnums.h"
#include "core/flow/BonusBuilder.h"
#include "core/flow/BonusDictionary.h"
#include "core/flow/BonusGenerationProcessor.h"
#include "core/flow/BonusProcessors.h"
#include "engine/Manager.h"

class Cell;
class Unit;

class BonusManager : public engine::Manager<BonusManager> {
 public:
  BonusAssets* assets = nullptr;    // set by the scene
  BonusBuilder* builder = nullptr;  // set by the scene
  std::unique_ptr<BonusDictionary> dictionary;
  std::unique_ptr<BonusGenerationProcessor> generationProcessor;

  void Initialize() override {
    isloaded = false;
    Publish();
    dictionary = std::make_unique<BonusDictionary>();
    generationProcessor = std::make_unique<BonusGenerationProcessor>(*dictionary);
    KeepAlive();
    isloaded = true;
  }

  // The effect of a bonus taken by `unit` on `cell`.
  void ProcessBonus(BonusKinds bonus, Cell& cell, Unit& unit) { GetProc(bonus).Do(cell, unit); }
  void ProcessBonus(BonusKinds bonus, Cell& cell, Unit& unit, bool noMoving) {
    GetProc(bonus).Do(cell, unit, noMoving);
  }

 private:
  // Any kind but the four others is taken as Heal.
  IBonusProcessors& GetProc(BonusKinds bonus);

  BonusProcHeal procHeal;
  BonusProcNewUnit procNewUnit;
  BonusProcUpgrade procUpgrade;
  BonusProcResources procResources;
  BonusProcScience procScience;
};
