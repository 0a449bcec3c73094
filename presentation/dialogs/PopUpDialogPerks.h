// The career's perk dialogs: the choice of a new perk, the browser of the
// perks held, and the exchange of a held perk for another of its level. Each
// shows one perk at a time on a card, with arrows that wrap around; a choice
// or an exchange is written to the career and saved at once.
#pragma once

#include <vector>

#include "core/perks/PerksKinds.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "presentation/dialogs/IPopUpDialog.h"

struct sPerk;

// The read-only perk card.
class PerkInfoView : public engine::Component {
 public:
  PerksKinds perk = PerksKinds::None;
  engine::UIImage* iLevel = nullptr;
  engine::UIImage* iImage = nullptr;
  engine::UIText* tName = nullptr;
  engine::UIText* tDescr = nullptr;

  const sPerk& SPerk() const;
  // None changes nothing more.
  void UpdateView(PerksKinds shown);
  virtual void UpdateView();
  void UpdateLevel();
  void UpdateImage();
  void UpdateDesr();
  void UpdateName();
};

// The card with a choose button.
class PerkInfoChoseView : public PerkInfoView {
 public:
  engine::GameObject* bChose = nullptr;

  using PerkInfoView::UpdateView;
  void UpdateView() override {
    PerkInfoView::UpdateView();
    UpdateButtons();
  }
  void UpdateButtons() { bChose->SetActive(true); }
};

// The perks held, first to last.
class PopUpDialogPerks : public IPopUpDialog {
 public:
  engine::GameObject *bNext = nullptr, *bPrev = nullptr;
  PerksKinds curPerk = PerksKinds::None;
  PerkInfoView* infoView = nullptr;
  int curPerkNum = 0;

  void Show() override;
  void ShowFirst();
  void SelectCurPerk();
  void UpdatePerkInfo();
  void UpdateView();
  void UpdateButtons();
  void ShowNext();
  void ShowPrev();
  // Opens the exchange of the perk shown.
  void ChangePerk();
  const std::vector<PerksKinds>& AvPerks() const;
};

// Walks an offer of perks on a card with a choose button.
class PerkOfferDialog : public IPopUpDialog {
 public:
  PerkInfoChoseView* infoView = nullptr;
  std::vector<PerksKinds> avPerks;
  PerksKinds curPerk = PerksKinds::None;

  void UpdateView();
  void ShowNext();
  void ShowPrev();
  void Close() override;

 private:
  void Step(int by);
};

class PopupDialogChosePerk : public PerkOfferDialog {
 public:
  // The perks of the current rank's level; an empty offer closes at once.
  void Show() override;
  void SelectCurPerks();
  void Chose();
};

class PopupDialogChangePerk : public PerkOfferDialog {
 public:
  PerksKinds changedPerk = PerksKinds::None;

  // Opened on the perk being exchanged, among the perks of its level.
  using PerkOfferDialog::Show;
  void Show(PerksKinds changed);
  void SelectCurPerks();
  void Chose();
};
