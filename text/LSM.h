#pragma once

#include <string>

#include "text/LocalStrings.h"

// The text lookup nearly all code uses: the text of a key in the current
// language. Ask at the moment the text is shown, so it follows a change of
// language.
class LSM {
 public:
  static const std::string& S(LocalStrings s);
};
