/*
 * Fills and closes a yes-or-no question. Setup stores both actions and arranges the buttons; a
 * click moves its own action into a local, lets Close clear the stored pair, then runs the local.
 */
#include "presentation/dialogs/PopUpDialogYesNoQuestion.h"

#include "core/flow/Sounds.h"
#include "engine/Canvas.h"

void PopUpDialogYesNoQuestion::Setup(const std::string& question, std::function<void()> onYes,
                                     std::function<void()> onNo) {
  text->SetText(question);
  OnYes = std::move(onYes);
  OnNo = std::move(onNo);
  bYes->SetActive(static_cast<bool>(OnYes));
  PlaceNo(!OnYes);
}

void PopUpDialogYesNoQuestion::PlaceNo(bool alone) {
  auto* no = bNo ? bNo->GetComponent<engine::UIRect>() : nullptr;
  const auto* yes = bYes->GetComponent<engine::UIRect>();
  if (!no || !yes) return;
  if (!placed_) {
    // Read once, before No has been moved; a later reading could take the middle for its usual
    // place. With Yes at -150 and No at 150, alone it stands at 0.
    noBesideYes_ = no->anchoredPosition.x;
    noAlone_ = (yes->anchoredPosition.x + noBesideYes_) / 2;
    placed_ = true;
  }
  // Both the rectangle and the transform, which the canvas's layout set from it.
  const float x = alone ? noAlone_ : noBesideYes_;
  const engine::Vec3 at = bNo->transform().localPosition();
  bNo->transform().SetLocalPosition({at.x + x - no->anchoredPosition.x, at.y, at.z});
  no->anchoredPosition.x = x;
}

void PopUpDialogYesNoQuestion::CliclYes() {
  GameSounds::Play(Sounds::Click);
  // Close empties OnYes, so the action has to be moved out first.
  std::function<void()> yes = std::move(OnYes);
  Close();
  if (yes) yes();
}

void PopUpDialogYesNoQuestion::ClickNo() {
  GameSounds::Play(Sounds::Click);
  std::function<void()> no = std::move(OnNo);
  Close();
  if (no) no();
}

void PopUpDialogYesNoQuestion::Close() {
  OnYes = nullptr;
  OnNo = nullptr;
  IPopUpDialog::Close();
}
