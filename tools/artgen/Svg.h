// A small SVG writer that emits only what SDL_image's rasteriser draws: plain
// shapes, solid and gradient paints, opacity and group transforms.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;

  static constexpr Colour Hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }
  // t = 0 keeps this colour, t = 1 gives `other`.
  Colour Mix(Colour other, double t) const;
  Colour Darker(double t) const { return Mix(Colour{0, 0, 0}, t); }
  Colour Lighter(double t) const { return Mix(Colour{255, 255, 255}, t); }
  // The grey of the same brightness.
  Colour Grey() const;
  std::string Str() const;
  bool operator==(const Colour&) const = default;
};

struct Pt {
  double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double s) { return {a.x * s, a.y * s}; }

// Numbers as SVG text: at most two decimals, no trailing zeros, never "-0".
std::string Num(double v);

// Path data, built with the usual SVG commands in absolute coordinates.
class Path {
 public:
  Path& M(double x, double y);
  Path& L(double x, double y);
  Path& H(double x);
  Path& V(double y);
  Path& Q(double x1, double y1, double x, double y);
  Path& C(double x1, double y1, double x2, double y2, double x, double y);
  Path& A(double rx, double ry, double rotation, bool large, bool sweep, double x, double y);
  Path& Z();
  Path& M(Pt p) { return M(p.x, p.y); }
  Path& L(Pt p) { return L(p.x, p.y); }
  const std::string& Str() const { return d_; }

 private:
  Path& Cmd(char c, std::initializer_list<double> args);
  std::string d_;
};

// An affine transform written as an SVG transform list.
class Transform {
 public:
  Transform& Translate(double x, double y);
  Transform& Scale(double sx, double sy);
  Transform& Scale(double s) { return Scale(s, s); }
  Transform& Rotate(double degrees, double cx = 0, double cy = 0);
  const std::string& Str() const { return t_; }
  bool Empty() const { return t_.empty(); }

 private:
  std::string t_;
};

// Geometry of one element, without its paint.
struct Shape {
  std::string tag;
  std::string geometry;
  std::string transform;

  static Shape Rect(double x, double y, double w, double h, double radius = 0);
  static Shape Circle(double cx, double cy, double r);
  static Shape Circle(Pt c, double r) { return Circle(c.x, c.y, r); }
  static Shape Ellipse(double cx, double cy, double rx, double ry);
  static Shape Polygon(const std::vector<Pt>& points);
  static Shape Polyline(const std::vector<Pt>& points);
  static Shape Line(Pt a, Pt b);
  static Shape FromPath(const Path& p);
  Shape Transformed(const Transform& t) const;
};

struct Paint {
  enum class Kind { None, Solid, Gradient } kind = Kind::None;
  Colour colour;
  std::string gradient;  // id in the picture's defs

  static Paint None() { return {}; }
  static Paint Of(Colour c) { return {Kind::Solid, c, {}}; }
  static Paint Url(std::string id) { return {Kind::Gradient, {}, std::move(id)}; }
};

struct Style {
  Paint fill;
  Paint stroke;
  double strokeWidth = 0;
  double fillOpacity = 1;
  double strokeOpacity = 1;
  bool roundCaps = true;
  bool evenOdd = false;
  std::string dash;
};

Style Fill(Colour c, double opacity = 1);
Style Fill(Paint p, double opacity = 1);
Style Stroke(Colour c, double width, double opacity = 1);
Style Inked(Colour fill, Colour ink, double width);
Style Inked(Paint fill, Colour ink, double width);

struct GradientStop {
  double offset;
  Colour colour;
  double opacity = 1;
};

class Svg {
 public:
  Svg(double width, double height);

  // Every colour written from now on goes through `map` (greyed or recoloured
  // variants reuse one drawing).
  void SetColourMap(std::function<Colour(Colour)> map) { map_ = std::move(map); }

  // Gradients in user space; they return the id a Paint::Url refers to.
  std::string LinearGradient(Pt from, Pt to, const std::vector<GradientStop>& stops);
  std::string RadialGradient(Pt centre, double radius, const std::vector<GradientStop>& stops);

  void Draw(const Shape& shape, const Style& style);
  void BeginGroup(const Transform& t);
  void EndGroup();

  double Width() const { return width_; }
  double Height() const { return height_; }
  std::string Str() const;

 private:
  std::string PaintStr(const Paint& p) const;
  std::string Stops(const std::vector<GradientStop>& stops) const;

  double width_, height_;
  std::function<Colour(Colour)> map_;
  std::string defs_;
  std::string body_;
  int gradients_ = 0;
  int depth_ = 0;
};

}  // namespace artgen
