// The single-battle selection, four pages shown one at a time: the player's
// race, the enemy's race (never the player's), the mode and the difficulty.
// Choosing the difficulty starts the battle. The back key returns to the
// main menu.
#pragma once

#include <vector>

#include "core/flow/GameEnums.h"
#include "core/units/RaceDictionary.h"
#include "presentation/controls/DifSkulls.h"
#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"
#include "presentation/screens/selectrace/SelectRaceScreenRace.h"

class CareerScreenCompPerksButton;
class SelectRaceScreenPrefab;

// A race page.
class SelectRaceScreenSelector : public engine::Component {
 public:
  // The card on this page; SetupRace passes it every change of curRace.
  SelectRaceScreenRace* raceView = nullptr;
  engine::Canvas* canvas = nullptr;
  CareerScreenCompPerksButton* perksButton = nullptr;
  // Points into the race dictionary and is not owned. Null when races is empty.
  const sRace* curRace = nullptr;
  std::vector<const sRace*> races;
  const sRace* unAvRace = nullptr;  // none on the player's page

  // Reads unAvRace, so SetupUnAvRace has to come first.
  void FillAvRaces();
  void ShowNext();
  void ShowPrev();
  void ShowFirst();
  void SetupRace(const sRace* race);
  // Only stores the race; the list keeps its old contents until FillAvRaces runs.
  void SetupUnAvRace(const sRace* race) { unAvRace = race; }
  // Unlike Show on the mode and difficulty pages, this refreshes nothing: the caller sets the card
  // up itself.
  void Show() { gameObject().SetActive(true); }
  void Close();
  void UpdateView();

 private:
  void Step(int by);
};

// The mode chooser: it keeps the chosen mode, draws its name, icon and win and loss conditions,
// and passes the confirmation on to the screen's content.
class SelectRaceScreenGameModeBlock : public engine::Component {
 public:
  engine::UIText* tGameMode_Name = nullptr;
  engine::UIText* tGameMode_DescrWin = nullptr;
  engine::UIText* tGameMode_DescrFail = nullptr;
  engine::UIImage* iconGameMode = nullptr;
  engine::GameObject* buttonSelectGameMode = nullptr;
  SelectRaceScreenPrefab* screenPrefab = nullptr;
  GameModes GameMode = GameModes::Survival;
  // The modes offered in the menu, in the dictionary's order. GameMode need not be among them;
  // stepping then enters the list at one end.
  std::vector<GameModes> avModes;

  void Initialize();
  void UpdateView();
  void ShowNext();
  void ShowPrev();
  void SelectGameMode();

 private:
  void Step(int by);
};

// The difficulty chooser. CurDif is the only state, and each change redraws the name, its colour,
// the arrows and the skulls from it.
class SelectRaceScreenDifModeBlock : public engine::Component {
 public:
  DifSkulls* skulls = nullptr;
  engine::UIText* textDif = nullptr;
  engine::UIImage* imageDif = nullptr;
  engine::GameObject* buttonNext = nullptr;
  engine::GameObject* buttonPrev = nullptr;
  DifKinds CurDif = DifKinds::Norm;

  void UpdateView();
  void ShowNext();
  void ShowPrev();
  void SetupDif(int dif);
};

// The page around the mode chooser. The choice itself lives in gameMode, which must be set before
// anything here is called.
class SelectRaceScreenModeSelector : public engine::Component {
 public:
  SelectRaceScreenGameModeBlock* gameMode = nullptr;
  engine::Canvas* canvas = nullptr;
  CareerScreenCompPerksButton* perksButton = nullptr;

  GameModes CurGameMode() const { return gameMode->GameMode; }
  void Initialize();
  void Show();
  void Close() { gameObject().SetActive(false); }
  void UpdateView();
};

// The page around the difficulty chooser, with the choice kept in dif. It has no confirm method,
// as its start button calls OnSelectDifficult on the content directly.
class SelectRaceScreenDifSelector : public engine::Component {
 public:
  SelectRaceScreenDifModeBlock* dif = nullptr;
  engine::Canvas* canvas = nullptr;
  CareerScreenCompPerksButton* perksButton = nullptr;

  DifKinds CurDif() const { return dif->CurDif; }
  void Initialize();
  void Show();
  void Close() { gameObject().SetActive(false); }
  void UpdateView();
};

// Owns the flow between the four pages. The public On and Back methods answer the buttons; the
// private To and Back methods do the swap once the content has faded out.
class SelectRaceScreenPrefab : public ScreenPrefab {
 public:
  // The fade speeds of the first opening and of the steps between pages.
  static constexpr float kOpenSpeed = 7;
  // Twice the opening speed, as each page turn needs a fade out and a fade in.
  static constexpr float kPageSpeed = 14;

  SelectRaceScreenSelector* playerSelector = nullptr;
  SelectRaceScreenSelector* enemySelector = nullptr;
  SelectRaceScreenDifSelector* difSelector = nullptr;
  SelectRaceScreenModeSelector* modeSelector = nullptr;

  void Initialize();
  void Open();
  void UpdateView();
  void Close();

  void OnSelectPlayerRace();
  void OnSelectEnemyRace();
  void OnSelectMode();
  void OnSelectDifficult();
  void BackToSelectPlayerRace();
  void BackToSelectEnemyRace();
  void BackToSelectMode();
  void OpenMainMenu();
  void PlayClick();

 private:
  // Click, fade out at the page speed, `then`, fade in.
  void Turn(void (SelectRaceScreenPrefab::*then)());
  void ToEnemyPage();
  void ToModePage();
  void ToDifPage();
  void StartBattle();
  void BackToPlayerPage();
  void BackToEnemyPage();
  void BackToModePage();
};

// The screen as ScreenManager sees it. It forwards to prefab, which must be set before any of
// these calls.
class SelectRaceScreen : public DialogScreen {
 public:
  SelectRaceScreenPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void Close() override;
  void Initialize() override;
  void UpdateView() override;
  void ProcessBackButton() override;
};
