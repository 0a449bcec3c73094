// Point lists and paths the pictures share: regular shapes, stars, arcs and a
// small seeded random source (pictures must come out the same on every run).
#pragma once

#include "tools/artgen/Svg.h"

#include <cstdint>
#include <vector>

namespace artgen {

inline constexpr double kPi = 3.14159265358979323846;

// Angles in degrees, 0 pointing right, growing clockwise (SVG's y points down).
Pt Polar(Pt centre, double radius, double degrees);
std::vector<Pt> RegularPolygon(Pt centre, double radius, int sides, double startDegrees = -90);
std::vector<Pt> Star(Pt centre, double outer, double inner, int points, double startDegrees = -90);
// A closed ring sector between two radii.
Path Sector(Pt centre, double inner, double outer, double fromDegrees, double toDegrees);
// A smooth closed curve through the points (Catmull-Rom as cubic Béziers).
Path Smooth(const std::vector<Pt>& points);

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Next();
  // Uniform in [lo, hi).
  double Range(double lo, double hi);

 private:
  std::uint64_t s_;
};

}  // namespace artgen
