/*
 * Turns angles and radii into point lists and SVG paths, with a seeded generator beside them. The
 * shape functions keep no state and rest on Polar, except Smooth, which takes ready points; Rng
 * changes its own state on each draw.
 */
#include "tools/artgen/Geo.h"

#include <cmath>

namespace artgen {

Pt Polar(Pt c, double r, double deg) {
  const double a = deg * kPi / 180;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

std::vector<Pt> RegularPolygon(Pt c, double r, int sides, double start) {
  std::vector<Pt> pts;
  for (int i = 0; i < sides; ++i) pts.push_back(Polar(c, r, start + 360.0 * i / sides));
  return pts;
}

std::vector<Pt> Star(Pt c, double outer, double inner, int points, double start) {
  std::vector<Pt> pts;
  for (int i = 0; i < points * 2; ++i) pts.push_back(Polar(c, i % 2 ? inner : outer, start + 180.0 * i / points));
  return pts;
}


Path Sector(Pt c, double inner, double outer, double from, double to) {
  const bool large = std::fabs(to - from) > 180;
  const Pt a = Polar(c, outer, from), b = Polar(c, outer, to), d = Polar(c, inner, to), e = Polar(c, inner, from);
  Path p;
  p.M(a).A(outer, outer, 0, large, to > from, b.x, b.y).L(d);
  // With inner at 0 the line before has reached the centre, so closing the path gives a plain
  // wedge.
  if (inner > 0) p.A(inner, inner, 0, large, to < from, e.x, e.y);
  return p.Z();
}


Path Smooth(const std::vector<Pt>& pts) {
  Path p;
  const std::size_t n = pts.size();
  if (n < 3) return p;
  p.M(pts[0]);
  for (std::size_t i = 0; i < n; ++i) {
    const Pt p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
    const Pt c1 = p1 + (p2 - p0) * (1.0 / 6), c2 = p2 - (p3 - p1) * (1.0 / 6);
    p.C(c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
  return p.Z();
}



std::uint64_t Rng::Next() {
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  return s_ * 0x2545F4914F6CDD1Dull;
}

double Rng::Range(double lo, double hi) {
  // Dropping 11 bits leaves 53, which a double holds exactly; dividing by 2^53 gives a fraction
  // below 1.
  return lo + (hi - lo) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace artgen
