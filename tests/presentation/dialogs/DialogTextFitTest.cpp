// Every dialog with the longest texts it can be given, in both languages, on
// a small phone screen: each text fits its box, no word broken, inside the
// dialog's panel. The metric is wider than the game's font, to be safe.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/targets/AIManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/PerksManager.h"
#include "core/flow/ScienceManager.h"
#include "core/flow/UnitsManager.h"
#include "core/modes/GameModesDict.h"
#include "presentation/assets/UiArt.h"
#include "presentation/dialogs/PopUpDialogPerks.h"
#include "presentation/dialogs/PopUpDialogSciences.h"
#include "progress/career/CareerManager.h"
#include "tests/presentation/dialogs/DialogsFixture.h"
#include "text/LSM.h"

namespace {

using K = PopUpDialogKinds;

// DejaVu Sans averages about 0.55 of its size across Latin and Cyrillic text,
// capitals more: 0.62 (0.68 bold) leaves a margin.
class WideMeasurer : public engine::ApproxTextMeasurer {
 public:
  // Counts code points, not bytes, since a Cyrillic letter takes two bytes in UTF-8. Ten
  // characters at 20 pixels give 10 * 20 * 0.62 = 124, or 136 in bold.
  float Width(std::string_view utf8, int pixelSize, bool bold) const override {
    return static_cast<float>(engine::CountCodePoints(utf8)) * static_cast<float>(pixelSize) * (bold ? 0.68f : 0.62f);
  }
};

// Draws nothing but lays texts out with the wide metric. It owns the measurer, so the reference it
// returns lives as long as the renderer does.
class WideRenderer : public engine::NullRenderer {
 public:
  const engine::ITextMeasurer& measurer() const override { return wide_; }

 private:
  WideMeasurer wide_;
};

// The first field ends up in the test's name, the second picks the language the world starts in.
struct Locale {
  const char* name;
  const char* locale;
};

class DialogTextFitTest : public DialogsFixture, public ::testing::WithParamInterface<Locale> {
 protected:
  // The options go to the base class because the language has to be known when the world is built.
  // Options can run that early because it is static, as is GetParam.
  DialogTextFitTest() : DialogsFixture(Options()) {
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
    // Half the fixture's 1080 x 1920 in both directions. The renderer and the input are given the
    // same size so that they agree on the screen.
    small.SetOutputSize({540, 960});
    world.engine().input().screen = {540, 960};
  }
  static WorldOptions Options() {
    WorldOptions o;
    o.locale = GetParam().locale;
    return o;
  }

  // Every text drawn lies inside the panel drawn, and fits its own box.
  void ExpectTextsFit(const std::string& what) {
    // Longer than the one-second fades, so a dialog that was just replaced is gone and adds
    // neither its panel nor its texts to the draws.
    world.advance(1.2f);
    engine::SceneRenderer().Render(world.engine().scene(), small);
    // A dialog may stand on the normal or the see-through panel, so a sprite with either id
    // counts.
    const engine::SpriteId panels[] = {engine::InternSprite(UiArt::kPanel.path),
                                       engine::InternSprite(UiArt::kPanelTransparent.path)};
    engine::Rect panel{};
    int texts = 0;
    for (const auto& d : small.draws()) {
      if (d.kind == engine::NullRenderer::Draw::Kind::Sprite && (d.sprite == panels[0] || d.sprite == panels[1])) {
        // The last panel drawn wins, so the rectangle belongs to the topmost one.
        panel = d.rect;
      }
    }
    // Stops here when no panel was drawn; the bounds below would otherwise be compared with an
    // empty rectangle.
    ASSERT_GT(panel.width, 0) << what;
    for (const auto& d : small.draws()) {
      if (d.kind != engine::NullRenderer::Draw::Kind::Text) continue;
      const engine::TextDraw& t = small.TextOf(d);
      const engine::TextLayout& l = *t.layout;
      ++texts;
      SCOPED_TRACE(what + ": \"" + std::string(t.text) + "\"");
      EXPECT_TRUE(l.fits);
      // This marker stands in for a text that has no string, so finding it means that a
      // translation is absent.
      EXPECT_EQ(std::string(t.text).find("N_T"), std::string::npos);
      // The layout's edges are relative to the text's origin, so the two are added to get screen
      // pixels. Half a pixel is allowed for rounding.
      EXPECT_GE(t.origin.x + l.left, panel.x - 0.5f);
      EXPECT_GE(t.origin.y + l.top, panel.y - 0.5f);
      EXPECT_LE(t.origin.x + l.right, panel.x + panel.width + 0.5f);
      EXPECT_LE(t.origin.y + l.bottom, panel.y + panel.height + 0.5f);
      // Readable on a small phone.
      EXPECT_GE(l.pixelSize, 12);
    }
    // Keeps the loop from passing without having checked a text.
    EXPECT_GT(texts, 0) << what;
  }

  WideRenderer small;
};

TEST_P(DialogTextFitTest, MessagesAndQuestions) {
  for (LocalStrings key : {LocalStrings::Label_Message_UnitHasNoPower, LocalStrings::Perk_Label_PerkDegradationMessage,
                           LocalStrings::Label_LastCitizenQuestion, LocalStrings::Label_Message_NewUnitHasNoPopulationToCreate}) {
    dialogs().OpenDialogMessage(LSM::S(key));
    ExpectTextsFit("message");
    dialogs().OpenDialogMessageTutorial(LSM::S(key));
    ExpectTextsFit("tutorial");
  }
  for (LocalStrings key : {LocalStrings::Tutorial_m_AttackForUpgrade, LocalStrings::Tutorial_m_UnitInfo}) {
    dialogs().OpenDialogMessageTutorial(LSM::S(key));
    ExpectTextsFit("tutorial");
  }
  dialogs().OpenDialogYesNoQuestion(LSM::S(LocalStrings::Label_Career_RestartQuestion), [] {}, nullptr);
  ExpectTextsFit("question");
  std::string longest;
  // Finds the longest science name in the current language, again by code points: by bytes, a
  // Russian name would count about double. Its length is what stretches the notice below.
  for (ScienceKinds s : ScienceManager::Instance()->scienceDict->Order()) {
    const std::string name = ScienceManager::Instance()->scienceDict->GetSScience(s).Name();
    if (engine::CountCodePoints(name) > engine::CountCodePoints(longest)) longest = name;
  }
  dialogs().OpenDialogYesNoQuestion(LSM::S(LocalStrings::Label_Sciences_OnNewEnemyScience_Message) + longest, nullptr,
                                    nullptr);
  ExpectTextsFit("science notice");
  dialogs().OpenDialogTitles();
  ExpectTextsFit("credits");
}

TEST_P(DialogTextFitTest, InformationDialogs) {
  Cell& c = world.cell(2, 4);
  c.place.town = std::make_unique<CellTown>();
  c.place.town->owner = &world.opponent();
  // The owner's name is shown only for a captured town, so without this the line would be a mere
  // dash.
  c.place.town->isCaptured = true;
  dialogs().OpenDialogTownInfo(c);
  ExpectTextsFit("town");
  c.place.anomaly = std::make_unique<CellAnomaly>();
  dialogs().OpenDialogAnomalyInfo(c);
  ExpectTextsFit("anomaly");
  *AIManager::Instance()->waveCounter = {3, 11, 10, 2, 2};
  // The counter set above gives two-digit numbers, 10/11, and the level shown is one more than the
  // stored 2. State 3 picks the state's own line.
  dialogs().OpenAICounter();
  ExpectTextsFit("counter");
  // Goes by the dictionary's own order, so a mode added there is measured without a change here.
  for (GameModes m : GameModeManager::Instance()->dictionary->order) {
    dialogs().OpenDialogMissionInfo(m);
    ExpectTextsFit("mode " + std::to_string(static_cast<int>(m)));
  }
  // Casts 0 to 6 to race kinds, so this bound has to follow the enum when races are added or
  // removed.
  for (int r = 0; r < 7; ++r) {
    dialogs().OpenDialogRaceInfo(static_cast<RaceKinds>(r));
    ExpectTextsFit("race " + std::to_string(r));
  }
}

TEST_P(DialogTextFitTest, EveryUnitType) {
  // Depends on the unit kinds being numbered from 0 without gaps up to the count.
  for (int k = 0; k < kUnitKindCount; ++k) {
    dialogs().OpenDialogUnitInfo(UnitsManager::Instance()->dictionary->GetSUnit(static_cast<UnitKinds>(k)));
    ExpectTextsFit("unit " + std::to_string(k));
  }
}

TEST_P(DialogTextFitTest, EveryPerkAndScience) {
  for (PerksKinds p : PerksManager::Instance()->dict->Order()) {
    dialogs().OpenDialogChangePerk(p);
    ExpectTextsFit("perk " + std::to_string(static_cast<int>(p)));
  }
  // Replaces whatever the career held, so the dialog lists this one perk.
  CareerManager::Instance()->career.perks.perks = {PerksKinds::NuclearBomb};
  dialogs().OpenDialogPerks();
  ExpectTextsFit("perks held");
  for (ScienceKinds s : ScienceManager::Instance()->scienceDict->Order()) {
    // The science to be measured goes second, behind Army2, and ShowNext then steps the dialog on
    // from the first entry.
    world.human().scienceCollection.sciences = {ScienceKinds::Army2, s};
    dialogs().OpenDialogCurSciences();
    Dialog<PopupDialogCurSciences>(K::CurrentSciences).ShowNext();
    ExpectTextsFit("science " + std::to_string(static_cast<int>(s)));
  }
}

// The third argument names the runs by language. GoogleTest takes only letters, digits and
// underscores there, so the locale string itself could not serve.
INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogTextFitTest,
                         ::testing::Values(Locale{"English", "en_US.UTF-8"}, Locale{"Russian", "ru_RU.UTF-8"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
