#pragma once

#include "core/modes/DifDictionary.h"
#include "engine/Manager.h"

class DifManager : public engine::Manager<DifManager> {
 public:
  DifDictionary dictionary;    // built with the scene object
  DifAssets* assets = nullptr;  // set by the scene
  const sDiff* curDif = nullptr;  // none before the first battle

  void Initialize() override {
    isloaded = false;
    Publish();
    KeepAlive();
    isloaded = true;
  }
  void Setup(DifKinds dif) { curDif = &dictionary.GetSDiff(dif); }
};

namespace CommandsDif {
inline const sDiff& Cur() { return *DifManager::Instance()->curDif; }
}  // namespace CommandsDif
