/*
 * Looks its key name up through the language manager and writes the result into the UIText.
 */
#include "text/LocalizableTextView.h"

#include "engine/UIText.h"
#include "text/LangManager.h"

void LocalizableTextView::Localize() {
  auto* uiText = GetComponent<engine::UIText>();
  const LangManager* manager = LangManager::Instance();
  if (uiText == nullptr || manager == nullptr) return;
  uiText->SetText(manager->S(id));
}
