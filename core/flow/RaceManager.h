/*
 * Builds the race dictionary during initialisation and owns it; isloaded turns true only once the
 * dictionary exists.
 */
#pragma once

#include <memory>

#include "core/units/RaceDictionary.h"
#include "engine/Manager.h"

class RaceManager : public engine::Manager<RaceManager> {
 public:
  std::unique_ptr<RaceDictionary> dictionary;

  void Initialize() override {
    isloaded = false;
    Publish();
    dictionary = std::make_unique<RaceDictionary>();
    KeepAlive();
    isloaded = true;
  }
};
