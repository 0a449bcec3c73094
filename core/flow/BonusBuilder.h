#pragma once

#include "core/board/BoardEnums.h"
#include "engine/Scene.h"

class Cell;

// Puts bonuses on the board for the level builders and the tutorial.
class BonusBuilder : public engine::Component {
 public:
  void CreateBonus(Cell& c, BonusKinds bonus) const;
};
