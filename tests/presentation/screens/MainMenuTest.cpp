// The main menu: which start buttons it offers, the logo's sound once per
// run, giving up a battle, the sound switch, the language arrows, the
// credits and the privacy page shipped with the game.
#include "presentation/screens/mainmenu/MainMenuScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/messages/MessageKinds.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "presentation/sound/SoundManager.h"
#include "tests/presentation/screens/MenusFixture.h"
#include "text/LangManager.h"

namespace {

using K = DialogScreenKinds;

class MainMenuTest : public MenusFixture {
 protected:
  MainMenuScreen& menu() { return Screen<MainMenuScreen>(K::MainMenu); }
  MainMenuStartGameButtons& groups() { return *menu().prefab->startGameButtons; }
  void OpenMenu() {
    world.OpenScreen(K::MainMenu);
    Settle();
  }
  // Returns every active group and not just the first, so comparing with a list of one name also
  // proves that the other three are off.
  std::vector<std::string> ShownGroups() {
    std::vector<std::string> out;
    for (engine::GameObject* g : {groups().gr1, groups().gr1a, groups().gr2, groups().gr3}) {
      if (g->activeSelf()) out.push_back(g->name);
    }
    return out;
  }
  const std::vector<std::string>& OpenedUrls() {
    // The cast to a reference throws if the world runs on another device. The list keeps growing
    // through a test, one entry for each page opened.
    return dynamic_cast<engine::FakeDevice&>(world.engine().device()).openedUrls;
  }
};

TEST_F(MainMenuTest, OneGroupOfStartButtonsByExperienceAndARunningBattle) {
  // Experience picks the group and the state decides whether a battle can be resumed. With 0
  // points, PlayerTurn gives Group1a with Resume and Capitulate, while AIWin gives Group1, since a
  // decided battle no longer counts as running. With 12 points and AITurn it is Group3.
  const struct {
    int exp;
    GameStates state;
    const char* group;
    std::vector<std::string> buttons;
    const char* careerLabel;
  } cases[] = {
      {0, GameStates::NoGame, "Group1", {"Career", "Training"}, "TUTORIAL"},
      {0, GameStates::PlayerTurn, "Group1a", {"Resume", "Career", "Training", "Capitulate"}, "TUTORIAL"},
      {0, GameStates::AIWin, "Group1", {"Career", "Training"}, "TUTORIAL"},
      // The tutorial won: its one point of experience.
      {1, GameStates::NoGame, "Group2", {"Career", "Training"}, "CAREER"},
      {1, GameStates::PlayerWin, "Group2", {"Career", "Training"}, "CAREER"},
      {12, GameStates::AITurn, "Group3", {"Resume", "Career", "Training", "Capitulate"}, "CAREER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group + std::string(" at ") + std::to_string(c.exp));
    career().exp = c.exp;
    // The state is set by hand without starting a battle; the menu reads it on opening, so both
    // values must be in place before OpenMenu.
    GameManager::Instance()->state = c.state;
    OpenMenu();
    EXPECT_EQ(ShownGroups(), std::vector<std::string>{c.group});
    engine::GameObject* group = Find(menu().gameObject(), c.group);
    // An ASSERT, as the group is dereferenced from here on.
    ASSERT_NE(group, nullptr);
    for (const std::string& b : c.buttons) EXPECT_NE(Find(*group, b), nullptr) << b;
    // Every expected name was found above, so an equal number of children leaves no room for an
    // extra button.
    EXPECT_EQ(group->ChildCount(), c.buttons.size()) << "nothing else in the group";
    EXPECT_EQ(Find(*group, "Career")->GetComponentInChildren<engine::UIText>()->text(), c.careerLabel);
  }
}

TEST_F(MainMenuTest, TheButtonsOpenTheirScreens) {
  // Training appears twice because 0 and 1 points show different groups, each with a Training
  // button of its own.
  const struct {
    int exp;
    const char* button;
    K screen;
  } cases[] = {{0, "Career", K::Career}, {0, "Training", K::SelectRace}, {1, "Training", K::SelectRace}};
  for (const auto& c : cases) {
    career().exp = c.exp;
    OpenMenu();
    // Each row starts with an empty list; otherwise the clicks of earlier rows would be added to
    // this one's.
    world.sounds.played.clear();
    Tap(menu(), c.button);
    EXPECT_TRUE(Current(c.screen)) << c.button;
    EXPECT_EQ(Played(Sounds::Click), 1);
  }
  // Resume is offered only while a battle runs, so a real one is started before the menu is opened
  // again.
  world.StartBattle(GameModes::Towns);
  OpenMenu();
  Tap(menu(), "Resume");
  EXPECT_TRUE(Current(K::Map));
  EXPECT_EQ(state(), GameStates::PlayerTurn) << "the battle goes on as it was";
}

TEST_F(MainMenuTest, TheLogoOpensWithItsSoundOnceARun) {
  // Fetched before the menu is first opened, so that the hidden emblem can be seen with its alpha
  // still at 0.
  const engine::UIImage& emblem =
      *menu().prefab->logo->gameObject().FindChild("Emblem")->GetComponent<engine::UIImage>();
  EXPECT_EQ(emblem.color.a, 0) << "not seen before it opens";
  OpenMenu();
  world.advance(0);
  LogoView& logo = *menu().prefab->logo;
  EXPECT_EQ(Played(Sounds::Logo), 1);
  EXPECT_FALSE(logo.animator->GetBool(LogoView::kShownParameter));
  // Long enough for the opening animation to finish and the animator to arrive at its resting
  // state.
  world.advance(2);
  EXPECT_EQ(logo.animator->currentState(), "Rest");

  for (int again = 0; again < 2; ++again) {
    world.OpenScreen(K::Career);
    world.OpenScreen(K::MainMenu);
    // Checked right after the switch and before any time passes: on a later opening the emblem
    // must be visible from the start, not fade in again.
    EXPECT_EQ(emblem.color.a, 1) << "no frame without it";
    Settle();
    EXPECT_TRUE(logo.animator->GetBool(LogoView::kShownParameter));
    world.advance(1.0f / 60);
    EXPECT_EQ(logo.animator->currentState(), "Rest") << "shown at rest, not opened again";
    EXPECT_EQ(emblem.color.a, 1);
  }
  // The list was never cleared, so this covers all three openings of the menu together.
  EXPECT_EQ(Played(Sounds::Logo), 1);
}

TEST_F(MainMenuTest, TheLogoSoundComesAFifthOfASecondAfterTheFirstOpening) {
  // Opened without Settle, whose 1.2 seconds would run past the moment under test. The two steps
  // end at 0.19 and 0.21 seconds, on either side of 0.2.
  world.OpenScreen(K::MainMenu);
  world.advance(0.19f);
  EXPECT_EQ(Played(Sounds::Logo), 0);
  world.advance(0.02f);
  EXPECT_EQ(Played(Sounds::Logo), 1);
}

TEST_F(MainMenuTest, CapitulatingAsksFirstAndAYesLosesTheBattleOnTheMap) {
  world.StartBattle(GameModes::Survival);
  OpenMenu();
  world.sounds.played.clear();
  Tap(menu(), "Capitulate");
  EXPECT_EQ(Played(Sounds::Click), 0) << "the question comes without a click";
  Settle();
  ASSERT_TRUE(DialogOpen(PopUpDialogKinds::YesNoQuestion));
  EXPECT_EQ(Question().text->text(), "Do you really want to capitulate this battle?");

  Question().ClickNo();
  Settle();
  // A No changes nothing: the battle still runs and the experience is still 0, so the group is
  // Group1a again.
  EXPECT_EQ(state(), GameStates::PlayerTurn);
  EXPECT_TRUE(Current(K::MainMenu));
  EXPECT_EQ(ShownGroups(), std::vector<std::string>{"Group1a"});

  int finishMessages = 0;
  // Declared after the counter that its handler refers to, so it is destroyed first and no handler
  // is left pointing at a dead variable.
  engine::Subscriptions listen(world.engine().bus());
  listen.Add(MessageKinds::OPEN_FINISH_SCREEN, [&] { ++finishMessages; });
  Tap(menu(), "Capitulate");
  Settle();
  Question().CliclYes();
  // No time has passed since the Yes: the map, the recorded loss and the save must all be there at
  // once, and only the finish message waits.
  EXPECT_TRUE(Current(K::Map));
  EXPECT_EQ(state(), GameStates::AIWin);
  EXPECT_EQ(world.flow.log.back(), "Save");
  // The steps end at 0.45 and 0.55 seconds after the answer, so the message has to come about half
  // a second after it.
  world.advance(0.45f);
  EXPECT_EQ(finishMessages, 0);
  world.advance(0.1f);
  EXPECT_EQ(finishMessages, 1) << "the map's loss animation follows";
}

TEST_F(MainMenuTest, TheSoundSwitchMutesAtOnceAndClicksWhenItComesBackOn) {
  OpenMenu();
  SoundManager& sound = *SoundManager::Instance();
  ButtonSound& button = *menu().prefab->buttonSound;
  ASSERT_TRUE(sound.isSound());
  EXPECT_EQ(button.image->sprite().path, button.sActive.path);
  world.sounds.played.clear();

  Tap(menu(), "Sound");
  EXPECT_FALSE(sound.isSound());
  EXPECT_EQ(button.image->sprite().path, button.sInactive.path);
  // Switching off is silent, and switching on gives the one click counted below. For that the
  // sound must already be on when the click is asked for.
  EXPECT_EQ(Played(Sounds::Click), 0);
  Tap(menu(), "Sound");
  EXPECT_TRUE(sound.isSound());
  EXPECT_EQ(button.image->sprite().path, button.sActive.path);
  EXPECT_EQ(Played(Sounds::Click), 1);
  // Reopened, the switch shows the setting as it is.
  Tap(menu(), "Sound");
  OpenMenu();
  EXPECT_EQ(button.image->sprite().path, button.sInactive.path);
}

TEST_F(MainMenuTest, TwoPressesOnOneLanguageArrowComeBackToTheFirstLanguage) {
  OpenMenu();
  LocalSelectorView& selector = *menu().prefab->localSelectorView;
  LangManager& lang = *LangManager::Instance();
  ASSERT_EQ(lang.local(), Locals::Eng);
  EXPECT_EQ(selector.value->text(), "ENG");
  // There are two languages, so next and previous both lead to the other one. Each pass ends in
  // English again, which the second pass needs as its start.
  for (const char* arrow : {"LangNext", "LangPrev"}) {
    SCOPED_TRACE(arrow);
    Tap(menu(), arrow);
    EXPECT_EQ(lang.local(), Locals::Rus);
    EXPECT_EQ(selector.value->text(), "РУС");
    // The same object is read again after the second tap, so the label has to change in place,
    // without the menu being opened anew.
    engine::GameObject& career = Shown(menu(), "Career");
    EXPECT_EQ(career.GetComponentInChildren<engine::UIText>()->text(), "ОБУЧЕНИЕ") << "the labels follow at once";
    Tap(menu(), arrow);
    EXPECT_EQ(lang.local(), Locals::Eng);
    EXPECT_EQ(selector.value->text(), "ENG");
    EXPECT_EQ(career.GetComponentInChildren<engine::UIText>()->text(), "TUTORIAL");
  }
}

TEST_F(MainMenuTest, TheCreditsOpenTheTitlesDialog) {
  OpenMenu();
  world.sounds.played.clear();
  Tap(menu(), "Titles");
  Settle();
  EXPECT_TRUE(DialogOpen(PopUpDialogKinds::Titles));
  EXPECT_EQ(Played(Sounds::Click), 1);
}

// The game's files found where the source tree keeps them, for one test.
struct ShippedFiles {
  // The roots are set through a static function and outlast a test, so the destructor empties them
  // again even when an ASSERT leaves the test early.
  ShippedFiles() { engine::Resources::SetRoots({ORVANTA_SOURCE_ASSETS_DIR}); }
  ~ShippedFiles() { engine::Resources::SetRoots({}); }
  // A copy would empty the roots in its own destructor while the first object still needs them.
  ShippedFiles(const ShippedFiles&) = delete;
  ShippedFiles& operator=(const ShippedFiles&) = delete;
};

// The game sends nothing anywhere: its privacy page is a file it ships, in
// the language shown, opened in the system's browser.
TEST_F(MainMenuTest, ThePrivacyPageIsTheShippedPageInTheCurrentLanguage) {
  // Has to exist before the first tap on Privacy, because the page is looked up under these roots.
  const ShippedFiles shipped;
  OpenMenu();
  Tap(menu(), "Privacy");
  Tap(menu(), "LangNext");
  Tap(menu(), "Privacy");
  // Both entries are indexed below, so a missing one must stop the test here.
  ASSERT_EQ(OpenedUrls().size(), 2u);
  const char* const pages[] = {"privacy/privacy_en.html", "privacy/privacy_ru.html"};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string& url = OpenedUrls()[i];
    SCOPED_TRACE(url);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    ASSERT_EQ(url.rfind("file:///", 0), 0u);
    const std::filesystem::path file = url.substr(std::string("file://").size());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(file, std::filesystem::absolute(*engine::Resources::Find(pages[i])));
  }
}

TEST_F(MainMenuTest, WithoutItsPageThePrivacyButtonOpensNothingAndSaysSoOnce) {
  // No ShippedFiles is made in this test, so the page cannot be found.
  OpenMenu();
  std::vector<std::string> lines;
  auto previous = engine::Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  menu().prefab->OpenPrivacyPolicy();
  // The sink writes into a local list, so the previous one is put back before any check can leave
  // the test.
  engine::Log::SetSink(previous);
  EXPECT_TRUE(OpenedUrls().empty());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("privacy/privacy_en.html"), std::string::npos);
}

}  // namespace
