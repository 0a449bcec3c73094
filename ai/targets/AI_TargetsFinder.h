// Lists every action open to every opponent unit, has the mode's estimator
// score them, and picks one of the best at random.
#pragma once

#include <vector>

#include "ai/estimators/AI_TargetEstimatorsFactory.h"
#include "ai/targets/AI_Target.h"
#include "core/board/BoardEnums.h"
#include "core/modes/ModeEnums.h"

class Player;
class Unit;

class AI_TargetsFinder {
 public:
  AI_TargetEstimatorsFactory estFactory;
  // The last listing's targets; the one chosen stays valid until the next
  // listing hands them all back.
  std::vector<AI_Target*> targetsTMP;
  AI_Types AI_Type = AI_Types::Survival;
  AI_Target_Builder builder;

  AI_TargetsFinder();

  AI_Target& GetTarget(const Player& player);
  std::vector<AI_Target*>& FindTargets(const Player& player);
  void ResetTargetsTMP();
  // Marks the board for the unit and appends its targets in the fixed order.
  void AddTargets(Unit& unit, std::vector<AI_Target*>& list);
  void AddTargetsByCellAvState(Unit& unit, std::vector<AI_Target*>& list, AI_TargetKinds targetKind,
                               CellAvState state, bool isReachable);
  void AddSkipTarget(std::vector<AI_Target*>& list);
  // A uniform pick among the targets of the best score, in list order.
  AI_Target& GetRandomTarget(const std::vector<AI_Target*>& list);

 private:
  std::vector<AI_Target*> best_;
};
