// The per-race win counter of the run. It counts the flow's wins and installs
// the analytics events the end of every battle sends.
#pragma once

#include "core/flow/FlowPorts.h"
#include "engine/Manager.h"
#include "progress/career/AchievWinCounter.h"

class AchievManager : public engine::Manager<AchievManager>, public IWinsCounter {
 public:
  AchievWinCounter winCounter;

  ~AchievManager() override;
  void Initialize() override;
  void AddWin(RaceKinds race) override { winCounter.AddWin(race); }
};
