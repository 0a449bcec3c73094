#pragma once

#include <utility>
#include <vector>

#include "engine/Random.h"

namespace CollectionShuffle {

// A uniform random permutation in place, drawn from the engine generator.
template <class T>
void Shuffle(std::vector<T>& list) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    const int i = engine::Random::Range(0, n);
    --n;
    std::swap(list[i], list[n]);
  }
}

}  // namespace CollectionShuffle
