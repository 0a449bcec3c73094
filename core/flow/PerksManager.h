// Owns the perk table for the whole run.
#pragma once

#include <memory>

#include "core/perks/PerksDict.h"
#include "engine/Manager.h"

class PerksManager : public engine::Manager<PerksManager> {
 public:
  std::unique_ptr<PerksDict> dict;
  PerksAssets* assets = nullptr;  // set by the scene

  void Initialize() override;
};
