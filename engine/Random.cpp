/*
 * Draws ranged numbers from 64-bit Mersenne Twisters, one shared by the whole process and one
 * inside each SystemRandom. A ranged draw first settles an empty range, then takes the front of
 * its script queue, and only then advances the generator. The scaling is done by hand, so a seed
 * gives the same integers everywhere.
 */
#include "engine/Random.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

struct EngineGenerator {
  std::mt19937_64 gen{0x0A5EEDu};
  std::deque<int> ints;
  std::deque<float> floats;
};

EngineGenerator& State() {
  static EngineGenerator state;
  return state;
}

std::optional<std::uint64_t>& DefaultSeed() {
  static std::optional<std::uint64_t> seed;
  return seed;
}

// Unbiased enough for spans this small (at most a few hundred) and identical on
// every platform, unlike std::uniform_int_distribution.
int UniformInt(std::mt19937_64& gen, int min, int max) {
  // Widened before subtracting, since max - min can overflow int when the bounds have opposite
  // signs.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t high = gen() >> 32;
  // Scales a 32-bit fraction by the span: high 0x80000000 with min 1 and max 7 gives 1 + 3 = 4.
  // Both factors are below 2^32, so the product fits 64 bits.
  return min + static_cast<int>((high * span) >> 32);
}

float UniformFloat(std::mt19937_64& gen, float min, float max) {
  // Keeps 24 bits, as many as a float holds exactly, so unit stays below 1.
  const float unit = static_cast<float>(gen() >> 40) / static_cast<float>(1u << 24);
  const float v = min + (max - min) * unit;
  // Rounding in the line above can still land on max, which the half-open range excludes.
  return v < max ? v : min;
}

[[noreturn]] void BadScript(const std::string& what) {
  throw std::logic_error("scripted random draw " + what);
}

int TakeScripted(std::deque<int>& script, int min, int max) {
  const int v = script.front();
  // Removed before the check, so a rejected value is used up even though the call throws.
  script.pop_front();
  if (v < min || v >= max) {
    BadScript(std::to_string(v) + " is outside [" + std::to_string(min) + ", " +
              std::to_string(max) + ")");
  }
  return v;
}

}  // namespace

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto& s = State();
  if (!s.ints.empty()) return TakeScripted(s.ints, min, max);
  return UniformInt(s.gen, min, max);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  auto& s = State();
  if (!s.floats.empty()) {
    const float v = s.floats.front();
    s.floats.pop_front();
    if (v < min || v >= max) BadScript(std::to_string(v) + " is outside its float range");
    return v;
  }
  return UniformFloat(s.gen, min, max);
}

// Restarts the generator only; scripted draws still queued are served first.
void Random::Seed(std::uint64_t seed) { State().gen.seed(seed); }

void Random::Script(std::initializer_list<int> draws) {
  State().ints.insert(State().ints.end(), draws);
}

void Random::ScriptFloats(std::initializer_list<float> draws) {
  State().floats.insert(State().floats.end(), draws);
}

void Random::ClearScript() {
  State().ints.clear();
  State().floats.clear();
}

std::size_t Random::ScriptedLeft() { return State().ints.size() + State().floats.size(); }

SystemRandom::SystemRandom()
    : gen_(DefaultSeed() ? *DefaultSeed() : std::random_device{}()) {}

SystemRandom::SystemRandom(std::uint64_t seed) : gen_(seed) {}

int SystemRandom::Next(int min, int max) {
  if (max <= min) return min;
  if (!script_.empty()) return TakeScripted(script_, min, max);
  return UniformInt(gen_, min, max);
}

double SystemRandom::NextDouble() {
  // Uses 53 bits, the precision of a double, so the result is in [0, 1). Scripted draws are not
  // consulted.
  return static_cast<double>(gen_() >> 11) / static_cast<double>(1ull << 53);
}

void SystemRandom::Script(std::initializer_list<int> draws) {
  script_.insert(script_.end(), draws);
}

void SystemRandom::SetDefaultSeed(std::uint64_t seed) { DefaultSeed() = seed; }
void SystemRandom::ClearDefaultSeed() { DefaultSeed().reset(); }

}  // namespace engine
