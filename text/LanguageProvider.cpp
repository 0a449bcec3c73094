/*
 * Asks the current document, then the fallback; a text equal to NOT_TRANSLATED counts as missing.
 */
#include "text/LanguageProvider.h"

const std::string& LanguageProvider::GetString(LocalStrings s) const {
  if (langDoc != nullptr) {
    const std::string& text = langDoc->GetString(s);
    if (text != ILangDoc::NOT_TRANSLATED) return text;
  }
  return langBase != nullptr ? langBase->GetString(s) : ILangDoc::NOT_TRANSLATED;
}
