// The boards of the modes without sites: Survival, Tactics and Tutorial.
#pragma once

#include "core/modes/IlevelBuilder.h"

// The human's base in a corner of its home row, three Resources bonuses; the
// opponent starts with nothing and comes in waves.
class LevelBuilderSurvive final : public IlevelBuilder {
 public:
  void Generate() override;
};

// Two armies of five facing each other, four bonuses between them.
class LevelBuilderTactics final : public IlevelBuilder {
 public:
  void Generate() override;
};

// An empty Ground board: the tutorial's steps bring the units.
class LevelBuilderTutorial final : public IlevelBuilder {
 public:
  void Generate() override;
};
