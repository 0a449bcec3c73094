/*
 * Keeps one generator behind a function, built on the first draw or reset, and scales its doubles
 * into the range a view asks for.
 */
#include "presentation/views/ViewRandom.h"

#include <optional>

#include "engine/Random.h"

namespace ViewRandom {
namespace {

std::optional<engine::SystemRandom>& Generator() {
  static std::optional<engine::SystemRandom> generator;
  if (!generator) generator.emplace();
  return generator;
}

}  // namespace

float Range(float min, float max) {
  if (max <= min) return min;
  return min + (max - min) * static_cast<float>(Generator()->NextDouble());
}

void Reset() { Generator().emplace(); }

}  // namespace ViewRandom
