// A language document: the language's short name and its texts by key.
#pragma once

#include <string>
#include <unordered_map>

#include "text/LocalStrings.h"

class ILangDoc {
 public:
  // What a missing text shows.
  static inline const std::string NOT_TRANSLATED = "N_T";

  virtual ~ILangDoc() = default;

  // The text of `s`, or NOT_TRANSLATED when this document has none.
  const std::string& GetString(LocalStrings s) const;

  std::string name;  // shown by the language selector
  std::unordered_map<LocalStrings, std::string> dictionary;
};
