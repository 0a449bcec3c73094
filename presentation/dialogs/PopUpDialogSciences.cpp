/*
 * Walks lists of sciences on a card, one for choosing and one for looking at either side's
 * collection. In the second, a tab press goes from the switcher to SelectPlayer, which loads that
 * side's list and refreshes card and target lines. The switcher and the dialog each remember the
 * side shown, and closing clears both. An empty list closes the dialog from within Select, so
 * callers must look at avSciences before they draw.
 */
#include "presentation/dialogs/PopUpDialogSciences.h"

#include <algorithm>
#include <string>

#include "core/flow/IAIManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/ScienceManager.h"
#include "core/flow/Sounds.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "text/LSM.h"
#include "text/TextCase.h"

namespace {

Player& Human() { return *PlayerManager::Instance()->player; }
Player& Opponent() { return *IAIManager::Instance()->player; }

}  // namespace

// ---- the card and the target lines ----

const sScience& PopupDialogCurSciencesScienceView::science() const {
  return ScienceManager::Instance()->scienceDict->GetSScience(scienceKind);
}

void PopupDialogCurSciencesScienceView::Setup(ScienceKinds kind) {
  // Stored first: the three updates look the science up through it.
  scienceKind = kind;
  UpdateName();
  UpdateImage();
  UpdateDescr();
}

void PopupDialogCurSciencesScienceView::UpdateName() { tName->SetText(text::ToUpper(science().Name())); }

void PopupDialogCurSciencesScienceView::UpdateImage() { iImage->SetSprite(science().image); }

void PopupDialogCurSciencesScienceView::UpdateDescr() { tDescr->SetText(science().Descr()); }

void PopupDialogCurSciencesTargetInfo::UpdateTarget(const Player& side) {
  // Sides are told apart by address, so this has to be the opponent's own Player object; a copy
  // would get the human's label.
  const LocalStrings label = &side == &Opponent() ? LocalStrings::Label_Sciences_CurDialog_Target_ValuesEnemy
                                                  : LocalStrings::Label_Sciences_CurDialog_Target_Values;
  target->SetText(LSM::S(label) + std::to_string(side.scienceCollection.GetCurSciencesCount()) + "/" +
                  std::to_string(ScienceCommandsProcessor::GetTargetSciencesCount(side)));
}

void PopupDialogCurSciencesTargetInfo::UpdateNextScience(const Player& side) {
  nextScience->SetText(LSM::S(LocalStrings::Label_Sciences_CurDialog_Target_NextScience) +
                       std::to_string(side.scienceCounter.curPoints) + "/" +
                       std::to_string(ScienceCommandsProcessor::GetNextSciencePrice(side)));
}

void PopupDialogCurSciencesTargetInfo::UpdateView(const Player& side) {
  UpdateTarget(side);
  UpdateNextScience(side);
}

// ---- the tabs ----

void PopUpDialogCurSciencesSwitcher::ShowSide(Player& side, engine::Color your, engine::Color enemy) {
  // Pressing the tab already shown does nothing. This is why a close must reset curPlayer:
  // otherwise the next opening on the same side would stop here and load no list.
  if (curPlayer == &side) return;
  // Recorded before SelectPlayer, which closes the dialog when the side has no sciences. That
  // close resets the pointer to null, and setting it afterwards would undo the reset.
  curPlayer = &side;
  tYour->color = your.WithAlpha(tYour->color.a);
  tEnemy->color = enemy.WithAlpha(tEnemy->color.a);
  dialog->SelectPlayer(side);
}

void PopUpDialogCurSciencesSwitcher::ShowPlayer() { ShowSide(Human(), colorActivePlayer, colorPassive); }

void PopUpDialogCurSciencesSwitcher::ShowEnemy() { ShowSide(Opponent(), colorPassive, colorActiveEnemy); }

void PopUpDialogCurSciencesSwitcher::ProcessChoose() {
  // Goes past the same-side check of the tabs, so the current side's list is read again, starting
  // from its first science.
  if (curPlayer) dialog->SelectPlayer(*curPlayer);
}

// ---- the list ----

void ScienceListDialog::Select(std::vector<ScienceKinds> list) {
  avSciences = std::move(list);
  if (avSciences.empty()) {
    // Virtual: the dialog's own Close runs and drops its state. curScience keeps its former value.
    Close();
    return;
  }
  curScience = avSciences.front();
}

void ScienceListDialog::UpdateView() {
  selectButtons->SetActive(avSciences.size() > 1);
  scienceView->Setup(curScience);
}

void ScienceListDialog::ShowNext() {
  GameSounds::Play(Sounds::Click);
  const auto at = std::find(avSciences.begin(), avSciences.end(), curScience);
  // After the last science comes the first. A curScience missing from the list stays selected, and
  // the card is just drawn again.
  if (at != avSciences.end()) curScience = std::next(at) == avSciences.end() ? avSciences.front() : *std::next(at);
  UpdateView();
}

void ScienceListDialog::ShowPrev() {
  GameSounds::Play(Sounds::Click);
  const auto at = std::find(avSciences.begin(), avSciences.end(), curScience);
  // The mirror of ShowNext: stepping back from the first of three sciences shows the third.
  if (at != avSciences.end()) curScience = at == avSciences.begin() ? avSciences.back() : *std::prev(at);
  UpdateView();
}

void PopupDialogChoseScience::Show() {
  smoothly->Show();
  gameObject().SetActive(true);
  SelectCurSciences();
  if (!avSciences.empty()) UpdateView();
}

void PopupDialogChoseScience::SelectCurSciences() { Select(ScienceCommandsProcessor::GetAvSciences(Human())); }

void PopupDialogChoseScience::Chose() {
  ScienceCommandsProcessor::ProcessNewScienceSelect(Human(), curScience);
  Close();
}

void PopupDialogChoseScience::Close() {
  avSciences.clear();
  IPopUpDialog::Close();
}

void PopupDialogCurSciences::Show() {
  smoothly->Show();
  gameObject().SetActive(true);
  switcher->ShowPlayer();
}

void PopupDialogCurSciences::SelectPlayer(Player& side) {
  curPlayer = &side;
  SelectCurSciences();
  // Select may have closed the dialog, which sets curPlayer to null, and UpdateView follows that
  // pointer.
  if (!avSciences.empty()) UpdateView();
}

// Select takes its list by value, so clearing avSciences on close leaves the side's own collection
// untouched.
void PopupDialogCurSciences::SelectCurSciences() { Select(curPlayer->scienceCollection.sciences); }

void PopupDialogCurSciences::UpdateView() {
  ScienceListDialog::UpdateView();
  targetInfo->UpdateView(*curPlayer);
}

void PopupDialogCurSciences::Close() {
  switcher->OnClose();
  avSciences.clear();
  curPlayer = nullptr;
  IPopUpDialog::Close();
}
