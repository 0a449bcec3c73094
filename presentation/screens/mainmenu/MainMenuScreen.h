// The main menu: the hub every screen returns to. It offers the career,
// single battles, resuming or giving up a running battle, the sound switch,
// the language, the credits and the privacy page. The back key leaves the
// game (on the desktop; a phone would send the game to the background).
#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"
#include "text/Locals.h"

// Exactly one of the four groups of start buttons is shown: gr1 and gr1a
// before the career has any experience, gr2 and gr3 after; the "a" and the
// third group while a battle is running.
class MainMenuStartGameButtons : public engine::Component {
 public:
  engine::GameObject* gr1 = nullptr;
  engine::GameObject* gr1a = nullptr;
  engine::GameObject* gr2 = nullptr;
  engine::GameObject* gr3 = nullptr;

  void UpdateView();
  void StartBattle();
  void OpenCareerScreen();
  void Resume();
  void Capitulate();
  void RestartMission();
};

// The emblem's opening: played, with its sound, the first time the menu
// opens in a run; later openings show it at rest.
class LogoView : public engine::Component {
 public:
  static constexpr const char* kShownParameter = "isOpenShowed";

  bool isShowed = false;
  engine::Animator* animator = nullptr;  // on the emblem's object

  void UpdateState();
  void PlaySound();

 private:
  engine::Routine PlaySoundCor();
};

class ButtonSound : public engine::Component {
 public:
  engine::UIImage* image = nullptr;
  engine::Sprite sActive, sInactive;

  void UpdateView();
  void OnClick();
};

class LocalSelectorView : public engine::Component {
 public:
  engine::UIText* value = nullptr;

  void UpdateView();
  void Next();
  void Prev();
};

// The privacy page ships with the game, in each language: the game sends
// nothing anywhere, so there is no page on the web to point at.
namespace PrivacyPolicy {
// The page's resource path for a language.
const char* PagePath(Locals local);
// The file:// address of the shipped page for `local`, or empty when the
// game's files do not hold it.
std::string Address(Locals local);
}  // namespace PrivacyPolicy

class MainMenuPrefab : public ScreenPrefab {
 public:
  LocalSelectorView* localSelectorView = nullptr;
  ButtonSound* buttonSound = nullptr;
  MainMenuStartGameButtons* startGameButtons = nullptr;
  LogoView* logo = nullptr;

  void Open();
  void ShowTitles();
  void OpenPrivacyPolicy();
};

class MainMenuScreen : public DialogScreen {
 public:
  MainMenuPrefab* prefab = nullptr;  // set by the scene

  void Open(DialogScreen* from) override;
  void ProcessBackButton() override;
};
