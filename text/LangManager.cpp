/*
 * Builds both documents and the lookup, then routes a key or a key name through that lookup to its
 * text. Initialize has to create the provider and both documents before a language is chosen,
 * since the choice dereferences one of them. Until the provider exists, lookups give
 * NOT_TRANSLATED.
 */
#include "text/LangManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "text/LangEng.h"
#include "text/LangManagerViewLocalizator.h"
#include "text/LangRus.h"
#include "text/TextTable.h"

LangManager::LangManager() : avLocals{Locals::Rus, Locals::Eng} {}

void LangManager::Initialize() {
  isloaded = false;
  Publish();
  languageProvider = std::make_unique<LanguageProvider>();
  KeepAlive();
  langRus = std::make_unique<LangRus>();
  langEng = std::make_unique<LangEng>();
  languageProvider->langBase = langEng.get();
  ChoseLocalByDefault();
  isloaded = true;
}

void LangManager::ChoseLocal(Locals local) {
  local_ = local;
  // The lookup must point at the new document before the views refresh, because they read their
  // texts back through S.
  if (languageProvider != nullptr) languageProvider->langDoc = &GetLocal(local);
  if (viewLocalizator != nullptr) viewLocalizator->LocalizeViews();
}

void LangManager::ChoseLocalByDefault() {
  ChoseLocal(LocalFromSystemLocale(engine::device().SystemLocale()));
}

const ILangDoc& LangManager::GetLocal(Locals local) const {
  return local == Locals::Eng ? *langEng : *langRus;
}

Locals LangManager::StepLocal(Locals from, int step) const {
  if (avLocals.empty()) return from;
  const auto count = static_cast<int>(avLocals.size());
  const auto found = std::find(avLocals.begin(), avLocals.end(), from);
  const int index = found == avLocals.end() ? 0 : static_cast<int>(found - avLocals.begin());
  // The second remainder keeps a backward step in range: from index 0 with step -1 and two
  // languages, (-1 + 2) % 2 = 1.
  return avLocals[static_cast<std::size_t>(((index + step) % count + count) % count)];
}

const std::string& LangManager::S(LocalStrings s) const {
  return languageProvider != nullptr ? languageProvider->GetString(s) : ILangDoc::NOT_TRANSLATED;
}

const std::string& LangManager::S(std::string_view name) const {
  const auto key = text::KeyByName(name);
  return key ? S(*key) : ILangDoc::NOT_TRANSLATED;
}

Locals LangManager::LocalFromSystemLocale(std::string_view locale) {
  return locale.starts_with("ru") ? Locals::Rus : Locals::Eng;
}
