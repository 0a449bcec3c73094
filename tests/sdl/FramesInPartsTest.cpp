// A frame drawn only where it changed shows what the whole frame drawn
// shows: the battle map with a unit dragged about, its figures idling or
// still, and a cell resized, every frame compared pixel for pixel with the
// same frame drawn whole.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneRenderer.h"
#include "presentation/views/MapGridView.h"
#include "tests/sdl/support/BoardScene.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

int Differing(const shots::RgbaImage& a, const shots::RgbaImage& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
    n += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] || a.pixels[i + 2] != b.pixels[i + 2];
  }
  return n;
}

// The battle map at 540 x 960, drawn in parts by `drawer` and whole by `whole`.
struct TwoScreens {
  explicit TwoScreens(BoardMotion motion)
      : board(shots::BuildBoardScene(GameModes::OilCapture, 3, motion, true, true)),
        engine(board.world->engine()),
        scene(engine.scene()) {
    engine.input().screen = kSize;
    drawer.Prepare(scene, inParts.renderer());
    whole.Shoot(scene);
  }
  void Frame() { engine.RunFrameMicros(engine.scheduler().FrameMicros()); }

  static constexpr engine::ScreenSize kSize{540, 960};
  shots::ScopedRoots roots{shots::GameRoots()};
  shots::BoardScene board;
  engine::Engine& engine;
  engine::Scene& scene;
  shots::OffscreenScreen inParts{kSize}, whole{kSize};
  engine::SceneRenderer drawer;
};

TEST(FramesInParts, ShowWhatTheWholeFrameWouldShow) {
  struct Case {
    const char* what;
    BoardMotion motion;
    int circling;  // frames the finger circles for
  };
  // Still figures and a finger that never rests: the resized cell, far
  // from it, is redrawn on its own until it has a raster of its size.
  const Case cases[] = {{"idling figures, the finger resting", BoardMotion::Idle, 60},
                        {"still figures, the finger circling", BoardMotion::Still, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TwoScreens two(c.motion);
    engine::Engine& engine = two.engine;
    engine::Scene& scene = two.scene;
    shots::OffscreenScreen &inParts = two.inParts, &whole = two.whole;
    engine::SceneRenderer& drawer = two.drawer;
    const engine::Vec3 held = engine.input().PointerWorld();
    shots::RgbaImage shown;
    int parts = 0;
    for (int frame = 0; frame < 180; ++frame) {
      // The cell shrinks and stays so: drawn stretched from the raster of its
      // old size at first, then from one of its own.
      if (frame == 120) two.board.world->gridView->GetCellView(4, 0)->transform().SetLocalScale({0.9f, 0.9f, 1});
      if (frame < c.circling) {
        const float a = static_cast<float>(frame) * 0.2f;
        engine.input().PointerMove(
            engine.input().WorldToScreen(held + engine::Vec3{0.3f * std::cos(a), 0.3f * std::sin(a), 0}));
      }
      two.Frame();
      inParts.renderer().CaptureNextFrame();
      if (drawer.RenderChanged(scene, inParts.renderer())) {
        shown = inParts.renderer().capturedFrame();
        parts += drawer.stats().parts > 0 ? 1 : 0;
      }
      ASSERT_EQ(Differing(shown, whole.Draw(scene)), 0) << "frame " << frame;
    }
    EXPECT_GT(parts, 60) << "frames drawn in parts";
  }
}

// A cell that moves by less than a pixel puts the same pixels on the
// screen: the frame is not drawn; once it has moved a pixel it is.
TEST(FramesInParts, AMoveOfLessThanAPixelDrawsNothing) {
  TwoScreens two(BoardMotion::Still);
  engine::Engine& engine = two.engine;
  engine::Scene& scene = two.scene;
  shots::OffscreenScreen &inParts = two.inParts, &whole = two.whole;
  engine::SceneRenderer& drawer = two.drawer;
  // Settled: every picture drawn from a raster of its own size.
  int settling = 0;
  do {
    two.Frame();
    whole.Draw(scene);
    ASSERT_LT(++settling, 30);
  } while (drawer.RenderChanged(scene, inParts.renderer()));

  engine::Transform& cell = two.board.world->gridView->GetCellView(2, 2)->transform();
  const engine::Vec3 from = cell.position();
  const float pixel = 1.0f / (engine.input().WorldToScreen({1, 0, 0}).x - engine.input().WorldToScreen({0, 0, 0}).x);
  struct Step {
    float pixels;  // how far the cell has moved from where it was drawn
    bool drawn;
  };
  const Step steps[] = {{0.01f, false}, {0.02f, false}, {1.5f, true}, {1.51f, false}, {0.0f, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.pixels);
    cell.SetPosition(from + engine::Vec3{s.pixels * pixel, 0, 0});
    two.Frame();
    inParts.renderer().CaptureNextFrame();
    EXPECT_EQ(drawer.RenderChanged(scene, inParts.renderer()), s.drawn);
    if (s.drawn) {
      EXPECT_EQ(Differing(inParts.renderer().capturedFrame(), whole.Draw(scene)), 0);
    }
  }
}

}  // namespace
