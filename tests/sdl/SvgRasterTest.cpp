/*
 * Runs the SVG and PNG functions on small files that each test writes into a temporary folder of
 * its own. The size and pixel tests share one picture, eight times as wide as it is high, whose
 * halves differ in colour and opacity, so a wrong scale or a premultiplied colour shows in a few
 * sampled pixels. The failure tests tell a bad file from a bad size by the type of the exception,
 * and several also look for the file's path in its message.
 */
#include "engine/sdl/SvgRaster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "tests/support/TempFolder.h"

namespace {

using engine::sdl::RasterizeSvg;
using engine::sdl::RasterizeSvgFilled;
using engine::sdl::ReadImage;
using engine::sdl::RgbaImage;
using engine::sdl::SvgAspect;
using engine::sdl::WritePng;

// The stream is a temporary, so the file is flushed and closed before the path is returned. A file
// of the same name is overwritten.
std::filesystem::path WriteFile(const TempFolder& dir, const std::string& name, const std::string& text) {
  const auto path = dir.path() / name;
  std::ofstream(path) << text;
  return path;
}

// A wide picture: red on its left half, half-transparent blue on its right.
const char* const kWide =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"64\" viewBox=\"0 0 512 64\">"
    "<rect x=\"0\" y=\"0\" width=\"256\" height=\"64\" fill=\"#ff0000\"/>"
    "<rect x=\"256\" y=\"0\" width=\"256\" height=\"64\" fill=\"#0000ff\" fill-opacity=\"0.5\"/></svg>";

TEST(SvgRaster, FitsTheAskedSizeKeepingTheShape) {
  TempFolder dir;
  const auto file = WriteFile(dir, "wide.svg", kWide);
  struct Case {
    int w, h, expectW, expectH;
  };
  // The smaller of the two scales wins. For 256 x 256 the width allows 0.5 and the height 4,
  // giving 256 x 32; for 1024 x 32 the height allows 0.5 and the width 2, giving 256 x 32 again.
  for (const Case c : {Case{512, 64, 512, 64}, Case{256, 256, 256, 32}, Case{128, 512, 128, 16},
                       Case{1024, 32, 256, 32}}) {
    const RgbaImage img = RasterizeSvg(file, c.w, c.h);
    EXPECT_EQ(img.width, c.expectW) << c.w << "x" << c.h;
    EXPECT_EQ(img.height, c.expectH) << c.w << "x" << c.h;
    // Four bytes a pixel with no padding between rows.
    EXPECT_EQ(img.pixels.size(), static_cast<std::size_t>(img.width) * img.height * 4);
  }
}

TEST(SvgRaster, PixelsAreStraightRgba) {
  TempFolder dir;
  const RgbaImage img = RasterizeSvg(WriteFile(dir, "wide.svg", kWide), 512, 64);
  // The halves meet at x 256, so samples at 100 and 400 are clear of any smoothing at the seam.
  const auto* red = img.At(100, 30);
  EXPECT_EQ(red[0], 255);
  EXPECT_EQ(red[1], 0);
  EXPECT_EQ(red[2], 0);
  EXPECT_EQ(red[3], 255);
  // Not premultiplied: a half-transparent blue keeps its full blue.
  const auto* blue = img.At(400, 30);
  EXPECT_EQ(blue[0], 0);
  EXPECT_GE(blue[2], 250);
  // Half of 255 is 127.5, so the tolerance accepts rounding either way.
  EXPECT_NEAR(blue[3], 128, 2);
}

// Stretched to any shape, pixel for pixel: the left half stays red and the
// right half blue, with nothing left empty.
TEST(SvgRaster, FilledRasterTakesExactlyTheAskedSize) {
  TempFolder dir;
  const auto file = WriteFile(dir, "wide.svg", kWide);
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{512, 64}, Case{100, 100}, Case{37, 200}, Case{1000, 20}}) {
    const RgbaImage img = RasterizeSvgFilled(file, c.w, c.h);
    // An ASSERT, because the samples below are placed by the asked size and would read outside a
    // smaller raster.
    ASSERT_EQ(img.width, c.w);
    ASSERT_EQ(img.height, c.h);
    // The outer rows matter most: a picture fitted into 100 x 100 with its shape kept would be
    // about 12 rows high and could not reach both the first and the last.
    for (int y : {0, c.h / 2, c.h - 1}) {
      const auto* left = img.At(c.w / 4, y);
      const auto* right = img.At(c.w * 3 / 4, y);
      EXPECT_EQ(left[0], 255) << c.w << "x" << c.h << " row " << y;
      EXPECT_EQ(left[3], 255) << c.w << "x" << c.h << " row " << y;
      EXPECT_GE(right[2], 250) << c.w << "x" << c.h << " row " << y;
      EXPECT_NEAR(right[3], 128, 2) << c.w << "x" << c.h << " row " << y;
    }
  }
}

TEST(SvgRaster, AspectComesFromTheRootElement) {
  TempFolder dir;
  struct Case {
    const char* svg;
    float aspect;
  };
  // 90 / 160 is 0.5625 and 300 / 100 is 3. The inner rects would give 1 if taken for the root, and
  // reading stroke-width as the width would give 0.03. A root with neither a size nor a viewBox
  // yields 0.
  const Case cases[] = {
      {kWide, 8.0f},
      {"<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 90 160\"><rect width=\"9\" "
       "height=\"9\"/></svg>",
       0.5625f},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" stroke-width=\"3\" width=\"300px\" height=\"100px\"></svg>", 3.0f},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"9\" height=\"9\"/></svg>", 0.0f},
  };
  for (const Case& c : cases) {
    // One file name is rewritten for each case, so an aspect remembered by path would show as the
    // previous case's value.
    EXPECT_FLOAT_EQ(SvgAspect(WriteFile(dir, "p.svg", c.svg)), c.aspect) << c.svg;
  }
}

TEST(SvgRaster, FailuresNameTheFile) {
  TempFolder dir;
  const auto missing = dir.path() / "missing.svg";
  const auto garbage = WriteFile(dir, "garbage.svg", "not a picture at all");
  // One file cannot be opened, the other opens but holds no SVG.
  for (const auto& file : {missing, garbage}) {
    for (auto* raster : {&RasterizeSvg, &RasterizeSvgFilled}) {
      try {
        raster(file, 64, 64);
        ADD_FAILURE() << "no error for " << file;
      } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
      }
    }
  }
  EXPECT_THROW(SvgAspect(missing), std::runtime_error);
  // The file is good here, so the zero side alone has to cause the error, which has another type
  // than that of a missing file.
  EXPECT_THROW(RasterizeSvg(WriteFile(dir, "ok.svg", kWide), 0, 64), std::invalid_argument);
  EXPECT_THROW(RasterizeSvgFilled(WriteFile(dir, "ok.svg", kWide), 64, 0), std::invalid_argument);
}

// One path of a great many points, as a picture made by a tracing tool, or
// made to stall the game, is: just over the bound it is refused before it
// is parsed, by every way a picture is read, naming the file.
TEST(SvgRaster, APictureTooLargeToDrawIsRefusedNamingTheFile) {
  TempFolder dir;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\"><path d=\"M0 0";
  for (int i = 0; svg.size() <= engine::sdl::kMaxPictureBytes; ++i) {
    svg += " L" + std::to_string(i * 7919 % 1000) + " " + std::to_string(i * 104729 % 1000);
  }
  svg += "Z\" fill=\"#336699\"/></svg>";
  const auto heavy = WriteFile(dir, "heavy.svg", svg);
  // The three calls differ in parameters and results, so each is wrapped as one that takes and
  // returns nothing.
  const std::function<void()> reads[] = {
      [&] { RasterizeSvg(heavy, 64, 64); },
      [&] { RasterizeSvgFilled(heavy, 64, 32); },
      [&] { SvgAspect(heavy); },
  };
  for (const auto& read : reads) {
    try {
      read();
      ADD_FAILURE() << "a picture of " << svg.size() << " bytes was read";
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(heavy.string()), std::string::npos) << what;
      EXPECT_NE(what.find("too large"), std::string::npos) << what;
    }
  }
}

TEST(SvgRaster, ARasterLargerThanAnyDisplayIsRefused) {
  TempFolder dir;
  const auto file = WriteFile(dir, "wide.svg", kWide);
  const int side = engine::sdl::kMaxRasterSide;
  // The bound itself is still allowed. The other side is 1 to keep this raster small.
  EXPECT_EQ(RasterizeSvgFilled(file, side, 1).width, side);
  for (auto* raster : {&RasterizeSvg, &RasterizeSvgFilled}) {
    // The last pair asks for 2^40 pixels, a product that wraps to 0 in 32 bits, so a check of the
    // area alone could miss it.
    for (const auto& [w, h] : {std::pair{side + 1, 64}, std::pair{64, side + 1}, std::pair{1 << 20, 1 << 20}}) {
      EXPECT_THROW(raster(file, w, h), std::invalid_argument) << w << " x " << h;
    }
  }
}

TEST(SvgRaster, WritesPngAndNamesAnUnwritableFile) {
  TempFolder dir;
  RgbaImage img(8, 4);
  // Alpha is set to 200 as well, so the comparison after reading back also covers partly
  // transparent pixels.
  for (auto& b : img.pixels) b = 200;
  const auto good = dir.path() / "out.png";
  WritePng(img, good);
  std::ifstream in(good, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file begins with one non-ASCII byte followed by these three letters, hence the offset of
  // 1.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");

  const RgbaImage back = ReadImage(good);
  EXPECT_EQ(back.width, 8);
  EXPECT_EQ(back.height, 4);
  EXPECT_EQ(back.pixels, img.pixels);
  EXPECT_THROW(ReadImage(dir.path() / "missing.png"), std::runtime_error);

  // The parent folder does not exist, and WritePng has to report that rather than create it.
  const auto bad = dir.path() / "no-such-folder" / "out.png";
  try {
    WritePng(img, bad);
    ADD_FAILURE() << "no error for " << bad;
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
  }
  EXPECT_THROW(WritePng(RgbaImage{}, good), std::invalid_argument);
}

}  // namespace
