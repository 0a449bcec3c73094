// A picture of every sound, to look at where nobody can listen: a row each
// with its name and length, its waveform (red where it would clip) and its
// spectrogram (time across, 40 Hz to 16 kHz up, on a log scale).
#pragma once

#include <vector>

#include "tools/soundgen/Png.h"
#include "tools/soundgen/SoundSet.h"

namespace synth {

Image DrawSheet(const std::vector<NamedSound>& sounds);

}  // namespace synth
