// The career: rank and experience toward the next rank, the next mission
// with both races, its difficulty and its goal, the career perks and the
// start button; once the top rank is reached, the ended-career block with a
// restart. The back key returns to the main menu.
#pragma once

#include <vector>

#include "core/flow/GameEnums.h"
#include "engine/UIText.h"
#include "presentation/controls/DifSkulls.h"
#include "presentation/controls/ProgressBarView.h"
#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"
#include "presentation/screens/selectrace/SelectRaceScreenRace.h"
#include "progress/career/CareerMissionsDictionary.h"

class CareerScreen;

// Starts a career mission: the battle, the map, and for the tutorial mission
// the tutorial from its first step on a map opened again for it.
namespace CareerMissionStart {
void StartNewGame(const CareerMission& m);
}

class ICareerScreenComp : public engine::Component {
 public:
  CareerScreen* screen = nullptr;

  virtual void UpdateView() {}
  virtual void OnClose() {}
};

class CareerScreenCompPlayerInfo : public ICareerScreenComp {
 public:
  engine::UIText* tExp = nullptr;
  engine::UIText* tRank = nullptr;
  engine::UIImage* iRank = nullptr;
  ProgressBarViewNoAnimHor* expBar = nullptr;

  void UpdateView() override;
};

// One race of the mission: its first unit's figure, which a tap explains.
class CareerScreenCompMissionUnit : public engine::Component {
 public:
  ViewRaceScreenRacePreview* unitView = nullptr;
  RaceKinds race = RaceKinds::Humans;

  void UpdateView(RaceKinds r);
  void OnClick();
  void OnClose();
};

class CareerScreenCompMission : public ICareerScreenComp {
 public:
  CareerScreenCompMissionUnit* unitPlayer = nullptr;
  CareerScreenCompMissionUnit* unitEnemy = nullptr;
  DifSkulls* difView = nullptr;
  engine::UIText* tGameMode = nullptr;
  engine::UIText* tGameModeWinDescr = nullptr;
  const CareerMission* mission = nullptr;

  void UpdateView() override;
  void OnClose() override;
  void UpdatePlayer();
  void UpdateEnemy();
  void UpdateDif();
  void UpdateGameMode();
  void SelectMission();
  void Switch(bool on) { gameObject().SetActive(on); }
};

// The career perks: the choice of a new one when it is due, else those held.
// The same button sits on every page of the single-battle selection.
class CareerScreenCompPerksButton : public ICareerScreenComp {
 public:
  void UpdateView() override;
  void OnClick();
};

class CareerScreenCompStartMissionButton : public ICareerScreenComp {
 public:
  const CareerMission* m = nullptr;

  void UpdateView() override;
  void StartMission();
};

class CareerScreenCompCareerIsEnded : public ICareerScreenComp {
 public:
  void UpdateView() override;
  void OnClickRestart();
  void Restart();
};

class CareerScreenCompSelectRaceButton : public ICareerScreenComp {
 public:
  void UpdateView() override;
  void StartMission();
};

class CareerScreenPrefab : public ScreenPrefab {
 public:
  std::vector<ICareerScreenComp*> comps;

  void Open() { smoothly->Show(); }
  void OpenMainMenu();
};

class CareerScreen : public DialogScreen {
 public:
  CareerScreenPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void Close() override;
  void Initialize() override;
  void UpdateView() override;
  void ProcessBackButton() override;
};
