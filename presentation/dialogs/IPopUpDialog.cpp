/*
 * Hands a dialog's showing and closing to its fade control, which calls back when the fade-out is
 * over.
 */
#include "presentation/dialogs/IPopUpDialog.h"

#include "core/flow/Sounds.h"

void IPopUpDialog::Initialize() { smoothly->Initialize(); }

void IPopUpDialog::Show() {
  // The alpha drops to 0 before the object is enabled, so no opaque frame shows.
  smoothly->Show();
  gameObject().SetActive(true);
}

void IPopUpDialog::OnCloseClick() {
  GameSounds::Play(Sounds::Click);
  Close();
}

void IPopUpDialog::Close() {
  smoothly->Hide([this] { CloseNow(); });
}

void IPopUpDialog::CloseNow() { gameObject().SetActive(false); }
