/*
 * Finds a key's text without copying it or adding missing keys.
 */
#include "text/ILangDoc.h"

const std::string& ILangDoc::GetString(LocalStrings s) const {
  auto it = dictionary.find(s);
  return it == dictionary.end() ? NOT_TRANSLATED : it->second;
}
