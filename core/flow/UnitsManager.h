/*
 * Owns the unit dictionary and holds the scene's builder, view destroyer and animation pointers.
 * The scene must set assets before Initialize, which hands that pointer to the dictionary.
 */
#pragma once

#include <memory>

#include "core/units/UnitAnimProc.h"
#include "core/units/UnitBuilder.h"
#include "core/units/UnitsDictionary.h"
#include "engine/Manager.h"

class UnitsManager : public engine::Manager<UnitsManager> {
 public:
  // Set by the scene.
  UnitAssets* assets = nullptr;
  UnitBuilder* builder = nullptr;
  UnitsViewDestroyer* destroyer = nullptr;
  UnitAnimProc* animProc = nullptr;

  std::unique_ptr<UnitsDictionary> dictionary;

  void Initialize() override {
    isloaded = false;
    Publish();
    dictionary = std::make_unique<UnitsDictionary>(assets);
    KeepAlive();
    isloaded = true;
  }
};
