/*
 * Turns each request for a dialog into the same steps: close what is open, fetch the dialog of the
 * wanted kind from the container, give it its data and show it. Kinds with data to fill go through
 * SetupAndShow, the two message kinds through OpenMessage, which also takes care of the action of
 * a message being replaced, and the rest call Show directly. Initialize has to come before the
 * first opening, because it prepares the container and registers the manager as the flow's port.
 */
#include "presentation/dialogs/DialogsManager.h"

#include <algorithm>
#include <vector>

#include "presentation/dialogs/PopUpDialogInfo.h"
#include "presentation/dialogs/PopUpDialogMessage.h"
#include "presentation/dialogs/PopUpDialogPerks.h"
#include "presentation/dialogs/PopUpDialogSciences.h"
#include "presentation/dialogs/PopUpDialogUnitInfo.h"
#include "presentation/dialogs/PopUpDialogYesNoQuestion.h"
#include "text/LangManager.h"
#include "text/LangManagerViewLocalizator.h"
#include "text/LocalizableTextView.h"

DialogsManager::~DialogsManager() {
  // The port is cleared only if it still points here, so destroying an old manager leaves a newer
  // one registered.
  if (FlowPorts::dialogs == this) FlowPorts::dialogs = nullptr;
}

void DialogsManager::Initialize() {
  isloaded = false;
  Publish();
  // The dialogs' fixed labels, now that the texts are loaded (the language
  // manager initialises first), and again at every change of language.
  engine::GameObject& canvas = container->gameObject();
  for (LocalizableTextView* label : canvas.GetComponentsInChildren<LocalizableTextView>(true)) label->Localize();
  if (LangManager* lang = LangManager::Instance(); lang && lang->viewLocalizator) {
    std::vector<engine::GameObject*>& parents = lang->viewLocalizator->parents;
    // The search keeps the canvas in the list once, even if Initialize runs again.
    if (std::find(parents.begin(), parents.end(), &canvas) == parents.end()) parents.push_back(&canvas);
  }
  container->Initialize();
  KeepAlive();
  // Set after the container is initialised, so code that reaches the dialogs through the port
  // finds them ready.
  FlowPorts::dialogs = this;
  isloaded = true;
}

void DialogsManager::CloseAllWindows() { container->CloseAllWindows(); }

// Each message kind has its own dialog object, so the action taken over here is that of an earlier
// message of the same kind.
template <class D>
void DialogsManager::OpenMessage(PopUpDialogKinds kind, const std::string& text, std::function<void()> afterClose) {
  D& d = Open<D>(kind);
  // The message being replaced goes now, so its action runs now, once.
  std::function<void()> replaced = d.TakeAfterClose();
  // The old action has to be out of the dialog before this line hands it the new one.
  d.Setup(text, std::move(afterClose));
  d.Show();
  // Runs last: if the action opens a dialog itself, that opening closes this finished message,
  // instead of being closed by it.
  if (replaced) replaced();
}

void DialogsManager::OpenDialogMessage(const std::string& text, std::function<void()> afterClose) {
  OpenMessage<PopUpDialogMessage>(PopUpDialogKinds::Message, text, std::move(afterClose));
}

void DialogsManager::OpenDialogMessageTutorial(const std::string& text, std::function<void()> afterClose) {
  OpenMessage<PopUpDialogMessageTutorial>(PopUpDialogKinds::MessageTutorial, text, std::move(afterClose));
}

void DialogsManager::OpenDialogYesNoQuestion(const std::string& text, std::function<void()> onYes,
                                             std::function<void()> onNo) {
  SetupAndShow<PopUpDialogYesNoQuestion>(PopUpDialogKinds::YesNoQuestion, text, std::move(onYes), std::move(onNo));
}

void DialogsManager::OpenAICounter() { SetupAndShow<PopUpDialogAICounter>(PopUpDialogKinds::AI_Counter); }

void DialogsManager::OpenDialogUnitInfo(Unit& unit) {
  SetupAndShow<PopUpDialogUnitInfo>(PopUpDialogKinds::UnitInfo, unit);
}

void DialogsManager::OpenDialogUnitInfo(const sUnit& unit) {
  SetupAndShow<PopUpDialogUnitInfo>(PopUpDialogKinds::UnitInfo, unit);
}

// This dialog takes no data, so there is no Setup step.
void DialogsManager::OpenDialogTitles() { Open<PopUpDialogTitles>(PopUpDialogKinds::Titles).Show(); }

void DialogsManager::OpenDialogRaceInfo(RaceKinds raceKind) {
  SetupAndShow<PopUpDialogRaceInfo>(PopUpDialogKinds::RaceInfo, raceKind);
}

void DialogsManager::OpenDialogMissionInfo(GameModes mode) {
  SetupAndShow<PopUpDialogMissionInfo>(PopUpDialogKinds::MissionInfo, mode);
}

void DialogsManager::OpenDialogPerks() { Open<PopUpDialogPerks>(PopUpDialogKinds::CurrentPerks).Show(); }

void DialogsManager::OpenDialogChosePerk() { Open<PopupDialogChosePerk>(PopUpDialogKinds::ChosePerk).Show(); }

void DialogsManager::OpenDialogChangePerk(PerksKinds perk) {
  // The perk goes to Show itself, not to a Setup, which is why SetupAndShow does not fit here.
  Open<PopupDialogChangePerk>(PopUpDialogKinds::ChangePerk).Show(perk);
}

void DialogsManager::OpenDialogTownInfo(Cell& cell) { SetupAndShow<PopUpDialogTown>(PopUpDialogKinds::Town, cell); }

void DialogsManager::OpenDialogAnomalyInfo(Cell& cell) {
  SetupAndShow<PopUpDialogAnomalyInfo>(PopUpDialogKinds::AnomalyInfo, cell);
}

void DialogsManager::OpenDialogCurSciences() {
  Open<PopupDialogCurSciences>(PopUpDialogKinds::CurrentSciences).Show();
}

void DialogsManager::OpenDialogChoseScience() {
  Open<PopupDialogChoseScience>(PopUpDialogKinds::ChoseScience).Show();
}
