/*
 * Decides whether a player action may run and reacts after it, in one of two ways. Survival's
 * processor keeps the base rule of the human's turn and closes the open windows, while the
 * tutorial's hands both questions to the tutorial port. The factory picks between them by the
 * mode's enum value.
 */
#include "core/modes/LevelActionsProcessor.h"

#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"

bool ILevelActionsProcessor::IsAvAction(LevelActionKinds /*gameAction*/) const {
  return GameManager::Instance()->state == GameStates::PlayerTurn;
}

// The unit information reports its own closing: closing every dialog then
// would only close one the player opened meanwhile.
void LevelActionsProcessorSurvival::OnProcess(LevelActionKinds gameAction) {
  if (gameAction != LevelActionKinds::OpenUnitInfo) FlowPorts::CloseAllWindows();
}

bool LevelActionsProcessorTutorial::IsAvAction(LevelActionKinds gameAction) const {
  // With no tutorial installed every action is refused, and OnProcess below does nothing.
  return FlowPorts::tutorial && FlowPorts::tutorial->IsAvLevelAction(gameAction);
}

void LevelActionsProcessorTutorial::OnProcess(LevelActionKinds gameAction) {
  if (FlowPorts::tutorial) FlowPorts::tutorial->ProcessLevelAction(gameAction);
}

namespace LevelActionsProcessorFactory {

std::unique_ptr<ILevelActionsProcessor> GetLevelActionsProcessor(LevelActionsProcessorKinds processorKind) {
  switch (processorKind) {
    case LevelActionsProcessorKinds::Survival: return std::make_unique<LevelActionsProcessorSurvival>();
    case LevelActionsProcessorKinds::Tutorial: return std::make_unique<LevelActionsProcessorTutorial>();
  }
  return nullptr;
}

}  // namespace LevelActionsProcessorFactory
