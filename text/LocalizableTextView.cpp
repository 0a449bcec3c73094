/*
 * Fills a scene label by its key's name, and quietly leaves it unchanged while there is no
 * LangManager instance.
 */
#include "text/LocalizableTextView.h"

#include "engine/UIText.h"
#include "text/LangManager.h"
#include "text/TextCase.h"

void LocalizableTextView::Localize() {
  auto* uiText = GetComponent<engine::UIText>();
  const LangManager* manager = LangManager::Instance();
  if (uiText == nullptr || manager == nullptr) return;
  uiText->SetText(capitals ? text::ToUpper(manager->S(id)) : manager->S(id));
}
