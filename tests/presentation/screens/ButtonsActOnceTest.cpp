// Every button of every dialog, and every screen button that starts a
// transition, acts at most once per showing: once its dialog or page has
// begun to close, or its screen has gone, tapping it again does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/flow/FlowPorts.h"
#include "core/messages/MessageKinds.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/science/ScienceEnemyExplorationProcessor.h"
#include "tests/presentation/screens/MenusFixture.h"
#include "tests/support/TestAIManager.h"
#include "text/LSM.h"

namespace {

using K = DialogScreenKinds;

// Declared ahead because the fixture names Case as its parameter type, while the functions inside
// Case take the fixture by reference.
struct Case;

// The case functions are lambdas outside the class, so the protected helpers of MenusFixture are
// made public here for them to reach.
class ButtonsActOnce : public MenusFixture, public ::testing::WithParamInterface<Case> {
 public:
  // What the cases below reach.
  using MenusFixture::career;
  using MenusFixture::Screen;
  using MenusFixture::Settle;
  using MenusFixture::Tap;
  using MenusFixture::world;

  ButtonsActOnce() {
    // Counts each screen change from construction on, including those made while a case sets
    // itself up. A total therefore means something only as a difference from an earlier reading.
    heard.Add(MessageKinds::ON_SCREEN_CHANGE, [this] { ++switches; });
  }

  // The control at `path`: names from a dialog's object down, or from the
  // current screen's when no dialog has the first name.
  engine::GameObject* Control(const std::vector<std::string_view>& path) {
    // Open dialogs are searched before the screen, so a dialog's button wins over one of the same
    // name behind it. Find returns shown objects only, which keeps a closed dialog out of the
    // search.
    engine::GameObject* at = Find(DialogsManager::Instance()->container->gameObject(), path.front());
    if (!at) at = Find(screens().currentScreen->gameObject(), path.front());
    // Each further name is looked up below the object found so far: {"PlayerPage", "Choose"} finds
    // the page, then the Choose inside it. A name that isn't shown makes `at` null, which ends the
    // loop and is returned.
    for (std::size_t i = 1; at && i < path.size(); ++i) at = Find(*at, path[i]);
    return at;
  }
  void Open(K kind) {
    world.OpenScreen(kind);
    Settle(2.1f);  // the result screens show their buttons after two seconds
  }
  void Battle(GameModes mode, GameModeTypes type = GameModeTypes::OneBattle) { world.StartBattle(mode, type); }
  // Puts the career in the state the perk change, restart and new race cases start from. It must
  // run before the screen or dialog opens.
  void EndCareer() {
    career().curRank = 6;
    career().exp = 3000;
    career().curMission = 41;
    for (PerksKinds p : {PerksKinds::Rocket, PerksKinds::Heal, PerksKinds::Upgrade, PerksKinds::Help}) {
      career().perks.Add(p);
    }
  }
  // Saves and Losses count entries in the world's flow log, which keeps growing, so they too are
  // read before and after a tap.
  int Saves() const { return world.flow.Count("Save"); }
  int Losses() const { return world.flow.Count("TrainingMissionFail"); }

  // Built after the base class's `world`, whose bus it needs, and destroyed before it. The handler
  // is added in the constructor's body, when `switches` is already zero.
  engine::Subscriptions heard{world.engine().bus()};
  int switches = 0;
};

// One button: how to bring it on screen, where to find it and how to count its effect. An empty
// `acted` leaves only the click sound to check.
struct Case {
  const char* name;
  std::function<void(ButtonsActOnce&)> open;  // shows the button
  std::vector<std::string_view> button;
  // What the button does, counted; none where its click is all it does.
  std::function<int(ButtonsActOnce&)> acted;
};

int Switches(ButtonsActOnce& t) { return t.switches; }
// New battles started (a tutorial mission opens the map twice).
int Battles(ButtonsActOnce&) {
  // The cast is unchecked and relies on the world having installed a TestAIManager. The size of
  // its `estimatedFor` list serves as the battle count.
  return static_cast<int>(static_cast<TestAIManager*>(IAIManager::Instance())->estimatedFor.size());
}

const Case kCases[] = {
    // ---- dialogs ----
    {"ScienceChoiceChoose",
     [](ButtonsActOnce& t) {
       t.Battle(GameModes::Science);
       t.world.human().scienceCounter.curPoints = 1;
       DialogsManager::Instance()->OpenDialogChoseScience();
     },
     {"ChoseScience", "Buttons", "Button"},
     [](ButtonsActOnce& t) { return static_cast<int>(t.world.human().scienceCollection.sciences.size()); }},
    {"PerkChoiceChoose",
     [](ButtonsActOnce& t) {
       t.career().curRank = 1;
       t.career().exp = 10;
       t.career().curMission = 5;
       t.world.OpenScreen(K::Career);  // a promotion offers its perk
     },
     {"ChosePerk", "Buttons", "Button"},
     [](ButtonsActOnce& t) { return t.Saves(); }},
    {"PerkChangeChoose",
     [](ButtonsActOnce& t) {
       t.EndCareer();
       DialogsManager::Instance()->OpenDialogChangePerk(PerksKinds::Heal);
     },
     {"ChangePerk", "Buttons", "Button"},
     [](ButtonsActOnce& t) { return t.Saves(); }},
    {"CapitulationYes",
     [](ButtonsActOnce& t) {
       // The battle has to be running before the menu opens, as there is something to capitulate
       // only then. The tap on Capitulate merely raises the question; the Yes under test records
       // the loss.
       t.Battle(GameModes::Survival);
       t.Open(K::MainMenu);
       t.Tap(t.Screen<DialogScreen>(K::MainMenu), "Capitulate");
     },
     {"Question", "Yes"},
     [](ButtonsActOnce& t) { return t.Losses(); }},
    {"CareerRestartYes",
     [](ButtonsActOnce& t) {
       t.EndCareer();
       t.Open(K::Career);
       t.Tap(t.Screen<DialogScreen>(K::Career), "Restart");
     },
     {"Question", "Yes"},
     Switches},
    {"OpponentsWinningScienceNo",
     [](ButtonsActOnce& t) {
       t.Battle(GameModes::Science);
       Player& ai = t.world.opponent();
       // Adds the opponent's first available science, one per pass, until the winning one can be
       // had. Each pass needs at least one science on offer, since front() has no meaning on an
       // empty list.
       while (!ScienceCommandsProcessor::IsAvWinScience(ai)) {
         ai.scienceCollection.Add(ScienceCommandsProcessor::GetAvSciences(ai).front());
       }
       // Exactly the price of the next science, read after the loop because the collection has
       // changed by then. The turn processed next raises the question.
       ai.scienceCounter.curPoints = ScienceCommandsProcessor::GetNextSciencePrice(ai);
       ScienceEnemyExplorationProcessor::ProcessTurn();
     },
     {"Question", "No"},
     [](ButtonsActOnce& t) { return t.Losses(); }},
    {"LastCitizenClose",
     [](ButtonsActOnce& t) {
       t.Battle(GameModes::Science);
       t.Open(K::Map);
       FlowPorts::ShowMessage(LSM::S(LocalStrings::Label_LastCitizenQuestion));
     },
     {"Message", "Close"},
     {}},
    // ---- screens ----
    {"MainMenuBattle", [](ButtonsActOnce& t) { t.Open(K::MainMenu); }, {"Training"}, Switches},
    {"MainMenuCareer", [](ButtonsActOnce& t) { t.Open(K::MainMenu); }, {"Career"}, Switches},
    {"MainMenuResume",
     [](ButtonsActOnce& t) {
       t.Battle(GameModes::Survival);
       t.Open(K::MainMenu);
     },
     {"Resume"},
     Switches},
    {"SelectionRaceChosen", [](ButtonsActOnce& t) { t.Open(K::SelectRace); }, {"PlayerPage", "Choose"}, {}},
    {"SelectionBackToMenu", [](ButtonsActOnce& t) { t.Open(K::SelectRace); }, {"PlayerPage", "Back"}, Switches},
    {"SelectionStart",
     [](ButtonsActOnce& t) {
       t.Open(K::SelectRace);
       // Each page has its own Choose, so the page's name leads the path. The wait after each tap
       // lets the next page come up before its button is looked for.
       for (const char* page : {"PlayerPage", "EnemyPage", "ModePage"}) {
         t.world.Tap(*t.Control({page, "Choose"}));
         t.Settle();
       }
     },
     {"DifficultyPage", "Start"},
     Battles},
    {"CareerStartMission", [](ButtonsActOnce& t) { t.Open(K::Career); }, {"StartMission"}, Battles},
    {"CareerMenu", [](ButtonsActOnce& t) { t.Open(K::Career); }, {"Menu"}, Switches},
    {"EndedCareerNewRace",
     [](ButtonsActOnce& t) {
       t.EndCareer();
       t.Open(K::Career);
     },
     {"SelectRace"},
     Switches},
    {"MapMenu",
     [](ButtonsActOnce& t) {
       t.Battle(GameModes::Survival);
       t.Open(K::Map);
     },
     {"Menu"},
     Switches},
    {"ResultMenu",
     [](ButtonsActOnce& t) {
       t.Battle(GameModes::Tactics);
       // The result is set by hand instead of playing the battle out, and before the screen opens,
       // so that the screen opens on a finished battle.
       GameManager::Instance()->state = GameStates::PlayerWin;
       t.Open(K::Finish);
     },
     {"Buttons", "Menu"},
     Switches},
    {"ResultPlayAgain",
     [](ButtonsActOnce& t) {
       t.Battle(GameModes::Tactics);
       GameManager::Instance()->state = GameStates::AIWin;
       t.Open(K::Finish);
     },
     {"PlayAgain"},
     Switches},
    {"CareerResultNext",
     [](ButtonsActOnce& t) {
       // The battle is of the Career type here, unlike the two result cases above, to suit the
       // career's own result screen.
       t.Battle(GameModes::Survival, GameModeTypes::Career);
       GameManager::Instance()->state = GameStates::PlayerWin;
       t.Open(K::FinishScreenCareer);
     },
     {"Next"},
     Switches},
    {"CareerResultTryAgain",
     [](ButtonsActOnce& t) {
       t.Battle(GameModes::Survival, GameModeTypes::Career);
       GameManager::Instance()->state = GameStates::AIWin;
       t.Open(K::FinishScreenCareer);
     },
     {"TryAgain"},
     Battles},
};

TEST_P(ButtonsActOnce, ATapAfterItsDialogOrPageBeganToCloseDoesNothing) {
  const Case& c = GetParam();
  c.open(*this);
  // Lets the opening fade end, so the first tap meets a dialog or page that is fully open.
  Settle();
  engine::GameObject* button = Control(c.button);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeInHierarchy());
  // Read after the set-up, whose own saves, switches or battles must not count as the button's.
  const int before = c.acted ? c.acted(*this) : 0;
  world.Tap(*button);
  // Taken after the first tap, so that tap's click is included and any later click shows up as a
  // difference.
  const int clicks = Played(Sounds::Click);
  // Two more taps while its dialog or page fades out; none once it is gone.
  for (int again = 0; again < 2 && button->activeInHierarchy(); ++again) world.Tap(*button);
  // Gives delayed effects of all the taps time to arrive before anything is counted.
  Settle(2.0f);
  if (c.acted) {
    // Exactly one more: an unchanged count means the button did nothing, and two more means a
    // repeated tap got through.
    EXPECT_EQ(c.acted(*this), before + 1);
  }
  EXPECT_EQ(Played(Sounds::Click), clicks) << "the taps after the first made no sound";
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonsActOnce, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
