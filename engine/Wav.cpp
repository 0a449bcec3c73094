/*
 * Reads and writes PCM WAV files byte by byte, so the machine's own byte order does not matter.
 * Both readers go through ReadHeader, which checks the format and stops at the first sample;
 * ReadWavInfo ends there, while ReadWav goes on to load the samples from that position. WriteWav
 * emits a fixed header followed by the samples, a layout ReadHeader accepts.
 */
#include "engine/Wav.h"

#include <array>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Lowest byte first: 44 AC 00 00 in hex gives 0xAC44, which is 44100. Each byte is widened before
// its shift, so the top one never lands in the sign bit of an int.
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void Put32(std::ostream& out, std::uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  out.write(reinterpret_cast<const char*>(b), 4);
}
void Put16(std::ostream& out, std::uint16_t v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  out.write(reinterpret_cast<const char*>(b), 2);
}

// Walks the RIFF chunks up to the sample data; leaves `in` at its first byte.
std::optional<WavInfo> ReadHeader(std::istream& in, std::uint32_t& dataBytes) {
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12)) return std::nullopt;
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return std::nullopt;
  std::optional<WavInfo> info;
  int blockAlign = 0;
  // Chunks may come in any order and number before the data; a file that ends without a data chunk
  // fails at the next head read.
  for (;;) {
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), 8)) return std::nullopt;
    const std::uint32_t size = U32(head + 4);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      // The fields used below reach up to byte 15, and the buffer holds 64, so other sizes are
      // refused before reading.
      if (size < 16 || size > 64) return std::nullopt;
      std::array<unsigned char, 64> fmt{};
      if (!in.read(reinterpret_cast<char*>(fmt.data()), size)) return std::nullopt;
      if (U16(fmt.data()) != 1) return std::nullopt;  // PCM only
      info = WavInfo{static_cast<int>(U32(fmt.data() + 4)), U16(fmt.data() + 2), U16(fmt.data() + 14), 0};
      blockAlign = U16(fmt.data() + 12);
      if (info->sampleRate <= 0 || info->channels <= 0 || blockAlign <= 0) return std::nullopt;
      if (size & 1) in.seekg(1, std::ios::cur);  // chunks are padded to even sizes
    } else if (std::memcmp(head, "data", 4) == 0) {
      // The format must come first, since the frame count needs its block size.
      if (!info) return std::nullopt;
      dataBytes = size;
      // Whole frames only: 4410 bytes of 16-bit stereo, 4 bytes a frame, make 1102 frames and the
      // 2 bytes left over are not counted.
      info->frames = size / static_cast<std::uint32_t>(blockAlign);
      info->dataBegin = static_cast<std::uint64_t>(in.tellg());
      info->dataBytes = size;
      return info;
    } else {
      // The size in a chunk's head leaves out the padding byte, so a chunk of 7 bytes is skipped
      // as 8.
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
}

}  // namespace

// Takes the data size from the header without checking that the file holds that much; CheckSound
// compares the two itself.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::uint32_t bytes = 0;
  return in ? ReadHeader(in, bytes) : std::nullopt;
}

std::optional<Wav> ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::uint32_t bytes = 0;
  std::optional<WavInfo> info = in ? ReadHeader(in, bytes) : std::nullopt;
  if (!info || info->bitsPerSample != 16) return std::nullopt;
  Wav wav{*info, std::vector<std::int16_t>(info->frames * static_cast<std::size_t>(info->channels))};
  std::vector<unsigned char> raw(wav.samples.size() * 2);
  // All or nothing: a file shorter than its header says gives no Wav, not a partly filled one.
  if (!in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()))) return std::nullopt;
  for (std::size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = static_cast<std::int16_t>(U16(&raw[i * 2]));
  return wav;
}

bool WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate,
              int channels) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
  // the data head, then the samples. One second of mono at 44100 Hz gives 36 + 88200 = 88236.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  // Flushed here because a write error in the last buffered bytes would otherwise show only in the
  // destructor, after the result was returned.
  return static_cast<bool>(out.flush());
}

}  // namespace engine
