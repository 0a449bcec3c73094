#pragma once

#include <string>

#include "text/ILangDoc.h"

// The lookup: the current language first, English when it lacks the text.
// The language manager owns both documents and points these at them.
class LanguageProvider {
 public:
  const std::string& GetString(LocalStrings s) const;

  const ILangDoc* langDoc = nullptr;   // the current language
  const ILangDoc* langBase = nullptr;  // the fallback, always English
};
