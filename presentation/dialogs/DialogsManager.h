// The one way into the pop-up dialogs: an opener per kind, each of which
// closes every dialog first, then fills its own and shows it. It is the
// flow's dialogs service (FlowPorts::dialogs) from its initialisation on.
#pragma once

#include <functional>
#include <string>

#include "core/flow/FlowPorts.h"
#include "core/flow/GameEnums.h"
#include "core/perks/PerksKinds.h"
#include "core/units/UnitEnums.h"
#include "engine/Manager.h"
#include "presentation/dialogs/PopUpDialogContainer.h"

class Cell;
class Unit;
struct sUnit;

class DialogsManager : public engine::Manager<DialogsManager>, public IDialogsService {
 public:
  PopUpDialogContainer* container = nullptr;  // set by the scene

  ~DialogsManager() override;
  void Initialize() override;

  // A message whose `afterClose` runs once when it goes: at the end of its
  // fade-out, or at once when another message takes its place.
  void OpenDialogMessage(const std::string& text, std::function<void()> afterClose = nullptr);
  void OpenDialogMessageTutorial(const std::string& text, std::function<void()> afterClose = nullptr);
  // Without `onYes` the Yes button is hidden.
  void OpenDialogYesNoQuestion(const std::string& text, std::function<void()> onYes, std::function<void()> onNo);
  void OpenAICounter();
  void OpenDialogUnitInfo(Unit& unit);
  void OpenDialogUnitInfo(const sUnit& unit);
  void OpenDialogTitles();
  void OpenDialogRaceInfo(RaceKinds raceKind);
  void OpenDialogMissionInfo(GameModes mode);
  void OpenDialogPerks();
  void OpenDialogChosePerk();
  void OpenDialogChangePerk(PerksKinds perk);
  void OpenDialogTownInfo(Cell& cell);
  void OpenDialogAnomalyInfo(Cell& cell);
  void OpenDialogCurSciences();
  void OpenDialogChoseScience();

  // The flow's port.
  void CloseAllWindows() override;
  void ShowMessage(const std::string& text) override { OpenDialogMessage(text); }
  void ShowMessageThen(const std::string& text, std::function<void()> afterClose) override {
    OpenDialogMessage(text, std::move(afterClose));
  }
  void AskQuestion(const std::string& text, std::function<void()> onYes, std::function<void()> onNo) override {
    OpenDialogYesNoQuestion(text, std::move(onYes), std::move(onNo));
  }
  void OpenUnitInfo(Unit& unit) override { OpenDialogUnitInfo(unit); }
  void ShowTutorialMessage(const std::string& text, std::function<void()> afterClose) override {
    OpenDialogMessageTutorial(text, std::move(afterClose));
  }

 private:
  // Closes every dialog and hands back the one of `kind`.
  template <class D>
  D& Open(PopUpDialogKinds kind) {
    container->CloseAllWindows();
    return container->GetDialog<D>(kind);
  }
  template <class D, class... A>
  void SetupAndShow(PopUpDialogKinds kind, A&&... args) {
    D& d = Open<D>(kind);
    d.Setup(std::forward<A>(args)...);
    d.Show();
  }
  template <class D>
  void OpenMessage(PopUpDialogKinds kind, const std::string& text, std::function<void()> afterClose);
};
