/*
 * Turns raw fuzz bytes into save file contents, by the low bit of the first byte, and writes such
 * contents to disk.
 */
#include "fuzz/SaveFuzzInput.h"

#include <fstream>

#include "engine/Engine.h"
#include "progress/save/EncryptionProcessor.h"

namespace SaveFuzzInput {

std::string FileOf(const std::uint8_t* data, std::size_t size) {
  // No form byte to read here, and size - 1 would wrap.
  if (size == 0) return {};
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == kFile) return rest;
  return EncryptionProcessor(engine::device().DeviceUniqueIdentifier()).EncryptData(rest) + '\n';
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace SaveFuzzInput
