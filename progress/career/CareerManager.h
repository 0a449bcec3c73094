// Owns the run's one career and the rank table; new battles take their perks
// from it, and the flow credits won career missions to it.
#pragma once

#include <memory>

#include "core/flow/FlowPorts.h"
#include "core/perks/PlayerPerks.h"
#include "engine/Manager.h"
#include "progress/career/PlayerCareer.h"
#include "progress/career/RanksDictionary.h"

class CareerManager : public engine::Manager<CareerManager>, public ICareerPerksSource, public ICareerService {
 public:
  PlayerCareer career;
  std::unique_ptr<RanksDictionary> ranksDictionary;
  RanksAssets* ranksAssets = nullptr;  // set by the scene

  ~CareerManager() override;
  void Initialize() override;
  std::vector<PerksKinds> CareerPerks() const override { return career.perks.perks; }
  int CurMission() const override { return career.curMission; }
  void OnMissionWin() override;
};
