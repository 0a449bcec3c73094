/*
 * Finds and rasterises the SVG pictures of the assets folder, lays them out on contact sheets and
 * measures their colours. WriteSheet runs the whole drawing path: Picture for each file, Sheet
 * with Overlay for the grid, then a PNG in ShotsDir. The colour half rests on LinearOf and
 * GammaOf, since means, Lab values and the colour-blindness matrices are all computed in linear
 * light.
 */
#include "tests/sdl/ArtSheet.h"

#include <algorithm>
#include <cmath>

namespace arttest {

std::filesystem::path AssetsDir() { return ORVANTA_SOURCE_ASSETS_DIR; }

std::filesystem::path ShotsDir() {
  const std::filesystem::path dir = ORVANTA_SHOTS_DIR;
  std::filesystem::create_directories(dir);
  return dir;
}

std::vector<std::string> SvgFiles(const std::string& under) {
  std::vector<std::string> out;
  const auto root = AssetsDir();
  const auto start = under.empty() ? root : root / under;
  // The directory iterator throws on a path that does not exist, so a missing folder is answered
  // with an empty list.
  if (!std::filesystem::exists(start)) return out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(start)) {
    if (e.is_regular_file() && e.path().extension() == ".svg") {
      // The generic form has forward slashes on each platform, so the paths can be compared with
      // those that Figures builds.
      out.push_back(std::filesystem::relative(e.path(), root).generic_string());
    }
  }
  // Directory iteration has no defined order, so the list is sorted to be the same on each run.
  std::sort(out.begin(), out.end());
  return out;
}

double LinearOf(double c) {
  c /= 255;
  // The straight piece covers the darkest channels, up to about 10 of 255. Channel 255 gives
  // exactly 1.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double GammaOf(double c) {
  // The matrices below have negative entries and can push a value under 0 or over 1. Without the
  // clamp the channels would leave 0..255.
  c = std::clamp(c, 0.0, 1.0);
  return 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

Rgb Hex(std::uint32_t v) {
  // For example, 0x0072B2 gives red 0, green 114 and blue 178.
  return {static_cast<double>((v >> 16) & 255), static_cast<double>((v >> 8) & 255), static_cast<double>(v & 255)};
}

std::vector<Figure> Figures() {
  static const char* const folders[7][2] = {{"Humans", "Human"},   {"Aliens", "Alien"}, {"Monsters", "Monster"},
                                            {"Robots", "Robot"},   {"Zombies", "Zombie"}, {"Cosmo", "Cosmo"},
                                            {"Atlants", "Atlant"}};
  std::vector<Figure> out;
  for (int r = 0; r < 7; ++r) {
    for (int l = 0; l < 5; ++l) {
      // File names count levels from 1 while Figure counts from 0: race 0 with level 0 is
      // UnitAnims/Humans/1/Human1.svg.
      const std::string n = std::to_string(l + 1);
      out.push_back({std::string("UnitAnims/") + folders[r][0] + "/" + n + "/" + folders[r][1] + n + ".svg", r, l});
    }
  }
  return out;
}

const std::array<Rgb, 7>& RaceColours() {
  static const std::array<Rgb, 7> colours{Hex(0x0072B2), Hex(0x009E73), Hex(0xD55E00), Hex(0xF0E442),
                                          Hex(0xCC79A7), Hex(0x56B4E9), Hex(0xE69F00)};
  return colours;
}

RgbaImage Sheet(const std::vector<RgbaImage>& images, int columns, int cell, Rgb bg) {
  // Rounds up, so a part-filled last row still gets its place: 35 images in 8 columns make 42 / 8
  // = 5 rows. The column count must be above 0.
  const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
  RgbaImage sheet(columns * cell, std::max(rows, 1) * cell);
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      auto* p = sheet.At(x, y);
      // A faint grid shows each cell's bounds.
      const bool edge = x % cell == 0 || y % cell == 0;
      const double k = edge ? 0.8 : 1.0;
      p[0] = static_cast<std::uint8_t>(bg.r * k);
      p[1] = static_cast<std::uint8_t>(bg.g * k);
      p[2] = static_cast<std::uint8_t>(bg.b * k);
      p[3] = 255;
    }
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto& img = images[i];
    // A picture 60 wide in a cell of 100 starts 20 pixels in. A picture larger than its cell gets
    // a negative offset and spills over the neighbours, as Overlay cuts only at the edge of the
    // sheet.
    Overlay(sheet, img, static_cast<int>(i % columns) * cell + (cell - img.width) / 2,
            static_cast<int>(i / columns) * cell + (cell - img.height) / 2);
  }
  return sheet;
}

void Overlay(RgbaImage& dst, const RgbaImage& src, int ox, int oy) {
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) {
      const int dx = ox + x, dy = oy + y;
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      const auto* s = src.At(x, y);
      auto* d = dst.At(dx, dy);
      // The usual source-over blend for colours not multiplied by alpha. Dividing by the joint
      // alpha takes the weights out again; where both pixels are fully transparent it is 0, so the
      // colour is set to 0 instead of dividing.
      const double a = s[3] / 255.0, da = d[3] / 255.0, out = a + da * (1 - a);
      for (int c = 0; c < 3; ++c) {
        d[c] = out > 0 ? static_cast<std::uint8_t>(std::lround((s[c] * a + d[c] * da * (1 - a)) / out)) : 0;
      }
      d[3] = static_cast<std::uint8_t>(std::lround(out * 255));
    }
  }
}

RgbaImage Mirrored(const RgbaImage& img) {
  RgbaImage out(img.width, img.height);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) std::copy_n(img.At(img.width - 1 - x, y), 4, out.At(x, y));
  }
  return out;
}

RgbaImage Picture(const std::string& file, int size) { return engine::sdl::RasterizeSvg(AssetsDir() / file, size, size); }

void WriteSheet(const std::vector<std::string>& files, int columns, int cell, Rgb bg, const std::string& pngName) {
  std::vector<RgbaImage> images;
  // Leaves 2 pixels free on each side, which keeps the grid lines visible. The cell must therefore
  // be larger than 4.
  for (const auto& f : files) images.push_back(Picture(f, cell - 4));
  engine::sdl::WritePng(Sheet(images, columns, cell, bg), ShotsDir() / pngName);
}

Coverage Opaque(const RgbaImage& img) {
  double r = 0, g = 0, b = 0;
  std::size_t n = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const auto* p = img.At(x, y);
      if (p[3] < 200) continue;
      r += LinearOf(p[0]);
      g += LinearOf(p[1]);
      b += LinearOf(p[2]);
      ++n;
    }
  }
  // With no pixel counted there is nothing to divide by, and the result is a black mean with share
  // 0.
  if (n == 0) return {};
  // The share is of the whole image with its transparent margin: 2500 counted pixels in 100 x 100
  // give 0.25.
  return {{GammaOf(r / n), GammaOf(g / n), GammaOf(b / n)},
          static_cast<double>(n) / (static_cast<double>(img.width) * img.height)};
}

namespace {

Rgb ApplyLinear(Rgb c, const double m[3][3]) {
  const double l[3] = {LinearOf(c.r), LinearOf(c.g), LinearOf(c.b)};
  double o[3];
  // Each row of the two matrices below adds up to 1 within rounding, so a grey stays grey.
  for (int i = 0; i < 3; ++i) o[i] = m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2];
  return {GammaOf(o[0]), GammaOf(o[1]), GammaOf(o[2])};
}

}  // namespace

std::array<double, 3> Lab(Rgb c) {
  const double r = LinearOf(c.r), g = LinearOf(c.g), b = LinearOf(c.b);
  // The divisors scale x and z to the D65 white point, so white comes out near L = 100 with a and
  // b near 0.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // The straight piece near zero replaces the steep start of the cube root. Black gives 16/116
  // here, and so L = 0.
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(Rgb a, Rgb b) {
  const auto la = Lab(a), lb = Lab(b);
  // Plain straight-line distance, so black and white are about 100 apart.
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

Rgb Protanopia(Rgb c) {
  static const double m[3][3] = {{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}};
  return ApplyLinear(c, m);
}

Rgb Deuteranopia(Rgb c) {
  static const double m[3][3] = {{0.367322, 0.860646, -0.227968},
                                 {0.280085, 0.672501, 0.047413},
                                 {-0.011820, 0.042940, 0.968881}};
  return ApplyLinear(c, m);
}

}  // namespace arttest
