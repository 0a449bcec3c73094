/*
 * Checks the order in which a text is looked up: the current document, then the base document,
 * then the marker "N_T". The fixture fills two small documents by hand, so the gaps are known and
 * do not depend on the game's real texts.
 */
#include <gtest/gtest.h>

#include "text/LanguageProvider.h"

namespace {

// A Russian document that lacks one text and holds the marker as another.
class LanguageProviderFallback : public testing::Test {
 protected:
  void SetUp() override {
    eng.dictionary = {{LocalStrings::Button_Next, "NEXT"},
                      {LocalStrings::Button_Tutorial, "TUTORIAL"},
                      {LocalStrings::Rank_0_n, "Dogface"}};
    // Button_Tutorial is left out and Rank_0_n holds the marker; both count as untranslated and
    // must fall through to English.
    rus.dictionary = {{LocalStrings::Button_Next, "ДАЛЕЕ"}, {LocalStrings::Rank_0_n, ILangDoc::NOT_TRANSLATED}};
    provider.langDoc = &rus;
    provider.langBase = &eng;
  }

  ILangDoc eng;
  ILangDoc rus;
  LanguageProvider provider;
};

TEST_F(LanguageProviderFallback, CurrentLanguageFirstThenEnglishThenTheMarker) {
  EXPECT_EQ(provider.GetString(LocalStrings::Button_Next), "ДАЛЕЕ");
  EXPECT_EQ(provider.GetString(LocalStrings::Button_Tutorial), "TUTORIAL");
  EXPECT_EQ(provider.GetString(LocalStrings::Rank_0_n), "Dogface");
  // Button_Battle is in neither document, so the search runs out and the marker is the answer.
  EXPECT_EQ(provider.GetString(LocalStrings::Button_Battle), "N_T");
  EXPECT_EQ(provider.GetString(LocalStrings::None), "N_T");
}

// Here both pointers refer to the same document, so a key it lacks must still end in the marker.
TEST_F(LanguageProviderFallback, EnglishCurrentNeedsNoSecondDocument) {
  provider.langDoc = &eng;
  EXPECT_EQ(provider.GetString(LocalStrings::Button_Next), "NEXT");
  EXPECT_EQ(provider.GetString(LocalStrings::Button_Battle), "N_T");
}

TEST(LangDocument, MissingKeyGivesTheMarker) {
  ILangDoc doc;
  doc.dictionary[LocalStrings::Rank_1_n] = "War-dog";
  EXPECT_EQ(doc.GetString(LocalStrings::Rank_1_n), "War-dog");
  EXPECT_EQ(doc.GetString(LocalStrings::Rank_2_n), ILangDoc::NOT_TRANSLATED);
  EXPECT_EQ(ILangDoc::NOT_TRANSLATED, "N_T");
}

}  // namespace
