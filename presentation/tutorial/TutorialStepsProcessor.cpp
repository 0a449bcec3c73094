#include "presentation/tutorial/TutorialStepsProcessor.h"

#include "core/flow/FlowPorts.h"
#include "core/flow/GameModeManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/tutorial/TutorialCursor.h"
#include "presentation/tutorial/TutorialManager.h"
#include "text/LSM.h"

namespace {

// Another screen than the battle map is shown (none is, headless, before a
// screen opens).
bool IsOffTheMap() {
  const ScreenManager* screens = ScreenManager::Instance();
  const DialogScreen* shown = screens ? screens->currentScreen : nullptr;
  return shown && shown->kind != DialogScreenKinds::Map;
}

}  // namespace

void TutorialStepsProcessor::StartTutorial() {
  IsFinished = false;
  SetupStep(0);
}

void TutorialStepsProcessor::SetupStep(int num) {
  curStep = factory.GetStep(num);
  if (curStep) curStep->OnStartStep();
}

void TutorialStepsProcessor::ProcessLevelAction(LevelActionKinds kind) {
  if (GameModeManager::Instance()->CurrentMode != GameModes::Tutorial || !curStep || IsFinished) return;
  curStep->ProcessAction(kind, [this] { SetupNextStep(); });
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
}

void TutorialStepsProcessor::SetupNextStep() {
  TutorialCursor::Stop();
  if (!curStep) return;
  // The last step stays current, so the finished flag, not a null step, is what ends the handling
  // of actions.
  if (!factory.HasNextStep(curStep->num)) {
    FinishTutorial();
    return;
  }
  SetupStep(curStep->num + 1);
  curStep->StartStepAnimation();
  ShowCurrentTask();
}

void TutorialStepsProcessor::ShowCurrentTask() const {
  // A hint belongs to the map: one due elsewhere waits, and the map's
  // tutorial HUD shows it when the map opens again.
  if (IsFinished || !curStep || IsOffTheMap()) return;
  FlowPorts::ShowTutorialMessage(LSM::S(curStep->message));
}

void TutorialStepsProcessor::FinishTutorial() {
  IsFinished = true;
  if (TutorialManager* manager = TutorialManager::Instance()) manager->SetTrainFinished(true);
  FlowPorts::Save();
}
