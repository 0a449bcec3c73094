// The dialogs drawn by the window backend on a small and a large phone
// screen, in English and Russian: the unit information, a question without
// Yes, the opponent's counter in each state's colour. No text pixel lands
// outside its panel, and every shot is readable (tests/sdl/support/Readable.h);
// two dialogs are kept as goldens. The shots stay in the build tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "ai/targets/AIManager.h"
#include "core/flow/UnitsManager.h"
#include "presentation/assets/AssetsManager.h"
#include "presentation/dialogs/PopUpDialogInfo.h"
#include "presentation/dialogs/PopUpDialogUnitInfo.h"
#include "presentation/dialogs/PopUpDialogYesNoQuestion.h"
#include "progress/career/CareerManager.h"
#include "tests/presentation/dialogs/DialogsFixture.h"
#include "tests/sdl/support/Readable.h"
#include "tests/sdl/support/Screenshots.h"
#include "text/LSM.h"

namespace {

using K = PopUpDialogKinds;

// `name` goes into the shot file names and the test names, `locale` into the world's options.
// gtest takes only letters, digits and underscores in a parameter name, so `name` must keep to
// those.
struct Language {
  const char* name;
  const char* locale;
};
// KeepsGoldens() compares with the name "English"; under another name the golden comparisons would
// be skipped without a failure.
constexpr Language kLanguages[] = {{"English", "en_US.UTF-8"}, {"Russian", "ru_RU.UTF-8"}};
// Both are 9:16 screens. Shot and test names carry the width alone, so two sizes of equal width
// would overwrite each other's shots and clash as test names.
constexpr engine::ScreenSize kSizes[] = {{540, 960}, {1440, 2560}};

using Param = std::tuple<Language, engine::ScreenSize>;

// Each test opens a dialog, has Shoot() draw, save and check it, then measures pixels of the
// returned frame against boxes computed from the scene. Those boxes and text masks belong to the
// scene as it stood when shot, so they are taken before time moves on or another dialog opens.
class DialogScreenshots : public DialogsFixture, public ::testing::WithParamInterface<Param> {
 protected:
  // The base is built before any member of this class, so its options come from a static function
  // that reads only the test parameter. The body runs last, with the world, the roots and the
  // screen already there.
  DialogScreenshots() : DialogsFixture(Options()) {
    engine::Camera::main->backgroundColor = {0.13f, 0.2f, 0.17f, 1};
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  }
  static WorldOptions Options() {
    WorldOptions o;
    o.locale = std::get<0>(GetParam()).locale;
    return o;
  }
  static engine::ScreenSize Size() { return std::get<1>(GetParam()); }
  // The goldens are kept for the small screen in English.
  static bool KeepsGoldens() { return Size().width == 540 && std::get<0>(GetParam()).name == std::string("English"); }
  std::string Name(const std::string& what) const {
    return "dialog_" + what + "_" + std::get<0>(GetParam()).name + "_" + std::to_string(Size().width);
  }

  // The open dialog after its fade, drawn and saved.
  shots::RgbaImage Shoot(const std::string& what) {
    world.advance(1.2f);
    shots::RgbaImage frame = screen.Shoot(world.engine().scene());
    shots::Save(frame, Name(what));
    // Saved before it is checked, so an unreadable frame can still be looked at. It is an EXPECT
    // because gtest's ASSERT macros return without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(shots::Readable(screen, world.engine().scene())) << Name(what);
    return frame;
  }
  // The same frame with `texts` switched off: where it differs, those texts drew.
  std::vector<bool> TextPixels(const shots::RgbaImage& frame, const std::vector<engine::UIText*>& texts) {
    // `frame` must show the scene as it stands now: anything else that changed since it was drawn
    // would count as text too.
    return shots::TextMask(screen, world.engine().scene(), frame, texts);
  }
  // A built part's rectangle on the screen.
  shots::Box OnScreen(const engine::GameObject& obj) const { return shots::OnScreen(obj, Size()); }
  // The dialog needs a child named "Panel", since the result is dereferenced at once.
  static engine::GameObject& PanelOf(IPopUpDialog& d) { return *d.gameObject().FindChild("Panel"); }
  static std::vector<engine::UIText*> TextsOf(IPopUpDialog& d) {
    return d.gameObject().GetComponentsInChildren<engine::UIText>();
  }

  // Every text pixel of the dialog lies within its panel, and there are some.
  void ExpectTextInsidePanel(const shots::RgbaImage& frame, IPopUpDialog& d) {
    const std::vector<bool> mask = TextPixels(frame, TextsOf(d));
    // The panel's box is half open: with x = 40 and width = 460 it holds columns 40 to 499, and a
    // text pixel in column 500 counts as outside.
    const shots::Box panel = OnScreen(PanelOf(d));
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        // The mask is one row after another: in a frame 540 wide, pixel (10, 2) is entry 2 * 540 +
        // 10 = 1090.
        if (!mask[static_cast<std::size_t>(y) * frame.width + x]) continue;
        const bool in = x >= panel.x && x < panel.x + panel.width && y >= panel.y && y < panel.y + panel.height;
        (in ? inside : outside)++;
      }
    }
    // Without this floor a dialog that drew no text would pass, as it has no pixel outside either.
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
  }

  // Declared before `screen`, so the roots are in place when the screen is built and outlive it.
  shots::ScopedRoots roots{shots::GameRoots()};
  shots::OffscreenScreen screen{Size()};
};

TEST_P(DialogScreenshots, TheUnitInformation) {
  // One dialog object serves all three kinds: the reference is taken once, and each opening fills
  // the same dialog anew.
  auto& info = Dialog<PopUpDialogUnitInfo>(K::UnitInfo);
  for (const UnitKinds kind : {UnitKinds::Humans4, UnitKinds::Atlants5, UnitKinds::Cosmo4}) {
    dialogs().OpenDialogUnitInfo(UnitsManager::Instance()->dictionary->GetSUnit(kind));
    const shots::RgbaImage frame = Shoot("unitinfo_" + std::to_string(static_cast<int>(kind)));
    ExpectTextInsidePanel(frame, info);
    // The figure is drawn in its box (the game's figures keep a margin inside
    // their square: the Fighter covers an eighth of it).
    const shots::Box figure = OnScreen(*info.unitPlace->gameObject().parent());
    // The mean of a 4 x 4 patch just inside the box's corner stands for its bare background, so
    // the patch must stay clear of the figure. The bound of 0.1 sits a little under the eighth
    // (0.125) that the smallest figure covers.
    EXPECT_GT(shots::InkShare(frame, figure, shots::Mean(frame, {figure.x + 2, figure.y + 2, 4, 4}), 30), 0.1);
  }
  // A parameter's name shows clear of the figure and of the values it
  // explains.
  info.parDescrView->Show(LocalStrings::Label_UnitInfo_RadAttack);
  // Still the dialog of the last kind in the loop, now with the parameter's name showing.
  const shots::RgbaImage named = Shoot("unitinfo_parameter");
  ExpectTextInsidePanel(named, info);
  const shots::Box hint = OnScreen(info.parDescrView->gameObject());
  // The comparisons are strict, so boxes that only touch do not overlap: one from 0 to 10 and one
  // starting at 10 give 10 < 10, which is false.
  auto overlap = [](const shots::Box& a, const shots::Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  // The hint is held against the whole box around the figure, which is stricter than against the
  // figure's own pixels.
  EXPECT_FALSE(overlap(hint, OnScreen(*info.unitPlace->gameObject().parent()))) << "over the figure";
  for (engine::UIText* value : {info.tPower, info.tAttack, info.tRadMove, info.tRadAttack}) {
    EXPECT_FALSE(overlap(hint, OnScreen(value->gameObject()))) << "over " << value->text();
  }
}

// The question is opened with a null first callback and an empty second one, which leaves No as
// the only answer.
TEST_P(DialogScreenshots, AQuestionWithoutYes) {
  auto& q = Dialog<PopUpDialogYesNoQuestion>(K::YesNoQuestion);
  dialogs().OpenDialogYesNoQuestion(LSM::S(LocalStrings::Label_Sciences_OnNewEnemyScience_Message) +
                                        LSM::S(LocalStrings::Science_AncientPower_n),
                                    nullptr, [] {});
  const shots::RgbaImage frame = Shoot("question_without_yes");
  ExpectTextInsidePanel(frame, q);
  // One red No in the middle, and nothing green where Yes would be.
  const shots::Box no = OnScreen(*q.bNo);
  // Two pixels of slack either way: on the 540 screen the button's middle may lie from 268 to 272.
  EXPECT_NEAR(no.x + no.width / 2.0, Size().width / 2.0, 2);
  const shots::Box panel = OnScreen(PanelOf(q));
  int green = 0, red = 0;
  // The rows are those of No but the columns span the whole panel, so a Yes to the left or right
  // of No at the same height would be found.
  for (int y = no.y; y < no.y + no.height; ++y) {
    for (int x = panel.x; x < panel.x + panel.width; ++x) {
      const shots::Rgb8 p = shots::PixelAt(frame, x, y);
      // Each comparison adds 0 or 1. A pixel (40, 160, 60) counts as green, since 160 > 100 and
      // 160 > 90; a duller (40, 90, 60) does not, since 90 is not above 100.
      green += p.g > p.r + 60 && p.g > p.b + 30;
      red += p.r > p.g + 80 && p.r > p.b + 60;
    }
  }
  EXPECT_EQ(green, 0);
  EXPECT_GT(red, 1000);
  // True for one of the four language and size pairs; the other three rest on the pixel checks
  // above.
  if (KeepsGoldens()) {
    EXPECT_TRUE(shots::MatchesGolden(frame, "dialog_question_without_yes", 8));
  }
}

// Each state's wave counter is written before the dialog opens, then the colour drawn is matched
// to the palette. For state 3 the counter is {3, 5, 5, 2, 1}.
TEST_P(DialogScreenshots, TheOpponentsCounterInItsStateColour) {
  auto& counter = Dialog<PopUpDialogAICounter>(K::AI_Counter);
  const AssetsAI& ai = *AssetsManager::Instance()->ai;
  for (int state = 0; state < AssetsAI::kEvilStates; ++state) {
    SCOPED_TRACE(state);
    *AIManager::Instance()->waveCounter = {state, 11 - 2 * state, state + 2, 1 + state / 2, state / 2};
    dialogs().OpenAICounter();
    const shots::RgbaImage frame = Shoot("counter_" + std::to_string(state));
    ExpectTextInsidePanel(frame, counter);
    // The lit pixels of the state's name and of the counter line: nearest
    // the state's own colour of the five.
    for (engine::UIText* line : {counter.tEvilState, counter.tCounter}) {
      // Masked one line at a time, so the other texts of the dialog do not mix into the mean.
      const std::vector<bool> mask = TextPixels(frame, {line});
      double r = 0, g = 0, b = 0;
      int n = 0;
      for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
          if (!mask[static_cast<std::size_t>(y) * frame.width + x]) continue;
          const shots::Rgb8 p = shots::PixelAt(frame, x, y);
          if (std::max({p.r, p.g, p.b}) < 120) continue;  // the dark outline
          r += p.r, g += p.g, b += p.b, ++n;
        }
      }
      // Also guards the divisions by `n` below; an EXPECT would let them run with n at 0.
      ASSERT_GT(n, 50);
      int nearest = -1;
      double best = 1e9;
      for (int s = 0; s < AssetsAI::kEvilStates; ++s) {
        // The palette's channels run from 0 to 1 and the frame's from 0 to 255, hence the factor.
        const engine::Color c = ai.Get_cAIEvilState(s);
        const double d = std::hypot(r / n - c.r * 255, g / n - c.g * 255, b / n - c.b * 255);
        if (d < best) best = d, nearest = s;
      }
      // Asks only that the own colour be the nearest, not that it be met exactly: softened glyph
      // edges pull the mean away from the pure colour.
      EXPECT_EQ(nearest, state);
    }
    if (state == 3 && KeepsGoldens()) {
      EXPECT_TRUE(shots::MatchesGolden(frame, "dialog_counter_panic", 8));
    }
  }
}

TEST_P(DialogScreenshots, EveryOtherDialogKeepsItsTextsOnItsPanel) {
  // The town and anomaly dialogs below read this cell, so it gets both before either opens.
  Cell& c = world.cell(2, 4);
  c.place.town = std::make_unique<CellTown>();
  c.place.anomaly = std::make_unique<CellAnomaly>();
  // `kind` must name the dialog that `open` opens: it is looked up by kind afterwards, and its
  // texts and panel are what is measured.
  struct Shot {
    const char* name;
    K kind;
    std::function<void()> open;
  };
  // The entries run in order in one world, and what one sets stays for those after it: the
  // sciences given for "sciences" are still held when "choose_science" opens.
  const Shot all[] = {
      {"message", K::Message, [&] { dialogs().OpenDialogMessage(LSM::S(LocalStrings::Label_Message_UnitHasNoPower)); }},
      {"tutorial", K::MessageTutorial,
       [&] { dialogs().OpenDialogMessageTutorial(LSM::S(LocalStrings::Tutorial_m_AttackForUpgrade)); }},
      {"question", K::YesNoQuestion,
       [&] { dialogs().OpenDialogYesNoQuestion(LSM::S(LocalStrings::Label_CapitulateQuestion), [] {}, [] {}); }},
      {"credits", K::Titles, [&] { dialogs().OpenDialogTitles(); }},
      {"race", K::RaceInfo, [&] { dialogs().OpenDialogRaceInfo(RaceKinds::Atlants); }},
      {"mission", K::MissionInfo, [&] { dialogs().OpenDialogMissionInfo(GameModes::OilCapture); }},
      {"town", K::Town, [&] { dialogs().OpenDialogTownInfo(c); }},
      {"anomaly", K::AnomalyInfo, [&] { dialogs().OpenDialogAnomalyInfo(c); }},
      {"perk", K::ChangePerk, [&] { dialogs().OpenDialogChangePerk(PerksKinds::GetAnomalies); }},
      {"perks_held", K::CurrentPerks, [&] {
         // Set just before opening, so the dialog has perks to list.
         CareerManager::Instance()->career.perks.perks = {PerksKinds::NuclearBomb, PerksKinds::Revival};
         dialogs().OpenDialogPerks();
       }},
      {"sciences", K::CurrentSciences, [&] {
         world.human().scienceCollection.sciences = {ScienceKinds::Army2, ScienceKinds::SuperBombs};
         dialogs().OpenDialogCurSciences();
       }},
      {"choose_science", K::ChoseScience, [&] { dialogs().OpenDialogChoseScience(); }},
  };
  for (const Shot& s : all) {
    SCOPED_TRACE(s.name);
    s.open();
    // C++ fixes no order between the two arguments, so looking up the dialog must not depend on
    // the shot having been taken, nor the other way round.
    ExpectTextInsidePanel(Shoot(s.name), Dialog<IPopUpDialog>(s.kind));
  }
}

// Two languages by two sizes make four runs of each test, named like Russian_1440.
INSTANTIATE_TEST_SUITE_P(Sizes, DialogScreenshots,
                         ::testing::Combine(::testing::ValuesIn(kLanguages), ::testing::ValuesIn(kSizes)),
                         [](const testing::TestParamInfo<Param>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param).width);
                         });

}  // namespace
