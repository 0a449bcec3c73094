// One step of the tutorial: the actions it lets through the level's gate, the
// action that completes it, its task text, the board it lays out for its
// lesson and the cursor that shows what to do. Steps are built once and
// reused by every tutorial battle.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/flow/GameEnums.h"
#include "text/LocalStrings.h"

class ITutorialStep {
 public:
  int num;
  LocalStrings message;
  std::vector<LevelActionKinds> avActions;
  LevelActionKinds neededAction;

  ITutorialStep(int num, LocalStrings message, std::initializer_list<LevelActionKinds> avActions,
                LevelActionKinds neededAction)
      : num(num), message(message), avActions(avActions), neededAction(neededAction) {}
  virtual ~ITutorialStep() = default;

  virtual bool IsAvLevelAction(LevelActionKinds kind) const;
  virtual void StartStepAnimation() {}
  virtual void OnStartStep() {}
  // Called after each reported action; `OnFinish` moves the tutorial on.
  virtual void ProcessAction(LevelActionKinds kind, const std::function<void()>& OnFinish);
};
