#pragma once

#include <memory>

#include "core/units/SurfaceDictionary.h"
#include "engine/Manager.h"

// Initialised before the map manager: every new cell draws its picture here.
class SurfaceManager : public engine::Manager<SurfaceManager> {
 public:
  SurfaceAssets* assets = nullptr;  // set by the scene
  std::unique_ptr<SurfaceDictionary> dictionary;

  void Initialize() override {
    isloaded = false;
    Publish();
    dictionary = std::make_unique<SurfaceDictionary>();
    KeepAlive();
    isloaded = true;
  }
  const sSurface& GetSSurface(SurfaceKinds kind) const { return dictionary->GetS(kind); }
};
