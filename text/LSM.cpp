/*
 * Forwards each lookup to the language manager, or gives NOT_TRANSLATED without one.
 */
#include "text/LSM.h"

#include "text/LangManager.h"

const std::string& LSM::S(LocalStrings s) {
  const LangManager* manager = LangManager::Instance();
  return manager != nullptr ? manager->S(s) : ILangDoc::NOT_TRANSLATED;
}
