// The machines the figures come from are shared, and other work only ever
// adds time: the fastest repetition is the closest figure of the code itself.
// Ask for it with --benchmark_repetitions=N; it is reported as `_fastest`
// beside the mean and the median. For a rate (items_per_second) it is the
// lowest; read the times.
#pragma once

#include <algorithm>
#include <vector>

inline double Fastest(const std::vector<double>& v) {
  return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}
