// Arbitrary bytes through the whole start-up read path: the file decoded,
// deciphered, parsed, checked and restored into a fresh headless game, which
// then saves over it. Nothing may crash, leak or hit undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "fuzz/SaveFuzzInput.h"
#include "progress/save/SaveManager.h"
#include "tests/support/World.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Unreadable files are the common case here; their log lines are noise.
  engine::Log::SetSink([](std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World world({.recordFlow = false});
  SaveManager& save = *SaveManager::Instance();
  SaveFuzzInput::WriteFile(save.saveProcessor->dataPath, SaveFuzzInput::FileOf(data, size));
  save.Load({});
  save.Save();
  return 0;
}
