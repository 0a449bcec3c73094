// Instruments: one note of a pitch held for `gate` seconds, with its release
// after. Drums ignore the pitch. Noise is seeded, so every render is the same.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/soundgen/Dsp.h"

namespace synth {

using Instrument = std::function<Buffer(double hz, double gate, float velocity, std::uint32_t seed)>;

// Two detuned saws through a filter that opens on the attack.
Buffer Brass(double hz, double gate, float velocity, std::uint32_t seed);
// A square lead with delayed vibrato, the kind a handheld console plays.
Buffer ChipLead(double hz, double gate, float velocity, std::uint32_t seed);
// A narrow pulse, short and bright: arpeggios.
Buffer ChipArp(double hz, double gate, float velocity, std::uint32_t seed);
// Saw and square under a low filter.
Buffer Bass(double hz, double gate, float velocity, std::uint32_t seed);
Buffer TriangleBass(double hz, double gate, float velocity, std::uint32_t seed);
// Slow detuned saws, soft: chords under the tune.
Buffer Pad(double hz, double gate, float velocity, std::uint32_t seed);
// A plucked string (a delay line fed with noise).
Buffer Pluck(double hz, double gate, float velocity, std::uint32_t seed);
// Two-operator FM: a struck metal bar.
Buffer Bell(double hz, double gate, float velocity, std::uint32_t seed);

Buffer Kick(double hz, double gate, float velocity, std::uint32_t seed);
Buffer Snare(double hz, double gate, float velocity, std::uint32_t seed);
Buffer HatClosed(double hz, double gate, float velocity, std::uint32_t seed);
Buffer HatOpen(double hz, double gate, float velocity, std::uint32_t seed);
Buffer Crash(double hz, double gate, float velocity, std::uint32_t seed);
// A tuned drum: timpani and toms.
Buffer Tom(double hz, double gate, float velocity, std::uint32_t seed);

}  // namespace synth
