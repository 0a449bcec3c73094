// Frames that are not drawn because nothing changed lose nothing: from the
// loading screen through the main menu to the end of a whole battle on the
// map, played frame by frame at 60 a second, the screen that skips unchanged
// frames shows, after every frame, exactly what a screen drawing every frame
// shows.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "core/flow/GameManager.h"
#include "engine/SceneRenderer.h"
#include "presentation/screens/ScreenManager.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/World.h"

namespace {

using Draw = engine::NullRenderer::Draw;

// Everything a backend is given to draw, folded into one number (FNV-1a).
class Fold {
 public:
  void Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h_ = (h_ ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
    }
  }
  void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
  void Add(bool v) { Add(static_cast<std::uint64_t>(v)); }
  void Add(engine::Rect r) {
    for (float v : {r.x, r.y, r.width, r.height}) Add(v);
  }
  void Add(engine::Color c) {
    for (float v : {c.r, c.g, c.b, c.a}) Add(v);
  }
  void Add(engine::Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(std::string_view bytes) {
    Add(static_cast<std::uint64_t>(bytes.size()));
    for (char c : bytes) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325ull;
};

// Read while the scene's strings are those of the frame just drawn.
std::uint64_t FrameOf(const engine::NullRenderer& out) {
  Fold f;
  f.Add(out.clearColor());
  f.Add(static_cast<std::uint64_t>(out.OutputSize().width) << 32 | static_cast<std::uint32_t>(out.OutputSize().height));
  for (const Draw& d : out.draws()) {
    f.Add(static_cast<std::uint64_t>(d.kind));
    switch (d.kind) {
      case Draw::Kind::Sprite: {
        const engine::SpriteDraw& s = out.SpriteOf(d);
        f.Add(static_cast<std::uint64_t>(s.sprite));
        f.Add(s.dst);
        f.Add(s.rotation);
        f.Add(s.color);
        f.Add(s.flipX);
        f.Add(s.flipY);
        f.Add(s.sliceBorder);
        f.Add(s.slicePixels);
        f.Add(s.source);
        break;
      }
      case Draw::Kind::Text: {
        const engine::TextDraw& t = out.TextOf(d);
        f.Add(t.origin);
        f.Add(t.color);
        f.Add(t.bold);
        f.Add(t.outline);
        f.Add(t.outlineColor);
        f.Add(t.outlineOffset);
        for (const engine::TextRun& run : t.layout->runs) {
          f.Add(engine::TextLayout::RunText(t.text, run));
          f.Add(static_cast<std::uint64_t>(run.pixelSize));
          f.Add(run.x);
          f.Add(run.y);
        }
        break;
      }
      case Draw::Kind::Fill:
        f.Add(d.rect);
        f.Add(d.color);
        break;
    }
  }
  return f.value();
}

struct Road {
  GameModes mode;
  BoardMotion motion;
  std::uint64_t seed;
};

void PrintTo(const Road& r, std::ostream* os) {
  *os << "mode " << static_cast<int>(r.mode) << (r.motion == BoardMotion::Idle ? ", moving" : ", still") << ", seed "
      << r.seed;
}

class SkippedFrames : public ::testing::TestWithParam<Road> {};

TEST_P(SkippedFrames, ShowWhatEveryFrameDrawnWouldShow) {
  const Road road = GetParam();
  World world({.seed = road.seed, .dialogs = true, .startUp = true, .motion = road.motion});
  world.engine().input().screen = {1080, 1920};
  engine::NullRenderer every({1080, 1920}), skipping({1080, 1920});
  engine::SceneRenderer drawsEvery, drawsChanged;
  std::uint64_t shown = 0;
  int frames = 0, skipped = 0;
  const auto frame = [&] {
    engine::Engine& engine = world.engine();
    engine.RunFrameMicros(engine.scheduler().FrameMicros());
    drawsEvery.Render(engine.scene(), every);
    if (drawsChanged.RenderChanged(engine.scene(), skipping)) {
      shown = FrameOf(skipping);
    } else {
      ++skipped;
    }
    ++frames;
    return FrameOf(every) == shown;
  };
  const auto playFor = [&](double seconds) {
    const double end = world.engine().scheduler().Now() + seconds;
    while (world.engine().scheduler().Now() < end) ASSERT_TRUE(frame()) << "frame " << frames;
  };
  const auto playWhile = [&](GameStates state, double limit) {
    const double end = world.engine().scheduler().Now() + limit;
    while (GameManager::Instance()->state == state && world.engine().scheduler().Now() < end) {
      ASSERT_TRUE(frame()) << "frame " << frames;
    }
  };

  // The loading screen's fades and bar, then the menu at rest.
  playFor(13);
  ASSERT_NE(ScreenManager::Instance()->currentScreen, nullptr);
  ASSERT_EQ(ScreenManager::Instance()->currentScreen->kind, DialogScreenKinds::MainMenu);
  // The language switched there and back: every text changes, nothing else.
  for (const char* arrow : {"LangNext", "LangPrev"}) {
    engine::GameObject* control = FindShown(ScreenManager::Instance()->currentScreen->gameObject(), arrow);
    ASSERT_NE(control, nullptr) << arrow;
    world.Tap(*control);
    playFor(2);
  }
  const int skippedOnMenu = skipped;

  world.StartBattle(road.mode);
  world.OpenScreen(DialogScreenKinds::Map);
  RandomHuman human(road.seed);
  GameManager& game = *GameManager::Instance();
  while (game.IsActiveGame() && game.turnsCounter.turn < 400) {
    human.Research();
    if (!game.IsActiveGame()) break;
    human.Act();
    playWhile(GameStates::PlayerTurn, 10);
    playWhile(GameStates::AITurn, 60);
    if (HasFatalFailure()) return;
  }
  EXPECT_FALSE(game.IsActiveGame()) << "the battle ended";
  // The win or loss, its overlay and the result screen.
  playFor(6);
  EXPECT_GT(skippedOnMenu, 0) << "the menu at rest is not drawn again";
  // Moving figures idle on every frame of the battle; still ones leave the
  // waits between the turns' motions at rest.
  if (road.motion == BoardMotion::Still) {
    EXPECT_GT(skipped - skippedOnMenu, 0) << "the battle's rests are not drawn";
  }
  EXPECT_LT(skipped, frames);
}

INSTANTIATE_TEST_SUITE_P(Battles, SkippedFrames,
                         ::testing::Values(Road{GameModes::Survival, BoardMotion::Idle, 3},
                                           Road{GameModes::Tactics, BoardMotion::Still, 5}),
                         [](const auto& info) {
                           return std::string(info.param.motion == BoardMotion::Idle ? "Moving" : "Still") +
                                  std::to_string(static_cast<int>(info.param.mode));
                         });

}  // namespace
