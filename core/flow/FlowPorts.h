// The services above the battle core that a battle's flow calls: the save,
// the career, the per-race wins, the analytics events, the pop-up dialogs,
// the tutorial's steps and its done flag. The higher layers install themselves
// here at start-up; where nothing is installed (a headless battle) the call
// does nothing.
#pragma once

#include <functional>
#include <string>

#include "core/flow/GameEnums.h"
#include "core/units/UnitEnums.h"

class Unit;

class ISaveService {
 public:
  virtual ~ISaveService() = default;
  virtual void Save() = 0;
};

class ICareerService {
 public:
  virtual ~ICareerService() = default;
  // The number of the mission being played.
  virtual int CurMission() const = 0;
  virtual void OnMissionWin() = 0;
};

class IWinsCounter {
 public:
  virtual ~IWinsCounter() = default;
  virtual void AddWin(RaceKinds race) = 0;
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void RegCareerMissionWin(int num) = 0;
  virtual void RegCareerMissionFail(int num) = 0;
  virtual void RegTrainingMissionWin() = 0;
  virtual void RegTrainingMissionFail() = 0;
};

class IDialogsService {
 public:
  virtual ~IDialogsService() = default;
  virtual void CloseAllWindows() = 0;
  // A message with one button; opening it closes every other dialog.
  virtual void ShowMessage(const std::string& /*text*/) {}
  // A message whose `afterClose` runs once, when the message goes, however it
  // goes: closed, cleared with the others, or replaced by another dialog (a
  // replaced message runs its action rather than dropping it). A service
  // that keeps no action shows the message and runs the action at once.
  virtual void ShowMessageThen(const std::string& text, std::function<void()> afterClose) {
    ShowMessage(text);
    if (afterClose) afterClose();
  }
  // A question with Yes and No buttons; without `onYes` the Yes button is
  // hidden. Closing it any other way runs neither action.
  virtual void AskQuestion(const std::string& /*text*/, std::function<void()> /*onYes*/,
                           std::function<void()> /*onNo*/) {}
  // The information of a unit on the board.
  virtual void OpenUnitInfo(Unit& /*unit*/) {}
  // The tutorial's task for the current step; `afterClose` runs when it goes.
  virtual void ShowTutorialMessage(const std::string& /*text*/, std::function<void()> /*afterClose*/) {}
};

class ITutorialSteps {
 public:
  virtual ~ITutorialSteps() = default;
  // Whether the current step allows the action; false before the first step.
  virtual bool IsAvLevelAction(LevelActionKinds action) const = 0;
  virtual void ProcessLevelAction(LevelActionKinds action) = 0;
  virtual bool IsFinished() const = 0;
};

// The tutorial-done flag of the tutorial manager, saved with the game.
class ITutorialState {
 public:
  virtual ~ITutorialState() = default;
  virtual bool IsTrainFinished() const = 0;
  virtual void SetTrainFinished(bool finished) = 0;
};

struct FlowPorts {
  static inline ISaveService* save = nullptr;
  static inline ICareerService* career = nullptr;
  static inline IWinsCounter* wins = nullptr;
  static inline IAnalyticsService* analytics = nullptr;
  static inline IDialogsService* dialogs = nullptr;
  static inline ITutorialSteps* tutorial = nullptr;
  static inline ITutorialState* tutorialState = nullptr;

  static void Save() {
    if (save) save->Save();
  }
  static void CloseAllWindows() {
    if (dialogs) dialogs->CloseAllWindows();
  }
  static void ShowMessage(const std::string& text) {
    if (dialogs) dialogs->ShowMessage(text);
  }
  // Headless, no message waits to be closed: the action runs at once.
  static void ShowMessageThen(const std::string& text, std::function<void()> afterClose) {
    if (dialogs) {
      dialogs->ShowMessageThen(text, std::move(afterClose));
    } else if (afterClose) {
      afterClose();
    }
  }
  static void AskQuestion(const std::string& text, std::function<void()> onYes, std::function<void()> onNo) {
    if (dialogs) dialogs->AskQuestion(text, std::move(onYes), std::move(onNo));
  }
  static void ShowTutorialMessage(const std::string& text, std::function<void()> afterClose = nullptr) {
    if (dialogs) dialogs->ShowTutorialMessage(text, std::move(afterClose));
  }
  static void Reset() {
    save = nullptr;
    career = nullptr;
    wins = nullptr;
    analytics = nullptr;
    dialogs = nullptr;
    tutorial = nullptr;
    tutorialState = nullptr;
  }
};
