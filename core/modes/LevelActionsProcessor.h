// The gate every player action passes before it is carried out, and the
// level's reaction once it has happened.
#pragma once

#include <memory>

#include "core/flow/GameEnums.h"
#include "core/modes/ModeEnums.h"

class ILevelActionsProcessor {
 public:
  virtual ~ILevelActionsProcessor() = default;
  // Any action, exactly while the human's turn runs.
  virtual bool IsAvAction(LevelActionKinds gameAction) const;
  virtual void OnProcess(LevelActionKinds /*gameAction*/) {}
};

class LevelActionsProcessorSurvival final : public ILevelActionsProcessor {
 public:
  void OnProcess(LevelActionKinds gameAction) override;
};

// The tutorial's current step decides, whatever the game state.
class LevelActionsProcessorTutorial final : public ILevelActionsProcessor {
 public:
  bool IsAvAction(LevelActionKinds gameAction) const override;
  void OnProcess(LevelActionKinds gameAction) override;
};

namespace LevelActionsProcessorFactory {
// Null for a value outside the enum.
std::unique_ptr<ILevelActionsProcessor> GetLevelActionsProcessor(LevelActionsProcessorKinds processorKind);
}  // namespace LevelActionsProcessorFactory
