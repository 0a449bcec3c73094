// Stand-ins for the services above the battle core: they write what the flow
// asked of them, and the broadcasts it sent, into one ordered log.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/flow/FlowPorts.h"
#include "engine/Bus.h"

class RecordingFlow : public ISaveService,
                      public ICareerService,
                      public IWinsCounter,
                      public IAnalyticsService,
                      public IDialogsService {
 public:
  std::vector<std::string> log;
  int curMission = 0;

  void Install();
  // Logs the turn loop's broadcasts: UPDATE_INTERFACE, ON_PLAYER_START_TURN
  // (with "human" or "opponent") and OPEN_FINISH_SCREEN.
  void Listen(engine::Subscriptions& subscriptions);

  void Save() override { log.push_back("Save"); }
  int CurMission() const override { return curMission; }
  void OnMissionWin() override { log.push_back("OnMissionWin"); }
  void AddWin(RaceKinds race) override { log.push_back("AddWin " + std::to_string(static_cast<int>(race))); }
  void RegCareerMissionWin(int num) override { log.push_back("CareerMissionWin " + std::to_string(num)); }
  void RegCareerMissionFail(int num) override { log.push_back("CareerMissionFail " + std::to_string(num)); }
  void RegTrainingMissionWin() override { log.push_back("TrainingMissionWin"); }
  void RegTrainingMissionFail() override { log.push_back("TrainingMissionFail"); }
  void CloseAllWindows() override;
  void ShowMessage(const std::string& text) override;
  // Keeps the action for CloseMessage; going in any other way runs it.
  void ShowMessageThen(const std::string& text, std::function<void()> afterClose) override;
  // Logs "Question: " + text, with " [No]" when there is no Yes button.
  void AskQuestion(const std::string& text, std::function<void()> onYes, std::function<void()> onNo) override;
  void OpenUnitInfo(Unit&) override { log.push_back("UnitInfo"); }
  // Logs "Tutorial: " + text; kept open like a message.
  void ShowTutorialMessage(const std::string& text, std::function<void()> afterClose) override;

  // The human closes the open message, or presses a button of the question.
  void CloseMessage();
  void PressYes();
  void PressNo();
  bool HasYesButton() const { return static_cast<bool>(onYes_); }

  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
  // The log from entry `from` on.
  std::vector<std::string> Since(std::size_t from) const {
    return {log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())), log.end()};
  }

 private:
  // Whatever was open goes: a message runs its close action, a question
  // forgets its buttons.
  void CloseOpen();

  std::function<void()> afterClose_;
  std::function<void()> onYes_;
  std::function<void()> onNo_;
};

// A tutorial whose current step allows a given list of actions.
class ScriptedTutorial : public ITutorialSteps {
 public:
  bool hasStep = false;
  std::vector<LevelActionKinds> allowed;
  std::vector<LevelActionKinds> processed;
  bool finished = false;

  bool IsAvLevelAction(LevelActionKinds a) const override {
    return hasStep && std::find(allowed.begin(), allowed.end(), a) != allowed.end();
  }
  void ProcessLevelAction(LevelActionKinds a) override { processed.push_back(a); }
  bool IsFinished() const override { return finished; }
};
