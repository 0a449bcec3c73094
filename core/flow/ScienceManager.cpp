/*
 * Builds the science table from the scene's pictures, throwing before Instance is published if
 * there are none, and tells whether research applies.
 */
#include "core/flow/ScienceManager.h"

#include <stdexcept>

#include "core/science/ScienceRules.h"

void ScienceManager::Initialize() {
  isloaded = false;
  if (!scienceAssets) throw std::logic_error("ScienceManager has no science pictures");
  scienceDict = std::make_unique<ScienceDict>(*scienceAssets);
  Publish();
  KeepAlive();
  isloaded = true;
}

bool ScienceManager::IsAvSciences() const { return IsScienceMode(); }
