// Switching screens on the game's own scene: one screen open at a time, each
// with its own camera view, every dialog closed on a switch, reopening the
// open screen, a kind the scene lacks, the canvases fitted by aspect, and the
// back key on every screen.
#include "presentation/screens/ScreenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/flow/GameManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/dialogs/DialogsSetup.h"
#include "presentation/screens/mainmenu/MainMenuScreen.h"
#include "tests/support/World.h"

namespace {

using K = DialogScreenKinds;

// Counts how often its object went active and inactive.
class Activity : public engine::Component {
 public:
  int enabled = 0, disabled = 0;

 protected:
  void OnEnable() override { ++enabled; }
  void OnDisable() override { ++disabled; }
};

WorldOptions WithDialogs() {
  WorldOptions o;
  o.dialogs = true;
  return o;
}

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() : world(WithDialogs()) {}

  ScreenManager& screens() { return *ScreenManager::Instance(); }
  DialogScreen& Screen(K kind) { return screens().GetDialogScreen(kind); }
  std::vector<K> Open() {
    std::vector<K> out;
    for (DialogScreen* s : screens().screens) {
      if (s->gameObject().activeSelf()) out.push_back(s->kind);
    }
    return out;
  }
  engine::Camera& camera() { return *world.scene().camera; }
  void PressBack() {
    world.engine().input().BackKey();
    world.advance(1.0f / 60);
  }
  bool Quit() { return dynamic_cast<engine::FakeDevice&>(world.engine().device()).quit; }

  World world;
};

TEST_F(ScreensTest, NothingIsOpenUntilTheFirstSwitchThenOneScreenAtATime) {
  EXPECT_EQ(screens().currentScreen, nullptr);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(screens().screens.size(), 7u);

  world.OpenScreen(K::MainMenu);
  EXPECT_EQ(Open(), std::vector<K>{K::MainMenu});
  world.OpenScreen(K::Career);
  EXPECT_EQ(Open(), std::vector<K>{K::Career});
  EXPECT_EQ(screens().currentScreen, &Screen(K::Career));
  EXPECT_EQ(Screen(K::Career).dialogFrom, &Screen(K::MainMenu));
  // From a screen other than the current one.
  screens().OpenScreen(K::SelectRace, &Screen(K::Career));
  EXPECT_EQ(Open(), std::vector<K>{K::SelectRace});
  EXPECT_EQ(Screen(K::SelectRace).dialogFrom, &Screen(K::Career));
}

TEST_F(ScreensTest, ReopeningTheOpenScreenClosesItAndOpensItAgainInFull) {
  world.OpenScreen(K::MainMenu);
  auto& menu = static_cast<MainMenuScreen&>(Screen(K::MainMenu));
  auto& activity = menu.gameObject().AddComponent<Activity>();
  world.advance(2);
  ASSERT_EQ(menu.prefab->smoothly->transparency, 1) << "faded in";
  DialogsManager::Instance()->OpenDialogMessage("a message");
  world.advance(1.2f);
  IPopUpDialog& message = DialogsManager::Instance()->container->GetDialog<IPopUpDialog>(PopUpDialogKinds::Message);
  ASSERT_TRUE(message.gameObject().activeSelf());

  world.OpenScreen(K::MainMenu);
  EXPECT_EQ(activity.disabled, 1);
  EXPECT_EQ(activity.enabled, 2);
  EXPECT_EQ(menu.dialogFrom, &menu);
  EXPECT_EQ(menu.prefab->smoothly->transparency, 0) << "its opening fade starts again";
  EXPECT_TRUE(menu.prefab->smoothly->isOpen);
  world.advance(1.2f);
  EXPECT_FALSE(message.gameObject().activeSelf()) << "every dialog closes on a switch";
}

// A dialog opened by a screen as it opens stays: the switch closes the
// dialogs before the screen's Open.
TEST_F(ScreensTest, TheSwitchClosesTheDialogsBeforeTheNewScreenOpens) {
  world.OpenScreen(K::MainMenu);
  DialogsManager::Instance()->OpenDialogMessage("before");
  engine::Subscriptions order(world.engine().bus());
  std::vector<std::string> log;
  order.Add(MessageKinds::ON_SCREEN_CHANGE, [&] {
    log.push_back(Screen(K::Career).gameObject().activeSelf() ? "change after open" : "change before open");
  });
  world.OpenScreen(K::Career);
  EXPECT_EQ(log, std::vector<std::string>{"change before open"});
  DialogsManager::Instance()->OpenDialogTitles();
  world.advance(1.2f);
  std::vector<PopUpDialogKinds> shown;
  for (IPopUpDialog* d : DialogsManager::Instance()->container->dialogs) {
    if (d->gameObject().activeSelf()) shown.push_back(d->kind);
  }
  EXPECT_EQ(shown, std::vector<PopUpDialogKinds>{PopUpDialogKinds::Titles});
}

// Each screen is shown with its own camera view; what a screen left the
// camera at is what it gets back.
TEST_F(ScreensTest, EveryScreenGetsItsOwnCameraViewBackEachTimeItOpens) {
  Screen(K::Career).cameraSize = 3;
  Screen(K::Career).cameraPosition = {1, 2, -10};
  Screen(K::SelectRace).cameraSize = 7;
  world.OpenScreen(K::MainMenu);
  EXPECT_EQ(camera().orthographicSize, 5.38f);
  const engine::Vec3 away = camera().transform().localPosition();
  for (int round = 0; round < 2; ++round) {
    world.OpenScreen(K::Career);
    EXPECT_EQ(camera().orthographicSize, 3);
    EXPECT_EQ(camera().transform().localPosition(), (engine::Vec3{1, 2, -10}));
    world.OpenScreen(K::SelectRace);
    EXPECT_EQ(camera().orthographicSize, 7);
    EXPECT_EQ(camera().transform().localPosition(), away);
  }
  world.OpenScreen(K::Map);
  EXPECT_EQ(camera().transform().localPosition(), (engine::Vec3{0, 0, -10})) << "the map looks at the board";
  EXPECT_NE(away.y, 0) << "the other screens look away from it";

  // The camera as a screen leaves it is kept for that screen.
  camera().orthographicSize = 4;
  world.OpenScreen(K::MainMenu);
  world.OpenScreen(K::Map);
  EXPECT_EQ(camera().orthographicSize, 4);
}

TEST_F(ScreensTest, AKindTheSceneLacksIsASetUpErrorAndSwitchesNothing) {
  world.OpenScreen(K::MainMenu);
  std::erase(screens().screens, &Screen(K::Map));
  EXPECT_THROW(screens().GetDialogScreen(K::Map), std::logic_error);
  EXPECT_THROW(screens().OpenScreen(K::Map), std::logic_error);
  EXPECT_EQ(screens().currentScreen, &Screen(K::MainMenu));
  EXPECT_EQ(Open(), std::vector<K>{K::MainMenu});
}

// A phone-shaped screen keeps the layout's width, a wider one its height;
// 0.6 itself is still a phone.
TEST_F(ScreensTest, TheCanvasesMatchTheWidthUpToAnAspectOfSixTenths) {
  const struct {
    engine::ScreenSize screen;
    float match;
  } cases[] = {{{600, 1000}, 0}, {{610, 1000}, 1}, {{540, 960}, 0}, {{1440, 2560}, 0},
               {{1200, 1920}, 1}, {{1000, 1000}, 1}, {{3, 5}, 0}};
  CanvasAutoScaleProcessor& scaler = *screens().scaleProcessor;
  // The dialogs' canvas and one for every screen.
  EXPECT_GE(scaler.scalers.size(), 7u);
  EXPECT_NE(std::find(scaler.scalers.begin(), scaler.scalers.end(),
                      DialogsSetup::DialogsCanvas(*DialogsManager::Instance()).GetComponent<engine::CanvasScaler>()),
            scaler.scalers.end());
  for (const auto& c : cases) {
    world.engine().input().screen = c.screen;
    scaler.Scale();
    for (engine::CanvasScaler* s : scaler.scalers) {
      EXPECT_EQ(s->matchWidthOrHeight, c.match) << c.screen.width << "x" << c.screen.height;
    }
    EXPECT_EQ(scaler.GetMatch(), c.match);
  }
}

TEST(ScreensAtStartUp, TheCanvasesAreFittedOnceWhenTheScreensInitialise) {
  World world;  // a square screen
  for (engine::CanvasScaler* s : ScreenManager::Instance()->scaleProcessor->scalers) {
    EXPECT_EQ(s->matchWidthOrHeight, 1);
  }
}

// The back key as each screen takes it. One press moves one screen: the
// menu that a press opens does not take the same press and quit.
TEST_F(ScreensTest, TheBackKeyOnEveryScreen) {
  const struct {
    K screen;
    K then;
    GameStates state;  // afterwards, from PlayerWin
    bool quit;
  } cases[] = {
      {K::MainMenu, K::MainMenu, GameStates::PlayerWin, true},
      {K::SelectRace, K::MainMenu, GameStates::PlayerWin, false},
      {K::Career, K::MainMenu, GameStates::PlayerWin, false},
      {K::Finish, K::MainMenu, GameStates::NoGame, false},
      {K::FinishScreenCareer, K::FinishScreenCareer, GameStates::PlayerWin, false},
      {K::Map, K::Map, GameStates::PlayerWin, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.screen));
    World one(WithDialogs());
    ScreenManager& manager = *ScreenManager::Instance();
    one.OpenScreen(K::MainMenu);  // opened before, so it would hear the key this frame
    one.OpenScreen(c.screen);
    one.advance(0.5f);
    GameManager::Instance()->state = GameStates::PlayerWin;
    one.engine().input().BackKey();
    one.advance(1.0f / 60);
    EXPECT_EQ(manager.currentScreen->kind, c.then);
    EXPECT_EQ(GameManager::Instance()->state, c.state);
    EXPECT_EQ(dynamic_cast<engine::FakeDevice&>(one.engine().device()).quit, c.quit);
  }
}

}  // namespace
