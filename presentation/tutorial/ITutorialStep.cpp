/*
 * By default a step allows just its listed actions and finishes on neededAction; other reports
 * leave it waiting.
 */
#include "presentation/tutorial/ITutorialStep.h"

#include <algorithm>

bool ITutorialStep::IsAvLevelAction(LevelActionKinds kind) const {
  return std::find(avActions.begin(), avActions.end(), kind) != avActions.end();
}

void ITutorialStep::ProcessAction(LevelActionKinds kind, const std::function<void()>& OnFinish) {
  if (kind == neededAction) OnFinish();
}
