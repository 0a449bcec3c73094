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
#include <vector>

#include "core/flow/EventsCheckManager.h"
#include "core/flow/PlayerManager.h"
#include "engine/Camera.h"
#include "presentation/assets/UiArt.h"
#include "tests/presentation/screens/MenusFixture.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

using K = DialogScreenKinds;

struct Shot {
  const char* language;
  const char* locale;
  engine::ScreenSize size;
};

// Googletest finds this through the type's namespace, so it must stay beside Shot. Without it a
// failure would print the parameter as raw bytes.
void PrintTo(const Shot& s, std::ostream* out) { *out << s.language << " at " << s.size.width << "x" << s.size.height; }

std::string ShotName(const ::testing::TestParamInfo<Shot>& info) {
  return std::string(info.param.language) + "_" + std::to_string(info.param.size.width);
}

// A test sets up the career or battle, opens a screen and calls Check(), which shoots it and tests
// where its texts landed. Tests that also need the frame for a golden call Shoot() and
// ExpectTextsPlaced() themselves. The parameter gives the language and the screen size.
class MenuScreenshots : public MenusFixture, public ::testing::WithParamInterface<Shot> {
 protected:
  MenuScreenshots() : MenusFixture(Options()) {
    // The base class has already built the world by now, so the new size is set afterwards and
    // Scale() is run by hand to fit the screens to it.
    world.engine().input().screen = GetParam().size;
    ScreenManager::Instance()->scaleProcessor->Scale();
  }
  static WorldOptions Options() {
    // The menus' usual options are kept and just the locale is replaced.
    WorldOptions o = MenusFixture::Options();
    o.locale = GetParam().locale;
    return o;
  }
  std::string Name(const std::string& what) const {
    return "screen_" + what + "_" + GetParam().language + "_" + std::to_string(GetParam().size.width);
  }
  // This is looked up on each call because pressing a button can change the screen; a reference
  // kept across Press() could point at the old one.
  DialogScreen& Current() { return *screens().currentScreen; }

  // The open screen after its fade, drawn and saved.
  shots::RgbaImage Shoot(const std::string& what) {
    world.advance(2.5f);
    shots::RgbaImage frame = screen.Shoot(world.engine().scene());
    shots::Save(frame, Name(what));
    return frame;
  }
  std::vector<bool> TextPixels(const shots::RgbaImage& frame, const std::vector<engine::UIText*>& texts) {
    return shots::TextMask(screen, world.engine().scene(), frame, texts);
  }
  // Every shown panel or card: an object drawn with one of their pictures.
  static void Panels(const engine::GameObject& root, std::vector<const engine::GameObject*>& out) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
      const engine::GameObject& c = root.Child(i);
      // A hidden object ends the walk for its whole branch, so panels below it are left out even
      // if they are active themselves.
      if (!c.activeSelf()) continue;
      const auto* image = c.GetComponent<engine::UIImage>();
      // Panels are recognised by their picture, not by name. One drawn with another picture would
      // not be found, and its texts would be held to the screen's margin alone.
      if (image && (image->sprite().path == UiArt::kPanel.path || image->sprite().path == UiArt::kRaceCard.path)) {
        out.push_back(&c);
      }
      // The walk goes on inside a panel it has found. A card within a panel is listed too, and its
      // texts must then fit both.
      Panels(c, out);
    }
  }

  // The screen's texts keep out of the outer 2 % and inside their panels.
  void ExpectTextsPlaced(const shots::RgbaImage& frame, bool panelled = true) {
    const std::vector<bool> all = TextPixels(frame, Current().gameObject().GetComponentsInChildren<engine::UIText>());
    // The margins are rounded up: 540 by 960 gives 10.8 and 19.2, so 11 columns and 20 rows at
    // each edge; 1440 by 2560 gives 29 and 52.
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
    // This keeps the margin check from passing on a screen that drew no text.
    EXPECT_GT(text, 1000);
    EXPECT_EQ(inMargin, 0);

    std::vector<const engine::GameObject*> panels;
    Panels(Current().gameObject(), panels);
    // This works in both directions: a screen expected to have no panels fails if one turns up,
    // and a panelled screen fails if none is found, which would otherwise skip the loop below
    // unnoticed.
    EXPECT_EQ(!panels.empty(), panelled);
    for (const engine::GameObject* p : panels) {
      // The scene is drawn again for each panel with just that panel's texts off, so text
      // elsewhere on the screen does not count against it.
      const std::vector<bool> mask = TextPixels(frame, p->GetComponentsInChildren<engine::UIText>());
      const shots::Box box = shots::OnScreen(*p, GetParam().size);
      int outside = 0;
      for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
          if (!mask[static_cast<std::size_t>(y) * frame.width + x]) continue;
          if (x < box.x || x >= box.x + box.width || y < box.y || y >= box.y + box.height) ++outside;
        }
      }
      EXPECT_EQ(outside, 0) << p->name << " in " << p->parent()->name;
    }
  }
  void Check(const std::string& what, bool panelled = true) {
    SCOPED_TRACE(what);
    ExpectTextsPlaced(Shoot(what), panelled);
  }
  void Press(const char* name) {
    // Half a second passes after the tap so that the next page is there before Current() is asked
    // again.
    Tap(Current(), name);
    Settle(0.5f);
  }
  // Sets up a career result without playing the battle. A real battle is started first, then its
  // state and the career's numbers are overwritten, and the screen opens last so that it shows
  // those values.
  void CareerResult(GameStates result, bool promoted, int rank, int exp, int mission) {
    world.StartBattle(GameModes::Towns, GameModeTypes::Career);
    GameManager::Instance()->state = result;
    career().curRank = rank;
    career().exp = exp;
    career().curMission = mission;
    // Events left by the battle's start or by an earlier call are dropped, so the NewLevel event
    // is there just when a promotion is asked for.
    EventsCheckManager::Instance()->eventsContainer.Clear();
    if (promoted) EventsCheckManager::Instance()->OnEvent(CheckEventsType::NewLevel);
    world.OpenScreen(K::FinishScreenCareer);
  }

  shots::ScopedRoots roots{shots::GameRoots()};
  shots::OffscreenScreen screen{GetParam().size};
};

TEST_P(MenuScreenshots, TheMainMenu) {
  world.OpenScreen(K::MainMenu);
  const shots::RgbaImage first = Shoot("menu_first_run");
  // The main menu has no panels, so its texts are checked against the screen's margin alone.
  ExpectTextsPlaced(first, false);
  // The golden's name holds neither language nor size, so exactly one of the four runs may be
  // compared with it.
  if (GetParam().size.width == 540 && std::string(GetParam().language) == "en") {
    EXPECT_TRUE(shots::MatchesGolden(first, "screen_menu_first_run", 8));
  }
  // The second shot shows the menu with some experience gained and a battle under way, in contrast
  // to the untouched career above.
  career().exp = 12;
  world.StartBattle(GameModes::Survival);
  world.OpenScreen(K::MainMenu);
  Check("menu_battle_running", false);
}

TEST_P(MenuScreenshots, TheSelectionPages) {
  // The rank and perks are in place before the first page opens, as the pages are then walked
  // through without reopening.
  career().curRank = 2;
  career().perks.Add(PerksKinds::Rocket);
  career().perks.Add(PerksKinds::Heal);
  world.OpenScreen(K::SelectRace);
  Check("select_player");
  // Each Choose leads on to the next page, from player to enemy to mode to difficulty, so the
  // steps depend on their order.
  Press("Choose");
  // Next moves to another choice on the same page, so no wait is needed between taps; Shoot() lets
  // the page settle.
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
  // The career was changed behind the screen's back, so it is opened again to show the new values.
  world.OpenScreen(K::Career);
  Check("career_rank3");
  // The three perks added above stay, so this shot also shows them with the last rank set here.
  career().curRank = 6;
  career().exp = 3000;
  career().curMission = 41;
  world.OpenScreen(K::Career);
  Check("career_ended");
}

TEST_P(MenuScreenshots, TheResults) {
  world.StartBattle(GameModes::Tactics, GameModeTypes::OneBattle, DifKinds::Hard, RaceKinds::Zombiez, RaceKinds::Cosmo);
  // The count is written after StartBattle(), so that it belongs to the battle the result screen
  // reports on.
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
  // The promotion comes between two results without one. The loss after it also shows that the
  // event does not carry over.
  CareerResult(GameStates::PlayerWin, true, 2, 30, 10);
  Check("career_result_promotion");
  CareerResult(GameStates::AIWin, false, 1, 14, 6);
  Check("career_result_loss");
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuScreenshots,
                         ::testing::Values(Shot{"en", "en_US.UTF-8", {540, 960}}, Shot{"ru", "ru_RU.UTF-8", {540, 960}},
                                           Shot{"en", "en_US.UTF-8", {1440, 2560}},
                                           Shot{"ru", "ru_RU.UTF-8", {1440, 2560}}),
                         ShotName);

}  // namespace
