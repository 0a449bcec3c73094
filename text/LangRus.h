#pragma once

#include "text/ILangDoc.h"

// The Russian texts.
class LangRus : public ILangDoc {
 public:
  LangRus();
};
