// Runs the tutorial's steps: which step is current, what it lets through the
// level's gate, and the move to the next step after each reported action.
#pragma once

#include "core/flow/GameEnums.h"
#include "presentation/tutorial/TutorialStepFactory.h"

class TutorialStepsProcessor {
 public:
  ITutorialStep* curStep = nullptr;  // none before the first start
  bool IsFinished = false;
  TutorialStepFactory factory;

  // Back to the first step; its task and cursor wait for the HUD to show.
  void StartTutorial();
  void SetupStep(int num);
  // The reaction to ON_LEVEL_ACTION in a tutorial battle still running.
  void ProcessLevelAction(LevelActionKinds kind);
  void SetupNextStep();
  // The current step's task in the tutorial message; nothing once finished,
  // nor while another screen than the battle map is shown.
  void ShowCurrentTask() const;
  // The done flag is saved at once, before the battle is decided.
  void FinishTutorial();
  bool IsAvLevelAction(LevelActionKinds kind) const { return curStep && curStep->IsAvLevelAction(kind); }
};
