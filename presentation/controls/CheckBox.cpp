/*
 * A press sets isClick and a release over the same object runs onClick; the picture changes only
 * through SetState or UpdateView.
 */
#include "presentation/controls/CheckBox.h"

#include "presentation/controls/SimpleButton.h"

void CheckBox::ProcessClick() {
  if (onClick) onClick();
}

void CheckBox::SetState(bool on) {
  isOn = on;
  UpdateView();
}

void CheckBox::UpdateView() {
  if (image) image->SetSprite(isOn ? spriteOn : spriteOff);
}

void CheckBox::OnPointerUp() {
  if (isClick && IsUnderPointer(gameObject())) ProcessClick();
}
