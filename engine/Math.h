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

// Moves `from` toward `to` by at most `maxStep`; lands on `to` when it is closer.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 d = to - from;
  const float len = d.Length();
  if (len <= maxStep || len == 0.0f) return to;
  return from + d * (maxStep / len);
}

}  // namespace engine
