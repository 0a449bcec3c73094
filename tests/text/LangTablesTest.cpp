/*
 * Checks the English and Russian documents against the shared text table. The first tests cover
 * the whole table: both documents hold exactly the table's keys, no text is empty or the marker,
 * and names and keys map to each other one to one. The parameterised suites then pin chosen texts
 * word for word, with the expected wording written out here, so a change to such a text in the
 * table must be repeated in this file.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "text/LangEng.h"
#include "text/LangRus.h"
#include "text/TextTable.h"

namespace {

using Keys = std::set<LocalStrings>;

// Collects the keys into an ordered set, so documents compare equal whatever order their
// dictionaries hold the entries in.
Keys KeysOf(const ILangDoc& doc) {
  Keys keys;
  for (const auto& [key, text] : doc.dictionary) keys.insert(key);
  return keys;
}

// Presence of a key is not enough, so the test goes on to the texts: a key could be stored with an
// empty string or with the marker as its text and still pass the comparison of keys.
TEST(LangTables, BothDocumentsHoldEveryKeyButNoneWithARealText) {
  const LangEng eng;
  const LangRus rus;
  // The table is the reference: comparing both documents with it catches a missing key as well as
  // an extra one, even if both documents had the same gap.
  Keys all;
  for (const text::TextRow& row : text::TextTable()) all.insert(row.key);

  EXPECT_EQ(KeysOf(eng), all);
  EXPECT_EQ(KeysOf(rus), all);
  EXPECT_FALSE(all.contains(LocalStrings::None));
  // Every key is in the table: the last one sits right before None.
  EXPECT_EQ(static_cast<int>(text::TextTable().back().key) + 1, static_cast<int>(LocalStrings::None));

  // The casts give both pointers one type; without them the braced list could not be deduced, as
  // &eng and &rus point to different classes.
  for (const ILangDoc* doc : {static_cast<const ILangDoc*>(&eng), static_cast<const ILangDoc*>(&rus)}) {
    for (const text::TextRow& row : text::TextTable()) {
      const std::string& s = doc->GetString(row.key);
      EXPECT_FALSE(s.empty()) << doc->name << " " << row.name;
      // GetString answers the marker for a missing key too, so this catches both a gap and a
      // marker stored as text.
      EXPECT_NE(s, ILangDoc::NOT_TRANSLATED) << doc->name << " " << row.name;
    }
  }
}

TEST(LangTables, DocumentNames) {
  EXPECT_EQ(LangEng().name, "ENG");
  EXPECT_EQ(LangRus().name, "РУС");
}

// Lookup by name can give back the right key only if no two rows share a name, so uniqueness and
// the round trip from name to key are checked together.
TEST(LangTables, NamesAreTheKeysOwnNamesAndUnique) {
  std::set<std::string_view> names;
  for (const text::TextRow& row : text::TextTable()) {
    // insert reports false in second when the name was already there, which is how a duplicate
    // shows up.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_EQ(text::KeyByName(row.name), row.key) << row.name;
  }
  EXPECT_EQ(text::KeyByName("Rank_6_n"), LocalStrings::Rank_6_n);
  // None has no row in the table, so its name finds no key, although the enumerator exists.
  EXPECT_EQ(text::KeyByName("None"), std::nullopt);
}

// One key with its wording in both languages, kept as literals and not read from the table, so the
// comparison is independent of it.
struct ExactText {
  LocalStrings key;
  const char* eng;
  const char* rus;
};

class LangTablesExact : public testing::TestWithParam<ExactText> {};

// Cases are named after their key.
std::string KeyName(LocalStrings key) {
  // Searches the rows one by one. GoogleTest needs unique case names, so a key may appear only
  // once within a suite that is named through this function.
  for (const text::TextRow& row : text::TextTable()) {
    if (row.key == key) return std::string(row.name);
  }
  return "None";
}

// The temporary document lives until the whole comparison has ended, so the text taken from it
// stays valid. The comparison is by content, down to the last space.
TEST_P(LangTablesExact, TextIsExactlyTheGamesOwn) {
  EXPECT_EQ(LangEng().GetString(GetParam().key), GetParam().eng);
  EXPECT_EQ(LangRus().GetString(GetParam().key), GetParam().rus);
}

// Spaces, line breaks and punctuation count: "Owner: " keeps its trailing space, and
// Label_Career_Finish_Fail_NoLevel has a space after the line break in English but none in
// Russian. Adjacent literals join into one string, so the long texts can be wrapped freely. Some
// texts, such as "max", are the same in both languages.
INSTANTIATE_TEST_SUITE_P(
    Chosen, LangTablesExact,
    testing::Values(
        ExactText{LocalStrings::Rank_6_n, "Master", "Повелитель"},
        ExactText{LocalStrings::Button_Next, "NEXT", "ДАЛЕЕ"},
        ExactText{LocalStrings::Label_Player_Turn, "Skip", "Пропустить"},
        ExactText{LocalStrings::Label_YouLose, "You lost...", "Ты проиграл("},
        ExactText{LocalStrings::Label_MainMenu_Title, "ORVANTA", "ORVANTA"},
        ExactText{LocalStrings::Label_UnitInfo_Max, "max", "max"},
        ExactText{LocalStrings::Label_UnitInfo_RadMeasure, "st.", "кл."},
        ExactText{LocalStrings::Label_Career_SelectRaceButton, "BATTLE!", "К тренировкам"},
        ExactText{LocalStrings::Label_CityPopup_Owner, "Owner: ", "Владелец: "},
        ExactText{LocalStrings::Label_AI_WavesCounterDialog_ResBase, "- base: ", "- базово: "},
        ExactText{LocalStrings::Label_AI_WavesCounterDialog_ResOil, " - from oil: ", " - от нефти: "},
        ExactText{LocalStrings::Label_Sciences_Map_NotAvScience,
                  "To improve, it is necessary to explore the science 'Army' to the level: ",
                  "Для улучшения необходимо прокачать науку 'Армия' до уровня: "},
        ExactText{LocalStrings::Label_Career_Finish_Fail_NoLevel,
                  "Do not despair!\n A bit of perseverance and you will succeed!",
                  "Не отчаивайся!\nНемного настойчивости и у тебя всё получится!"},
        ExactText{LocalStrings::Label_CityPopup_d,
                  "- Urban growth occurs every few moves. \n\n- The new units are created from the city "
                  "population.\n\n- At the same time, the population decreases by 1.\n\n- At the capture the "
                  "population decreases on 1.\n\n- When the population decreases to 0, the city disappears.",
                  "- Прирост городов происходит произвольно, раз в несколько ходов. \n\n- Новые юниты создаются "
                  "из населения города.\n\n- При этом население уменьшается на 1.\n\n- При захвате население "
                  "уменьшается на 1.\n\n- При уменьшении населения до 0 город исчезает."},
        ExactText{LocalStrings::GameMode_Science_d_fail, "The enemy will win if studied a target science the first.",
                  "Враг победит, изучив науку, или уничтожив твоё сопротивление."},
        ExactText{LocalStrings::Race_Atlants_d,
                  "Water makes them stronger, and land weaker. They can move between water cells",
                  "Вода делает их сильнее, а суша слабее. Могут перемещаться между клетками воды"},
        ExactText{LocalStrings::Units_Humans3_n, "Rocket launcher", "Катюша"},
        ExactText{LocalStrings::Units_Atlants5_n, "Whale", "Рыба-Кит"},
        ExactText{LocalStrings::Bonuses_Resources_n, "Resourses", "Ресурсы"},
        ExactText{LocalStrings::Bonuses_Upgrade_d, "+ 1 level!", "+ Уровень!"},
        ExactText{LocalStrings::Perk_GetAnomalies_e, "Collect anomalies that you explore",
                  "Нет исследуемых тобой аномалий."},
        ExactText{LocalStrings::Perk_Label_Button_Hide_Perks, "HIDE PERKS", "СКРЫТЬ ПЕРКИ"},
        ExactText{LocalStrings::Science_Win_n, "VICTORY!", "Победа!"},
        ExactText{LocalStrings::Tutorial_m_DestroyEnemies, "Enemy received help. Destroy them all!",
                  "Врагу прислали подмогу. Уничтожь их всех!"}),
    [](const auto& info) { return KeyName(info.param.key); });

// Descriptions worded once for the battle tables; the dialogs must show the same words.
class LangTablesSharedEnglish : public testing::TestWithParam<std::pair<LocalStrings, const char*>> {};

// Only the English document is compared here; these cases carry no Russian wording.
TEST_P(LangTablesSharedEnglish, EnglishMatchesTheTableWording) {
  EXPECT_EQ(LangEng().GetString(GetParam().first), GetParam().second);
}

// The prefix Chosen can be used again because the full name includes the suite:
// Chosen/LangTablesSharedEnglish.EnglishMatchesTheTableWording/Race_Monsters_d, for example.
INSTANTIATE_TEST_SUITE_P(
    Chosen, LangTablesSharedEnglish,
    testing::Values(
        std::pair{LocalStrings::Race_Monsters_d, "The base treats the wounded within a radius of three cells"},
        std::pair{LocalStrings::Surfaces_Water_d,
                  "Penalty to the power of the unit: -1. Not all units can walk on water."},
        std::pair{LocalStrings::Surfaces_Town_d, "The population allows you to create new units."},
        std::pair{LocalStrings::Bonuses_NewUnit_d, "Take the new fighters!"},
        std::pair{LocalStrings::Perk_Rocket_d, "Causes damage to the enemy(5 damage)."},
        std::pair{LocalStrings::Science_SuperGrowth_d, "No need to spend people to hire soldier.s"},
        std::pair{LocalStrings::Science_Contrattack_d, "Units respond to distance attacks"}),
    [](const auto& info) { return KeyName(info.param.first); });

}  // namespace
