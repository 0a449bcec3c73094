// Owns the science table for the whole run.
#pragma once

#include <memory>

#include "core/science/ScienceDict.h"
#include "engine/Manager.h"

class ScienceManager : public engine::Manager<ScienceManager> {
 public:
  std::unique_ptr<ScienceDict> scienceDict;
  ScienceAssets* scienceAssets = nullptr;  // set by the scene

  // Unlike the other managers, the table is built before Instance is published.
  void Initialize() override;
  // Only Science battles have research.
  bool IsAvSciences() const;
};
