/*
 * Checks how the language manager picks a language from the device locale, answers lookups by key
 * and by key name, steps through its languages and fills views. A test builds a LangWorld and
 * calls Start, which initialises the manager; before that there is no instance and LSM::S answers
 * the marker "N_T". ChoseLocal then switches the language that both the manager's S and the static
 * LSM::S read. In the view tests a localizator, attached before Start, writes the texts into
 * marked views under its parents, at start-up and again on a change of language.
 */
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "engine/UIText.h"
#include "tests/text/LangWorld.h"
#include "text/LSM.h"
#include "text/LangManagerViewLocalizator.h"
#include "text/LocalizableTextView.h"

namespace {

struct LocaleCase {
  const char* locale;
  Locals expected;
};

class LangManagerStartup : public testing::TestWithParam<LocaleCase> {};

// Each locale runs in a world of its own, so no language carries over from the case before. A
// looked-up text is checked besides the enum: a manager that reports Rus but serves the English
// document fails.
TEST_P(LangManagerStartup, LanguageFollowsTheDevice) {
  LangWorld world(GetParam().locale);
  LangManager& lang = world.Start();
  const bool russian = GetParam().expected == Locals::Rus;

  EXPECT_EQ(lang.local(), GetParam().expected);
  EXPECT_EQ(lang.GetCurLocal().name, russian ? "РУС" : "ENG");
  EXPECT_EQ(LSM::S(LocalStrings::Rank_6_n), russian ? "Повелитель" : "Master");
}

// The language part decides, not the region: ru_UA gives Rus while uk_UA gives Eng. A lone "r"
// does not count as "ru", and an empty locale ends in English just as an unsupported language
// does.
INSTANTIATE_TEST_SUITE_P(Locales, LangManagerStartup,
                         testing::Values(LocaleCase{"ru_RU.UTF-8", Locals::Rus}, LocaleCase{"ru_RU", Locals::Rus},
                                         LocaleCase{"ru", Locals::Rus}, LocaleCase{"ru_UA.UTF-8", Locals::Rus},
                                         LocaleCase{"en_US.UTF-8", Locals::Eng}, LocaleCase{"en_GB", Locals::Eng},
                                         LocaleCase{"de_DE", Locals::Eng}, LocaleCase{"de_DE.UTF-8", Locals::Eng},
                                         LocaleCase{"C", Locals::Eng}, LocaleCase{"C.UTF-8", Locals::Eng},
                                         LocaleCase{"POSIX", Locals::Eng}, LocaleCase{"", Locals::Eng},
                                         LocaleCase{"uk_UA.UTF-8", Locals::Eng}, LocaleCase{"r", Locals::Eng}),
                         [](const auto& info) {
                           // GoogleTest wants case names that are unique, not empty and made of
                           // letters, digits and underscores: "ru_RU.UTF-8" becomes "ru_RU_UTF_8",
                           // and the empty locale is called "empty".
                           std::string name;
                           // isalnum is undefined for negative values, which a plain char may
                           // hold, hence the cast.
                           for (char c : std::string(info.param.locale)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name.empty() ? std::string("empty") : name;
                         });

TEST(LangManagerStart, PublishesItselfAndStaysForTheWholeRun) {
  LangWorld world;
  // The world has created the manager but not initialised it. The check also relies on the
  // previous world having reset the static instances when it was destroyed.
  EXPECT_EQ(LangManager::Instance(), nullptr);
  EXPECT_EQ(LSM::S(LocalStrings::Button_Next), "N_T");  // nothing to ask yet

  LangManager& lang = world.Start();
  EXPECT_EQ(LangManager::Instance(), &lang);
  EXPECT_TRUE(lang.isloaded);
  EXPECT_TRUE(lang.gameObject().keepAlive);
  // The fallback document is the manager's own English one, compared by address and not by
  // content.
  EXPECT_EQ(lang.languageProvider->langBase, lang.langEng.get());
  EXPECT_EQ(lang.GetLocal(Locals::Rus).name, "РУС");
  EXPECT_EQ(lang.GetLocal(Locals::Eng).name, "ENG");
}

TEST(LangManagerLookup, KeyNamesAreExactAndCaseSensitive) {
  LangWorld world;
  LangManager& lang = world.Start();
  EXPECT_EQ(lang.S("Button_Next"), "NEXT");
  EXPECT_EQ(lang.S(LocalStrings::Button_Next), "NEXT");
  // Near misses: wrong case, a stray space at either end, a bare prefix, the enum's None and the
  // marker itself.
  for (const char* wrong : {"button_next", "BUTTON_NEXT", "Button_Next ", " Button_Next", "Button_", "Nothing", "",
                            "None", "N_T"}) {
    EXPECT_EQ(lang.S(wrong), "N_T") << '"' << wrong << '"';
  }
  lang.ChoseLocal(Locals::Rus);
  EXPECT_EQ(lang.S("Button_Next"), "ДАЛЕЕ");
  EXPECT_EQ(lang.S("button_next"), "N_T");
}

TEST(LangManagerLookup, EveryKeyByItsNameGivesItsText) {
  LangWorld world("ru_RU.UTF-8");
  LangManager& lang = world.Start();
// The included list expands TEXT for its entries, giving one check per entry, so the macro must be
// defined before the include. #key turns the enumerator into the very string that is looked up.
#define TEXT(key, eng, rus) EXPECT_EQ(lang.S(#key), std::string(rus)) << #key;
#include "text/Strings.def"
}

TEST(LangManagerLookup, ChoosingSwitchesEveryLookupAndNoneIsAlwaysTheMarker) {
  LangWorld world;
  LangManager& lang = world.Start();
  // The world starts in English and the list returns to Rus at the end, so a switch that works
  // only once fails.
  for (Locals local : {Locals::Rus, Locals::Eng, Locals::Rus}) {
    lang.ChoseLocal(local);
    const bool russian = local == Locals::Rus;
    EXPECT_EQ(lang.local(), local);
    EXPECT_EQ(lang.GetCurLocal().name, russian ? "РУС" : "ENG");
    EXPECT_EQ(LSM::S(LocalStrings::Label_Career_SelectRaceButton), russian ? "К тренировкам" : "BATTLE!");
    EXPECT_EQ(LSM::S(LocalStrings::None), "N_T");
    EXPECT_EQ(lang.S(LocalStrings::None), "N_T");
  }
}

TEST(LangSelector, WrapsAroundBothWays) {
  LangWorld world;
  LangManager& lang = world.Start();
  // The steps below depend on this order, so another list stops the test here. With two entries, a
  // step either way lands on the other one.
  ASSERT_EQ(lang.avLocals, (std::vector<Locals>{Locals::Rus, Locals::Eng}));
  EXPECT_EQ(lang.NextLocal(Locals::Eng), Locals::Rus);
  EXPECT_EQ(lang.PreviousLocal(Locals::Eng), Locals::Rus);
  EXPECT_EQ(lang.NextLocal(Locals::Rus), Locals::Eng);
  EXPECT_EQ(lang.PreviousLocal(Locals::Rus), Locals::Eng);
}

// Direction matters once the list is longer than two.
TEST(LangSelector, StepsInListOrder) {
  LangWorld world;
  LangManager& lang = world.Start();
  lang.avLocals = {Locals::Eng, Locals::Rus, Locals::Eng, Locals::Rus};
  EXPECT_EQ(lang.NextLocal(Locals::Eng), Locals::Rus);
  EXPECT_EQ(lang.PreviousLocal(Locals::Eng), Locals::Rus);  // from the first entry back to the last
  // With a single entry both directions wrap back to that same entry.
  lang.avLocals = {Locals::Rus};
  EXPECT_EQ(lang.NextLocal(Locals::Rus), Locals::Rus);
  EXPECT_EQ(lang.PreviousLocal(Locals::Rus), Locals::Rus);
}

// A screen with marked texts, some inactive, and one text outside the marked parents.
class LocalizableViews : public testing::Test {
 protected:
  // Puts the text and its marker on the same object, where localising looks for the text. The
  // returned text stays empty until something localises it.
  engine::UIText& AddText(engine::GameObject& parent, const std::string& name, const std::string& id) {
    engine::GameObject& object = world.scene().CreateObject(name, &parent);
    auto& uiText = object.AddComponent<engine::UIText>();
    object.AddComponent<LocalizableTextView>().id = id;
    return uiText;
  }

  // Must be declared before the three references: members are initialised in declaration order,
  // and these are created in the world's scene.
  LangWorld world{"ru_RU.UTF-8"};
  engine::GameObject& menu = world.scene().CreateObject("MainMenu");
  engine::GameObject& career = world.scene().CreateObject("Career");
  engine::GameObject& other = world.scene().CreateObject("Other");
};

TEST_F(LocalizableViews, StartUpAndEveryChangeRelocaliseMarkedViewsInactiveOnesToo) {
  engine::UIText& next = AddText(menu, "Next", "Button_Next");
  engine::GameObject& hidden = world.scene().CreateObject("Hidden", &career);
  // Sits below two inactive objects, Hidden and Career, so a search limited to active ones would
  // miss it.
  engine::UIText& deep = AddText(hidden, "Restart", "Label_Career_RestartButton");
  hidden.SetActive(false);
  career.SetActive(false);
  engine::UIText& wrongId = AddText(menu, "Typo", "button_next");
  // Has a valid id but lies under a parent that is not given to the localizator; the preset text
  // shows whether anything wrote to it.
  engine::UIText& outside = AddText(other, "Outside", "Button_Next");
  outside.SetText("untouched");
  // A marked view with no text on its object is skipped.
  world.scene().CreateObject("Bare", &menu).AddComponent<LocalizableTextView>().id = "Button_Next";

  // Wired up before Start because the first localisation happens during initialisation; attached
  // later, the views would still be empty at the checks that follow.
  auto& localizator = world.manager->gameObject().AddComponent<LangManagerViewLocalizator>();
  localizator.parents = {&menu, &career};
  world.manager->viewLocalizator = &localizator;

  world.Start();
  EXPECT_EQ(next.text(), "ДАЛЕЕ");
  EXPECT_EQ(deep.text(), "ПЕРЕИГРАТЬ");
  EXPECT_EQ(wrongId.text(), "N_T");

  world.manager->ChoseLocal(Locals::Eng);
  EXPECT_EQ(next.text(), "NEXT");
  EXPECT_EQ(deep.text(), "RESTART");
  EXPECT_EQ(wrongId.text(), "N_T");
  EXPECT_EQ(outside.text(), "untouched");

  career.SetActive(true);
  hidden.SetActive(true);
  EXPECT_EQ(deep.text(), "RESTART");  // already in English when its screen opens
}

TEST_F(LocalizableViews, ChoosingWithoutALocalizatorStillSwitchesTheLookup) {
  engine::UIText& next = AddText(menu, "Next", "Button_Next");
  LangManager& lang = world.Start();
  lang.ChoseLocal(Locals::Eng);
  // The lookup has switched, but with no localizator nobody pushes the text, so the view is still
  // empty until Localize is called on it directly.
  EXPECT_EQ(next.text(), "");
  EXPECT_EQ(LSM::S(LocalStrings::Button_Next), "NEXT");
  next.gameObject().GetComponent<LocalizableTextView>()->Localize();
  EXPECT_EQ(next.text(), "NEXT");
}

}  // namespace
