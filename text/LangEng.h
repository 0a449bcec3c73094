#pragma once

#include "text/ILangDoc.h"

// The English texts; also the fallback for a text another language lacks.
class LangEng : public ILangDoc {
 public:
  LangEng();
};
