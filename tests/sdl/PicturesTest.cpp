// Every picture the generator made draws, and each family has a sheet to look at.
#include <gtest/gtest.h>

#include "tests/sdl/ArtSheet.h"

namespace arttest {
namespace {

double VisibleShare(const RgbaImage& img) {
  std::size_t n = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) n += img.At(x, y)[3] >= 64;
  }
  return static_cast<double>(n) / (static_cast<double>(img.width) * img.height);
}

TEST(Pictures, EveryPictureShowsAtSmallAndLargeSizes) {
  const auto files = SvgFiles();
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) {
    for (int size : {64, 256}) {
      const RgbaImage img = engine::sdl::RasterizeSvg(AssetsDir() / f, size, size);
      ASSERT_GT(img.width, 0) << f;
      EXPECT_TRUE(img.width == size || img.height == size) << f << " at " << size;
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
    if (files.empty()) continue;
    WriteSheet(files, fam.columns, fam.cell, Hex(fam.background), std::string("sheet_") + fam.folder + ".png");
  }
}

}  // namespace
}  // namespace arttest
