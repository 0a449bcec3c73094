// Every picture the generator made draws, and each family has a sheet to look at.
#include <gtest/gtest.h>

#include "tests/sdl/ArtSheet.h"

namespace arttest {
namespace {

// Gives the share of pixels with an alpha of 64 or more out of 255, so faint edges do not count.
// An image without pixels would divide zero by zero, which is why the caller checks the width
// first.
double VisibleShare(const RgbaImage& img) {
  std::size_t n = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) n += img.At(x, y)[3] >= 64;
  }
  return static_cast<double>(n) / (static_cast<double>(img.width) * img.height);
}

TEST(Pictures, EveryPictureShowsAtSmallAndLargeSizes) {
  const auto files = SvgFiles();
  // With an empty list the loop would run no checks and the test would pass.
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) {
    for (int size : {64, 256}) {
      const RgbaImage img = engine::sdl::RasterizeSvg(AssetsDir() / f, size, size);
      // The assert stops the whole test here, because the share below needs pixels; the two
      // expectations after it let the other pictures go on.
      ASSERT_GT(img.width, 0) << f;
      // One side is enough, since a picture that is not square cannot fill the square: 64 x 32
      // passes at size 64.
      EXPECT_TRUE(img.width == size || img.height == size) << f << " at " << size;
      // At 64 x 64 one hundredth is 40.96 pixels, so at least 41 have to show.
      EXPECT_GT(VisibleShare(img), 0.01) << f << " shows almost nothing at " << size << " px";
    }
  }
}

TEST(Pictures, SheetsOfEachFamily) {
  struct Family {
    const char* folder;
    int columns;
    int cell;
    std::uint32_t background;
  };
  const Family families[] = {
      {"board", 10, 96, 0x243255},     {"effects", 11, 96, 0x3a4d7a}, {"ui", 10, 96, 0x6f8f4e},
      {"hud", 8, 128, 0x6f8f4e},       {"screens", 6, 180, 0x808080}, {"ranks", 7, 96, 0x243255},
      {"modes", 5, 96, 0x243255},      {"perks", 9, 96, 0x243255},    {"sciences", 9, 96, 0x243255},
  };
  for (const auto& fam : families) {
    const auto files = SvgFiles(fam.folder);
    EXPECT_FALSE(files.empty()) << fam.folder;
    // The expectation above records the empty family without stopping, so it is skipped here and
    // the other sheets are still written.
    if (files.empty()) continue;
    WriteSheet(files, fam.columns, fam.cell, Hex(fam.background), std::string("sheet_") + fam.folder + ".png");
  }
}

// A frame's meaning must survive without colour: the shapes in one corner
// alone differ between any two frames.
TEST(Pictures, FramesDifferByCornerPatternAlone) {
  const char* const names[] = {"move", "attack", "merge", "bonus", "heal", "merge_noscience"};
  // The mask covers the top left 40 x 40 pixels of a 96 pixel picture, which makes 1600 entries a
  // frame.
  constexpr int kSize = 96, kCorner = 40;
  // Both lists fill in the order of the names, so one index finds a frame's mask and its name.
  std::vector<std::vector<bool>> corners;
  std::vector<RgbaImage> grey;
  for (const char* n : names) {
    RgbaImage img = Picture(std::string("board/frames/") + n + ".svg", kSize);
    std::vector<bool> mask;
    for (int y = 0; y < kCorner; ++y) {
      // The mask is taken from alpha before the picture turns grey, so colour has no say in it.
      for (int x = 0; x < kCorner; ++x) mask.push_back(img.At(x, y)[3] >= 128);
    }
    corners.push_back(mask);
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        auto* p = img.At(x, y);
        // The three weights add up to 1, so the result fits a byte. Full green gives 0.587 * 255,
        // cut to 149; alpha stays as it was.
        const auto l = static_cast<std::uint8_t>(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
        p[0] = p[1] = p[2] = l;
      }
    }
    grey.push_back(img);
  }
  engine::sdl::WritePng(Sheet(grey, 6, kSize + 8, Hex(0x808080)), ShotsDir() / "frames_grey.png");
  for (std::size_t a = 0; a < corners.size(); ++a) {
    // Starting after a compares each pair once and no frame with itself: 15 pairs for six frames.
    for (std::size_t b = a + 1; b < corners.size(); ++b) {
      // Pixels set in both masks over pixels set in either: equal patterns give 1, separate ones
      // 0. Two masks of 400 pixels sharing 320 give 320 / 480, about 0.67, and pass. Two empty
      // masks give no number, which is not below 0.8, so they fail.
      std::size_t both = 0, either = 0;
      for (std::size_t i = 0; i < corners[a].size(); ++i) {
        both += corners[a][i] && corners[b][i];
        either += corners[a][i] || corners[b][i];
      }
      EXPECT_LT(static_cast<double>(both) / static_cast<double>(either), 0.8) << names[a] << " and " << names[b];
    }
  }
}

// A board as the game lays it out, to judge the pictures together.
TEST(Pictures, BoardMockUp) {
  constexpr int kCell = 90, kCols = 5, kRows = 6;
  const char* const surfaces[] = {"ground", "water", "mountains", "oil", "forest"};
  RgbaImage board = Picture("screens/map_background.svg", 1920);
  // The extra 40 pixels leave a margin of 20 on each side of the cells.
  RgbaImage view(kCols * kCell + 40, kRows * kCell + 40);
  Overlay(view, board, -300, -600);
  // Rows count upwards from the bottom while image y grows downwards: row 0 starts at y 470, row 5
  // at y 20.
  auto cell = [&](int c, int r) { return std::pair{20 + c * kCell, 20 + (kRows - 1 - r) * kCell}; };
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      // A fixed formula instead of chance, so the board is the same on each run. Column 0, row 2
      // gives 6, which is not below 5, and then picks surface 2, mountains; column 0, row 0 gives
      // 0 and stays ground.
      const int kind = (c * 7 + r * 3) % 9 < 5 ? 0 : (c + r) % 5;
      const auto [x, y] = cell(c, r);
      Overlay(view, Picture(std::string("board/surfaces/") + surfaces[kind] + "_" + std::to_string((c + r) % 3) + ".svg", kCell), x, y);
    }
  }
  struct Placed {
    std::string file;
    int c, r;
    bool enemy;
  };
  // Sites and frames go on before the units, so a unit sharing the cell covers them, as at column
  // 1, row 1.
  const Placed sites[] = {{"board/sites/derrick_player.svg", 1, 1, false}, {"board/sites/town_neutral_2.svg", 3, 2, false},
                          {"board/sites/anomaly.svg", 2, 3, false},        {"board/bonus/upgrade.svg", 4, 3, false},
                          {"board/frames/move.svg", 1, 2, false},          {"board/frames/attack.svg", 2, 2, false},
                          {"board/frames/merge.svg", 0, 1, false}};
  for (const auto& p : sites) {
    const auto [x, y] = cell(p.c, p.r);
    Overlay(view, Picture(p.file, kCell), x, y);
  }
  const Placed units[] = {{"UnitAnims/Humans/1/Human1.svg", 0, 0, false},    {"UnitAnims/Humans/2/Human2.svg", 1, 1, false},
                          {"UnitAnims/Humans/5/Human5.svg", 2, 0, false},    {"UnitAnims/Humans/4/Human4.svg", 3, 1, false},
                          {"UnitAnims/Humans/1/Human1.svg", 0, 1, false},    {"UnitAnims/Monsters/3/Monster3.svg", 2, 2, true},
                          {"UnitAnims/Monsters/5/Monster5.svg", 2, 5, true}, {"UnitAnims/Monsters/1/Monster1.svg", 1, 4, true},
                          {"UnitAnims/Monsters/4/Monster4.svg", 3, 4, true}, {"UnitAnims/Monsters/2/Monster2.svg", 4, 5, true}};
  for (const auto& u : units) {
    const auto [x, y] = cell(u.c, u.r);
    const RgbaImage fig = Picture(u.file, kCell);
    Overlay(view, u.enemy ? Mirrored(fig) : fig, x, y);
    // The 28 pixel badge starts 60 pixels into the 90 pixel cell and ends 2 short of its right and
    // bottom edges. The level badge below ends at the same height.
    Overlay(view, Picture(u.enemy ? "board/power_hurt.svg" : "board/power_normal.svg", 28), x + kCell - 30, y + kCell - 30);
    Overlay(view, Picture("ui/levels/level1.svg", 22), x + 2, y + kCell - 24);
  }
  engine::sdl::WritePng(view, ShotsDir() / "board_mock.png");
}

}  // namespace
}  // namespace arttest
