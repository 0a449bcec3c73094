// Screenshots for the window tests: a window on SDL's offscreen video driver
// with the software renderer, scenes drawn through it as the game draws
// them, PNGs left in the build tree's screenshots/ folder, regions of a frame
// read back, and golden images compared at a per-channel tolerance.
//
//   shots::ScopedRoots roots(shots::GameRoots());
//   shots::OffscreenScreen screen({540, 960});
//   const shots::RgbaImage& frame = screen.Shoot(engine.scene());
//   shots::Save(frame, "my_dialog_540");
//   EXPECT_GT(shots::InkShare(frame, {20, 40, 200, 60}, shots::Rgb8{12, 18, 34}, 24), 0.05);
//   EXPECT_TRUE(shots::MatchesGolden(frame, "my_dialog", 8));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/SceneRenderer.h"
#include "engine/UIText.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SvgRaster.h"

namespace engine::sdl {
// What a frame made, as gtest prints it.
void PrintTo(const FrameCounts& counts, std::ostream* out);
}  // namespace engine::sdl

namespace shots {

using engine::sdl::RgbaImage;
// A frame drawn from the caches alone makes nothing.
inline const engine::sdl::FrameCounts kNothingMade{};

// The folders the game finds its pictures and sounds in: the source tree's
// assets/ and the build tree's generated ones.
std::vector<std::filesystem::path> GameRoots();

// engine::Resources searches `roots` until the scope ends.
class ScopedRoots {
 public:
  explicit ScopedRoots(std::vector<std::filesystem::path> roots);
  ~ScopedRoots();
  ScopedRoots(const ScopedRoots&) = delete;
  ScopedRoots& operator=(const ScopedRoots&) = delete;

 private:
  std::vector<std::filesystem::path> previous_;
};

// SDL's offscreen video driver and software renderer for this process,
// whatever the environment says: no test depends on a real display.
void UseOffscreenDrivers();

// A window of `size` pixels on the offscreen driver, drawn by the game's
// SDL renderer.
class OffscreenScreen {
 public:
  explicit OffscreenScreen(engine::ScreenSize size, const engine::sdl::FontFiles& fonts = {});

  engine::sdl::SdlWindow& window() { return *window_; }
  engine::sdl::SdlRenderer& renderer() { return window_->renderer(); }
  engine::SceneRenderer& sceneRenderer() { return scene_; }

  // Prepares the scene's pictures as loading does, then draws one frame of
  // it and returns the frame's pixels.
  const RgbaImage& Shoot(engine::Scene& scene);
  // Draws one more frame as it stands, without preparing.
  const RgbaImage& Draw(engine::Scene& scene);

 private:
  std::unique_ptr<engine::sdl::SdlWindow> window_;
  engine::SceneRenderer scene_;
};

// Where the shots are left (created on first use).
std::filesystem::path ShotsDir();
// Writes `name`.png into ShotsDir() and returns its path.
std::filesystem::path Save(const RgbaImage& image, std::string_view name);

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};
struct Rgb8 {
  int r = 0, g = 0, b = 0;
};

Rgb8 PixelAt(const RgbaImage& image, int x, int y);
RgbaImage Crop(const RgbaImage& image, Box box);
// The mean colour of the box.
Rgb8 Mean(const RgbaImage& image, Box box);
// The share of the box's pixels that differ from `background` by more than
// `tolerance` in some channel: how much is drawn there.
double InkShare(const RgbaImage& image, Box box, Rgb8 background, int tolerance);
// The box's pixels that differ from `background` as above, row by row.
std::vector<bool> InkMask(const RgbaImage& image, Box box, Rgb8 background, int tolerance);

// Where `texts` drew in `frame`, a frame `screen` drew of `scene`: the scene
// drawn again without them differs there. Row by row over the whole frame.
std::vector<bool> TextMask(OffscreenScreen& screen, engine::Scene& scene, const RgbaImage& frame,
                           const std::vector<engine::UIText*>& texts);
// The screen pixels of a laid-out interface part (an object with a UIRect),
// seen by the main camera on a screen of `size`.
Box OnScreen(const engine::GameObject& part, engine::ScreenSize size);

// Every pixel within `tolerance` of tests/sdl/golden/`name`.png in each
// channel. On a failure the shot and a picture of the differences are saved
// beside the other shots. With ORVANTA_UPDATE_GOLDEN=1 in the environment the
// golden is written from the shot instead (then look at it and commit it).
::testing::AssertionResult MatchesGolden(const RgbaImage& shot, std::string_view name, int tolerance);

}  // namespace shots
