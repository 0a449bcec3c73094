#pragma once

#include "engine/Manager.h"

// Town growth, once per pair of turns in the modes where towns grow.
class TownsManager : public engine::Manager<TownsManager> {
 public:
  void Initialize() override {
    isloaded = false;
    Publish();
    KeepAlive();
    isloaded = true;
  }
  // Not built yet: the flow calls it where growth belongs.
  void ProcessTurn() {}
};
