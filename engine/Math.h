// Small maths: vectors for the 2D scene (x and y in the plane, z for depth),
// and integer sums that stop at the ends of the range.
#pragma once

#include <cmath>
#include <limits>

namespace engine {

// a + b, held at the largest or smallest int instead of overflowing: counters
// that a saved game feeds keep counting safely whatever the file held.
inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  // Component by component.
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec2, Vec2) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend bool operator==(Vec3, Vec3) = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec2 xy() const { return {x, y}; }
};

// A rectangle from its lowest corner: (x, y) is the top-left on the screen,
// the bottom-left in a local space whose y points up.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A map of the plane (rotation, scale, shear, shift) with a scaled, shifted
// depth: x' = a x + c y + tx, y' = b x + d y + ty, z' = sz z + tz.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  float sz = 1, tz = 0;

  friend Affine operator*(const Affine& m, const Affine& o) {
    Affine r;
    r.a = m.a * o.a + m.c * o.b;
    r.b = m.b * o.a + m.d * o.b;
    r.c = m.a * o.c + m.c * o.d;
    r.d = m.b * o.c + m.d * o.d;
    r.tx = m.a * o.tx + m.c * o.ty + m.tx;
    r.ty = m.b * o.tx + m.d * o.ty + m.ty;
    r.sz = m.sz * o.sz;
    r.tz = m.sz * o.tz + m.tz;
    return r;
  }
  Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
  // The origin of a degenerate map (a zero scale) for every point.
  Vec3 ApplyInverse(Vec3 p) const {
    const float det = a * d - b * c;
    if (det == 0 || sz == 0) return {0, 0, 0};
    const float x = p.x - tx, y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det, (p.z - tz) / sz};
  }
  float Determinant() const { return a * d - b * c; }
};

// Moves `from` toward `to` by at most `maxStep`; lands on `to` when it is closer.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 d = to - from;
  const float len = d.Length();
  if (len <= maxStep || len == 0.0f) return to;
  return from + d * (maxStep / len);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const Vec2 d = to - from;
  const float len = d.Length();
  if (len <= maxStep || len == 0.0f) return to;
  return from + d * (maxStep / len);
}

}  // namespace engine
