// The pieces of the battle HUD around the board. Each shows or hides itself
// from the battle being played and redraws from the live game state.
#pragma once

#include <string>
#include <vector>

#include "core/flow/GameEnums.h"
#include "core/units/UnitEnums.h"
#include "engine/Animator.h"
#include "engine/Bus.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "presentation/controls/ProgressBarView.h"
#include "presentation/hud/InterfaceComp.h"
#include "presentation/pools/PrefabUnitView.h"

class Player;
class Cell;

// A piece that hears its value's channels only while it is shown; the next
// refresh brings a hidden one back.
class ListeningComp : public InterfaceComp {
 protected:
  void OnEnable() override { Listen(); }
  void OnDisable() override { subscriptions_.Clear(); }
  virtual void Listen() = 0;
  engine::Subscriptions subscriptions_{engine::bus()};
};

class PlayerEnergyCounter : public InterfaceComp {
 public:
  ProgressBarViewHorAnim* bar = nullptr;

  void UpdateView() override;
  void Initialize() override;

 private:
  engine::Subscriptions subscriptions_{engine::bus()};
};

class PlayerNewUnitView : public InterfaceComp {
 public:
  engine::Sprite bgActive, bgInActive;
  engine::UIImage* bg = nullptr;
  engine::Transform* unitPlace = nullptr;     // the figure hangs under it
  PrefabUnitView* prefabUnitView = nullptr;  // empty until the first refresh

  void UpdateView() override;
  void Initialize() override;
  void UpdatePrefabView();
  void CreateUnit(UnitKinds unitKind);
  void FreeUnit();
  void UpdatePrefabUnitAnimState();

 private:
  engine::Subscriptions subscriptions_{engine::bus()};
};

// The whose-turn sign, which is also the skip button.
class PlayerTurnInfo : public InterfaceComp {
 public:
  engine::UIImage* image = nullptr;
  engine::Sprite sPlayer, sEnemy;
  engine::UIText* label = nullptr;  // may be empty: what the sign says

  void UpdateView() override;
  void Initialize() override;
  void SwitchUnactive();
  // The sign's tap.
  void NextTurn();

 private:
  void Draw(bool playerSign);
  engine::Subscriptions subscriptions_{engine::bus()};
};

class AIEnergyCounter : public ListeningComp {
 public:
  ProgressBarViewHorAnim* bar = nullptr;
  std::vector<engine::UIImage*> sEvilsCount;  // one icon per unit of the next wave
  engine::UIImage* sEvilLevel = nullptr;      // their level

  void UpdateView() override;
  void UpdateBar();
  void UpdateEvilLevel();
  void UpdateEvilsCount();
  // The counter's tap.
  void OnClick();

 protected:
  void Listen() override;
};

// The goal counters share their tap: the mission's description.
class GoalCounter : public ListeningComp {
 public:
  void OnClick();

 protected:
  // Shown in the battles won by `kind`; true when shown.
  bool ShowFor(int winConditionsKind);
  void Listen() override {}
};

class PlayerKilledEnemiesCounter : public GoalCounter {
 public:
  engine::UIText* value = nullptr;
  engine::Transform* sirenPlace = nullptr;

  void UpdateView() override;
  // What is left to destroy; never below 0.
  static int EnemiesLeft();

 protected:
  void Listen() override;
};

class PlayerCapturedDerricksCounter : public GoalCounter {
 public:
  engine::UIText* value = nullptr;

  void UpdateView() override;

 protected:
  void Listen() override;
};

class PlayerCapturedPeopleCounter : public GoalCounter {
 public:
  engine::UIText* value = nullptr;

  void UpdateView() override;
  void OnTownChange() { UpdateView(); }

 protected:
  void Listen() override;
};

class PlayerTacticsCouner : public GoalCounter {
 public:
  void UpdateView() override;
};

class PlayerScienceCounterView : public InterfaceComp {
 public:
  ProgressBarViewHorAnim* bar = nullptr;
  engine::UIImage* buttonImage = nullptr;
  engine::Sprite spriteButton, spriteButtonNewScience;
  engine::Animator* barAnimator = nullptr;
  std::string sNewScience = "NewScience";

  void UpdateView() override;
  void Initialize() override;
  void UpdateBar();
  void UpdateButton();
  void OnScienceChange(Player* player);
  // The button's tap.
  void OnClick();

 private:
  engine::Subscriptions subscriptions_{engine::bus()};
};

class TutorialInfoButton : public InterfaceComp {
 public:
  void UpdateView() override;
  void OnClick();
};

// Shows the tutorial's task and runs its cursor while the map shows the
// tutorial; stops the cursor when it goes.
class InterfaceViewTutorialAnimationComp : public InterfaceComp {
 public:
  void UpdateView() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// "a/b", as the two-number counters show it.
std::string CounterText(int a, int b);
