// The science dialogs of the science mode: the choice of the human's next
// science, and the sciences either side has researched, on two tabs, with
// the target count and the progress toward the next one. Each shows one
// science at a time on a card, with arrows that wrap around.
#pragma once

#include <vector>

#include "core/science/ScienceKinds.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "presentation/dialogs/IPopUpDialog.h"

class Player;
struct sScience;
class PopupDialogCurSciences;

class PopupDialogCurSciencesScienceView : public engine::Component {
 public:
  ScienceKinds scienceKind = ScienceKinds::None;
  engine::UIText* tName = nullptr;
  engine::UIText* tDescr = nullptr;
  engine::UIImage* iImage = nullptr;

  const sScience& science() const;
  void Setup(ScienceKinds kind);
  void UpdateName();
  void UpdateImage();
  void UpdateDescr();
};

class PopupDialogCurSciencesTargetInfo : public engine::Component {
 public:
  engine::UIText* target = nullptr;
  engine::UIText* nextScience = nullptr;

  void UpdateTarget(const Player& side);
  void UpdateNextScience(const Player& side);
  void UpdateView(const Player& side);
};

// The YOUR and ENEMY tabs.
class PopUpDialogCurSciencesSwitcher : public engine::Component {
 public:
  engine::Color colorActivePlayer, colorActiveEnemy, colorPassive;
  engine::UIText* tYour = nullptr;
  engine::UIText* tEnemy = nullptr;
  PopupDialogCurSciences* dialog = nullptr;
  Player* curPlayer = nullptr;  // the side shown; none after a close

  void ShowPlayer();
  void ShowEnemy();
  void ProcessChoose();
  void OnClose() { curPlayer = nullptr; }

 private:
  void ShowSide(Player& side, engine::Color your, engine::Color enemy);
};

// Shared by both: the list walked and the card.
class ScienceListDialog : public IPopUpDialog {
 public:
  PopupDialogCurSciencesScienceView* scienceView = nullptr;
  engine::GameObject* selectButtons = nullptr;  // both arrows
  std::vector<ScienceKinds> avSciences;
  ScienceKinds curScience = ScienceKinds::None;

  void ShowNext();
  void ShowPrev();
  virtual void UpdateView();

 protected:
  // The first science of `list`, or a close when there is none.
  void Select(std::vector<ScienceKinds> list);
};

class PopupDialogChoseScience : public ScienceListDialog {
 public:
  void Show() override;
  void SelectCurSciences();
  // Learns the science shown and closes.
  void Chose();
  void Close() override;
};

class PopupDialogCurSciences : public ScienceListDialog {
 public:
  PopupDialogCurSciencesTargetInfo* targetInfo = nullptr;
  PopUpDialogCurSciencesSwitcher* switcher = nullptr;
  Player* curPlayer = nullptr;

  // Opens on the human's tab.
  void Show() override;
  void SelectPlayer(Player& side);
  void SelectCurSciences();
  void UpdateView() override;
  void Close() override;
};
