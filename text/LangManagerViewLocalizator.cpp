/*
 * Goes through the parents, skipping null ones, and has each view found beneath them reread its
 * text.
 */
#include "text/LangManagerViewLocalizator.h"

#include "text/LocalizableTextView.h"

void LangManagerViewLocalizator::LocalizeViews() {
  for (engine::GameObject* parent : parents) {
    if (parent == nullptr) continue;
    for (LocalizableTextView* view : parent->GetComponentsInChildren<LocalizableTextView>(true)) {
      view->Localize();
    }
  }
}
