/*
 * Turns shapes, paints and transforms into SVG text. Shapes and paths hold ready-made attribute
 * text, and numbers go through one formatter so the output stays short and uniform. Svg collects
 * gradients and drawn elements in two separate strings and joins them in Str, with the definitions
 * first. A gradient has to be created before drawing with it, because the paint needs its id, and
 * elements stack in the order they are drawn.
 */
#include "tools/artgen/Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace artgen {

// Blends each channel separately and rounds to the nearest value. t is clamped, so the result
// stays between the two colours: 200 towards 100 at 0.25 gives 175.
Colour Colour::Mix(Colour o, double t) const {
  auto ch = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
  };
  return {ch(r, o.r), ch(g, o.g), ch(b, o.b)};
}

Colour Colour::Grey() const {
  // The weights add up to 1, so white stays 255 and the result fits a byte. Pure red gives 76.
  const auto y = static_cast<std::uint8_t>(std::lround(0.299 * r + 0.587 * g + 0.114 * b));
  return {y, y, y};
}

std::string Colour::Str() const {
  // Exactly enough for '#', six hex digits and the terminating zero.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
  return buf;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // The zeros are gone by now, so a whole number such as 12.00 has become "12." and loses its
  // point here; 12.50 stays "12.5".
  if (s.back() == '.') s.pop_back();
  // Tiny negatives such as -0.004 round to "-0.00" and would otherwise end up as "-0".
  if (s == "-0") s = "0";
  return s;
}

// Adds one command, with a space between commands and between arguments but none after the letter,
// as in "M0 1920 L0 1400".
Path& Path::Cmd(char c, std::initializer_list<double> args) {
  if (!d_.empty()) d_ += ' ';
  d_ += c;
  bool first = true;
  for (double a : args) {
    if (!first) d_ += ' ';
    d_ += Num(a);
    first = false;
  }
  return *this;
}

Path& Path::M(double x, double y) { return Cmd('M', {x, y}); }
Path& Path::L(double x, double y) { return Cmd('L', {x, y}); }
Path& Path::H(double x) { return Cmd('H', {x}); }
Path& Path::V(double y) { return Cmd('V', {y}); }
Path& Path::Q(double x1, double y1, double x, double y) { return Cmd('Q', {x1, y1, x, y}); }
Path& Path::C(double x1, double y1, double x2, double y2, double x, double y) {
  return Cmd('C', {x1, y1, x2, y2, x, y});
}
Path& Path::A(double rx, double ry, double rotation, bool large, bool sweep, double x, double y) {
  // Cmd takes only doubles, so the two flags go in as 1.0 or 0.0 and come out as "1" or "0".
  return Cmd('A', {rx, ry, rotation, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y});
}
Path& Path::Z() { return Cmd('Z', {}); }

// Each call appends to the list, and SVG applies the last entry to the shape first. Translate
// followed by Rotate therefore turns the shape and then moves it.
Transform& Transform::Translate(double x, double y) {
  t_ += (t_.empty() ? "" : " ") + std::string("translate(") + Num(x) + " " + Num(y) + ")";
  return *this;
}
Transform& Transform::Scale(double sx, double sy) {
  t_ += (t_.empty() ? "" : " ") + std::string("scale(") + Num(sx) + " " + Num(sy) + ")";
  return *this;
}
Transform& Transform::Rotate(double degrees, double cx, double cy) {
  t_ += (t_.empty() ? "" : " ") + std::string("rotate(") + Num(degrees) + " " + Num(cx) + " " + Num(cy) + ")";
  return *this;
}

namespace {

// The leading space lets attributes be joined straight after the tag name or each other.
std::string Attr(const char* name, const std::string& value) { return std::string(" ") + name + "=\"" + value + "\""; }

std::string Points(const std::vector<Pt>& pts) {
  std::string s;
  for (const auto& p : pts) {
    if (!s.empty()) s += ' ';
    s += Num(p.x) + "," + Num(p.y);
  }
  return s;
}

}  // namespace

Shape Shape::Rect(double x, double y, double w, double h, double radius) {
  std::string g = Attr("x", Num(x)) + Attr("y", Num(y)) + Attr("width", Num(w)) + Attr("height", Num(h));
  if (radius > 0) g += Attr("rx", Num(radius)) + Attr("ry", Num(radius));
  return {"rect", g, {}};
}
Shape Shape::Circle(double cx, double cy, double r) {
  return {"circle", Attr("cx", Num(cx)) + Attr("cy", Num(cy)) + Attr("r", Num(r)), {}};
}
Shape Shape::Ellipse(double cx, double cy, double rx, double ry) {
  return {"ellipse", Attr("cx", Num(cx)) + Attr("cy", Num(cy)) + Attr("rx", Num(rx)) + Attr("ry", Num(ry)), {}};
}
Shape Shape::Polygon(const std::vector<Pt>& points) { return {"polygon", Attr("points", Points(points)), {}}; }
Shape Shape::Polyline(const std::vector<Pt>& points) { return {"polyline", Attr("points", Points(points)), {}}; }
Shape Shape::Line(Pt a, Pt b) {
  return {"line", Attr("x1", Num(a.x)) + Attr("y1", Num(a.y)) + Attr("x2", Num(b.x)) + Attr("y2", Num(b.y)), {}};
}
Shape Shape::FromPath(const Path& p) { return {"path", Attr("d", p.Str()), {}}; }
Shape Shape::Transformed(const Transform& t) const {
  Shape s = *this;
  // The new transform goes in front, so it acts after those the shape already has.
  s.transform = s.transform.empty() ? t.Str() : t.Str() + " " + s.transform;
  return s;
}

Style Fill(Colour c, double opacity) { return Fill(Paint::Of(c), opacity); }
Style Fill(Paint p, double opacity) {
  Style s;
  s.fill = std::move(p);
  s.fillOpacity = opacity;
  return s;
}
// The fill stays None, so only the outline is painted.
Style Stroke(Colour c, double width, double opacity) {
  Style s;
  s.stroke = Paint::Of(c);
  s.strokeWidth = width;
  s.strokeOpacity = opacity;
  return s;
}
Style Inked(Colour fill, Colour ink, double width) { return Inked(Paint::Of(fill), ink, width); }
Style Inked(Paint fill, Colour ink, double width) {
  Style s = Stroke(ink, width);
  s.fill = std::move(fill);
  return s;
}

Svg::Svg(double width, double height) : width_(width), height_(height) {}

std::string Svg::PaintStr(const Paint& p) const {
  switch (p.kind) {
    case Paint::Kind::None: return "none";
    // The map is applied when the colour is written, so setting it later leaves earlier elements
    // and gradient stops as they were.
    case Paint::Kind::Solid: return (map_ ? map_(p.colour) : p.colour).Str();
    case Paint::Kind::Gradient: return "url(#" + p.gradient + ")";
  }
  return "none";
}

std::string Svg::Stops(const std::vector<GradientStop>& stops) const {
  std::string s;
  for (const auto& st : stops) {
    s += "<stop" + Attr("offset", Num(st.offset)) + Attr("stop-color", PaintStr(Paint::Of(st.colour)));
    if (st.opacity < 1) s += Attr("stop-opacity", Num(st.opacity));
    s += "/>";
  }
  return s;
}

std::string Svg::LinearGradient(Pt from, Pt to, const std::vector<GradientStop>& stops) {
  // Linear and radial gradients share one counter, so ids g1, g2 and so on are unique within the
  // picture.
  const std::string id = "g" + std::to_string(++gradients_);
  // With userSpaceOnUse the points are picture coordinates, not fractions of the painted shape, so
  // one gradient can run across several shapes.
  defs_ += "<linearGradient" + Attr("id", id) + Attr("gradientUnits", "userSpaceOnUse") + Attr("x1", Num(from.x)) +
           Attr("y1", Num(from.y)) + Attr("x2", Num(to.x)) + Attr("y2", Num(to.y)) + ">" + Stops(stops) +
           "</linearGradient>\n";
  return id;
}

std::string Svg::RadialGradient(Pt centre, double radius, const std::vector<GradientStop>& stops) {
  const std::string id = "g" + std::to_string(++gradients_);
  defs_ += "<radialGradient" + Attr("id", id) + Attr("gradientUnits", "userSpaceOnUse") + Attr("cx", Num(centre.x)) +
           Attr("cy", Num(centre.y)) + Attr("r", Num(radius)) + ">" + Stops(stops) + "</radialGradient>\n";
  return id;
}

void Svg::Draw(const Shape& shape, const Style& st) {
  std::string e = "<" + shape.tag + shape.geometry;
  if (!shape.transform.empty()) e += Attr("transform", shape.transform);
  // Written even for "none", because SVG fills a shape with black when the attribute is absent.
  e += Attr("fill", PaintStr(st.fill));
  if (st.fill.kind != Paint::Kind::None && st.fillOpacity < 1) e += Attr("fill-opacity", Num(st.fillOpacity));
  if (st.evenOdd) e += Attr("fill-rule", "evenodd");
  // Without a stroke paint or a positive width, all stroke attributes are left out, including the
  // dash pattern.
  if (st.stroke.kind != Paint::Kind::None && st.strokeWidth > 0) {
    e += Attr("stroke", PaintStr(st.stroke)) + Attr("stroke-width", Num(st.strokeWidth)) +
         Attr("stroke-linejoin", "round") + Attr("stroke-linecap", st.roundCaps ? "round" : "butt");
    if (st.strokeOpacity < 1) e += Attr("stroke-opacity", Num(st.strokeOpacity));
    if (!st.dash.empty()) e += Attr("stroke-dasharray", st.dash);
  }
  body_ += e + "/>\n";
}

void Svg::BeginGroup(const Transform& t) {
  body_ += "<g" + (t.Empty() ? std::string() : Attr("transform", t.Str())) + ">\n";
  ++depth_;
}

void Svg::EndGroup() {
  // Throws before any text is written, so a stray call leaves the picture unchanged.
  if (depth_ == 0) throw std::logic_error("EndGroup without BeginGroup");
  body_ += "</g>\n";
  --depth_;
}

std::string Svg::Str() const {
  // Every BeginGroup needs its EndGroup before this call, or the closing tags would not match. Str
  // changes nothing, so it can be called again after more drawing.
  if (depth_ != 0) throw std::logic_error("a group is still open");
  const std::string w = Num(width_), h = Num(height_);
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attr("width", w) + Attr("height", h) +
                  Attr("viewBox", "0 0 " + w + " " + h) + ">\n";
  if (!defs_.empty()) s += "<defs>\n" + defs_ + "</defs>\n";
  return s + body_ + "</svg>\n";
}

}  // namespace artgen
