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

// The game's pictures are a few kilobytes to some tens of kilobytes (the
// largest about 32 KB); a file larger than this is not drawn (one path of
// millions of points takes minutes to rasterise), and neither is a raster
// wider or taller than the largest display.
inline constexpr std::uintmax_t kMaxPictureBytes = 256 * 1024;
inline constexpr int kMaxRasterSide = 8192;

// The picture scaled to fit inside width x height with its shape kept: a
// square picture asked at 64 x 64 comes back 64 x 64. Throws naming the file
// when it cannot be read, is not a picture or is beyond the bounds above.
RgbaImage RasterizeSvg(const std::filesystem::path& file, int width, int height);

// The picture stretched to exactly width x height, so that it is drawn pixel
// for pixel however its rectangle is shaped (a bar, a band). Throws as above.
RgbaImage RasterizeSvgFilled(const std::filesystem::path& file, int width, int height);

// The picture's width over its height from its root element (the viewBox,
// else width and height); 0 when it does not say. Throws naming the file when
// it cannot be read or is too large.
float SvgAspect(const std::filesystem::path& file);

// Throws naming the file when it cannot be written.
void WritePng(const RgbaImage& image, const std::filesystem::path& file);

// Any picture SDL_image reads, as straight RGBA. Throws naming the file.
RgbaImage ReadImage(const std::filesystem::path& file);

}  // namespace engine::sdl
