// Writes the fuzzer's first inputs into a folder: the saves of a few real
// battles of every mode, each as its file and as its plain text.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/flow/PlayerManager.h"
#include "fuzz/SaveFuzzInput.h"
#include "progress/save/SaveManager.h"
#include "progress/save/XmlMapping.h"
#include "tests/support/World.h"

namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (int m = 0; m < kGameModeCount; ++m) {
    World world({.seed = static_cast<std::uint64_t>(m + 1), .recordFlow = false});
    world.StartBattle(static_cast<GameModes>(m), GameModeTypes::Career, DifKinds::Hard);
    // Two turns in, the opponent has had its say.
    for (int turn = 0; turn < 2; ++turn) {
      PlayerManager::Instance()->FinishTurn();
      world.AdvanceToHumanTurn();
    }
    SaveManager& save = *SaveManager::Instance();
    const std::string name = "mode" + std::to_string(m);
    SaveFuzzInput::WriteFile((folder / ("file-" + name)).string(),
                             SaveFuzzInput::kFile + Contents(save.saveProcessor->dataPath));
    SaveFuzzInput::WriteFile((folder / ("plain-" + name)).string(),
                             SaveFuzzInput::kPlain + XmlMapping::Write(save.lGameState));
  }
  return 0;
}
