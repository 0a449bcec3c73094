// Turns the game's SVG pictures into pixels, and pixels into PNG files (the
// texture cache rasterises each picture once at the size it is drawn; the
// screenshot tests write what they drew).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::sdl {

// Straight (not premultiplied) RGBA, one byte a channel, rows top to bottom.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

// The picture scaled to fit inside width x height with its shape kept: a
// square picture asked at 64 x 64 comes back 64 x 64. Throws naming the file
// when it cannot be read or is not a picture.
RgbaImage RasterizeSvg(const std::filesystem::path& file, int width, int height);

// Throws naming the file when it cannot be written.
void WritePng(const RgbaImage& image, const std::filesystem::path& file);

}  // namespace engine::sdl
