// soundgen ASSETS [SHEET.png]: synthesises every sound of the game into
// ASSETS/sounds/<name>.wav and ASSETS/music/<theme>.wav, and draws them all
// into SHEET.png. The same build always writes the same bytes.
#include <cstdio>
#include <filesystem>

#include "engine/Wav.h"
#include "tools/soundgen/Sheet.h"
#include "tools/soundgen/SoundSet.h"

namespace {

bool WriteAll(const std::filesystem::path& folder, const std::vector<synth::NamedSound>& sounds) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const synth::NamedSound& s : sounds) {
    const auto file = folder / (s.name + ".wav");
    if (!engine::WriteWav(file, synth::ToPcm16(s.sound), synth::kRate)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: soundgen ASSETS [SHEET.png]\n");
    return 2;
  }
  const std::filesystem::path assets = argv[1];
  std::vector<synth::NamedSound> effects = synth::MakeEffects();
  std::vector<synth::NamedSound> themes = synth::MakeThemes();
  if (!WriteAll(assets / "sounds", effects) || !WriteAll(assets / "music", themes)) return 1;
  if (argc == 3) {
    effects.insert(effects.end(), themes.begin(), themes.end());
    if (!synth::WritePng(argv[2], synth::DrawSheet(effects))) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", argv[2]);
      return 1;
    }
  }
  return 0;
}
