/*
 * Builds the perk table at start-up and throws if the scene supplied no pictures.
 */
#include "core/flow/PerksManager.h"

#include <stdexcept>

void PerksManager::Initialize() {
  isloaded = false;
  Publish();
  if (!assets) throw std::logic_error("PerksManager has no perk pictures");
  dict = std::make_unique<PerksDict>(*assets);
  KeepAlive();
  isloaded = true;
}
