// The 35 unit figures: told apart by race colour and by silhouette.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/sdl/ArtSheet.h"

namespace arttest {
namespace {

// Large enough for stable shares and outlines: a figure is measured on up to 128 * 128 = 16384
// pixels.
constexpr int kTestSize = 128;

// In the order of Figure::race and RaceColours(), which index it; a different order would make
// failures name the wrong race.
const char* const kRaceNames[7] = {"Humans", "Aliens", "Monsters", "Robots", "Zombiez", "Cosmo", "Atlants"};

RgbaImage Rasterize(const Figure& f, int size = kTestSize) {
  return engine::sdl::RasterizeSvg(AssetsDir() / f.path, size, size);
}

TEST(Figures, ContactSheetsAtPhoneAndTabletSizes) {
  std::vector<std::string> files;
  for (const auto& f : Figures()) files.push_back(f.path);
  // Other tests here index the list as race * 5 + level, which needs exactly seven races of five.
  // With five columns, each row of a sheet is one race.
  ASSERT_EQ(files.size(), 35u);
  // A board's ground and a dark panel: figures must read on both.
  WriteSheet(files, 5, 90, Hex(0x6f8f4e), "figures_90.png");
  WriteSheet(files, 5, 180, Hex(0x6f8f4e), "figures_180.png");
  WriteSheet(files, 5, 64, Hex(0x243255), "figures_64_panel.png");
  EXPECT_TRUE(std::filesystem::exists(ShotsDir() / "figures_90.png"));
}

TEST(Figures, MeanColourIsNearestTheirOwnRace) {
  for (const auto& f : Figures()) {
    const Coverage cov = Opaque(Rasterize(f));
    // A mean over a handful of pixels says little, so a figure must cover over 5% of its raster
    // before its colour is judged.
    ASSERT_GT(cov.opaqueShare, 0.05) << f.path;
    int nearest = -1;
    double best = 1e9, second = 1e9;
    for (int r = 0; r < 7; ++r) {
      const double d = DeltaE(cov.mean, RaceColours()[r]);
      // Keeps the two smallest distances. For 30, 12, 20 the best goes 30, then 12 with 30 moved
      // to second, then 20 replaces 30 as second. The second serves only the failure message.
      if (d < best) {
        second = best;
        best = d, nearest = r;
      } else if (d < second) {
        second = d;
      }
    }
    EXPECT_EQ(nearest, f.race) << f.path << " looks like " << kRaceNames[nearest] << " (mean " << cov.mean.r << ","
                               << cov.mean.g << "," << cov.mean.b << ", " << best << " from it, next " << second << ")";
  }
}

// The silhouette: true where alpha is at least half, whatever the colour, so that two figures
// differing in colour alone count as the same shape.
std::vector<bool> Mask(const RgbaImage& img) {
  std::vector<bool> m(static_cast<std::size_t>(img.width) * img.height);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) m[static_cast<std::size_t>(y) * img.width + x] = img.At(x, y)[3] >= 128;
  }
  return m;
}

TEST(Figures, ARacesFiveSilhouettesDiffer) {
  const auto figures = Figures();
  for (int race = 0; race < 7; ++race) {
    std::vector<std::vector<bool>> masks;
    // Race 2, level 3 is figure 2 * 5 + 3 = 13.
    for (int l = 0; l < 5; ++l) masks.push_back(Mask(Rasterize(figures[race * 5 + l])));
    for (int a = 0; a < 5; ++a) {
      // Starting past `a` takes each pair once: ten pairs a race.
      for (int b = a + 1; b < 5; ++b) {
        std::size_t both = 0, either = 0;
        for (std::size_t i = 0; i < masks[a].size(); ++i) {
          both += masks[a][i] && masks[b][i];
          either += masks[a][i] || masks[b][i];
        }
        // Shared area over joint area: 3000 pixels in both and 5000 in either give 0.6, which
        // passes, while equal shapes give 1. Two blank masks give 0 / 0, a NaN, which fails the
        // comparison as well.
        const double iou = static_cast<double>(both) / static_cast<double>(either);
        EXPECT_LT(iou, 0.8) << kRaceNames[race] << " levels " << a << " and " << b;
      }
    }
  }
}

// Growth is measured as the share of opaque pixels and must be strict: an equal share fails.
// Starting from 0 asks the first level to draw something.
TEST(Figures, GrowWithTheirLevel) {
  const auto figures = Figures();
  for (int race = 0; race < 7; ++race) {
    double previous = 0;
    for (int l = 0; l < 5; ++l) {
      const auto& f = figures[race * 5 + l];
      const double share = Opaque(Rasterize(f)).opaqueShare;
      EXPECT_GT(share, previous) << f.path << " is no bigger than the level below";
      // Moved on even after a failure, so each level is compared with its direct neighbour.
      previous = share;
    }
  }
}

// What a player sees of a race at phone size is its first figure's colour:
// each race's level-0 figure, by its mean colour, stays apart from every
// other race's for red-green colour-blind players too.
TEST(Figures, EachRacesFirstFigureStandsApartForColourBlindPlayers) {
  struct Vision {
    const char* name;
    std::function<Rgb(Rgb)> see;
  };
  const Vision visions[] = {{"normal", [](Rgb c) { return c; }}, {"protanopia", Protanopia}, {"deuteranopia", Deuteranopia}};
  constexpr double kClear = 15;  // as the race colours themselves
  const auto figures = Figures();
  std::array<Rgb, 7> means;
  // Level 0 of each race sits at 0, 5, 10 and so on to 30. The means are taken once, and each kind
  // of vision is then applied to the mean, not to the picture.
  for (int r = 0; r < 7; ++r) means[r] = Opaque(Rasterize(figures[r * 5])).mean;
  for (const auto& v : visions) {
    for (int a = 0; a < 7; ++a) {
      for (int b = a + 1; b < 7; ++b) {
        EXPECT_GE(DeltaE(v.see(means[a]), v.see(means[b])), kClear) << v.name << ": " << kRaceNames[a] << " and "
                                                                     << kRaceNames[b];
      }
    }
  }
}

// Checks the palette itself, without any picture: 21 pairs of races under three kinds of vision. A
// failure here points at the colours rather than at a drawing.
TEST(RaceColours, StayApartForColourBlindPlayers) {
  struct Vision {
    const char* name;
    std::function<Rgb(Rgb)> see;
  };
  const Vision visions[] = {{"normal", [](Rgb c) { return c; }}, {"protanopia", Protanopia}, {"deuteranopia", Deuteranopia}};
  // Colours 15 apart in CIELAB are told apart at a glance.
  constexpr double kClear = 15;
  for (const auto& v : visions) {
    for (int a = 0; a < 7; ++a) {
      for (int b = a + 1; b < 7; ++b) {
        // Both colours pass through the same vision first, so the distance is the one that viewer
        // would see.
        const double d = DeltaE(v.see(RaceColours()[a]), v.see(RaceColours()[b]));
        EXPECT_GE(d, kClear) << v.name << ": " << kRaceNames[a] << " and " << kRaceNames[b];
      }
    }
  }
}

}  // namespace
}  // namespace arttest
