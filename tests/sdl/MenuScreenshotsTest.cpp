// The menus drawn by the window backend, in English and Russian, on a small
// and a large phone: the main menu, the four selection pages, the career
// (fresh and ended) and the result screens. No text pixel lands in the outer
// 2 % of the screen, and no text of a panel outside it; two screens are kept
// as goldens. The shots stay in the build tree.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/flow/EventsCheckManager.h"
#include "core/flow/PlayerManager.h"
#include "engine/Camera.h"
#include "presentation/assets/UiArt.h"
#include "presentation/screens/mainmenu/MainMenuScreen.h"
#include "tests/presentation/screens/MenusFixture.h"
#include "tests/sdl/support/Readable.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

using K = DialogScreenKinds;

struct Shot {
  const char* language;
  const char* locale;
  engine::ScreenSize size;
};

// GoogleTest finds this by argument-dependent lookup and uses it when a test fails, so a failure
// says "en at 540x960" instead of dumping the struct's bytes.
void PrintTo(const Shot& s, std::ostream* out) { *out << s.language << " at " << s.size.width << "x" << s.size.height; }

// Yields "en_540" and the like. GoogleTest takes only letters, digits and underscores here and
// wants every name to be unique, so the locale with its dot and hyphen stays out. The height is
// left out too: two shots of one language and one width would clash.
std::string ShotName(const ::testing::TestParamInfo<Shot>& info) {
  return std::string(info.param.language) + "_" + std::to_string(info.param.size.width);
}

class MenuScreenshots : public MenusFixture, public ::testing::WithParamInterface<Shot> {
 protected:
  MenuScreenshots() : MenusFixture(Options()) {
    // The phone's size goes in before Scale() is called, and both come before a test opens its
    // first screen.
    world.engine().input().screen = GetParam().size;
    ScreenManager::Instance()->scaleProcessor->Scale();
  }
  // Static because it runs as an argument to the base's constructor, when no member exists yet.
  // GetParam() is static as well, so the locale can already be read here.
  static WorldOptions Options() {
    WorldOptions o = MenusFixture::Options();
    o.locale = GetParam().locale;
    return o;
  }
  // For example "screen_career_rank3_ru_1440". Language and width keep the four runs from writing
  // over each other's shots.
  std::string Name(const std::string& what) const {
    return "screen_" + what + "_" + GetParam().language + "_" + std::to_string(GetParam().size.width);
  }
  DialogScreen& Current() { return *screens().currentScreen; }

  // The open screen after its fade, drawn and saved.
  shots::RgbaImage Shoot(const std::string& what) {
    world.advance(2.5f);
    shots::RgbaImage frame = screen.Shoot(world.engine().scene());
    // Saved before it is judged, so the picture is there to look at when a check fails. The
    // readability check does not stop the test either: the frame is returned for the checks that
    // follow.
    shots::Save(frame, Name(what));
    EXPECT_TRUE(shots::Readable(screen, world.engine().scene())) << Name(what);
    return frame;
  }
  std::vector<bool> TextPixels(const shots::RgbaImage& frame, const std::vector<engine::UIText*>& texts) {
    return shots::TextMask(screen, world.engine().scene(), frame, texts);
  }
  // Every shown panel or card: an object drawn with one of their pictures.
  static void Panels(const engine::GameObject& root, std::vector<const engine::GameObject*>& out) {
    // Walks the tree depth first. A hidden object is skipped with everything below it, and the
    // root itself is not tested. A panel inside a panel is listed as well, so its texts have to
    // fit both.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
      const engine::GameObject& c = root.Child(i);
      if (!c.activeSelf()) continue;
      const auto* image = c.GetComponent<engine::UIImage>();
      if (image && (image->sprite().path == UiArt::kPanel.path || image->sprite().path == UiArt::kRaceCard.path)) {
        out.push_back(&c);
      }
      Panels(c, out);
    }
  }

  // The screen's texts keep out of the outer 2 % and inside their panels.
  void ExpectTextsPlaced(const shots::RgbaImage& frame, bool panelled = true) {
    const std::vector<bool> all = TextPixels(frame, Current().gameObject().GetComponentsInChildren<engine::UIText>());
    // Rounded up, so the margin is never thinner than 2 %: 540 x 960 gives 10.8 and 19.2, hence 11
    // and 20 pixels. Columns 0 to 10 and 529 to 539 are then margin.
    const int mx = static_cast<int>(std::ceil(frame.width * 0.02)),
              my = static_cast<int>(std::ceil(frame.height * 0.02));
    int text = 0, inMargin = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (!all[static_cast<std::size_t>(y) * frame.width + x]) continue;
        ++text;
        if (x < mx || x >= frame.width - mx || y < my || y >= frame.height - my) ++inMargin;
      }
    }
    // Guards the next check: with an empty mask no pixel would lie in the margin, and a screen
    // without text would pass.
    EXPECT_GT(text, 1000);
    EXPECT_EQ(inMargin, 0);

    std::vector<const engine::GameObject*> panels;
    Panels(Current().gameObject(), panels);
    // Checked both ways. A screen said to have panels must show one, or the loop below would pass
    // with nothing to look at; one said to have none must not have gained any.
    EXPECT_EQ(!panels.empty(), panelled);
    for (const engine::GameObject* p : panels) {
      // Only the texts below this panel are masked, so a title elsewhere on the screen does not
      // count against it.
      const std::vector<bool> mask = TextPixels(frame, p->GetComponentsInChildren<engine::UIText>());
      const shots::Box box = shots::OnScreen(*p, GetParam().size);
      int outside = 0;
      for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
          if (!mask[static_cast<std::size_t>(y) * frame.width + x]) continue;
          if (x < box.x || x >= box.x + box.width || y < box.y || y >= box.y + box.height) ++outside;
        }
      }
      // parent() can be followed here because Panels() collects children only, never the root.
      EXPECT_EQ(outside, 0) << p->name << " in " << p->parent()->name;
    }
  }
  void Check(const std::string& what, bool panelled = true) {
    SCOPED_TRACE(what);
    ExpectTextsPlaced(Shoot(what), panelled);
  }
  // Current() is asked anew at each call, so after the half second the next Press() or Check()
  // works on whichever page is open by then.
  void Press(const char* name) {
    Tap(Current(), name);
    Settle(0.5f);
  }
  // Sets up a career result without playing a battle: the battle is started, then its state and
  // the career's numbers are overwritten, and only then does the screen open. Clearing the events
  // in between means that a NewLevel left from an earlier call cannot turn a plain win into a
  // promotion.
  void CareerResult(GameStates result, bool promoted, int rank, int exp, int mission) {
    world.StartBattle(GameModes::Towns, GameModeTypes::Career);
    GameManager::Instance()->state = result;
    career().curRank = rank;
    career().exp = exp;
    career().curMission = mission;
    EventsCheckManager::Instance()->eventsContainer.Clear();
    if (promoted) EventsCheckManager::Instance()->OnEvent(CheckEventsType::NewLevel);
    world.OpenScreen(K::FinishScreenCareer);
  }

  // Declared before the screen, so it is destroyed after it: the resource roots stay set for as
  // long as the screen lives. Both are built after the fixture's world and before the
  // constructor's body.
  shots::ScopedRoots roots{shots::GameRoots()};
  shots::OffscreenScreen screen{GetParam().size};
};

TEST_P(MenuScreenshots, TheMainMenu) {
  world.OpenScreen(K::MainMenu);
  const shots::RgbaImage first = Shoot("menu_first_run");
  ExpectTextsPlaced(first, false);
  {
    // The game's name on the emblem's ribbon, which crosses the emblem's
    // lower part (the picture's 150 to 874 of 1024 across, 222 to 350 of 384 down).
    const engine::GameObject& logo = static_cast<MainMenuScreen&>(Current()).prefab->logo->gameObject();
    const std::vector<bool> name = TextPixels(first, {logo.GetComponentInChildren<engine::UIText>()});
    shots::Box drawn = shots::OnScreen(*logo.FindChild("Emblem"), GetParam().size);
    // The emblem is taken as drawn to the full height of its box and centred across. A box 300 x
    // 96 at x 120 gives a width of 96 * 1024 / 384 = 256, starting at 120 + 22 = 142. The ribbon
    // then starts at 142 + 37 = 179 and is 181 wide; it lies 55 below the top and is 32 high,
    // whole pixels throughout.
    const int fitted = static_cast<int>(std::lround(drawn.height * 1024.0 / 384));
    drawn = {drawn.x + (drawn.width - fitted) / 2, drawn.y, fitted, drawn.height};
    const shots::Box ribbon{drawn.x + drawn.width * 150 / 1024, drawn.y + drawn.height * 222 / 384,
                            drawn.width * 724 / 1024, drawn.height * 128 / 384};
    int on = 0, off = 0;
    for (int y = 0; y < first.height; ++y) {
      for (int x = 0; x < first.width; ++x) {
        if (!name[static_cast<std::size_t>(y) * first.width + x]) continue;
        const bool in = x >= ribbon.x && x < ribbon.x + ribbon.width && y >= ribbon.y && y < ribbon.y + ribbon.height;
        (in ? on : off)++;
      }
    }
    // Without enough pixels on the ribbon, a name that was not drawn at all would pass the check
    // for strays.
    EXPECT_GT(on, 200);
    EXPECT_EQ(off, 0) << "the name's pixels off the ribbon";
  }
  // The golden's name carries neither language nor width, so a single run of the four compares
  // against it.
  if (GetParam().size.width == 540 && std::string(GetParam().language) == "en") {
    EXPECT_TRUE(shots::MatchesGolden(first, "screen_menu_first_run", 8));
  }
  career().exp = 12;
  // The battle has to be started before the menu opens again, as the two buttons looked up below
  // belong to a menu with a battle running.
  world.StartBattle(GameModes::Survival);
  world.OpenScreen(K::MainMenu);
  const shots::RgbaImage running = Shoot("menu_battle_running");
  ExpectTextsPlaced(running, false);
  // Giving the battle up warns in red; going on with it is the gold of the others.
  auto face = [&](const char* name) {
    // Averages a small patch in the left part of the button. A button of 320 x 80 at (110, 600) is
    // sampled over 40 x 10 pixels from (150, 640).
    const shots::Box b = shots::OnScreen(*FindShown(Current().gameObject(), name), GetParam().size);
    return shots::Mean(running, {b.x + b.width / 8, b.y + b.height / 2, b.width / 8, b.height / 8});
  };
  const shots::Rgb8 give = face("Capitulate"), go = face("Resume");
  EXPECT_GT(give.r, give.g + 80) << "CAPITULATE " << give.r << "," << give.g << "," << give.b;
  // Gold is strong in red and green and weak in blue, so green against blue tells it from a red
  // face, where red against green would not.
  EXPECT_GT(go.g, go.b + 80) << "CONTINUE " << go.r << "," << go.g << "," << go.b;
}

TEST_P(MenuScreenshots, TheSelectionPages) {
  // The rank and the perks are set before the first page opens, and the four pages are then walked
  // in one go: each "Choose" leads to the next page, so the order of the calls matters.
  career().curRank = 2;
  career().perks.Add(PerksKinds::Rocket);
  career().perks.Add(PerksKinds::Heal);
  world.OpenScreen(K::SelectRace);
  Check("select_player");
  Press("Choose");
  // No settling is needed between these taps and the shot, since Shoot() advances the world by 2.5
  // s before it draws.
  Tap(Current(), "Next");
  Tap(Current(), "Next");
  Check("select_enemy");
  Press("Choose");
  Tap(Current(), "Next");
  Check("select_mode");
  Press("Choose");
  Check("select_difficulty");
}

TEST_P(MenuScreenshots, TheCareer) {
  world.OpenScreen(K::Career);
  const shots::RgbaImage fresh = Shoot("career_fresh");
  ExpectTextsPlaced(fresh);
  if (GetParam().size.width == 540 && std::string(GetParam().language) == "en") {
    EXPECT_TRUE(shots::MatchesGolden(fresh, "screen_career_fresh", 8));
  }
  career().curRank = 3;
  career().exp = 150;
  career().curMission = 20;
  for (PerksKinds p : {PerksKinds::Rocket, PerksKinds::Heal, PerksKinds::Upgrade}) career().perks.Add(p);
  // Opened again after the numbers have changed, so that the shot shows a screen opened with them.
  world.OpenScreen(K::Career);
  Check("career_rank3");
  career().curRank = 6;
  career().exp = 3000;
  career().curMission = 41;
  world.OpenScreen(K::Career);
  Check("career_ended");
}

// The experience bars keep their trough's rounded ends at every value: the
// fill, and the gain behind it on the career's result, never poke out.
TEST_P(MenuScreenshots, TheExperienceBarsKeepTheirRoundEndsAtEveryValue) {
  engine::Scene& scene = world.engine().scene();
  world.OpenScreen(K::Career);
  // Called for the drawn and settled screen, not for the picture: the bar is measured only after
  // the fade.
  Shoot("career_fresh");
  auto& bar = *Current().gameObject().GetComponentInChildren<ProgressBarViewNoAnimHor>();
  // The ends of the range are the hard cases: 1/40 is a fill of 2.5 %, which may be narrower than
  // the rounded end, and 39/40 stops just inside the other one.
  for (const auto& [cur, max] : std::vector<std::pair<int, int>>{{1, 40}, {1, 8}, {3, 8}, {5, 8}, {7, 8}, {39, 40}, {8, 8}}) {
    bar.UpdateView(cur, max);
    EXPECT_EQ(shots::FillOutsideItsTrough(screen, scene, bar), 0) << cur << "/" << max;
  }
  CareerResult(GameStates::PlayerWin, false, 0, 4, 3);
  Shoot("career_result_win");
  // Looked up again, because CareerResult() has opened another screen with a bar of its own.
  auto& gained = *Current().gameObject().GetComponentInChildren<ProgressBarViewNoAnimHor>();
  for (const auto& [cur, max] : std::vector<std::pair<int, int>>{{1, 40}, {2, 8}, {5, 8}, {8, 8}}) {
    // The fill stands one step short of the gain: for 5/8 the fill is 4/8 and the gain reaches
    // 5/8, and for 1/40 the fill is empty with the gain alone showing.
    gained.UpdateView(cur - 1, max);
    gained.UpdateViewDif(cur, max);
    EXPECT_EQ(shots::FillOutsideItsTrough(screen, scene, gained), 0) << cur << "/" << max;
  }
}

TEST_P(MenuScreenshots, TheResults) {
  world.StartBattle(GameModes::Tactics, GameModeTypes::OneBattle, DifKinds::Hard, RaceKinds::Zombiez, RaceKinds::Cosmo);
  // Set after StartBattle() and before the screen opens, so that the count belongs to the battle
  // whose result is shown.
  PlayerManager::Instance()->player->enemiesCounter.killedEnemiesCount = 12;
  GameManager::Instance()->state = GameStates::PlayerWin;
  world.OpenScreen(K::Finish);
  Check("result_tactics_win");
  world.StartBattle(GameModes::OilCapture);
  GameManager::Instance()->state = GameStates::AIWin;
  world.OpenScreen(K::Finish);
  Check("result_oil_fail");

  CareerResult(GameStates::PlayerWin, false, 0, 4, 3);
  Check("career_result_win");
  // The one call of the three that raises NewLevel, with the rank already at its new value.
  CareerResult(GameStates::PlayerWin, true, 2, 30, 10);
  Check("career_result_promotion");
  CareerResult(GameStates::AIWin, false, 1, 14, 6);
  Check("career_result_loss");
}

// Two languages by two sizes, both 9:16, so every test above runs four times, under names such as
// Menus/MenuScreenshots.TheCareer/ru_1440.
INSTANTIATE_TEST_SUITE_P(Menus, MenuScreenshots,
                         ::testing::Values(Shot{"en", "en_US.UTF-8", {540, 960}}, Shot{"ru", "ru_RU.UTF-8", {540, 960}},
                                           Shot{"en", "en_US.UTF-8", {1440, 2560}},
                                           Shot{"ru", "ru_RU.UTF-8", {1440, 2560}}),
                         ShotName);

}  // namespace
