#include "presentation/dialogs/PopUpDialogYesNoQuestion.h"

#include "core/flow/Sounds.h"

void PopUpDialogYesNoQuestion::Setup(const std::string& question, std::function<void()> onYes,
                                     std::function<void()> onNo) {
  text->SetText(question);
  OnYes = std::move(onYes);
  OnNo = std::move(onNo);
  bYes->SetActive(static_cast<bool>(OnYes));
}

void PopUpDialogYesNoQuestion::CliclYes() {
  GameSounds::Play(Sounds::Click);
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
