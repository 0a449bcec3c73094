// One action open to one opponent unit, as the target finder lists it and an
// estimator scores it. Targets are pooled: the finder takes one per listed
// action and hands them all back at its next listing.
#pragma once

#include "engine/ObjectsPool.h"

class Cell;
class Unit;

// The values are fixed.
enum class AI_TargetKinds {
  Attack = 0,
  Heal = 1,
  Merge = 2,
  Go = 3,
  NewUnit = 4,
  Bonus = 5,
  SkipTurn = 6,
  OilCapture = 7,
  TownCapture = 8,
  AnomalyCapture = 9,
};

struct AI_Target {
  AI_TargetKinds kind = AI_TargetKinds::SkipTurn;
  // The acting unit and its aim, as the board stood at the listing; none for
  // a skip. Whatever acts on them takes its own hold of the unit.
  Unit* unit = nullptr;
  Cell* targetCell = nullptr;
  // False for an aim beyond this turn's reach.
  bool isReachablePerTurn = true;
  int distance = 0;
  int estimate = 0;

  void Setup(AI_TargetKinds k, Unit* u, Cell* cell, bool reachable, int dist, int est) {
    kind = k;
    unit = u;
    targetCell = cell;
    isReachablePerTurn = reachable;
    distance = dist;
    estimate = est;
  }
};

class AI_Target_Builder {
 public:
  AI_Target& GetAITarget(AI_TargetKinds kind, Unit* unit, Cell* targetCell, bool isReachablePerTurn, int distance,
                         int estimate) {
    AI_Target& t = pool.Take();
    t.Setup(kind, unit, targetCell, isReachablePerTurn, distance, estimate);
    return t;
  }
  void FreeTarget(AI_Target& target) { pool.Free(target); }

  engine::ObjectsPool<AI_Target> pool;
};
