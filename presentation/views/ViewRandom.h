// The views' own draws (when a figure starts its idle, when a bonus starts
// to bump), kept apart from the rules' generator: what the board shows never
// changes how a battle plays.
#pragma once

namespace ViewRandom {

// Uniform in [min, max]; min when max <= min.
float Range(float min, float max);
// A new generator, seeded as a new class-library generator is (the tests'
// default seed, else the system's entropy).
void Reset();

}  // namespace ViewRandom
