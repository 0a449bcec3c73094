// 16-bit PCM WAV files: the sound generator writes them, the null audio device
// reads their length, tests read their samples back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct WavInfo {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::size_t frames = 0;
  std::uint64_t dataBegin = 0, dataBytes = 0;  // where the samples lie in the file
  float seconds() const { return sampleRate > 0 ? static_cast<float>(frames) / static_cast<float>(sampleRate) : 0; }
};

struct Wav {
  WavInfo info;
  std::vector<std::int16_t> samples;  // interleaved
};

// The format and length of a PCM WAV file; nothing when the file cannot be
// read or is not uncompressed PCM.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file);
// The whole file, 16-bit PCM only.
std::optional<Wav> ReadWav(const std::filesystem::path& file);
// Writes 16-bit PCM; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate,
              int channels = 1);

}  // namespace engine
