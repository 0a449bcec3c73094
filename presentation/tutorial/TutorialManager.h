// The tutorial's manager: its step processor, the hand cursor it drives and
// the saved flag that the tutorial has been played through. It is the flow's
// tutorial and tutorial-state service.
#pragma once

#include "core/flow/FlowPorts.h"
#include "engine/Manager.h"
#include "presentation/tutorial/ICursorAnimProcessor.h"
#include "presentation/tutorial/TutorialStepsProcessor.h"

namespace engine {
class Transform;
}

class TutorialManager : public engine::Manager<TutorialManager>, public ITutorialSteps, public ITutorialState {
 public:
  TutorialStepsProcessor processor;
  // Set by the scene; without it the steps show no cursor.
  ICursorAnimProcessor* cursorAnimProcessor = nullptr;
  // The HUD's new-unit slot and turn button, where two steps point the
  // cursor; set by the HUD, null while it has none.
  engine::Transform* hudNewUnitSlot = nullptr;
  engine::Transform* hudTurnButton = nullptr;

  ~TutorialManager() override;
  void Initialize() override;
  // The career's first mission starts the steps from the first one.
  void StartTutorial() { processor.StartTutorial(); }

  bool IsAvLevelAction(LevelActionKinds action) const override { return processor.IsAvLevelAction(action); }
  void ProcessLevelAction(LevelActionKinds action) override { processor.ProcessLevelAction(action); }
  bool IsFinished() const override { return processor.IsFinished; }
  bool IsTrainFinished() const override { return isTrainFinished_; }
  void SetTrainFinished(bool finished) override { isTrainFinished_ = finished; }

 private:
  bool isTrainFinished_ = false;
};
