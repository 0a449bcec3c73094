// Everything the generator makes: the effects and jingles under the names the
// game gives them, and the music themes.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/Sequencer.h"

namespace synth {

struct NamedSound {
  std::string name;
  Buffer sound;
};

// Finished: ready to write.
std::vector<NamedSound> MakeEffects();
std::vector<NamedSound> MakeThemes();

}  // namespace synth
