/*
 * Draws scenes into an offscreen window, reads the pixels back and measures or compares them. A
 * shot goes through OffscreenScreen, which asks the renderer to capture a frame, renders the scene
 * and hands out the captured image. The region readers clip their box to the image first, so a box
 * that hangs over the edge is measured by its visible part. Golden comparison and text masks work
 * on whole frames, and the pictures that explain a failed comparison go to the shots folder.
 */
#include "tests/sdl/support/Screenshots.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Resources.h"

namespace engine::sdl {
// Stays in the namespace of FrameCounts, where gtest finds it by argument-dependent lookup.
void PrintTo(const FrameCounts& c, std::ostream* out) {
  *out << "rasterised " << c.rasterised << ", scaled " << c.scaled << ", mirrored " << c.mirrored << ", composed "
       << c.composed << ", text runs " << c.textRuns;
}
}  // namespace engine::sdl

namespace shots {

std::vector<std::filesystem::path> GameRoots() { return {ORVANTA_SOURCE_ASSETS_DIR, ORVANTA_BUILD_ASSETS_DIR}; }

// The old roots are saved in the initialiser, before the body replaces them. Nested scopes
// therefore unwind correctly, each putting back what it found.
ScopedRoots::ScopedRoots(std::vector<std::filesystem::path> roots) : previous_(engine::Resources::Roots()) {
  engine::Resources::SetRoots(std::move(roots));
}

ScopedRoots::~ScopedRoots() { engine::Resources::SetRoots(std::move(previous_)); }

// The final 1 overwrites values already in the environment. SDL reads these when its video and
// renderer start, so the constructor below calls this before it makes the window.
void UseOffscreenDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
}

OffscreenScreen::OffscreenScreen(engine::ScreenSize size, const engine::sdl::FontFiles& fonts) {
  UseOffscreenDrivers();
  engine::sdl::WindowOptions options;
  options.size = size;
  options.fonts = fonts;
  window_ = std::make_unique<engine::sdl::SdlWindow>(options);
}

const RgbaImage& OffscreenScreen::Shoot(engine::Scene& scene) {
  scene_.Prepare(scene, renderer());
  return Draw(scene);
}

// The capture is requested before rendering, as it applies to the next frame. The result is a
// reference to the renderer's image: copy it if it must outlast another draw.
const RgbaImage& OffscreenScreen::Draw(engine::Scene& scene) {
  renderer().CaptureNextFrame();
  scene_.Render(scene, renderer());
  return renderer().capturedFrame();
}

std::filesystem::path ShotsDir() {
  const std::filesystem::path dir = ORVANTA_SHOTS_DIR;
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path Save(const RgbaImage& image, std::string_view name) {
  const std::filesystem::path file = ShotsDir() / (std::string(name) + ".png");
  engine::sdl::WritePng(image, file);
  return file;
}

// Unlike the box readers this does not clip: x and y must lie inside the image. Alpha is dropped.
Rgb8 PixelAt(const RgbaImage& image, int x, int y) {
  const std::uint8_t* p = image.At(x, y);
  return {p[0], p[1], p[2]};
}

namespace {

// Clamps both corners rather than the size. On an image 100 wide, x -10 with width 30 gives
// corners 0 and 20, so width 20. A box wholly outside ends up with no area.
Box Clip(const RgbaImage& image, Box b) {
  const int x0 = std::clamp(b.x, 0, image.width), y0 = std::clamp(b.y, 0, image.height);
  const int x1 = std::clamp(b.x + b.width, 0, image.width), y1 = std::clamp(b.y + b.height, 0, image.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// One channel is enough, and the limit itself still counts as equal: with background 12 and
// tolerance 24, a value of 36 matches and 37 differs.
bool Differs(const std::uint8_t* p, Rgb8 c, int tolerance) {
  return std::abs(p[0] - c.r) > tolerance || std::abs(p[1] - c.g) > tolerance || std::abs(p[2] - c.b) > tolerance;
}

}  // namespace

RgbaImage Crop(const RgbaImage& image, Box box) {
  const Box b = Clip(image, box);
  RgbaImage out(b.width, b.height);
  for (int y = 0; y < b.height; ++y) std::copy_n(image.At(b.x, b.y + y), b.width * 4, out.At(0, y));
  return out;
}

Rgb8 Mean(const RgbaImage& image, Box box) {
  const Box b = Clip(image, box);
  long long sum[3] = {0, 0, 0};
  for (int y = b.y; y < b.y + b.height; ++y) {
    for (int x = b.x; x < b.x + b.width; ++x) {
      for (int c = 0; c < 3; ++c) sum[c] += image.At(x, y)[c];
    }
  }
  // At least 1, so an empty box yields black instead of a division by zero. The means are rounded
  // down: 10 and 11 give 10.
  const long long n = std::max(1LL, static_cast<long long>(b.width) * b.height);
  return {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
}

// Rows are as long as the clipped box, which may be narrower than the one passed in; index the
// mask by that width.
std::vector<bool> InkMask(const RgbaImage& image, Box box, Rgb8 background, int tolerance) {
  const Box b = Clip(image, box);
  std::vector<bool> mask;
  mask.reserve(static_cast<std::size_t>(b.width) * b.height);
  for (int y = b.y; y < b.y + b.height; ++y) {
    for (int x = b.x; x < b.x + b.width; ++x) mask.push_back(Differs(image.At(x, y), background, tolerance));
  }
  return mask;
}

double InkShare(const RgbaImage& image, Box box, Rgb8 background, int tolerance) {
  const std::vector<bool> mask = InkMask(image, box, background, tolerance);
  if (mask.empty()) return 0;
  return static_cast<double>(std::count(mask.begin(), mask.end(), true)) / static_cast<double>(mask.size());
}

::testing::AssertionResult MatchesGolden(const RgbaImage& shot, std::string_view name, int tolerance) {
  const std::filesystem::path golden = std::filesystem::path(ORVANTA_GOLDEN_DIR) / (std::string(name) + ".png");
  // Checked before the golden's existence, so the same switch creates a missing one. Values other
  // than exactly "1" leave the comparison on.
  if (const char* update = std::getenv("ORVANTA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    engine::sdl::WritePng(shot, golden);
    return ::testing::AssertionSuccess() << "wrote " << golden;
  }
  if (!std::filesystem::exists(golden)) {
    return ::testing::AssertionFailure() << "no golden " << golden << " (ORVANTA_UPDATE_GOLDEN=1 writes it)";
  }
  const RgbaImage expected = engine::sdl::ReadImage(golden);
  // The loop below reads both images at the same coordinates, so sizes must agree first. No
  // difference picture is made here, only the shot is saved.
  if (expected.width != shot.width || expected.height != shot.height) {
    Save(shot, std::string(name) + "_actual");
    return ::testing::AssertionFailure() << name << " is " << shot.width << "x" << shot.height << ", the golden "
                                         << expected.width << "x" << expected.height;
  }
  RgbaImage diff(shot.width, shot.height);
  long long off = 0;
  int worst = 0, worstX = 0, worstY = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      int d = 0;
      for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(shot.At(x, y)[c] - expected.At(x, y)[c]));
      std::uint8_t* p = diff.At(x, y);
      // Red shows the difference: at tolerance 8, a pixel off by 5 gets 20 and one off by 9 gets
      // full red. Green and blue carry a dimmed copy of the shot's green channel, to show where on
      // the picture it is.
      p[0] = d > tolerance ? 255 : static_cast<std::uint8_t>(d * 4 > 255 ? 255 : d * 4);
      p[1] = p[2] = static_cast<std::uint8_t>(shot.At(x, y)[1] / 4);
      p[3] = 255;
      if (d > tolerance) ++off;
      if (d > worst) worst = d, worstX = x, worstY = y;
    }
  }
  if (off == 0) return ::testing::AssertionSuccess();
  Save(shot, std::string(name) + "_actual");
  Save(diff, std::string(name) + "_diff");
  return ::testing::AssertionFailure() << off << " pixels of " << name << " differ from the golden by more than "
                                       << tolerance << " (worst " << worst << " at " << worstX << "," << worstY
                                       << "); see " << ShotsDir();
}

std::vector<bool> TextMask(OffscreenScreen& screen, engine::Scene& scene, const RgbaImage& frame,
                           const std::vector<engine::UIText*>& texts) {
  // Remembers just the texts that were enabled, so restoring them does not switch on one that was
  // already hidden.
  std::vector<engine::UIText*> off;
  for (engine::UIText* t : texts) {
    if (!t->enabled()) continue;
    t->SetEnabled(false);
    off.push_back(t);
  }
  // A copy, drawn without preparing again. The texts are switched back on right after, leaving the
  // scene as it was.
  const RgbaImage bare = screen.Draw(scene);
  for (engine::UIText* t : off) t->SetEnabled(true);
  std::vector<bool> mask(static_cast<std::size_t>(frame.width) * frame.height);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint8_t *a = frame.At(x, y), *b = bare.At(x, y);
      // The three channel differences are summed: 4+4+4 = 12 is not text yet, 5+4+4 = 13 is.
      mask[static_cast<std::size_t>(y) * frame.width + x] =
          std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
    }
  }
  return mask;
}

// Two opposite corners describe the part only while it is not rotated. Min and max sort them, as
// the screen's axes may run the other way. Edges round outwards: 10.3 to 20.2 becomes x 10, width
// 11. The box may reach past the screen.
Box OnScreen(const engine::GameObject& part, engine::ScreenSize size) {
  const engine::Rect r = part.GetComponent<engine::UIRect>()->rect();
  const engine::Vec2 a = engine::Camera::main->WorldToScreenPoint(part.transform().TransformPoint({r.x, r.y, 0}), size);
  const engine::Vec2 b = engine::Camera::main->WorldToScreenPoint(
      part.transform().TransformPoint({r.x + r.width, r.y + r.height, 0}), size);
  const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))),
            y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
  return {x0, y0, static_cast<int>(std::ceil(std::max(a.x, b.x))) - x0,
          static_cast<int>(std::ceil(std::max(a.y, b.y))) - y0};
}

}  // namespace shots
