// Texts through SDL_ttf: the fonts' own metrics, glyphs for Cyrillic, runs
// drawn where the layout puts them, outlines, and fonts that are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/sdl/SdlRenderer.h"
#include "tests/sdl/support/Screenshots.h"
#include "tests/support/TempFolder.h"

namespace {

using shots::Rgb8;
using shots::RgbaImage;

class SdlTextTest : public ::testing::Test {
 protected:
  engine::sdl::SdlRenderer& renderer() { return screen.renderer(); }

  // `text` laid out by the engine in a box at (10, 10) and drawn white on black.
  const RgbaImage& Draw(const std::string& text, int pixels, engine::Vec2 box, bool outline = false) {
    text_ = text;
    engine::TextStyle style;
    style.fontSize = static_cast<float>(pixels);
    style.alignment = engine::TextAnchor::MiddleCenter;
    engine::LayOutText(text_, style, box, renderer().measurer(), layout_);
    engine::TextDraw d;
    d.text = text_;
    d.layout = &layout_;
    d.origin = {10, 10};
    d.outline = outline;
    d.outlineColor = {1, 0, 0, 1};
    d.outlineOffset = {2, 2};
    renderer().CaptureNextFrame();
    renderer().BeginFrame({0, 0, 0, 1});
    renderer().DrawText(d);
    renderer().EndFrame();
    return renderer().capturedFrame();
  }

  shots::OffscreenScreen screen{{320, 120}};
  std::string text_;
  engine::TextLayout layout_;
};

TEST_F(SdlTextTest, MeasuresWithTheFontsOwnMetrics) {
  const engine::ITextMeasurer& m = renderer().measurer();
  // A fixed advance would make these equal.
  EXPECT_GT(m.Width("ШШШ", 32, false), 2.5f * m.Width("iii", 32, false));
  EXPECT_GT(m.Width("Ход врага", 32, true), m.Width("Ход врага", 32, false));
  EXPECT_NEAR(m.Width("Ход врага", 64, false), 2 * m.Width("Ход врага", 32, false), 4);
  EXPECT_EQ(m.Width("", 32, false), 0);
  for (int px : {10, 32, 90}) {
    EXPECT_GT(m.LineHeight(px, false), static_cast<float>(px)) << px;
    EXPECT_LT(m.LineHeight(px, false), 1.5f * static_cast<float>(px)) << px;
    EXPECT_LT(m.Ascent(px, false), m.LineHeight(px, false)) << px;
  }
}

// Glyphs differ from word to word; boxes for missing glyphs (.notdef) would
// draw any two words of six letters alike.
TEST_F(SdlTextTest, CyrillicIsDrawnWithGlyphsNotBoxes) {
  const shots::Box area{10, 10, 300, 100};
  auto mask = [&](const std::string& word, const char* shot) {
    const RgbaImage& f = Draw(word, 40, {300, 100});
    shots::Save(f, shot);
    return shots::InkMask(f, area, {0, 0, 0}, 64);
  };
  auto overlap = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    std::size_t both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      both += a[i] && b[i];
      either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / static_cast<double>(either) : 1.0;
  };
  const auto privet = mask("Привет", "text_cyrillic_1"), moskva = mask("Москва", "text_cyrillic_2");
  // No font here has these: six .notdef boxes.
  const auto boxes = mask("\uE000\uE000\uE000\uE000\uE000\uE000", "text_notdef");
  EXPECT_GT(std::count(privet.begin(), privet.end(), true), 500);
  EXPECT_LT(overlap(privet, moskva), 0.6);
  EXPECT_LT(overlap(privet, boxes), 0.5);
  EXPECT_LT(overlap(moskva, boxes), 0.5);
}

TEST_F(SdlTextTest, RunsAreDrawnWhereTheLayoutPutsThem) {
  const RgbaImage& f = Draw("Ход <size=30>12</size>", 20, {200, 80});
  const shots::Box box{10, 10, 200, 80};
  EXPECT_GT(shots::InkShare(f, box, {0, 0, 0}, 64), 0.02);
  // Nothing outside the box, and the ink centred in it as laid out.
  EXPECT_EQ(shots::InkShare(f, {0, 0, 320, 10}, {0, 0, 0}, 0), 0);
  EXPECT_EQ(shots::InkShare(f, {210, 0, 110, 120}, {0, 0, 0}, 0), 0);
  int left = f.width, right = 0, top = f.height, bottom = 0;
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      if (f.At(x, y)[0] < 64) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  EXPECT_NEAR((left + right) / 2.0, 10 + layout_.left + (layout_.right - layout_.left) / 2, 2);
  EXPECT_GE(top, 10 + static_cast<int>(layout_.top));
  EXPECT_LE(bottom, 10 + static_cast<int>(layout_.bottom));
}

TEST_F(SdlTextTest, AnOutlineSurroundsTheGlyphsInItsColour) {
  auto reds = [](const RgbaImage& f) {
    int n = 0;
    for (int y = 0; y < f.height; ++y) {
      for (int x = 0; x < f.width; ++x) n += f.At(x, y)[0] > 200 && f.At(x, y)[1] < 50;
    }
    return n;
  };
  EXPECT_EQ(reds(Draw("Обводка", 32, {300, 100}, false)), 0);
  const RgbaImage& outlined = Draw("Обводка", 32, {300, 100}, true);
  shots::Save(outlined, "text_outline");
  EXPECT_GT(reds(outlined), 200);
  // The glyphs themselves stay white, drawn over their outline.
  int white = 0;
  for (int y = 0; y < outlined.height; ++y) {
    for (int x = 0; x < outlined.width; ++x) white += outlined.At(x, y)[1] > 240;
  }
  EXPECT_GT(white, 200);
}

// Texts change (counters, power numbers): runs no frame has drawn for a few
// seconds are let go, and drawn again when they come back.
TEST_F(SdlTextTest, RunsUnusedForAWhileAreLetGo) {
  Draw("Энергия 12", 20, {200, 80});
  EXPECT_GT(renderer().lastFrame().textRuns, 0);
  Draw("Энергия 13", 20, {200, 80});
  const std::size_t both = renderer().glyphRunCount();
  int frames = 1;
  while (renderer().glyphRunCount() == both && frames < 1000) {
    Draw("Энергия 13", 20, {200, 80});
    ++frames;
  }
  EXPECT_LT(renderer().glyphRunCount(), both);
  EXPECT_GE(frames, 60) << "let go too soon";
  EXPECT_LT(frames, 1000) << "never let go";
  Draw("Энергия 12", 20, {200, 80});
  EXPECT_GT(renderer().lastFrame().textRuns, 0);
}

TEST(SdlFonts, AMissingOrUnreadableFontStopsStartUpNamingTheFile) {
  TempFolder folder;
  const auto notAFont = folder.path() / "NotAFont.ttf";
  std::ofstream(notAFont) << "no glyphs in here";
  const auto missing = folder.path() / "Missing-Bold.ttf";
  engine::sdl::FontFiles noBold, broken;
  noBold.bold = missing;
  broken.regular = notAFont;
  for (const auto& [fonts, file] : {std::pair{noBold, missing}, std::pair{broken, notAFont}}) {
    try {
      shots::OffscreenScreen screen({64, 64}, fonts);
      ADD_FAILURE() << "started without " << file;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
