// The career result: the title, the experience gained toward the next rank,
// a promotion with its new rank and the race it unlocks, and the next
// mission, a retry or the main menu. The back key does nothing here: the
// player leaves by its buttons, which also settle a promotion.
#pragma once

#include <vector>

#include "engine/UIText.h"
#include "presentation/controls/ProgressBarView.h"
#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"
#include "presentation/screens/selectrace/SelectRaceScreenRace.h"

class IFinishScreenComp : public engine::Component {
 public:
  virtual void UpdateView() {}
  virtual void OnClose() {}
};

// Experience e toward the next rank's T, with g the mission's gain.
class FinishScreenCompExp : public IFinishScreenComp {
 public:
  engine::UIText* value = nullptr;
  ProgressBarViewNoAnimHor* bar = nullptr;

  void UpdateView() override;
};

class FinishScreenCompNewLevelExp : public IFinishScreenComp {
 public:
  engine::UIText* value = nullptr;
  ProgressBarViewNoAnimHor* bar = nullptr;

  void UpdateView() override;
};

class FinishScreenCompTitle : public IFinishScreenComp {
 public:
  engine::UIText* value = nullptr;

  void UpdateView() override;
};

class FinishScreenCompWinNoLevel : public IFinishScreenComp {
 public:
  FinishScreenCompExp* exp = nullptr;

  void UpdateView() override;
};

class FinishScreenCompLoseNoLevel : public IFinishScreenComp {
 public:
  FinishScreenCompExp* exp = nullptr;

  void UpdateView() override;
};

class FinishScreenCompWinNewLevel : public IFinishScreenComp {
 public:
  FinishScreenCompNewLevelExp* exp = nullptr;
  engine::UIText* tRank = nullptr;
  engine::UIImage* iRank = nullptr;

  void UpdateView() override;
};

class FinishScreenCompWinNewRace : public IFinishScreenComp {
 public:
  ViewRaceScreenRacePreview* raceView = nullptr;

  void UpdateView() override;
  void OnClose() override { raceView->OnClose(); }
  void ShowRaceInfoDialog();

 private:
  const sRace* Unlocked() const;
};

class FinishScreenCompNextButton : public IFinishScreenComp {
 public:
  void UpdateView() override;
  void OnClick();
};

class FinishScreenCompTryAgainButton : public IFinishScreenComp {
 public:
  void UpdateView() override;
  void OnClick();
};

class FinishScreenCompWinNewGameMode : public IFinishScreenComp {
 public:
  void UpdateView() override { gameObject().SetActive(false); }
  void OpenTrainMode();
};

class FinishScreenCareerPrefab : public ScreenPrefab {
 public:
  std::vector<IFinishScreenComp*> comps;

  void OpenMenu();
};

class FinishScreenCareer : public DialogScreen {
 public:
  FinishScreenCareerPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void Close() override;
  void Initialize() override;
  void UpdateView() override;
};
