#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Manager.h"
#include "text/ILangDoc.h"
#include "text/LanguageProvider.h"
#include "text/Locals.h"

class LangManagerViewLocalizator;

// Owns both language documents and the lookup, picks the language from the
// device at every start (the saved one is never applied), switches it on
// request and re-localises the marked scene texts.
class LangManager : public engine::Manager<LangManager> {
 public:
  LangManager();

  void Initialize() override;

  // Makes `local` current and re-localises the marked views.
  void ChoseLocal(Locals local);
  // The start-up choice: Russian on a Russian device, English otherwise.
  void ChoseLocalByDefault();

  Locals local() const { return local_; }
  const ILangDoc& GetCurLocal() const { return GetLocal(local_); }
  const ILangDoc& GetLocal(Locals local) const;

  // The language selector steps through avLocals and wraps at both ends.
  Locals NextLocal(Locals from) const { return StepLocal(from, 1); }
  Locals PreviousLocal(Locals from) const { return StepLocal(from, -1); }

  const std::string& S(LocalStrings s) const;
  // By the key's exact name, as scene texts carry it; "N_T" for any other string.
  const std::string& S(std::string_view name) const;

  // "ru_RU.UTF-8", "ru" and the like are Russian; anything else is English.
  static Locals LocalFromSystemLocale(std::string_view locale);

  LangManagerViewLocalizator* viewLocalizator = nullptr;  // set with the scene
  std::vector<Locals> avLocals;                           // the selector's order
  std::unique_ptr<LanguageProvider> languageProvider;
  std::unique_ptr<ILangDoc> langRus;
  std::unique_ptr<ILangDoc> langEng;

 private:
  Locals StepLocal(Locals from, int step) const;

  Locals local_ = Locals::Eng;
};
