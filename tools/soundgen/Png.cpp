/*
 * Keeps a picture as rows of three-byte pixels and writes it out as a PNG. WritePng first builds
 * the complete image data in memory, then writes the signature and the chunks, with Chunk adding
 * the length and checksum to each. Lengths and checksums in the PNG layer are big-endian, while
 * the deflate block headers inside are little-endian.
 */
#include "tools/soundgen/Png.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

namespace synth {

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3) {
  FillRect(0, 0, width, height, fill);
}

void Image::Set(int x, int y, Rgb c) {
  // Points outside are dropped, and FillRect leans on this to clip rectangles that hang over an
  // edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
}

void Image::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) Set(xx, yy, c);
  }
}

namespace {

// Returns the running value without the final inversion, which Chunk applies.
std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void Chunk(std::ofstream& out, const char* type, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> bytes;
  Put32(bytes, static_cast<std::uint32_t>(data.size()));
  bytes.insert(bytes.end(), type, type + 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
  // The checksum covers the type and the data but not the length, so the first four bytes are
  // skipped.
  Put32(bytes, Crc(bytes.data() + 4, bytes.size() - 4) ^ 0xFFFFFFFFu);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const Image& image) {
  std::vector<std::uint8_t> raw;  // each row: filter 0, then its pixels
  const std::size_t row = static_cast<std::size_t>(image.width()) * 3;
  for (int y = 0; y < image.height(); ++y) {
    raw.push_back(0);
    const auto begin = image.pixels().begin() + static_cast<std::ptrdiff_t>(y * row);
    raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::uint32_t a = 1, b = 0;
  // Adler-32 of the unpacked bytes, filter bytes included. Reducing at every step keeps both sums
  // far from overflow.
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, and only
  // the second is flagged as last. The test for at == 0 gives an empty image its one final block.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    z.push_back(at + n >= raw.size() ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    // The format wants the length repeated with its bits inverted, low byte first like the length
    // itself.
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    if (raw.empty()) break;
  }
  Put32(z, (b << 16) | a);

  // An existing file is emptied here, so a write that fails later leaves a partial one behind.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write("\x89PNG\r\n\x1a\n", 8);
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(image.width()));
  Put32(header, static_cast<std::uint32_t>(image.height()));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  // Flushing before the test brings out errors from buffered writes, such as a full disk, which
  // would otherwise surface after the result was returned.
  return static_cast<bool>(out.flush());
}

}  // namespace synth
