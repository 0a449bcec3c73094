// The single-battle result: both races, who won, the mode and the score for
// the mode, then (after 2 s) play again or the main menu. Leaving it ends the
// battle for good (the state goes back to no game).
#pragma once

#include "engine/UIText.h"
#include "presentation/controls/DifSkulls.h"
#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"
#include "presentation/screens/selectrace/SelectRaceScreenRace.h"

class IFinishCounterView : public engine::Component {
 public:
  virtual void Show() { gameObject().SetActive(true); }
  virtual void Hide() { gameObject().SetActive(false); }
};

// A score: a value and the difficulty's skulls.
class FinishCounterValueView : public IFinishCounterView {
 public:
  engine::UIText* value = nullptr;
  DifSkulls* dif = nullptr;

  void Show() override;

 protected:
  virtual std::string Value() const = 0;
};

class FinishCounterViewSurvival : public FinishCounterValueView {
 protected:
  std::string Value() const override;
};

class FinishCounterViewOilCapture : public FinishCounterValueView {
 protected:
  std::string Value() const override;
};

class FinishCounterViewTowns : public FinishCounterValueView {
 protected:
  std::string Value() const override;
};

class FinishCounterViewScience : public FinishCounterValueView {
 protected:
  std::string Value() const override;
};

class FinishCounter : public engine::Component {
 public:
  IFinishCounterView* survival = nullptr;
  IFinishCounterView* oilCapture = nullptr;
  IFinishCounterView* tutorial = nullptr;
  IFinishCounterView* towns = nullptr;
  IFinishCounterView* science = nullptr;

  void UpdateView();
  void CloseAll();
};

class FinishScreenPrefab : public ScreenPrefab {
 public:
  static constexpr float kButtonsDelay = 2;

  engine::UIText* titlePlayer = nullptr;
  engine::UIText* tButtonPlayAgain = nullptr;
  FinishCounter* finishCounter = nullptr;
  engine::GameObject* buttons = nullptr;
  engine::UIText* tMissionN = nullptr;
  ViewRaceScreenRacePreview* unitPlayer = nullptr;
  ViewRaceScreenRacePreview* unitAI = nullptr;

  void Open();
  void Close();
  void UpdatePlayerInfo();
  void UpdateAIInfo();
  void UpdateMissionInfo();
  void SetupButtonPlayAgain();
  void UpdateFinishCounterInfo() { finishCounter->UpdateView(); }
  void OpenSelectRaceScreen();
  void OpenMainMenu();

 private:
  engine::Routine ShowButtons();
};

class FinishScreen : public DialogScreen {
 public:
  FinishScreenPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void Close() override;
  void Initialize() override;
  void ProcessBackButton() override { OpenMainMenu(); }
  void OpenMainMenu();
};
