// What one fuzz input stands for. Its first byte picks the form of the rest:
// even, the bytes are the save file as it lies on disk; odd, they are the
// plain text, enciphered for the device before they go to the file, so that
// mutations reach the parser, the range check and the restore, which a
// damaged cipher block would almost never let through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace SaveFuzzInput {

inline constexpr char kFile = 0;
inline constexpr char kPlain = 1;

// The save file of an input, for the current engine's device.
std::string FileOf(const std::uint8_t* data, std::size_t size);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace SaveFuzzInput
