// A picture in memory and the smallest PNG writer that will do: RGB, stored
// (uncompressed) deflate blocks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace synth {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

class Image {
 public:
  Image(int width, int height, Rgb fill);
  int width() const { return width_; }
  int height() const { return height_; }
  void Set(int x, int y, Rgb c);
  void FillRect(int x, int y, int w, int h, Rgb c);
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

bool WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace synth
