// The two random generators the game uses.
//
// `Random` is the engine generator: every rule draws from it through the static
// `Range` calls. `SystemRandom` stands for the class library's generator, which
// exactly one roll of the game (the bonus roll) uses through its own instance.
//
// Both are seedable, so a run can be replayed, and both take scripted draws, so
// a test can decide what the next calls return.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace engine {

// Draws with max <= min return min and consume nothing (neither the generator
// nor a scripted draw): the result is already decided.
class Random {
 public:
  // Uniform integer in [min, max).
  static int Range(int min, int max);
  // Uniform float in [min, max).
  static float Range(float min, float max);

  static void Seed(std::uint64_t seed);
  // The next integer draws return these values, in order, before the
  // generator is used again. A scripted value outside [min, max) of its call
  // is a test fault and throws std::logic_error.
  static void Script(std::initializer_list<int> draws);
  static void ScriptFloats(std::initializer_list<float> draws);
  static void ClearScript();
  static std::size_t ScriptedLeft();
};

class SystemRandom {
 public:
  // Seeded from the process-wide default seed (see SetDefaultSeed) when one
  // is set, otherwise from the system's entropy, like an unseeded generator.
  SystemRandom();
  explicit SystemRandom(std::uint64_t seed);

  // Uniform integer in [min, max); min when max <= min.
  int Next(int min, int max);
  int Next(int max) { return Next(0, max); }
  double NextDouble();

  void Script(std::initializer_list<int> draws);

  // Tests make every SystemRandom created afterwards deterministic.
  static void SetDefaultSeed(std::uint64_t seed);
  static void ClearDefaultSeed();

 private:
  std::mt19937_64 gen_;
  std::deque<int> script_;
};

}  // namespace engine
