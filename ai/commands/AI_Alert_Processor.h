// Turns the opponent's chosen target into one animated action of one unit,
// or, for a target beyond reach, one move along the way toward it.
#pragma once

#include "ai/commands/AI_TargetProc_GoPathFinder.h"
#include "ai/commands/UnitCommandsProcessor.h"

struct AI_Target;

class AI_Alert_Processor {
 public:
  explicit AI_Alert_Processor(UnitCommandsProcessor& commands) : commands_(&commands) {}

  AI_TargetProc_GoPathFinder goPath;

  // Calls afterAction exactly once, when the action is over.
  void ProcessTarget(const AI_Target& target, AfterActionFn afterAction);

 private:
  void ProcessGo(const AI_Target& target, AfterActionFn afterAction);

  UnitCommandsProcessor* commands_;
};
