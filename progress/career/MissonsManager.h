/*
 * Makes the mission table reachable through the manager's instance, where PlayerCareer and
 * CareerProcessor look missions up.
 */
#pragma once

#include "engine/Manager.h"
#include "progress/career/CareerMissionsDictionary.h"

class MissonsManager : public engine::Manager<MissonsManager> {
 public:
  CareerMissionsDictionary missionsDictionary;

  void Initialize() override {
    isloaded = false;
    Publish();
    KeepAlive();
    isloaded = true;
  }
};
