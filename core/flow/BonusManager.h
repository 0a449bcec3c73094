// The bonuses of a battle: the builder that lays them and the generation
// that makes new ones appear during play.
#pragma once

#include <memory>
#include <vector>

#include "core/board/BoardEnums.h"
#include "core/units/Unit.h"
#include "core/flow/BonusBuilder.h"
#include "engine/Manager.h"

// The mode's setting of the bonus generation. The roll itself (Reset and
// Generate) is not built yet: the flow already calls both where they belong.
class BonusGenerationProcessor {
 public:
  bool IsActive = false;
  std::vector<BonusKinds> avBonuses;  // the roll draws from this order

  void SetupAvBonuses(const std::vector<BonusKinds>& kinds) { avBonuses = kinds; }
  void Reset() {}
  void Generate() {}
};

class BonusManager : public engine::Manager<BonusManager> {
 public:
  BonusBuilder* builder = nullptr;  // set by the scene
  std::unique_ptr<BonusGenerationProcessor> generationProcessor;

  void Initialize() override {
    isloaded = false;
    Publish();
    generationProcessor = std::make_unique<BonusGenerationProcessor>();
    KeepAlive();
    isloaded = true;
  }

  // The effect of a bonus taken by `unit` on `cell`. The effects are not built
  // yet; the drop handler and the opponent's command call these already.
  void ProcessBonus(BonusKinds /*bonus*/, Cell& /*cell*/, Unit& /*unit*/) {}
  void ProcessBonus(BonusKinds /*bonus*/, Cell& /*cell*/, Unit& /*unit*/, bool /*noMoving*/) {}
};
