// The boards of the modes with sites: OilCapture, Towns and Science. A site
// goes, where it can, on a cell with no site of its kind around it.
#pragma once

#include "core/modes/IlevelBuilder.h"

// A derrick in each inner row, nothing else.
class LevelBuilderOilCapture final : public IlevelBuilder {
 public:
  void Generate() override;
};

// Three derricks, a town for each side on its home row and a free one in the
// middle, one Resources bonus.
class LevelBuilderTowns final : public IlevelBuilder {
 public:
  void Generate() override;
};

// Three derricks, a town for each side on its home row, three anomalies.
class LevelBuilderScience final : public IlevelBuilder {
 public:
  void Generate() override;
};
