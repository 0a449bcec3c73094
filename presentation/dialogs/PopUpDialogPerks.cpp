/*
 * Drives the perk card over two kinds of list. The browser walks the career's own list by index,
 * while the offer dialogs walk a list fetched on opening and find their place by searching for the
 * perk shown. Stepping changes only the dialog's selection; the career is edited in the two Chose
 * methods, which save right after the edit.
 */
#include "presentation/dialogs/PopUpDialogPerks.h"

#include <algorithm>

#include "core/flow/FlowPorts.h"
#include "core/flow/PerksManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "presentation/dialogs/DialogsManager.h"
#include "progress/career/CareerManager.h"
#include "progress/career/CareerProcessor.h"

namespace {

// A reference, not a copy: Add and Del through it edit the career itself.
CareerPerks& Held() { return CareerManager::Instance()->career.perks; }

// The index `by` steps from `i` in a list of `n`, wrapping at both ends.
int Wrap(int i, int by, int n) { return n > 0 ? ((i + by) % n + n) % n : 0; }

}  // namespace

const sPerk& PerkInfoView::SPerk() const { return PerksManager::Instance()->dict->Get(perk); }

void PerkInfoView::UpdateView(PerksKinds shown) {
  perk = shown;
  if (perk == PerksKinds::None) return;
  // The virtual overload, so a card with a choose button refreshes that button too.
  UpdateView();
}

void PerkInfoView::UpdateView() {
  UpdateLevel();
  UpdateImage();
  UpdateDesr();
  UpdateName();
}

void PerkInfoView::UpdateLevel() {
  // Perk levels 1 to 5 wear the badges of unit levels 0 to 4.
  iLevel->SetSprite(UnitsManager::Instance()->assets->icons.at(static_cast<std::size_t>(SPerk().level - 1)));
}

void PerkInfoView::UpdateImage() { iImage->SetSprite(SPerk().imageChosen); }

void PerkInfoView::UpdateDesr() { tDescr->SetText(SPerk().Descr()); }

void PerkInfoView::UpdateName() { tName->SetText(SPerk().Name()); }

// ---- the perks held ----

const std::vector<PerksKinds>& PopUpDialogPerks::AvPerks() const { return Held().perks; }

void PopUpDialogPerks::Show() {
  ShowFirst();
  smoothly->Show();
  gameObject().SetActive(true);
}

void PopUpDialogPerks::ShowFirst() {
  curPerkNum = 0;
  SelectCurPerk();
  infoView->UpdateView(curPerk);
  UpdateButtons();
}

// An index outside the list, as index 0 is when no perk is held, selects None. The card then keeps
// its former content.
void PopUpDialogPerks::SelectCurPerk() {
  const std::vector<PerksKinds>& held = AvPerks();
  curPerk = curPerkNum >= 0 && curPerkNum < static_cast<int>(held.size()) ? held[static_cast<std::size_t>(curPerkNum)]
                                                                          : PerksKinds::None;
}

void PopUpDialogPerks::UpdatePerkInfo() { infoView->UpdateView(curPerk); }

void PopUpDialogPerks::UpdateView() {
  if (curPerk != PerksKinds::None) UpdatePerkInfo();
  UpdateButtons();
}

void PopUpDialogPerks::UpdateButtons() {
  const bool several = AvPerks().size() > 1;
  bNext->SetActive(several);
  bPrev->SetActive(several);
}

void PopUpDialogPerks::ShowNext() {
  GameSounds::Play(Sounds::Click);
  // Past the last perk comes the first: with three held, index 2 gives (2 + 1) % 3 = 0.
  curPerkNum = Wrap(curPerkNum, 1, static_cast<int>(AvPerks().size()));
  SelectCurPerk();
  UpdateView();
}

void PopUpDialogPerks::ShowPrev() {
  GameSounds::Play(Sounds::Click);
  // In C++ -1 % 3 is -1, so Wrap adds the count before the second remainder: from index 0 of
  // three, -1 + 3 = 2, the last perk.
  curPerkNum = Wrap(curPerkNum, -1, static_cast<int>(AvPerks().size()));
  SelectCurPerk();
  UpdateView();
}

void PopUpDialogPerks::ChangePerk() {
  Close();
  DialogsManager::Instance()->OpenDialogChangePerk(curPerk);
}

// ---- an offer ----

void PerkOfferDialog::UpdateView() { infoView->UpdateView(curPerk); }

void PerkOfferDialog::Step(int by) {
  GameSounds::Play(Sounds::Click);
  const auto at = std::find(avPerks.begin(), avPerks.end(), curPerk);
  // A perk that is not in the offer counts as standing at the first place, so a step forward from
  // it lands on the second perk if there is one. With an empty offer curPerk stays as it was.
  const int i = at == avPerks.end() ? 0 : static_cast<int>(at - avPerks.begin());
  if (!avPerks.empty()) curPerk = avPerks[static_cast<std::size_t>(Wrap(i, by, static_cast<int>(avPerks.size())))];
  UpdateView();
}

void PerkOfferDialog::ShowNext() { Step(1); }

void PerkOfferDialog::ShowPrev() { Step(-1); }

void PerkOfferDialog::Close() {
  avPerks.clear();
  IPopUpDialog::Close();
}

void PopupDialogChosePerk::Show() {
  GameSounds::Play(Sounds::NewPerk);
  smoothly->Show();
  gameObject().SetActive(true);
  // Comes after the dialog is shown, because an empty offer calls Close from inside.
  SelectCurPerks();
}

void PopupDialogChosePerk::SelectCurPerks() {
  avPerks = CareerProcessor::GetNewPerks();
  if (avPerks.empty()) {
    Close();
    return;
  }
  curPerk = avPerks.front();
  UpdateView();
}

void PopupDialogChosePerk::Chose() {
  GameSounds::Play(Sounds::Click);
  Held().Add(curPerk);
  FlowPorts::Save();
  Close();
}

void PopupDialogChangePerk::Show(PerksKinds changed) {
  GameSounds::Play(Sounds::NewPerk);
  smoothly->Show();
  gameObject().SetActive(true);
  // Must be set before SelectCurPerks, which builds the offer from it. curPerk then starts on the
  // same perk rather than on the first of the offer.
  changedPerk = changed;
  SelectCurPerks();
  curPerk = changedPerk;
  UpdateView();
}

void PopupDialogChangePerk::SelectCurPerks() { avPerks = CareerProcessor::GetPerksForChange(changedPerk); }

void PopupDialogChangePerk::Chose() {
  GameSounds::Play(Sounds::Click);
  // Deletion comes first because curPerk may still be changedPerk, when the player chose without
  // stepping; in the other order the deletion could take the perk just added.
  Held().Del(changedPerk);
  Held().Add(curPerk);
  FlowPorts::Save();
  DialogsManager::Instance()->OpenDialogPerks();
}
