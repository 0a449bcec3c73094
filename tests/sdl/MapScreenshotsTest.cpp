// The battle map as the window backend draws it, at phone and tablet sizes
// in English and Russian: each mode's board with its HUD, a perk being aimed
// and the win and loss overlays. No shown piece of the HUD covers the board, and the
// overlays dim it. The shots stay in the build tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include <tuple>

#include "core/flow/GameManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Camera.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/hud/HudPieces.h"
#include "presentation/hud/PerksPanel.h"
#include "presentation/screens/map/WinFailAnim.h"
#include "tests/presentation/hud/HudTestSupport.h"
#include "tests/sdl/support/Readable.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

using namespace hudtest;

// `name` ends up in shot and test names, so it keeps to letters, digits and underscores; `locale`
// is what the world is started with.
struct Language {
  const char* name;
  const char* locale;
};
constexpr Language kLanguages[] = {{"en", "en_US.UTF-8"}, {"ru", "ru_RU.UTF-8"}};
// The widths must differ, because names carry the width and not the height.
constexpr engine::ScreenSize kSizes[] = {{540, 960}, {1440, 2560}};

using Param = std::tuple<Language, engine::ScreenSize>;

// A test calls Begin() to start a battle and open its map, changes the scene, then calls Shoot().
// The layout checks compare boxes computed from the scene through the main camera, not pixels, so
// they hold for the scene at the moment of the call.
class MapScreenshots : public ::testing::TestWithParam<Param> {
 protected:
  static WorldOptions Options() {
    WorldOptions o;
    o.locale = std::get<0>(GetParam()).locale;
    o.dialogs = true;
    return o;
  }
  engine::ScreenSize Size() const { return std::get<1>(GetParam()); }
  std::string Name(const std::string& what) const {
    return "map_" + what + "_" + std::get<0>(GetParam()).name + "_" + std::to_string(Size().width);
  }
  // The screen size is set first, so the battle and its map open at the size the shots are drawn
  // at. The wait then lets the opening play out.
  void Begin(GameModes mode) {
    world.engine().input().screen = Size();
    world.StartBattle(mode);
    world.OpenScreen(DialogScreenKinds::Map);
    world.advance(1.5f);
  }
  shots::RgbaImage Shoot(const std::string& what) {
    shots::RgbaImage frame = screen.Shoot(world.engine().scene());
    shots::Save(frame, Name(what));
    // The shot is on disk before this check, so a failing one can be looked at.
    EXPECT_TRUE(shots::Readable(screen, world.engine().scene())) << Name(what);
    return frame;
  }
  // A world rectangle's box on the screen.
  shots::Box OnScreen(engine::Vec3 a, engine::Vec3 b) const {
    const engine::Vec2 p = engine::Camera::main->WorldToScreenPoint(a, Size());
    const engine::Vec2 q = engine::Camera::main->WorldToScreenPoint(b, Size());
    // The corners may come in any order, and an axis may flip between world and screen. Corners
    // landing at (20, 700) and (520, 100) give x 20, y 100, width 500, height 600.
    const int x0 = static_cast<int>(std::min(p.x, q.x)), y0 = static_cast<int>(std::min(p.y, q.y));
    return {x0, y0, static_cast<int>(std::max(p.x, q.x)) - x0, static_cast<int>(std::max(p.y, q.y)) - y0};
  }
  // The board spans five by six world units around the origin; this is the area the HUD must leave
  // free.
  shots::Box Board() const { return OnScreen({-2.5f, -3, 0}, {2.5f, 3, 0}); }
  shots::Box OnScreen(const engine::GameObject& obj) const {
    // The object needs a UIRect. Its rectangle is in the object's own coordinates, so both corners
    // go through the transform to world space before the camera maps them.
    const engine::Rect r = obj.GetComponent<engine::UIRect>()->rect();
    return OnScreen(obj.transform().TransformPoint({r.x, r.y, 0}),
                    obj.transform().TransformPoint({r.x + r.width, r.y + r.height, 0}));
  }
  static bool Overlap(const shots::Box& a, const shots::Box& b) {
    // Strict, so a piece that ends exactly where the board begins does not cover it.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  // Every shown piece of the HUD lies off the board.
  void ExpectBoardClear() {
    for (InterfaceComp* comp : Map(world).interfaceVew->comps) {
      // Hidden pieces cannot cover anything, and the tutorial's animation is exempt from the rule.
      // The cast gives null for every other kind of piece.
      if (!Shown(*comp) || dynamic_cast<InterfaceViewTutorialAnimationComp*>(comp)) continue;
      SCOPED_TRACE(comp->gameObject().name);
      EXPECT_FALSE(Overlap(OnScreen(comp->gameObject()), Board()));
    }
  }

  World world{Options()};
  shots::ScopedRoots roots{shots::GameRoots()};
  shots::OffscreenScreen screen{std::get<1>(GetParam())};
};

TEST_P(MapScreenshots, EachModesMapWithItsHud) {
  for (const GameModes mode : {GameModes::Survival, GameModes::OilCapture, GameModes::Tactics, GameModes::Towns,
                               GameModes::Science, GameModes::Tutorial}) {
    // The mode's number names the failing mode here and its shot below.
    SCOPED_TRACE(static_cast<int>(mode));
    Begin(mode);
    // Dialogs are closed and given a second to go, so the shot shows the bare map and HUD.
    DialogsManager::Instance()->CloseAllWindows();
    world.advance(1.0f);
    Shoot("mode" + std::to_string(static_cast<int>(mode)));
    ExpectBoardClear();
    // One world plays all six modes; going back to the main menu makes the next Begin() open the
    // map afresh.
    world.OpenScreen(DialogScreenKinds::MainMenu);
  }
}

TEST_P(MapScreenshots, AHealBeingAimed) {
  Begin(GameModes::Survival);
  // Heal stands first in the list because the first perk of the panel is the one clicked below.
  world.human().perks.perks = {{PerksKinds::Heal, true}, {PerksKinds::Rocket, true}, {PerksKinds::Cloning, true}};
  Unit& hurt = *world.human().units.units.front();
  hurt.power.power = 1;
  // The perks and the unit's power were written straight into the model, so the views are told to
  // refresh by hand.
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  auto& panel = Piece<PerksViewPanel>(world);
  panel.Show();
  world.advance(0.6f);
  panel.perksContainer->perks[0]->OnClick();
  // An ASSERT, since without the aiming screen the shot and the check after it would be of the
  // wrong state.
  ASSERT_TRUE(panel.targetScreen->gameObject().activeSelf());
  world.advance(0.2f);
  Shoot("perks_aiming");
  EXPECT_FALSE(Overlap(OnScreen(panel.gameObject()), Board()));
}

TEST_P(MapScreenshots, TheWinAndLossOverlaysDimTheBoard) {
  for (const bool win : {false, true}) {
    SCOPED_TRACE(win);
    Begin(GameModes::Survival);
    // The box and the brightness before are taken in the same battle, ahead of its end, so the
    // overlay is the main thing that differs between the two means.
    const shots::Box board = Board();
    const shots::Rgb8 before = shots::Mean(screen.Shoot(world.engine().scene()), board);
    WinLoseProcessor& end = *GameManager::Instance()->winLoseProcessor;
    win ? end.ProcessWin() : end.ProcessFail();
    world.advance(0.5f + 1.4f);
    const WinFailAnim& anim = *Map(world).winFailAnimContr->anim;
    ASSERT_TRUE((win ? anim.win : anim.fail)->gameObject().activeSelf());
    const shots::Rgb8 after = shots::Mean(Shoot(win ? "win" : "loss"), board);
    // Compares the sums of the channels: a mean of (90, 120, 70) before, 280 in all, must drop
    // below 280. How far it drops is left open.
    EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b);
    // Leaves the ending time to run out before the next round starts a battle in the same world.
    world.advance(8.0f);
    world.OpenScreen(DialogScreenKinds::MainMenu);
  }
}

// The energy bar and the opponent's keep their trough's rounded ends at every
// value: the fill never pokes out of them, on its way or when it is there.
TEST_P(MapScreenshots, TheHudsBarsKeepTheirRoundEndsAtEveryValue) {
  Begin(GameModes::Survival);
  engine::Scene& scene = world.engine().scene();
  Shoot("bars");
  for (IProgressBarView* bar : std::initializer_list<IProgressBarView*>{Piece<PlayerEnergyCounter>(world).bar,
                                                                         Piece<AIEnergyCounter>(world).bar}) {
    // The cast is unchecked, so both bars must really be of this type; a bar of another type added
    // to the list would be undefined behaviour.
    auto& gliding = static_cast<ProgressBarViewHorAnim&>(*bar);
    // From nearly empty to full: 1/40 is a fill of 2.5%, the narrowest against the rounded end,
    // and 8/8 reaches the far end. Each value glides from the one before it.
    for (const auto& [cur, max] : std::vector<std::pair<int, int>>{{1, 40}, {1, 8}, {4, 8}, {7, 8}, {8, 8}}) {
      gliding.UpdateView(cur, max);
      world.advanceFrames(4);  // on its way
      // Measured after four frames and again after a second, since a fill could fit at rest and
      // still stick out while moving.
      EXPECT_EQ(shots::FillOutsideItsTrough(screen, scene, *bar), 0) << cur << "/" << max << " gliding";
      world.advance(1.0f);
      EXPECT_EQ(shots::FillOutsideItsTrough(screen, scene, *bar), 0) << cur << "/" << max;
    }
  }
}

// Every test runs four times, under names such as en_540 and ru_1440.
INSTANTIATE_TEST_SUITE_P(Sizes, MapScreenshots, ::testing::Combine(::testing::ValuesIn(kLanguages),
                                                                   ::testing::ValuesIn(kSizes)),
                         [](const testing::TestParamInfo<Param>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param).width);
                         });

}  // namespace
