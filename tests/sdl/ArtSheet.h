// Helpers of the picture tests: where the pictures are, contact sheets, and
// colour arithmetic.
#pragma once

#include "engine/sdl/SvgRaster.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace arttest {

using engine::sdl::RgbaImage;

std::filesystem::path AssetsDir();
// Where the tests leave their PNGs (created on first use).
std::filesystem::path ShotsDir();
// Every .svg below assets/<under>, as sorted paths relative to assets/.
std::vector<std::string> SvgFiles(const std::string& under = "");

struct Rgb {
  double r = 0, g = 0, b = 0;
};
Rgb Hex(std::uint32_t rgb);

struct Figure {
  std::string path;
  int race;
  int level;
};
// The 35 unit figures, race by race, level 0 first.
std::vector<Figure> Figures();
// The seven race colours, in race order.
const std::array<Rgb, 7>& RaceColours();

// The images laid out in a grid of cell x cell squares over a flat
// background, each centred in its square.
RgbaImage Sheet(const std::vector<RgbaImage>& images, int columns, int cell, Rgb background);
// Blends `src` over `dst` with its top-left corner at (x, y); parts outside are dropped.
void Overlay(RgbaImage& dst, const RgbaImage& src, int x, int y);
// The image mirrored left to right (the opponent's figures face left).
RgbaImage Mirrored(const RgbaImage& img);
// A picture of assets/ rasterised to fit size x size.
RgbaImage Picture(const std::string& file, int size);

// Rasterises each file (relative to assets/) to fit a cell and writes a sheet.
void WriteSheet(const std::vector<std::string>& files, int columns, int cell, Rgb background,
                const std::string& pngName);

// sRGB channel (0..255) to linear light (0..1) and back.
double LinearOf(double channel);
double GammaOf(double linear);

// Mean colour and share of the pixels with alpha >= 200. The mean is taken in
// linear light: the colour the eye blends a small figure into.
struct Coverage {
  Rgb mean;
  double opaqueShare = 0;
};
Coverage Opaque(const RgbaImage& image);

// CIELAB of an sRGB colour (0..255 channels), and the distance of two colours in it.
std::array<double, 3> Lab(Rgb c);
double DeltaE(Rgb a, Rgb b);
// Full-strength protanopia and deuteranopia (Machado, Oliveira and Fernandes 2009).
Rgb Protanopia(Rgb c);
Rgb Deuteranopia(Rgb c);

}  // namespace arttest
