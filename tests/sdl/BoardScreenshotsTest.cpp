// The board's real views on screen: each site mode's board with a unit in
// mid-drag, at phone and tablet sizes, and one against its golden image.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/board/MapGrid.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/SceneRenderer.h"
#include "presentation/assets/GameArt.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/effects/UnitAnimation.h"
#include "presentation/views/CellViewComps.h"
#include "presentation/views/UnitImage.h"
#include "tests/sdl/support/BoardScene.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

using shots::RgbaImage;

const char* ModeName(GameModes m) {
  // Any mode other than the first two is named "science", which fits the three modes that the
  // board test passes in.
  return m == GameModes::OilCapture ? "oil" : m == GameModes::Towns ? "towns" : "science";
}

// The pixel rectangle of a drawn picture, as the scene renderer placed it.
struct Placed {
  engine::Rect rect;
  bool flipX = false;
};

// Renders the scene into a NullRenderer, which lists the draws instead of painting them, and keeps
// the sprite draws of this one picture. The size must be that of the shot the rectangles are used
// with, since they are in its pixels. A picture that is not drawn gives an empty list.
std::vector<Placed> DrawsOf(engine::Scene& scene, engine::ScreenSize size, std::string_view path) {
  engine::NullRenderer list(size);
  engine::SceneRenderer renderer;
  renderer.Render(scene, list);
  std::vector<Placed> out;
  for (const auto& d : list.draws()) {
    if (d.kind == engine::NullRenderer::Draw::Kind::Sprite && d.path() == path) {
      out.push_back({d.rect, list.SpriteOf(d).flipX});
    }
  }
  return out;
}

// How much of a picture's opaque part the shot shows in the picture's own
// colours, drawn into `rect`, mirrored or not.
double Shows(const RgbaImage& shot, const std::string& path, engine::Rect rect, bool mirrored) {
  const int w = static_cast<int>(std::lround(rect.width)), h = static_cast<int>(std::lround(rect.height));
  // Rasterised at the size it has on screen, so that its pixels can be compared one to one with
  // those of the shot.
  const RgbaImage picture = engine::sdl::RasterizeSvg(shots::GameRoots()[0] / path, w, h);
  const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
  int opaque = 0, matching = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // A mirrored picture is read from its right edge: column 0 on screen is column width - 1 of
      // the file.
      const std::uint8_t* p = picture.At(mirrored ? picture.width - 1 - x : x, y);
      const int sx = x0 + x, sy = y0 + y;
      // Only fully opaque pixels count, because the others mix with what lies below them. Pixels
      // outside the shot are dropped before they are looked up.
      if (p[3] < 255 || sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) continue;
      ++opaque;
      const shots::Rgb8 s = shots::PixelAt(shot, sx, sy);
      // Adds 1 when all three channels are within 40 of the picture: 130 against 100 passes, 141
      // against 100 does not.
      matching += std::abs(s.r - p[0]) <= 40 && std::abs(s.g - p[1]) <= 40 && std::abs(s.b - p[2]) <= 40;
    }
  }
  // With no pixel to compare the result is 0, which fails the lower bounds of the callers instead
  // of passing unseen.
  return opaque ? static_cast<double>(matching) / opaque : 0;
}

TEST(BoardScreenshots, EachSiteModesBoardWithAUnitInMidDrag) {
  shots::ScopedRoots roots(shots::GameRoots());
  for (GameModes mode : {GameModes::OilCapture, GameModes::Towns, GameModes::Science}) {
    for (const engine::ScreenSize size : {engine::ScreenSize{540, 960}, {1440, 2560}}) {
      const std::string name =
          std::string("board_") + ModeName(mode) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
      SCOPED_TRACE(name);
      shots::BoardScene board = shots::BuildBoardScene(mode);
      engine::Scene& scene = board.world->engine().scene();
      shots::OffscreenScreen screen(size);
      const RgbaImage& frame = screen.Shoot(scene);
      shots::Save(frame, name);

      // Lit frames show in their own colours and corner patterns.
      int lit = 0;
      for (CellView* v : board.world->gridView->cellsList) {
        const auto* f = v->gameObject().GetComponentInChildren<CellViewCompFrame>();
        if (!f->image->enabled()) continue;
        ++lit;
        for (const Placed& p : DrawsOf(scene, size, f->image->sprite().path)) {
          // Up to 40 per cent of the opaque pixels may be covered or differ before a frame counts
          // as not shown.
          EXPECT_GT(Shows(frame, f->image->sprite().path, p.rect, false), 0.6) << f->image->sprite().path;
        }
      }
      // Without a lit frame the loop above would check nothing and still pass.
      EXPECT_GT(lit, 0);

      // The opponent's figures face left, the human's right.
      int opponents = 0;
      for (const Player* side : {&board.world->human(), &board.world->opponent()}) {
        for (const UnitPtr& u : side->units.units) {
          const std::string picture = GameArt::FigurePicture(u->props.Kind());
          const bool theirs = side == &board.world->opponent();
          // Draws are found by picture alone, so this holds only while the two sides have no
          // figure in common.
          for (const Placed& p : DrawsOf(scene, size, picture)) EXPECT_EQ(p.flipX, theirs) << picture;
          // The costly pixel check runs for the opponent's first unit only. The counter is reached
          // just for the opponent's units, so it also serves the check after the loops that there
          // was one.
          if (!theirs || opponents++ > 0) continue;
          const std::vector<Placed> placed = DrawsOf(scene, size, picture);
          ASSERT_FALSE(placed.empty());
          // The shot has to fit the mirrored figure clearly better than the plain one: 0.8 against
          // 0.5 passes, 0.8 against 0.7 does not. A nearly symmetrical figure could not pass.
          EXPECT_GT(Shows(frame, picture, placed[0].rect, true), Shows(frame, picture, placed[0].rect, false) + 0.2);
        }
      }
      EXPECT_GT(opponents, 0);

      // The next frame is drawn from the caches alone.
      screen.Draw(scene);
      EXPECT_EQ(screen.renderer().lastFrame(), shots::kNothingMade);
    }
  }
}

// Every effect shows in mid-play: a board of them, one a cell, each cell
// changed against the same board without them.
TEST(BoardScreenshots, EveryEffectShowsInMidPlay) {
  shots::ScopedRoots roots(shots::GameRoots());
  World world({.motion = BoardMotion::Idle});
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  for (Cell* c : world.grid().cellsList) c->surf.Setup(SurfaceKinds::Ground, c->x() % 3);
  world.gridView->UpdateView();
  // Set before both shots, since a camera change between them would alter pixels all over the
  // board and drown those of the effects.
  engine::Camera::main->orthographicSize = 4.8f;
  const engine::ScreenSize size{540, 960};
  shots::OffscreenScreen screen(size);
  // A copy, unlike the references elsewhere, because the same screen is shot again below and both
  // images are needed at once.
  const RgbaImage before = screen.Shoot(world.engine().scene());

  auto* effects = world.engine().scene().FindObjectOfType<UnitEffectPlayer>();
  ASSERT_NE(effects, nullptr);
  std::vector<std::pair<PrefabKinds, CellView*>> shown;
  for (const EffectLook& look : EffectLooks()) {
    // The count so far is the index of the next free cell: the first effect goes to cell 0, the
    // second to cell 1. There must be no more looks than cells.
    CellView* v = world.gridView->cellsList[shown.size()];
    effects->Show(look.kind, v->gameObject());
    shown.emplace_back(look.kind, v);
  }
  // The moment has to fall within the run of each effect, as one that had ended would leave its
  // cell unchanged and fail below.
  world.advance(0.22f);
  const RgbaImage& during = screen.Shoot(world.engine().scene());
  shots::Save(during, "board_effects_540x960");
  const float ppu = engine::Camera::main->PixelsPerUnit(size);
  for (const auto& [kind, v] : shown) {
    const engine::Vec2 at = engine::Camera::main->WorldToScreenPoint(v->transform().position(), size);
    // A square of one world unit around the middle of the cell. With 100 pixels a unit and the
    // middle at (270, 480), it starts at (220, 430) and is 100 wide.
    const shots::Box box{static_cast<int>(at.x - ppu * 0.5f), static_cast<int>(at.y - ppu * 0.5f),
                         static_cast<int>(ppu), static_cast<int>(ppu)};
    int changed = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
      for (int x = box.x; x < box.x + box.width; ++x) {
        const shots::Rgb8 a = shots::PixelAt(before, x, y), b = shots::PixelAt(during, x, y);
        // A pixel counts as changed when its channel differences add up to more than 60: 20 in
        // each of the three is not enough.
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
      }
    }
    // In a box of 100 x 100 pixels, more than 800 must have changed.
    EXPECT_GT(static_cast<double>(changed) / (box.width * box.height), 0.08) << static_cast<int>(kind);
  }
}

// The floating labels of a unit and of a town show over the board.
TEST(BoardScreenshots, LabelsRiseOverTheBoard) {
  shots::ScopedRoots roots(shots::GameRoots());
  shots::BoardScene board = shots::BuildBoardScene(GameModes::Towns, 3, BoardMotion::Idle);
  World& world = *board.world;
  // The board scene comes with a unit in mid-drag, so the finger lets go and time passes before
  // the labels are asked for.
  board.finger->Release();
  world.advance(0.7f);
  Unit& hurt = *world.opponent().units.units.front();
  UnitCommonCommands::Hurt(hurt, 1);
  Cell* town = nullptr;
  for (Cell* c : world.grid().cellsList) {
    // There is no early exit, so with several towns the last one in cell order is taken.
    if (c->place.HasTown()) town = c;
  }
  ASSERT_NE(town, nullptr);
  // The message is sent directly, so the label can be checked without making the town grow.
  engine::bus().Broadcast(MessageKinds::ON_TOWN_GROWTH, town);
  world.advance(0.5f);
  // One label comes from the hurt unit and one from the town. The exact count also makes sure that
  // the loop below has both to look at.
  ASSERT_EQ(world.Labels().size(), 2u);
  const engine::ScreenSize size{540, 960};
  shots::OffscreenScreen screen(size);
  const RgbaImage& frame = screen.Shoot(world.engine().scene());
  shots::Save(frame, "board_labels_540x960");
  for (const World::ShownLabel& l : world.Labels()) {
    const engine::Vec2 at = engine::Camera::main->WorldToScreenPoint(l.at, size);
    // A box of 60 x 30 pixels around the label's position on screen; a share of 0.2 is 360 of its
    // 1800 pixels.
    const shots::Box box{static_cast<int>(at.x) - 30, static_cast<int>(at.y) - 15, 60, 30};
    EXPECT_GT(shots::InkShare(frame, box, shots::Rgb8{12, 18, 34}, 40), 0.2) << l.text;
  }
}

// Regenerate after a wanted change to the board's look:
// ORVANTA_UPDATE_GOLDEN=1 build/dev/tests/window_tests --gtest_filter=BoardScreenshots.*Golden*
TEST(BoardScreenshots, TheOilBoardMatchesItsGolden) {
  shots::ScopedRoots roots(shots::GameRoots());
  // The image depends on how this scene is arranged as well as on the art, so a change to either
  // can show up as a mismatch.
  shots::BoardScene board = shots::BuildBoardScene(GameModes::OilCapture);
  shots::OffscreenScreen screen({540, 960});
  const RgbaImage& frame = screen.Shoot(board.world->engine().scene());
  EXPECT_TRUE(shots::MatchesGolden(frame, "board_oil", 10));
}

}  // namespace
